// Sprites (a named recipe of an atlas, drawn simple, sliced or filled, maybe flipped) and
// texture widgets (a named image of the UI's texture table, shown through a uv rectangle).
#pragma once

#include <string>

#include "platform/ui/Atlas.h"
#include "platform/ui/Widget.h"

namespace ui {

class Sprite : public Widget {
  public:
    // Simple: the recipe stretched over the rectangle. Sliced: the border kept at its size
    // and the middle stretched. Filled: only fillAmount of it, along fillDirection.
    enum class Type { Simple, Sliced, Filled };
    enum class Flip { None, Horizontal, Vertical, Both };
    // Radial fills sweep about the centre (360), the bottom edge's middle (180) or the
    // lower-left corner (90), counter-clockwise; invert runs them the other way.
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite() : Widget(0) {}

    const std::string& atlas() const { return atlas_; }
    void SetAtlas(std::string name) { atlas_ = std::move(name); }
    const std::string& spriteName() const { return sprite_; }
    void SetSpriteName(std::string name);
    // The recipe drawn; null (and one log line per missing name) when the atlas lacks it.
    const Recipe* recipe() const;

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    Flip flip() const { return flip_; }
    void SetFlip(Flip f) { flip_ = f; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = eng::Clamp01(f); }
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d) { fillDirection_ = d; }
    bool invertFill() const { return invertFill_; }
    void SetInvertFill(bool on) { invertFill_ = on; }

    // The recipe's size; the widget's own size when the sprite is missing.
    eng::Vec2 nativeSize() const override;

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    std::string atlas_ = Atlases::kCommon;
    std::string sprite_;
    Type type_ = Type::Simple;
    Flip flip_ = Flip::None;
    bool fillCenter_ = true;
    float fillAmount_ = 1;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    bool invertFill_ = false;
    mutable std::string reported_;
};

class TextureWidget : public Widget {
  public:
    TextureWidget() : Widget(0) {}

    const std::string& texture() const { return texture_; }
    void SetTexture(std::string name) { texture_ = std::move(name); }
    // The part of the image shown (x, y, width, height in image units; values past 1 repeat).
    eng::Rect uvRect() const { return uv_; }
    void SetUVRect(eng::Rect r) { uv_ = r; }
    // The image's recipe in UI::textures(); null when there is none by that name.
    const Recipe* image() const;
    eng::Vec2 nativeSize() const override;

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    std::string texture_;
    eng::Rect uv_{0, 0, 1, 1};
};

}  // namespace ui
