/*
 * Checks the routine host, the delayed actions, and the text, layout and transform helpers around
 * them. Delayed actions come in two kinds that differ in who runs them: SafeWait and
 * PerformRoutine use one lazily made host that outlives scene loads, while DoAfterDelay lives on
 * its target and ends when the target goes inactive. Tests start a wait, change or destroy the
 * object it depends on, step frames of 1/64 s and count the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/PLHelper.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

using Mindolo::MiniGamesCollection::Shared::CoroutineUtils;
using Pellum::PLHelper;
using testing_support::Headless;

// An empty component, used where a helper needs some component as its context or target.
struct Owner : eng::Component {};

class PLHelperTest : public ::testing::Test {
  protected:
    Headless h;
    eng::Engine& e = h.engine();

    Owner* MakeOwner(const char* name = "owner", eng::Object* parent = nullptr) {
        return e.CreateObject(name, parent)->AddComponent<Owner>();
    }
    // Counts by name among the root objects, so a second host made by mistake would show up.
    int Hosts() const {
        int n = 0;
        for (auto& r : e.roots())
            if (r->name() == "PLRoutineHelper") ++n;
        return n;
    }
};

// Adds one per frame and never ends by itself. The counter is written through a raw pointer, so it
// has to outlive the frames that run while the routine is alive.
eng::Routine Tick(int* counter) {
    for (;;) {
        co_await eng::wait::NextFrame{};
        ++*counter;
    }
}

TEST_F(PLHelperTest, OneHostMadeOnFirstUseSurvivingSceneLoads) {
    // Nothing makes the host ahead of time. The first call of RoutineHelper does.
    EXPECT_EQ(Hosts(), 0);
    PLRoutineHelper* host = PLHelper::RoutineHelper();
    EXPECT_EQ(PLHelper::RoutineHelper(), host);
    EXPECT_EQ(Hosts(), 1);
    int ticks = 0;
    PLHelper::PerformRoutine(Tick(&ticks));
    e.LoadScene([](eng::Engine& eng) { eng.CreateObject("NewScene"); });
    h.Frames(3);
    // Three frames, three ticks: neither starting the routine nor loading the scene counts as a
    // frame, and the load does not stop it.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(PLHelper::RoutineHelper(), host);
    EXPECT_EQ(Hosts(), 1);

    // With the host destroyed, a remembered pointer would dangle. The next call has to notice this
    // and make a new host, which must again survive scene loads.
    e.Destroy(&host->object());
    h.Frames(1);
    PLRoutineHelper* again = PLHelper::RoutineHelper();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->object().dontDestroyOnLoad());
    EXPECT_EQ(Hosts(), 1);
}

TEST_F(PLHelperTest, SafeWaitActsOnTheNextFrameAtTheEarliest) {
    Owner* ctx = MakeOwner();
    int calls = 0;
    // Even a wait of 0 does not act inside the call, so a caller can finish its own work first.
    PLHelper::SafeWait(0, ctx, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    h.Frames(1);
    EXPECT_EQ(calls, 1);
    h.Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(PLHelperTest, SafeWaitWithoutALiveContextNeverActs) {
    Owner* doomed = MakeOwner("doomed");
    Owner* dimmed = MakeOwner("dimmed");
    std::vector<std::string> acted;
    // A null context is accepted, but then the action is dropped.
    PLHelper::SafeWait(0.5f, static_cast<eng::Component*>(nullptr), [&] { acted.push_back("null"); });
    PLHelper::SafeWait(0.5f, doomed, [&, doomed] { acted.push_back(doomed->object().name()); });
    PLHelper::SafeWait(0.5f, dimmed, [&, dimmed] { acted.push_back(dimmed->object().name()); });
    h.Frames(2);
    e.Destroy(&doomed->object());
    // Being inactive does not cancel a SafeWait, because the routine runs on the host and not on
    // the context. Only destruction does.
    dimmed->object().SetActive(false);
    h.Seconds(1);
    // The destroyed context's action would read freed memory (the sanitizers watch this).
    EXPECT_EQ(acted, std::vector<std::string>{"dimmed"});
}

TEST_F(PLHelperTest, WaitsEndInTheOrderOfTheirLength) {
    Owner* ctx = MakeOwner();
    std::vector<int> order;
    // The longer wait starts first, so the order of the results can't come from the order of the
    // calls.
    PLHelper::SafeWait(2, ctx, [&] { order.push_back(2); });
    PLHelper::SafeWait(1, ctx, [&] { order.push_back(1); });
    // 63 frames are 63/64 s, one short of the first wait. The next frame completes the second
    // exactly.
    h.Frames(63);
    EXPECT_TRUE(order.empty());
    h.Frames(1);
    EXPECT_EQ(order, std::vector<int>{1});
    h.Seconds(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(PLHelperTest, TheWaitWithoutContextActs) {
    int calls = 0;
    // WaitAndPerform takes no context, so nothing cancels it. The caller has to make sure that
    // whatever the action captures is still there.
    PLHelper::PerformRoutine(PLHelper::WaitAndPerform(0.25f, [&] { ++calls; }));
    h.Seconds(0.25);
    EXPECT_EQ(calls, 1);
}

// The delay is a routine of the target itself. Deactivating the object or a parent of it ends the
// routine for good, while disabling just the component leaves it running.
TEST_F(PLHelperTest, DoAfterDelayDiesWithItsTarget) {
    struct Case {
        const char* name;
        bool deactivateSelf, deactivateParent, disableComponent;
        bool acts;
    };
    for (auto c : std::vector<Case>{{"left alone", false, false, false, true},
                                    {"its object deactivated", true, false, false, false},
                                    {"its parent deactivated", false, true, false, false},
                                    {"only the component disabled", false, false, true, true}}) {
        eng::Object* parent = e.CreateObject("parent");
        Owner* target = MakeOwner("target", parent);
        int calls = 0;
        EXPECT_EQ(CoroutineUtils::DoAfterDelay(target, 0.5f, [&] { ++calls; }), target);
        h.Frames(2);
        if (c.deactivateSelf) target->object().SetActive(false);
        if (c.deactivateParent) parent->SetActive(false);
        if (c.disableComponent) target->SetEnabled(false);
        h.Frames(2);
        // Only four frames have passed, so most of the 0.5 s is still ahead. A wait that was
        // merely paused would resume here and act, which the count below would show.
        target->object().SetActive(true);
        parent->SetActive(true);
        target->SetEnabled(true);
        h.Seconds(1);
        EXPECT_EQ(calls, c.acts ? 1 : 0) << c.name;
        e.Destroy(parent);
    }
}

TEST_F(PLHelperTest, DoAfterDelayOnAnInactiveTargetStartsNothing) {
    Owner* target = MakeOwner();
    target->object().SetActive(false);
    int calls = 0;
    // Emptied so that the one line counted below is known to come from DoAfterDelay.
    h.log().Clear();
    CoroutineUtils::DoAfterDelay(target, 0, [&] { ++calls; });
    EXPECT_EQ(h.log().lines().size(), 1u);
    // Activating the target later does not make up for the refused start.
    target->object().SetActive(true);
    h.Seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(PLHelperTest, LevelLoadListenersRegisterWhileTheyLive) {
    // The list is shared by the whole process and not kept per engine, so the test compares with
    // the count it found.
    const size_t before = Pellum::PLLevelLoadListener::listeners().size();
    eng::Object* o = e.CreateObject("listener");
    auto* l = o->AddComponent<Pellum::PLLevelLoadListener>();
    ASSERT_EQ(Pellum::PLLevelLoadListener::listeners().size(), before + 1);
    EXPECT_EQ(Pellum::PLLevelLoadListener::listeners().back(), l);
    e.Destroy(o);
    // The listener leaves the list during Destroy, before another frame runs, so no dangling
    // pointer stays behind.
    EXPECT_EQ(Pellum::PLLevelLoadListener::listeners().size(), before);
}

TEST_F(PLHelperTest, NormalizedRectIsAFractionOfTheScreen) {
    eng::Object* loose = e.CreateObject("Loose");
    auto* alone = loose->AddComponent<ui::Widget>();
    EXPECT_EQ(PLHelper::NormalizedRect(*alone), eng::Rect{});  // no UI camera yet

    // At this screen size one unit under the root is one pixel, which the fractions below rely on.
    ui::UI::Of(e).SetScreenSize(750, 1334);
    ui::Root& root = ui::CreateRoot(e);
    eng::Object* o = e.CreateObject("Box", &root.object());
    o->SetLocalPosition({75, 0, 0});
    auto* widget = o->AddComponent<ui::Widget>();
    widget->SetSize(150, 667);
    const eng::Rect r = PLHelper::NormalizedRect(*widget);
    EXPECT_FLOAT_EQ(r.x, 0.5f);   // (75 - 75) / 750 + 0.5
    EXPECT_FLOAT_EQ(r.y, 0.25f);  // -333.5 / 1334 + 0.5
    EXPECT_FLOAT_EQ(r.width, 0.2f);
    EXPECT_FLOAT_EQ(r.height, 0.5f);
    Pellum::PLGraphicsHelper::Bounce(*widget);
    // Read straight after the call: Bounce does not change the scale before a frame has run.
    EXPECT_EQ(o->localScale(), eng::Vec3::One());
}

TEST(PLHelperTextTest, RoundingGoesToEven) {
    struct Case {
        float t;
        const char* time;
        const char* percent;
    };
    // Exact halves go to the even digit: 0.125 becomes 0.12, but 0.375 becomes 0.38, and 12.5
    // percent becomes 12. Trailing zeros are dropped, so 2 has no decimals.
    for (auto c : std::vector<Case>{{1.234f, "1.23", "123%"},
                                    {0.125f, "0.12", "12%"},
                                    {0.375f, "0.38", "38%"},
                                    {2, "2", "200%"},
                                    {0.005f, "0", "0%"},  // just below the half as a float
                                    {0.015625f, "0.02", "2%"},
                                    {-1.5f, "-1.5", "-150%"}}) {
        EXPECT_EQ(PLHelper::ToTimeString(c.t), c.time) << c.t;
        EXPECT_EQ(PLHelper::DecimalToPercentageString(c.t), c.percent) << c.t;
    }
    // Milliseconds are turned into seconds first and then follow the same rounding, so 125 gives
    // 0.12.
    EXPECT_EQ(PLHelper::MSToTimeString(1234), "1.23");
    EXPECT_EQ(PLHelper::MSToTimeString(125), "0.12");
}

TEST_F(PLHelperTest, TransformHelpers) {
    eng::Object* root = e.CreateObject("root");
    root->SetLocalPosition({10, 20, 0});
    eng::Object* child = e.CreateObject("child", root);
    child->SetLocalPosition({1, 2, 3});
    eng::Object* grandchild = e.CreateObject("grandchild", child);
    // Adds the local positions up the chain: 10 + 1, 20 + 2 and 0 + 3.
    EXPECT_EQ(PLHelper::CumulativeLocalPosition(*child), eng::Vec3(11, 22, 3));

    // An axis without a value keeps what it has. This one sets the world x, so the local x becomes
    // 100 - 10 = 90, as the next check shows.
    PLHelper::Set(*child, 100.0f, std::nullopt, std::nullopt);
    EXPECT_EQ(child->position(), eng::Vec3(100, 22, 3));
    PLHelper::SetLocal(*child, std::nullopt, 5.0f, 6.0f);
    EXPECT_EQ(child->localPosition(), eng::Vec3(90, 5, 6));

    PLHelper::SetLayerRecursively(*root, 7);
    EXPECT_EQ(root->layer(), 7);
    EXPECT_EQ(child->layer(), 7);
    EXPECT_EQ(grandchild->layer(), 0);  // one level only

    EXPECT_EQ(Pellum::PLVector3::Clamp({-5, 5, 50}, {0, 0, 0}, {10, 10, 10}), eng::Vec3(0, 5, 10));
    ui::UI::Of(e).SetScreenSize(750, 1334);
    EXPECT_EQ(PLHelper::NormalizePixelsToScreen({75, 667, 375, 667}), (eng::Rect{0.1f, 0.5f, 0.5f, 0.5f}));

    auto* owner = grandchild->AddComponent<Owner>();
    root->AddComponent<Pellum::PLWebHelper>();
    // The search climbs more than one level, from the grandchild to the root, and gives null when
    // no ancestor has the type.
    EXPECT_NE(PLHelper::GetComponentInParent<Pellum::PLWebHelper>(*owner), nullptr);
    EXPECT_EQ(PLHelper::GetComponentInParent<PLRoutineHelper>(*owner), nullptr);

    std::vector<Owner*> list{owner};
    // Takes the objects that carry the components, not just the components, and empties the list
    // so that no pointer to them remains in it.
    PLHelper::DestroyObjectsAndClear(list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(grandchild->destroyed());
}

}  // namespace
