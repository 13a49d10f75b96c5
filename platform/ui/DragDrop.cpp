/*
 * Runs a drag from lift to release. OnDragStart picks the item or a fresh copy, Begin saves the
 * state to restore, OnDrag passes on the movement, and OnDragEnd calls Finish before the release
 * step decides between container, destruction and return. The dragging_ flag guards the later
 * steps, so events without a running drag do nothing.
 */
#include "platform/ui/DragDrop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {
// Only raises a flag on an active grid; a null parent is accepted, so callers need not check.
void Relayout(eng::Object* parent) {
    if (!parent) return;
    if (auto* g = parent->GetComponent<Grid>())
        if (g->isActiveAndEnabled()) g->repositionNow = true;
}
}  // namespace

void DragItem::OnDragStart() {
    if (!cloneOnDrag) {
        Begin();
        return;
    }
    eng::Object* copy = object().Clone(object().parent());
    auto* item = copy ? copy->GetComponent<DragItem>() : nullptr;
    if (!item) {
        eng::Log::Error("DragItem: the copy of " + object().Path() +
                        " has no drag item; give the derived item a CloneOnto. Dragging the item itself");
        if (copy) engine().Destroy(copy);
        Begin();
        return;
    }
    copy->SetLocalPosition(object().localPosition());
    // A copy dropped into a container stays there, and a later drag must move it, not copy it
    // again.
    item->cloneOnDrag = false;
    item->source_ = this;
    // From here the drag belongs to the copy. This item's dragging_ stays false.
    ui().RedirectDrag(&object(), copy);
    item->Begin();
}

void DragItem::Begin() {
    dragging_ = true;
    startParent_ = object().parent();
    startPosition_ = object().localPosition();
    if (auto* area = object().GetComponent<TouchArea>()) {
        // Remembered so that Finish does not switch on an area that was off before the drag.
        touchWasOn_ = area->enabled();
        area->SetEnabled(false);
    }
    ui().Lift(&object());
    OnDragDropStart();
}

void DragItem::OnDragDropStart() {}

void DragItem::OnDrag(eng::Vec2 delta) {
    if (!dragging_) return;
    OnDragDropMove(delta, ui().surface());
}

void DragItem::OnDragDropMove(eng::Vec2 screenDelta, eng::Object* /*under*/) {
    Camera* cam = ui().camera();
    if (!cam) return;
    const eng::Vec3 d = cam->ScreenDeltaToLocal(screenDelta, object().parent());
    object().SetLocalPosition(object().localPosition() + eng::Vec3{d.x, d.y, 0});
}

void DragItem::OnDragEnd() {
    if (!dragging_) return;
    // The release may destroy this item, so the end step runs only if it still exists.
    eng::Ref<DragItem> self(this);
    eng::Object* surface = ui().surface();
    Finish();
    OnDragDropRelease(surface);
    if (self) OnDragDropEnd();
}

void DragItem::Finish() {
    // Cleared first, so that a later OnDisable does not finish the drag a second time.
    dragging_ = false;
    if (UI* u = UI::Find(engine())) u->Drop(&object());
    if (auto* area = object().GetComponent<TouchArea>()) area->SetEnabled(touchWasOn_);
}

void DragItem::OnDragDropRelease(eng::Object* surface) {
    eng::Object& o = object();
    eng::Object* from = o.parent();
    if (DropContainer* c = DropContainer::FindAt(surface)) {
        eng::Object* into = c->target();
        // An item cannot go into itself or its own descendants, as that would close a loop in the
        // tree; it is treated as a miss.
        if (into != &o && !into->IsDescendantOf(&o)) {
            o.SetParent(into, true);
            const eng::Vec3 p = o.localPosition();
            // Keeping the world position can leave a depth offset, which is removed here.
            o.SetLocalPosition({p.x, p.y, 0});
            Relayout(from);
            Relayout(into);
            return;
        }
    }
    if (source_) {
        engine().Destroy(&o);
        Relayout(from);
        return;
    }
    eng::Object* home = startParent_.get();
    // If the old parent is gone, the item stays under its present one but still takes the saved
    // local position.
    if (home && home != from) o.SetParent(home);
    o.SetLocalPosition(startPosition_);
    Relayout(from);
    Relayout(o.parent());
}

void DragItem::OnDisable() {
    // Hidden or destroyed mid-drag: nothing stays lifted and the touch area comes back.
    if (dragging_) Finish();
}

eng::Component* DragItem::CloneOnto(eng::Object& target) const {
    auto* d = target.AddComponent<DragItem>();
    d->CopyDragItem(*this);
    d->SetEnabled(enabled());
    return d;
}

DropContainer* DropContainer::FindAt(eng::Object* surface) {
    // A disabled container does not end the search; the walk goes on to its ancestors.
    for (eng::Object* o = surface; o; o = o->parent())
        if (auto* c = o->GetComponent<DropContainer>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

eng::Object* DropContainer::target() {
    if (!reparentTarget && targetPath_) {
        reparentTarget = object().Find(*targetPath_);
        // The path is tried once. If it leads nowhere, this object receives the drops.
        targetPath_.reset();
    }
    return reparentTarget ? reparentTarget.get() : &object();
}

eng::Component* DropContainer::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<DropContainer>();
    if (eng::Object* t = reparentTarget.get()) {
        // A target below this container becomes a path, so the copy finds its own counterpart; an
        // outside target is shared.
        if (auto path = PathBelow(object(), *t))
            c->targetPath_ = path;
        else
            c->reparentTarget = t;
    }
    c->SetEnabled(enabled());
    return c;
}

}  // namespace ui
