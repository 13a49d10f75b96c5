// A scroll view moves its own object to scroll what lies below it. Its view is the clip
// rectangle of the UIPanel on the same object, kept still on screen through the panel's clip
// offset. It takes the drags that start on any object below it (unless that object keeps its
// drags, as drag items do), follows them along its movement axes, keeps momentum after the
// release and springs the content back inside the view.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Element.h"

namespace ui {

class UIPanel;

class ScrollView : public Element {
  public:
    enum class Movement { Horizontal, Vertical, Both };

    ScrollView() : Element(kScrollView) {}

    Movement movement = Movement::Vertical;
    bool restrictWithinView = true;
    float momentumDamping = 8;  // per second

    // The start of the content at the start of the view (its top, for vertical movement; its
    // left for horizontal), momentum stopped.
    void ResetPosition();
    // Moves the content by a movement in the scroll view's own local units.
    void Scroll(eng::Vec2 delta);
    // The view in own local units; empty when there is no clipping panel.
    eng::Rect viewRect() const;
    // Bounds of the widgets below, in own local units (the object's own widget left out).
    eng::Rect contentBounds() const;
    bool dragging() const { return dragging_; }
    // Puts the content inside the view at once.
    void Restrict();

    // Called by the dispatcher for drags that start below this object.
    void Press();
    void BeginDrag();
    void DragBy(eng::Vec2 screenDelta);
    void EndDrag();

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void Update() override;

  private:
    UIPanel* panel() const;
    eng::Vec2 Constrained(eng::Vec2 delta) const;
    // How far the content has to move to sit inside the view.
    eng::Vec2 Overshoot() const;

    bool dragging_ = false;
    eng::Vec2 velocity_;
};

}  // namespace ui
