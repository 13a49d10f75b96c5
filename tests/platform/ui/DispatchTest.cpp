/*
 * Exercises touch handling from hit testing to the events that listeners receive. Tests build
 * boxes under the root, feed presses, moves and releases through the fixture's helpers, and
 * compare the recorded "name:event" log, where order matters as much as content. The press picks
 * the target, movement past a threshold turns it into a drag, and the release decides between
 * click, drop and nothing. The Scrolling tests run the same input through a clipped scroll view,
 * whose own position serves as the scroll offset.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/ui/ScrollView.h"

namespace {

using eng::Vec2;
using Strings = std::vector<std::string>;

class Dispatch : public uitest::UITest {};

// Each case gives points just inside and just outside the bar as seen on screen. Plain, it covers
// x 50 to 150 and y 40 to 60. Turned 60 degrees about y its half width shrinks to 50 * cos 60 =
// 25, so 120 hits and 135 misses. Turned 45 degrees in the plane, (130, 50) lies 30 * sin 45 = 21
// off the long axis, beyond the half height of 10.
TEST_F(Dispatch, HitTestFollowsRotationScaleAndMirroring) {
    struct Case {
        const char* what;
        eng::Vec3 parentEuler, parentScale, childEuler, childScale;
        Vec2 childPos;
        std::vector<Vec2> inside, outside;  // UI points
    };
    // A 100 x 20 bar; the parent sits at (100, 50).
    const std::vector<Case> cases = {
        {"plain", {}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0}, {{100, 50}, {145, 55}}, {{100, 65}, {155, 50}}},
        {"parent turned 90",
         {0, 0, 90},
         {1, 1, 1},
         {},
         {1, 1, 1},
         {0, 0},
         {{100, 95}, {105, 5}},
         {{145, 50}}},
        {"child turned 45",
         {},
         {1, 1, 1},
         {0, 0, 45},
         {1, 1, 1},
         {0, 0},
         {{130, 80}, {70, 20}},
         {{130, 50}, {145, 50}}},
        {"parent scaled 2",
         {},
         {2, 2, 1},
         {},
         {1, 1, 1},
         {10, 0},
         {{215, 50}, {30, 65}},
         {{225, 50}, {120, 75}}},
        {"child mirrored in x", {}, {1, 1, 1}, {}, {-1, 1, 1}, {30, 0}, {{175, 50}, {85, 50}}, {{185, 50}}},
        {"parent mirrored in y, child offset up",
         {},
         {1, -1, 1},
         {},
         {1, 1, 1},
         {0, 30},
         {{100, 20}},
         {{100, 80}}},
        {"turned about y, seen narrowed",
         {0, 60, 0},
         {1, 1, 1},
         {},
         {1, 1, 1},
         {0, 0},
         {{120, 50}},
         {{135, 50}}},
        {"edge-on", {0, 90, 0}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0}, {}, {{100, 50}}},
    };
    for (const Case& c : cases) {
        eng::Object* parent = engine().CreateObject("parent", &root.object());
        parent->SetLocalPosition({100, 50, 0});
        parent->SetLocalEuler(c.parentEuler);
        parent->SetLocalScale(c.parentScale);
        eng::Object* bar = Box("bar", parent, c.childPos, {100, 20});
        bar->SetLocalEuler(c.childEuler);
        bar->SetLocalScale(c.childScale);
        for (Vec2 p : c.inside) {
            // HitTest takes screen pixels, so the UI point is projected first and its depth
            // dropped.
            const eng::Vec3 s = cam().UIToScreen({p.x, p.y, 0});
            EXPECT_EQ(ui.HitTest({s.x, s.y}), bar) << c.what << " at " << p.x << "," << p.y;
        }
        for (Vec2 p : c.outside) {
            const eng::Vec3 s = cam().UIToScreen({p.x, p.y, 0});
            EXPECT_EQ(ui.HitTest({s.x, s.y}), nullptr) << c.what << " at " << p.x << "," << p.y;
        }
        // The bar must be gone before the next case: the plain one covers (145, 50), which the
        // case after it expects to be empty.
        engine().Destroy(parent);
    }
}

TEST_F(Dispatch, TopmostByDepthThenTreeOrder) {
    eng::Object* a = Box("a", nullptr, {0, 0}, {200, 200}, 5);
    eng::Object* b = Box("b", nullptr, {0, 0}, {200, 200}, 1);
    eng::Object* c = Box("c", nullptr, {0, 0}, {200, 200}, 5);
    // Probes the centre of the screen, which the boxes below share, so only their ranking decides
    // the result.
    auto hit = [&] { return ui.HitTest(ui.screenSize() * 0.5f); };
    EXPECT_EQ(hit(), c);  // same depth as a, later in the tree
    c->GetComponent<ui::Sprite>()->SetDepth(0);
    EXPECT_EQ(hit(), a);
    a->GetComponent<ui::TouchArea>()->SetEnabled(false);  // switched off: never hit
    // With a switched off, b at depth 1 beats c, which now has depth 0.
    EXPECT_EQ(hit(), b);
    a->GetComponent<ui::TouchArea>()->SetEnabled(true);
    a->SetActive(false);
    EXPECT_EQ(hit(), b);
    a->SetActive(true);

    // A panel orders its whole subtree among its siblings by its own depth.
    eng::Object* popup = engine().CreateObject("popup", &root.object());
    popup->AddComponent<ui::UIPanel>()->SetDepth(10);
    // Depth -100 counts only inside the popup. Against a at depth 5 the panel's own depth speaks
    // for it: 10 wins, 2 loses.
    eng::Object* inPopup = Box("inPopup", popup, {0, 0}, {50, 50}, -100);
    EXPECT_EQ(hit(), inPopup);
    popup->GetComponent<ui::UIPanel>()->SetDepth(2);
    EXPECT_EQ(hit(), a);
    // A touch area without a widget of its own ranks by the lowest widget below it.
    eng::Object* button = engine().CreateObject("button", &root.object());
    button->AddComponent<ui::TouchArea>()->SetBox({-20, -20, 40, 40});
    Box("face", button, {0, 0}, {40, 40}, 7, false);
    // The face has no touch area, so it lends the button its depth 7, which beats a at 5, without
    // being hit itself.
    EXPECT_EQ(hit(), button);
}

TEST_F(Dispatch, CoverBlocksWhatIsBelow) {
    eng::Object* button = Box("button", nullptr, {0, 0}, {100, 100});
    Record(button);
    // Same depth as the button but later in the tree, so it lies on top. It has no listeners and
    // still takes the touch.
    eng::Object* cover = Box("cover", nullptr, {0, 0}, {750, 1334});
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
    cover->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(log, (Strings{"button:down", "button:up", "button:click"}));
}

TEST_F(Dispatch, ClickNeedsNoDragAndTheReleaseOverTheButton) {
    eng::Object* b = Box("b", nullptr, {0, 0}, {300, 300});
    Record(b);
    // Within the threshold (10 units here, one pixel per unit): still a click.
    Down({0, 0});
    // The distance is the straight line, sqrt(72) or about 8.5, and so under 10.
    MoveTo({6, 6});
    Up({6, 6});
    EXPECT_EQ(log, (Strings{"b:down", "b:up", "b:click"}));
    log.clear();
    // Beyond it: a drag, and no click even when the release comes back to the start.
    Down({0, 0});
    MoveTo({12, 0});
    MoveTo({0, 0});
    Up({0, 0});
    EXPECT_EQ(log, (Strings{"b:down", "b:dragStart", "b:drag", "b:drag", "b:dragEnd", "b:up"}));
    log.clear();
    // Released off the button without a drag: no click.
    eng::Object* small = Box("small", nullptr, {200, 300}, {10, 10});
    Record(small);
    Down({200, 300});
    // The box ends at x 205, so 208 is off it, while the 8 units moved stay under the drag
    // threshold.
    MoveTo({208, 300});
    Up({208, 300});
    EXPECT_EQ(log, (Strings{"small:down", "small:up"}));
}

TEST_F(Dispatch, DragStepsGoToTheOriginWithPixelDeltas) {
    eng::Object* a = Box("a", nullptr, {-100, 0}, {100, 100});
    eng::Object* b = Box("b", nullptr, {100, 0}, {100, 100});
    Record(a);
    Record(b);
    Down({-100, 0});
    MoveTo({-85, 5});  // starts the drag: the first step counts from the press
    MoveTo({-85, 5});  // no movement, no step
    MoveTo({100, 0});  // over b
    MoveTo({100, 20});
    Up({100, 20});
    // The drag steps stay with a even over b, which hears only over and drop. The drop comes last,
    // after a's dragEnd and up.
    EXPECT_EQ(log, (Strings{"a:down", "a:dragStart", "a:drag", "a:drag", "a:out", "b:over", "a:drag",
                            "a:dragEnd", "a:up", "b:drop a"}));
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_EQ(deltas[0], (Vec2{15, 5}));  // y up
    EXPECT_EQ(deltas[1], (Vec2{185, -5}));
    EXPECT_EQ(deltas[2], (Vec2{0, 20}));
    EXPECT_EQ(ui.lastTouchPosition(), (Vec2{375 + 100, 667 + 20}));
}

TEST_F(Dispatch, DeltasAreScreenPixelsOnALargerWindow) {
    ui.SetScreenSize(1500, 2668);  // two pixels per UI unit
    eng::Object* a = Box("a", nullptr, {0, 0}, {100, 100});
    Record(a);
    Down({0, 0});
    MoveTo({3, 0});  // 6 pixels: under the 10-unit (20-pixel) threshold
    MoveTo({20, 0});
    Up({20, 0});
    ASSERT_EQ(deltas.size(), 1u);
    // The step counts from the press, not from the last move: 20 units at two pixels each, with
    // the 6 pixels already moved included.
    EXPECT_EQ(deltas[0], (Vec2{40, 0}));
    EXPECT_EQ(ui.lastTouchPosition(), (Vec2{750 + 40, 1334}));
}

TEST_F(Dispatch, SlidingBetweenButtonsReportsOverAndOut) {
    eng::Object* left = Box("left", nullptr, {-100, 0}, {100, 100});
    eng::Object* right = Box("right", nullptr, {100, 0}, {100, 100});
    Record(left);
    Record(right);
    Down({-100, 0});
    MoveTo({100, 0});
    MoveTo({-100, 0});
    MoveTo({0, 300});
    Up({0, 300});
    // The press itself counts as being over left, so its first crossing event is an out. The last
    // move ends on empty space, which gives an out with no matching over, and the release there
    // drops on nothing.
    EXPECT_EQ(log, (Strings{"left:down", "left:dragStart", "left:drag", "left:out", "right:over", "left:drag",
                            "right:out", "left:over", "left:drag", "left:out", "left:dragEnd", "left:up"}));
}

TEST_F(Dispatch, HoverWithoutAPress) {
    eng::Object* a = Box("a", nullptr, {0, 0}, {100, 100});
    Record(a);
    MoveTo({0, 0});
    MoveTo({10, 0});
    MoveTo({300, 0});
    // The second move stays on the same object and reports nothing; hover fires only on a change.
    EXPECT_EQ(log, (Strings{"a:hover", "a:unhover"}));
}

TEST_F(Dispatch, HandlersMayDestroyWhatIsTouched) {
    eng::Object* a = Box("a", nullptr, {0, 0}, {100, 100});
    // The object goes away inside its own press handler, so the move and the release that follow
    // have a target that no longer exists.
    ui::Events::Of(*a).press.Add([&](eng::Object* o, bool down) {
        if (down) engine().Destroy(o);
    });
    Down({0, 0});
    MoveTo({50, 0});
    Up({50, 0});
    EXPECT_EQ(ui.pressed(), nullptr);
}

TEST_F(Dispatch, ListenersAddRemoveAndSet) {
    eng::Object* a = Box("a", nullptr, {0, 0}, {100, 100});
    auto& ev = ui::Events::Of(*a);
    Strings got;
    const int one = ev.click.Add([&](eng::Object*) { got.push_back("one"); });
    ev.click.Add([&](eng::Object*) { got.push_back("two"); });
    Tap({0, 0});
    ev.click.Remove(one);
    Tap({0, 0});
    // Set replaces the listeners already there, so "two" is silent on the third tap.
    ev.click.Set([&](eng::Object*) { got.push_back("three"); });
    Tap({0, 0});
    EXPECT_EQ(got, (Strings{"one", "two", "two", "three"}));
}

TEST_F(Dispatch, TwoFingersKeepTheirOwnTargets) {
    eng::Object* a = Box("a", nullptr, {-200, 0}, {100, 100});
    eng::Object* b = Box("b", nullptr, {200, 0}, {100, 100});
    Record(a);
    Record(b);
    Down({-200, 0}, 0);
    Down({200, 0}, 1);
    // The second finger lifts first and still clicks b, while the first finger's press on a stays
    // open until its own release.
    Up({200, 0}, 1);
    Up({-200, 0}, 0);
    EXPECT_EQ(log, (Strings{"a:down", "b:down", "b:up", "b:click", "a:up", "a:click"}));
}

TEST_F(Dispatch, InputIsDeliveredAtTheFrameInputStep) {
    eng::Object* a = Box("a", nullptr, {0, 0}, {100, 100});
    Record(a);
    // These calls bypass the fixture's helpers, which dispatch at once. The input waits here until
    // a frame runs, and a press and release queued together still make a full click.
    ui.TouchDown(Window({0, 0}));
    ui.TouchUp(Window({0, 0}));
    ui.KeyPress(ui::Key::Space);
    EXPECT_TRUE(log.empty());
    h.Frames(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(ui.WasKeyPressed(ui::Key::Space));
    h.Frames(1);
    EXPECT_FALSE(ui.WasKeyPressed(ui::Key::Space));
}

class Scrolling : public uitest::UITest {
  protected:
    void SetUp() override {
        view = engine().CreateObject("view", &root.object());
        auto* panel = view->AddComponent<ui::UIPanel>();
        panel->SetClipping(true);
        // The view shows 400 of the rows' 1000 units. Row 0 is centred at y 150, so its upper edge
        // meets the top of the clip at 200.
        panel->SetClipRect({-200, -200, 400, 400});
        scroll = view->AddComponent<ui::ScrollView>();
        // Ten rows of 100 from the top of the view down.
        for (int i = 0; i < 10; ++i)
            rows.push_back(Box("row" + std::to_string(i), view, {0, 150.0f - 100 * i}, {400, 100}));
    }
    // Scrolling moves the view object itself: 0 is the top of the content, and positive values
    // mean the rows have moved up.
    float Scrolled() { return view->localPosition().y; }
    eng::Object* view = nullptr;
    ui::ScrollView* scroll = nullptr;
    std::vector<eng::Object*> rows;
};

TEST_F(Scrolling, DragsOnChildrenScrollAndCancelTheirClick) {
    Record(rows[1]);
    // Starts on row 1, which covers y 0 to 100, and rises by 130 - 50 = 80; the 30 sideways are
    // ignored.
    Drag({0, 50}, {30, 130});
    EXPECT_NEAR(Scrolled(), 80, 0.01f);  // vertical only
    EXPECT_EQ(view->localPosition().x, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "row1:click"), 0);
    // The view stays put: the row now under the view's centre is row 1 moved up by 80.
    const eng::Vec3 s = cam().UIToScreen({0, 130, 0});
    EXPECT_EQ(ui.HitTest({s.x, s.y}), rows[1]);
}

TEST_F(Scrolling, ClippedContentIsNotHit) {
    // Row 5 lies below the view (y -350).
    const eng::Vec3 s = cam().UIToScreen({0, -350, 0});
    EXPECT_EQ(ui.HitTest({s.x, s.y}), nullptr);
    const eng::Vec3 inside = cam().UIToScreen({0, -150, 0});
    // Row 3 is centred at 150 - 300 = -150, inside the clip that ends at -200.
    EXPECT_EQ(ui.HitTest({inside.x, inside.y}), rows[3]);
}

TEST_F(Scrolling, SpringsBackInsideAndResets) {
    Drag({0, 0}, {0, -150});  // pulled down past the top
    // Nothing springs back during the drag or at the release; that takes the frames run by
    // Seconds.
    EXPECT_NEAR(Scrolled(), -150, 0.01f);
    h.Seconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);
    Drag({0, 0}, {0, 2000});  // past the bottom: rows reach 1000 - 400 = 600 at most
    h.Seconds(2);
    EXPECT_NEAR(Scrolled(), 600, 0.5f);
    // Takes effect at once, with no frames in between.
    scroll->ResetPosition();
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

}  // namespace
