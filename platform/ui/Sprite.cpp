/*
 * Resolves sprite and texture names to recipes in the UI's tables, and derives native sizes and
 * clones from them. Names are looked up at each call, so a recipe registered later is found
 * without setting the name again.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/Log.h"
#include "platform/ui/UI.h"

namespace ui {

void Sprite::SetSpriteName(std::string name) {
    sprite_ = std::move(name);
}

const Recipe* Sprite::recipe() const {
    if (sprite_.empty()) return nullptr;
    const Atlas* a = const_cast<Sprite*>(this)->ui().atlases().Find(atlas_);
    const Recipe* r = a ? a->Find(sprite_) : nullptr;
    // Remembers the last missing atlas and sprite pair, so repeated calls for it log once; another
    // missing pair logs again.
    if (!r && reported_ != atlas_ + "/" + sprite_) {
        reported_ = atlas_ + "/" + sprite_;
        eng::Log::Warning("Sprite \"" + sprite_ + "\" is not in atlas \"" + atlas_ + "\" (" +
                          object().Path() + "); register it with ui::UI::atlases()");
    }
    return r;
}

eng::Vec2 Sprite::nativeSize() const {
    const Recipe* r = recipe();
    return r ? r->size : size();
}

eng::Component* Sprite::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<Sprite>();
    // The shared widget state comes first, then the sprite's own fields. reported_ is left out, so
    // a clone logs its own warning.
    c->CopyWidget(*this);
    c->atlas_ = atlas_;
    c->sprite_ = sprite_;
    c->type_ = type_;
    c->flip_ = flip_;
    c->fillCenter_ = fillCenter_;
    c->fillAmount_ = fillAmount_;
    c->fillDirection_ = fillDirection_;
    c->invertFill_ = invertFill_;
    return c;
}

const Recipe* TextureWidget::image() const {
    if (texture_.empty()) return nullptr;
    return const_cast<TextureWidget*>(this)->ui().textures().Find(texture_);
}

eng::Vec2 TextureWidget::nativeSize() const {
    const Recipe* r = image();
    // Scaled by the part shown: a 200 x 100 image with a uv width of 0.5 and height of 1 is 100 x
    // 100.
    return r ? eng::Vec2{r->size.x * uv_.width, r->size.y * uv_.height} : size();
}

eng::Component* TextureWidget::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<TextureWidget>();
    c->CopyWidget(*this);
    c->texture_ = texture_;
    c->uv_ = uv_;
    return c;
}

}  // namespace ui
