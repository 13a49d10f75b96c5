/*
 * Scrolls content by moving the object that holds it while shifting the panel's clip offset the
 * other way. Drags and momentum both go through Scroll, which also drops movement on a locked
 * axis. Overshoot compares the view with the content bounds, both in own local units, and Update
 * uses it to pull the content back when no drag is on. BeginDrag must be paired with EndDrag, as
 * Update does nothing in between.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace ui {

UIPanel* ScrollView::panel() const {
    auto* p = object().GetComponent<UIPanel>();
    return p && p->clipping() ? p : nullptr;
}

eng::Rect ScrollView::viewRect() const {
    UIPanel* p = panel();
    return p ? p->visibleRect() : eng::Rect{};
}

eng::Rect ScrollView::contentBounds() const {
    // Starts as an inside-out box, so the first corner sets all four sides; if it is still inside
    // out after the loop, there were no widgets.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    const eng::Mat4 toOwn = object().WorldToLocal();
    std::vector<Widget*> widgets;
    object().GetComponentsInChildren(widgets);
    for (Widget* w : widgets) {
        if (&w->object() == &object()) continue;
        for (const eng::Vec3& c : w->worldCorners()) {
            const eng::Vec3 p = toOwn.MultiplyPoint(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

eng::Vec2 ScrollView::Constrained(eng::Vec2 d) const {
    if (movement == Movement::Horizontal) d.y = 0;
    if (movement == Movement::Vertical) d.x = 0;
    return d;
}

void ScrollView::Scroll(eng::Vec2 delta) {
    delta = Constrained(delta);
    if (delta.x == 0 && delta.y == 0) return;
    eng::Object& o = object();
    // Own local delta to the parent's units, through the object's own rotation and scale.
    const eng::Mat4 local = o.LocalMatrix();
    // A vector, not a point: the object's own translation must not be added to the movement.
    const eng::Vec3 inParent = local.MultiplyVector({delta.x, delta.y, 0});
    o.SetLocalPosition(o.localPosition() + inParent);
    // The panel sits on the object that just moved, so its clip offset goes back by the same
    // delta. Scrolling by (0, 50) lowers the offset's y by 50, and the view stays where it was on
    // screen.
    if (UIPanel* p = object().GetComponent<UIPanel>()) p->SetClipOffset(p->clipOffset() - delta);
}

eng::Vec2 ScrollView::Overshoot() const {
    if (!panel()) return {};
    const eng::Rect v = viewRect(), c = contentBounds();
    if (c.width == 0 && c.height == 0) return {};
    eng::Vec2 d;
    // Gives the shift for one axis. With a view of 0..100, content at 30..230 gives -30 and
    // content at -150..50 gives 50. Content that fits is pinned to one end: 10..70 gives 30 with
    // alignMax, else -10.
    auto axis = [](float vMin, float vLen, float cMin, float cLen, bool alignMax) {
        if (cLen <= vLen) return alignMax ? (vMin + vLen) - (cMin + cLen) : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cLen < vMin + vLen) return (vMin + vLen) - (cMin + cLen);
        return 0.0f;
    };
    d.x = axis(v.x, v.width, c.x, c.width, false);
    // y points up, so short content is pinned to the top by its maximum.
    d.y = axis(v.y, v.height, c.y, c.height, true);
    return Constrained(d);
}

void ScrollView::Restrict() {
    Scroll(Overshoot());
}

void ScrollView::ResetPosition() {
    velocity_ = {};
    if (!panel()) return;
    const eng::Rect v = viewRect(), c = contentBounds();
    if (c.width == 0 && c.height == 0) return;
    Scroll({v.x - c.x, (v.y + v.height) - (c.y + c.height)});
}

void ScrollView::Press() {
    velocity_ = {};
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::DragBy(eng::Vec2 screenDelta) {
    Camera* cam = ui().camera();
    if (!cam) return;
    const eng::Vec3 d = cam->ScreenDeltaToLocal(screenDelta, &object());
    const eng::Vec2 delta = Constrained({d.x, d.y});
    Scroll(delta);
    // A frame time of zero would divide by zero below, so a 60th of a second stands in.
    const float dt = engine().deltaTime() > 0 ? engine().deltaTime() : 1.0f / 60;
    // Averages old and new speed to smooth uneven frames: from rest, two frames at 500 units per
    // second give 250, then 375.
    velocity_ = velocity_ * 0.5f + eng::Vec2{delta.x / dt, delta.y / dt} * 0.5f;
}

void ScrollView::EndDrag() {
    dragging_ = false;
}

void ScrollView::Update() {
    if (dragging_) return;
    const float dt = engine().deltaTime();
    if (velocity_.SqrMagnitude() > 1) {
        Scroll(velocity_ * dt);
        // Exponential decay makes the slowdown independent of the frame rate; at damping 8 and 60
        // frames per second, about 87.5% of the speed is left after each frame.
        velocity_ = velocity_ * std::exp(-momentumDamping * dt);
    } else {
        velocity_ = {};
    }
    if (!restrictWithinView) return;
    const eng::Vec2 over = Overshoot();
    // Squared length: under half a unit the rest is closed at once, as the easing below would
    // never quite arrive.
    if (over.SqrMagnitude() < 0.25f) {
        Scroll(over);
        return;
    }
    velocity_ = {};
    // Past the edge momentum ends and each frame closes a share of the gap, about 18% at 60 frames
    // per second.
    Scroll(over * (1 - std::exp(-12 * dt)));
}

eng::Component* ScrollView::CloneOnto(eng::Object& target) const {
    auto* s = target.AddComponent<ScrollView>();
    s->movement = movement;
    s->restrictWithinView = restrictWithinView;
    s->momentumDamping = momentumDamping;
    s->SetEnabled(enabled());
    return s;
}

}  // namespace ui
