/*
 * Covers dragging an item from a tray into a container and the ways a drag can end otherwise. A
 * derived item logs each step into the same list as the fixture's event listeners, so the tests
 * can check how the two interleave. The start and the moves come first, then the release names the
 * surface under the finger, and that surface decides whether the item changes parent, snaps back
 * or, for a copy, is destroyed.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grid.h"

namespace {

using eng::Vec3;
using Strings = std::vector<std::string>;

// A derived item, as the mini-games make them: records the steps, then runs the toolkit's own.
class TrackedItem : public ui::DragItem {
  public:
    // Borrowed from the fixture and read without a null check, so it must be set before the first
    // drag.
    Strings* log = nullptr;
    std::vector<std::string> unders;

    // Adds the derived type to the copy, so the copy's steps are logged too. The log pointer has
    // to be passed on by hand; unders is not, so the copy starts with an empty list.
    eng::Component* CloneOnto(eng::Object& target) const override {
        auto* t = target.AddComponent<TrackedItem>();
        t->CopyDragItem(*this);
        t->log = log;
        return t;
    }

  protected:
    void OnDragDropStart() override {
        log->push_back("start " + object().parent()->name());
        DragItem::OnDragDropStart();
    }
    void OnDragDropMove(eng::Vec2 d, eng::Object* under) override {
        unders.push_back(under ? under->name() : "-");
        DragItem::OnDragDropMove(d, under);
    }
    void OnDragDropRelease(eng::Object* surface) override {
        // Logged before the base call, which may move the item to a new parent, so "release" comes
        // ahead of that change.
        log->push_back("release " + std::string(surface ? surface->name() : "-"));
        DragItem::OnDragDropRelease(surface);
    }
    // The parent is settled by now: the container after a successful drop, the tray after a snap
    // back.
    void OnDragDropEnd() override { log->push_back("end " + object().parent()->name()); }
};

class DragDrop : public uitest::UITest {
  protected:
    void SetUp() override {
        tray = engine().CreateObject("tray", &root.object());
        tray->SetLocalPosition({0, -400, 0});
        itemObj = Box("item", tray, {0, 0}, {80, 80}, 2);
        item = itemObj->AddComponent<TrackedItem>();
        item->log = &log;
        cell = Box("cell", nullptr, {0, 200}, {120, 120});
        cell->AddComponent<ui::DropContainer>();
        // Has a touch area but no DropContainer, so it can be the surface of a release without
        // accepting the item.
        wall = Box("wall", nullptr, {-250, 200}, {120, 120});
    }
    eng::Object* tray = nullptr;
    eng::Object* itemObj = nullptr;
    TrackedItem* item = nullptr;
    eng::Object* cell = nullptr;
    eng::Object* wall = nullptr;
};

TEST_F(DragDrop, DropIntoAContainer) {
    Record(cell);
    Down({0, -400});
    MoveTo({0, -300});
    EXPECT_TRUE(item->dragging());
    // The item's touch area is off during the drag, so the hit test sees what lies under the
    // finger instead of the item.
    EXPECT_FALSE(itemObj->GetComponent<ui::TouchArea>()->enabled());
    EXPECT_EQ(itemObj->parent(), tray);  // not moved elsewhere while dragged
    MoveTo({0, 100});
    MoveTo({10, 210});
    Up({10, 210});
    EXPECT_EQ(log, (Strings{"start tray", "cell:over", "release cell", "end cell", "cell:drop item"}));
    // The cell covers y 140 to 260, so the move to y 100 still finds nothing.
    EXPECT_EQ(item->unders, (Strings{"-", "-", "cell"}));
    EXPECT_EQ(itemObj->parent(), cell);
    const Vec3 p = itemObj->localPosition();
    // Picked up at its centre and let go at (10, 210), the item sits 10, 10 from the cell's centre
    // at (0, 200).
    EXPECT_NEAR(p.x, 10, 1e-3);
    EXPECT_NEAR(p.y, 10, 1e-3);
    EXPECT_TRUE(itemObj->GetComponent<ui::TouchArea>()->enabled());
    EXPECT_FALSE(ui.lifted(itemObj));
}

TEST_F(DragDrop, ReleaseElsewhereSnapsBack) {
    for (eng::Vec2 end : {eng::Vec2{-250, 200}, eng::Vec2{300, 500}}) {
        log.clear();
        Drag({0, -400}, end);
        EXPECT_EQ(itemObj->parent(), tray);
        EXPECT_EQ(itemObj->localPosition(), (Vec3{0, 0, 0}));
        EXPECT_EQ(log.back(), "end tray");
    }
    // The log is cleared on each pass, so this is the second release, over empty space.
    EXPECT_EQ(log[1], "release -");
}

TEST_F(DragDrop, DraggedItemIsNeverTheSurface) {
    // Without a touch area of its own the item's children would still be hit; they are skipped.
    Box("badge", itemObj, {0, 0}, {200, 200}, 1);
    // At the release the 200 x 200 badge covers the whole cell, so only skipping the item's
    // children lets the cell be found.
    Drag({0, -400}, {0, 200});
    EXPECT_EQ(itemObj->parent(), cell);
}

TEST_F(DragDrop, CloneOnDragLeavesTheOriginal) {
    item->cloneOnDrag = true;
    Record(itemObj);
    Drag({0, -400}, {0, 200});
    EXPECT_EQ(itemObj->parent(), tray);
    EXPECT_EQ(itemObj->localPosition(), (Vec3{0, 0, 0}));
    ASSERT_EQ(cell->childCount(), 1);
    eng::Object* copy = cell->child(0);
    auto* copyItem = copy->GetComponent<TrackedItem>();
    ASSERT_NE(copyItem, nullptr);
    // The copy does not clone again, so dragging it later moves the copy itself.
    EXPECT_FALSE(copyItem->cloneOnDrag);
    EXPECT_EQ(copyItem->source(), item);
    // The press stays with the original; the drag goes to the copy.
    EXPECT_EQ(std::count(log.begin(), log.end(), "item:dragEnd"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "item:up"), 1);

    // A copy let go off any container is destroyed, not piled on the original.
    Drag({0, -400}, {300, 500});
    h.Frames(1);
    EXPECT_EQ(tray->childCount(), 1);
    EXPECT_EQ(cell->childCount(), 1);
}

TEST_F(DragDrop, GridsLayOutWhatTheyGainAndLose) {
    auto* trayGrid = tray->AddComponent<ui::Grid>();
    trayGrid->cellWidth = 100;
    eng::Object* second = Box("second", tray, {500, 0}, {80, 80});
    auto* cellGrid = cell->AddComponent<ui::Grid>();
    trayGrid->Reposition();
    EXPECT_EQ(second->localPosition().x, 100);
    Drag({0, -400}, {0, 200});
    h.Frames(1);
    // No Reposition call follows the drag: with the item gone, second moves from slot 1 at x 100
    // to slot 0 by itself.
    EXPECT_EQ(second->localPosition().x, 0);
    EXPECT_EQ(itemObj->localPosition(), (Vec3{0, 0, 0}));  // the cell's grid placed it
    (void)cellGrid;
}

TEST_F(DragDrop, HiddenMidDragRestores) {
    Down({0, -400});
    MoveTo({0, -300});
    itemObj->SetActive(false);
    EXPECT_FALSE(ui.lifted(itemObj));
    Up({0, -300});
    itemObj->SetActive(true);
    // The pickup had switched the area off; hiding the item must undo that, or it could not be
    // picked up again.
    EXPECT_TRUE(itemObj->GetComponent<ui::TouchArea>()->enabled());
}

}  // namespace
