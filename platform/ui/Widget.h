// Widgets, UI panels and touch areas. A widget is a rectangle of size x pivot in its object's
// local UI units with a depth, a colour and an alpha; its drawn alpha is its own times that of
// every widget and UI panel above it. A UIPanel groups a subtree: alpha, depth, clipping.
#pragma once

#include <array>
#include <optional>

#include "platform/ui/Element.h"

namespace ui {

// Anything with an alpha that reaches its children: a widget or a UI panel.
class Visual : public Element {
  public:
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // This alpha times that of every visual above it, each taken within [0, 1].
    float finalAlpha() const;
    // The widget or panel on the object (the panel when it has both); null when none.
    static Visual* Of(const eng::Object& object);

  protected:
    explicit Visual(uint32_t kinds) : Element(kinds) {}
};

class Widget : public Visual {
  public:
    Widget() : Visual(kWidget) {}

    eng::Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    void SetSize(eng::Vec2 size);
    void SetSize(float w, float h) { SetSize({w, h}); }
    void SetWidth(float w) { SetSize({w, size_.y}); }
    void SetHeight(float h) { SetSize({size_.x, h}); }
    // (0, 0) is the lower-left corner, (0.5, 0.5) the centre (the default), (1, 1) the upper right.
    eng::Vec2 pivot() const { return pivot_; }
    void SetPivot(eng::Vec2 pivot) { pivot_ = pivot; }
    // Draw order among the widgets of one UI panel; higher is drawn later (on top).
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // The colour includes the widget's own alpha.
    eng::Color color() const { return color_; }
    void SetColor(eng::Color c) { color_ = c; }
    float alpha() const override { return color_.a; }
    void SetAlpha(float a) override { color_.a = a; }

    // The rectangle in local units: from -pivot x size to (1 - pivot) x size.
    eng::Rect localRect() const;
    // World corners: lower left, upper left, upper right, lower right.
    std::array<eng::Vec3, 4> worldCorners() const;
    // The size the content would have at its natural scale (a sprite's recipe, a label's text).
    virtual eng::Vec2 nativeSize() const { return size_; }
    void MakePixelPerfect() { SetSize(nativeSize()); }

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    explicit Widget(uint32_t extraKinds) : Visual(kWidget | extraKinds) {}
    void CopyWidget(const Widget& from);
    virtual void SizeChanged() {}

  private:
    eng::Vec2 size_{100, 100};
    eng::Vec2 pivot_{0.5f, 0.5f};
    int depth_ = 0;
    eng::Color color_ = eng::Color::White();
};

// A UI panel: alpha for its subtree, a depth that orders it among the widgets and panels of the
// panel above, and optional clipping to a rectangle in its local units (for scroll views).
class UIPanel : public Visual {
  public:
    UIPanel() : Visual(kPanel) {}

    float alpha() const override { return alpha_; }
    void SetAlpha(float a) override { alpha_ = a; }
    int depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }

    bool clipping() const { return clipping_; }
    void SetClipping(bool on) { clipping_ = on; }
    // The clip rectangle in local units; the clip offset moves it (a scroll view keeps it still
    // on screen while it moves its own object).
    eng::Rect clipRect() const { return clipRect_; }
    void SetClipRect(eng::Rect r) { clipRect_ = r; }
    eng::Vec2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(eng::Vec2 o) { clipOffset_ = o; }
    // The clip rectangle with its offset applied.
    eng::Rect visibleRect() const;
    // The panel's extent: its clip rectangle's size.
    float width() const { return clipRect_.width; }
    float height() const { return clipRect_.height; }

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    float alpha_ = 1;
    int depth_ = 0;
    bool clipping_ = false;
    eng::Rect clipRect_{-375, -667, 750, 1334};
    eng::Vec2 clipOffset_{};
};

// The box a touch lands on. It follows the rectangle of the widget on its object unless a box
// was set. Switch it off with SetEnabled(false); a touch area with no listener still blocks
// what lies under it.
class TouchArea : public Element {
  public:
    TouchArea() : Element(kTouchArea) {}

    void SetBox(eng::Rect box) { box_ = box; }
    void FollowWidget() { box_.reset(); }
    bool followsWidget() const { return !box_; }
    // The box in local units (the widget's rectangle, or an empty box at the origin when none).
    eng::Rect box() const;

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    std::optional<eng::Rect> box_;
};

// Adds a component of type T to the object unless it already has one.
template <class T>
T& Ensure(eng::Object& object) {
    if (T* t = object.GetComponent<T>()) return *t;
    return *object.AddComponent<T>();
}

}  // namespace ui
