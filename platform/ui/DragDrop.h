// Drag-and-drop items and containers. A dragged item follows the touch, is drawn above
// everything and is never hit, so the surface under the touch at the release is what lies
// below it. Derived items override the steps and call the base step where the toolkit's own
// handling belongs; an item that clones on drag needs a CloneOnto that copies it.
//
// Drag start: with cloneOnDrag a copy is made beside the item and dragged instead (the copy
// does not clone). Release: over a container (on the surface or above it) the item moves into
// the container's target, keeping its place on screen; elsewhere it snaps back to the parent
// and local position it came from, and a copy is destroyed. Grids it leaves or joins lay out.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Element.h"

namespace ui {

class DragItem : public Element {
  public:
    DragItem() : Element(kDragItem) {}

    bool cloneOnDrag = false;

    bool dragging() const { return dragging_; }
    // The item this copy was made from (null for an item that is not a copy).
    DragItem* source() const { return source_.get(); }
    eng::Object* startParent() const { return startParent_.get(); }
    eng::Vec3 startPosition() const { return startPosition_; }

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    // Lifts the item: records where it came from and switches its touch area off.
    virtual void OnDragDropStart();
    // Moves the item with the touch; under is the object below the touch (or null).
    virtual void OnDragDropMove(eng::Vec2 screenDelta, eng::Object* under);
    // Puts the item into the container found at surface, or snaps it back; then OnDragDropEnd.
    virtual void OnDragDropRelease(eng::Object* surface);
    virtual void OnDragDropEnd() {}

    // Copies the settings of this base into a clone (for derived CloneOnto).
    void CopyDragItem(const DragItem& from) { cloneOnDrag = from.cloneOnDrag; }

    bool KeepsDrags() const override { return true; }
    void OnDragStart() override;
    void OnDrag(eng::Vec2 delta) override;
    void OnDragEnd() override;
    void OnDisable() override;

  private:
    void Begin();
    void Finish();

    bool dragging_ = false;
    bool touchWasOn_ = true;
    eng::Ref<eng::Object> startParent_;
    eng::Vec3 startPosition_;
    eng::Ref<DragItem> source_;
};

class DropContainer : public Element {
  public:
    // Where dropped items go (null: this object).
    eng::Ref<eng::Object> reparentTarget;
    eng::Object* target();

    // The enabled container on surface or its nearest ancestor with one.
    static DropContainer* FindAt(eng::Object* surface);

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    std::optional<std::string> targetPath_;  // a copy's target, below its object
};

}  // namespace ui
