/*
 * Copies a colour from one object to others when the component is enabled, or when its update
 * method is called; a later change of the source needs another call. Both components read through
 * ColorOf and write through Paint. A clone records its object references through ClonedRefs, and
 * its enable hook resolves them before painting.
 */
#include "core/widgets/ShareColor.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace screen_colors {

eng::Color ColorOf(const eng::Object& object, eng::Color defaultColor) {
    eng::Color c = defaultColor;
    if (auto* l = object.GetComponent<ui::Label>()) c = l->color();
    // The sprite is read last, so it wins on an object that has both.
    if (auto* s = object.GetComponent<ui::Sprite>()) c = s->color();
    return c;
}

void Paint(eng::Object& object, eng::Color color) {
    if (auto* l = object.GetComponent<ui::Label>()) l->SetColor(color);
    if (auto* s = object.GetComponent<ui::Sprite>()) s->SetColor(color);
}

}  // namespace screen_colors

void ShareColor::UpdateObjects() {
    const eng::Color c = screen_colors::ColorOf(object(), defaultColor);
    for (auto& o : toObjects)
        if (o) screen_colors::Paint(*o, c);
}

void SameColorAs::UpdateColor() {
    if (!referenceObject) return;
    screen_colors::Paint(object(), screen_colors::ColorOf(*referenceObject, defaultColor));
}

eng::Component* ShareColor::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<ShareColor>();
    copy->defaultColor = defaultColor;
    // Sizing the list once up front keeps the slots passed to Copy from moving during the loop.
    copy->toObjects.resize(toObjects.size());
    for (size_t i = 0; i < toObjects.size(); ++i)
        copy->cloned_.Copy(object(), toObjects[i], copy->toObjects[i]);
    copy->SetEnabled(enabled());
    return copy;
}

void ShareColor::OnEnable() {
    // Resolving must come first, because UpdateObjects paints whatever toObjects holds at that
    // moment.
    cloned_.Resolve(object());
    UpdateObjects();
}

eng::Component* SameColorAs::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<SameColorAs>();
    copy->defaultColor = defaultColor;
    copy->cloned_.Copy(object(), referenceObject, copy->referenceObject);
    copy->SetEnabled(enabled());
    return copy;
}

void SameColorAs::OnEnable() {
    cloned_.Resolve(object());
    UpdateColor();
}
