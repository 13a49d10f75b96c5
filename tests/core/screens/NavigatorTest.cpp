#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/widgets/Panel.h"
#include "core/screens/PanelManager.h"

namespace {

// A screen that records its enable and disable hooks and can act from its enable hook.
class TestScreen : public Panel {
  public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> onEnable;

  protected:
    void OnEnable() override {
        if (log) log->push_back(object().name() + ":on");
        if (onEnable) {
            auto act = onEnable;
            act();
        }
    }
    void OnDisable() override {
        if (log) log->push_back(object().name() + ":off");
    }
};

class Navigator : public screens_test::ScreensTest {
  protected:
    Navigator() {
        eng::Object* r = &root.object();
        for (const char* name : {"A", "B", "C"}) {
            eng::Object* o = engine().CreateObject(name, r);
            o->AddComponent<ui::UIPanel>();
            o->SetActive(false);
            auto* s = o->AddComponent<TestScreen>();
            s->log = &log;
            screens.push_back(s);
        }
        eng::Object* cover = engine().CreateObject("fadePanel", r);
        cover->SetActive(false);
        fade = cover->AddComponent<ui::UIPanel>();
        eng::Object* closer = engine().CreateObject("closeMenuObject", r);
        eng::Object* navObject = engine().CreateObject("PanelManager", r);
        nav = navObject->AddComponent<PanelManager>();
        nav->fadePanel = fade;
        nav->closeMenuObject = closer;
        nav->firstPanel = screens[0];
        h.Frames(1);
        log.clear();
    }

    // The log goes before the engine that holds the screens.
    ~Navigator() override {
        for (auto* s : screens) s->log = nullptr;
    }

    IPanel* A() { return screens[0]; }
    IPanel* B() { return screens[1]; }
    IPanel* C() { return screens[2]; }
    bool shown(IPanel* p) { return p->screenObject()->activeSelf(); }
    std::string Shown() {
        std::string s;
        for (auto* p : screens)
            if (shown(p)) s += p->screenObject()->name();
        return s;
    }
    // Current and top agree, and exactly that screen is shown.
    void ExpectSettledOn(IPanel* p) {
        EXPECT_EQ(nav->currentActivePanel(), p);
        EXPECT_EQ(nav->top(), p);
        EXPECT_EQ(Shown(), p->screenObject()->name());
        EXPECT_FALSE(nav->isTransitioning());
    }

    std::vector<TestScreen*> screens;
    std::vector<std::string> log;
    ui::UIPanel* fade = nullptr;
    PanelManager* nav = nullptr;
};

TEST_F(Navigator, StartsOnTheFirstPanelAsRoot) {
    ExpectSettledOn(A());
    EXPECT_EQ(nav->stackSize(), 1);
    EXPECT_FALSE(engine().Find("UI Root/closeMenuObject")->activeSelf());
}

TEST_F(Navigator, StackMoves) {
    int runs = 0;
    auto count = [&runs] { ++runs; };

    // A push of the screen on top does nothing, not even its completion.
    nav->Push(A(), true, count);
    h.Seconds(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(nav->stackSize(), 1);

    // A swap to the current screen shows it at full alpha and completes at once, without a fade.
    A()->panel()->SetAlpha(0.3f);
    nav->Swap(A(), true, count);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(A()->panel()->alpha(), 1);
    EXPECT_FALSE(fade->object().activeSelf());

    // An animated push: the cover fades in, the screen shows 0.5 s later, then its completion.
    nav->Push(B(), true, count);
    EXPECT_TRUE(fade->object().activeSelf());
    EXPECT_EQ(Shown(), "A");
    h.Seconds(0.45);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(runs, 1);
    h.Seconds(0.1);
    ExpectSettledOn(B());
    EXPECT_EQ(runs, 2);
    h.Seconds(0.5);
    EXPECT_FALSE(fade->object().activeSelf());

    // Pop goes back with a fade.
    EXPECT_EQ(nav->Pop(), A());
    h.Seconds(0.6);
    ExpectSettledOn(A());

    // A pop that empties the stack returns none and leaves the screen shown and current.
    EXPECT_EQ(nav->Pop(), nullptr);
    h.Seconds(0.6);
    EXPECT_EQ(nav->currentActivePanel(), A());
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(nav->stackSize(), 0);
}

TEST_F(Navigator, SetRootWithFadeHidesTheOldTopAtOnce) {
    nav->Push(B(), false);
    ExpectSettledOn(B());
    nav->SetRootPanel(C(), true);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(fade->object().activeSelf());
    h.Seconds(0.6);
    ExpectSettledOn(C());
    EXPECT_EQ(nav->stackSize(), 1);
}

TEST_F(Navigator, SecondMoveDuringAFadeRunsTheFirstCompletionEarly) {
    std::vector<std::string> order;
    nav->Push(B(), true, [&] { order.push_back("B done, shown " + Shown()); });
    h.Frames(4);
    nav->Push(C(), true, [&] { order.push_back("C done, shown " + Shown()); });
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "B done, shown A");
    h.Seconds(0.6);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[1], "C done, shown C");
    ExpectSettledOn(C());
    EXPECT_EQ(nav->stackSize(), 3);
    // B was never shown.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:on"), 0);
}

TEST_F(Navigator, MoveFromTheEnableHookFollowsTheSwitch) {
    // B goes back as soon as it is shown, like the random game with nothing left to offer.
    screens[1]->onEnable = [this] { nav->Pop(); };
    for (bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "instant");
        log.clear();
        nav->Push(B(), animate);
        h.Seconds(1.5);
        ExpectSettledOn(A());
        EXPECT_EQ(nav->stackSize(), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "B:on"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "A:on"), 1);
    }
}

TEST_F(Navigator, MoveFromACompletionIsNotLost) {
    int cDone = 0;
    nav->Push(B(), false, [&] { nav->Push(C(), false, [&] { ++cDone; }); });
    h.Frames(2);
    ExpectSettledOn(C());
    EXPECT_EQ(cDone, 1);
    EXPECT_EQ(nav->stackSize(), 3);

    nav->Pop();
    h.Seconds(0.6);
    nav->Swap(A(), true, [&] { nav->SetRootPanel(C(), true); });
    h.Seconds(2);
    ExpectSettledOn(C());
    EXPECT_EQ(nav->stackSize(), 1);
}

TEST_F(Navigator, SideMenuSlidesTheScreenAside) {
    eng::Object* container = engine().CreateObject("menuContainer", &root.object());
    container->SetActive(false);
    eng::Object* menu = engine().CreateObject("menuPanel", container);
    nav->menuContainer = container;
    nav->menuPanel = menu->AddComponent<ui::UIPanel>();
    nav->ToggleMenu();
    EXPECT_TRUE(nav->IsOpen);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FALSE(A()->isForeground());
    h.Seconds(1);
    EXPECT_NEAR(A()->screenObject()->localPosition().x, 750 - 120, 0.01);
    EXPECT_NEAR(menu->localPosition().x, -120, 0.01);
    nav->ToggleMenu();
    EXPECT_FALSE(nav->IsOpen);
    h.Seconds(1);
    EXPECT_NEAR(A()->screenObject()->localPosition().x, 0, 0.01);
    EXPECT_NEAR(menu->localPosition().x, -748, 0.01);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_TRUE(A()->isForeground());
}

}  // namespace
