/*
 * Checks the fades, moves and click-driven faders that run as routines on a shared host object, by
 * stepping frames of 1/64 s and reading alpha, position and active state. A fade-in activates its
 * object at once and then raises the alpha; a fade-out lowers the alpha and deactivates the object
 * on the frame that reaches 0. An element has one running fade at most, so starting another
 * replaces the first. Durations such as 0.25 s are whole numbers of frames and exact in binary,
 * which is why alphas in mid-fade can be compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/PLGUIHelper.h"
#include "foundation/PLHelper.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Label.h"

namespace {

using Pellum::PLGUIHelper;
using testing_support::Headless;

// Records the notifications that reach its object, in order, so a test can check both their text
// and their number.
struct Listener : eng::Component {
    std::vector<std::string> heard;
    void OnNotify(std::string_view message) override { heard.emplace_back(message); }
};

class FadeTest : public ::testing::Test {
  protected:
    Headless h;
    eng::Engine& e = h.engine();
    eng::Object* obj = e.CreateObject("Element");
    // Belongs to obj, and dies with it when a test destroys the object.
    ui::Widget* widget = obj->AddComponent<ui::Widget>();
};

TEST_F(FadeTest, FadeInActivatesAtOnceAndEndsExactlyOnTime) {
    obj->SetActive(false);
    widget->SetAlpha(0);
    PLGUIHelper::FadeIn(*widget, 0.25f);
    EXPECT_TRUE(obj->activeSelf());
    // Only the activation happens inside the call. The alpha stays at its start until the first
    // frame.
    EXPECT_EQ(widget->alpha(), 0.0f);
    h.Frames(15);
    // Linear progress: 15 of the 16 frames give 15/16 = 0.9375.
    EXPECT_EQ(widget->alpha(), 0.9375f);
    h.Frames(1);
    EXPECT_EQ(widget->alpha(), 1.0f);
}

TEST_F(FadeTest, FadeOutEndsAtZeroAndInactive) {
    PLGUIHelper::FadeOut(*widget, 0.25f);
    h.Frames(15);
    // The object has to stay active until the last frame, or the end of the fade would not be
    // visible.
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(widget->alpha(), 0.0625f);
    h.Frames(1);
    EXPECT_EQ(widget->alpha(), 0.0f);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(FadeTest, EndsOnTheFirstFrameThatReachesTheDuration) {
    struct Case {
        float duration;
        int frames;  // 1/64 s each
    };
    // A duration of zero or less still takes one frame. Otherwise the count is the duration times
    // 64, rounded up: 0.2 s is 12.8 frames, so the fade ends on the 13th.
    for (auto c : std::vector<Case>{{0, 1}, {-1, 1}, {0.75f, 48}, {0.2f, 13}, {1.0f / 64, 1}}) {
        // The fade-in of the previous case left the alpha at 1, so each case has to start again
        // from 0.
        widget->SetAlpha(0);
        PLGUIHelper::FadeIn(*widget, c.duration);
        // With a single frame there is no earlier one on which the fade could be seen unfinished.
        if (c.frames > 1) {
            h.Frames(c.frames - 1);
            EXPECT_LT(widget->alpha(), 1.0f) << c.duration;
        }
        h.Frames(1);
        EXPECT_EQ(widget->alpha(), 1.0f) << c.duration;
    }
}

TEST_F(FadeTest, TheLatestFadeOfAnElementWins) {
    eng::Object* popup = e.CreateObject("Popup");
    auto* panel = popup->AddComponent<ui::UIPanel>();
    PLGUIHelper::FadeOutPanel(*popup);
    // Half a fade-out has passed at most. If it kept running beside the fade-in, it would
    // deactivate the popup at its end.
    h.Seconds(0.125);
    PLGUIHelper::FadeInPanel(*popup);
    h.Seconds(1);
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(panel->alpha(), 1.0f);

    // And the other way round: the fade-out started last deactivates.
    PLGUIHelper::FadeInPanel(*popup);
    h.Frames(3);
    PLGUIHelper::FadeOutPanel(*popup);
    h.Seconds(1);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(panel->alpha(), 0.0f);
}

TEST_F(FadeTest, FadeInPanelStartsAnInactivePanelFromZero) {
    eng::Object* popup = e.CreateObject("Popup");
    auto* panel = popup->AddComponent<ui::UIPanel>();
    popup->SetActive(false);
    // A full alpha left over on an inactive panel must not show. FadeInPanel resets it to 0
    // because the panel was inactive.
    panel->SetAlpha(1);
    PLGUIHelper::FadeInPanel(*popup);
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(panel->alpha(), 0.0f);
    h.Seconds(0.25);
    EXPECT_EQ(panel->alpha(), 1.0f);
}

TEST_F(FadeTest, FadeInPanelOnAShownPanelChangesNothingButStillNotifies) {
    eng::Object* popup = e.CreateObject("Popup");
    auto* panel = popup->AddComponent<ui::UIPanel>();
    // Sits on a child of the popup, so the message has to travel down from the object given to
    // FadeInPanel.
    auto* listener = e.CreateObject("Child", popup)->AddComponent<Listener>();
    PLGUIHelper::FadeInPanel(*popup);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"WillAppear"});
    for (int i = 0; i < 20; ++i) {
        h.Frames(1);
        // An active panel fades from its present alpha. From 1 to 1 there is nothing to see, and a
        // reset to 0 would make it flicker.
        EXPECT_EQ(panel->alpha(), 1.0f);
    }
    PLGUIHelper::FadeOutPanel(*popup);
    EXPECT_EQ(listener->heard.size(), 2u);  // a fade-out sends it too
}

TEST_F(FadeTest, AnObjectWithoutAPanelIsLogged) {
    // obj carries a plain widget, which does not count as a panel. The call logs this and returns.
    PLGUIHelper::FadeInPanel(*obj);
    EXPECT_TRUE(h.log().Contains("carries no UI panel"));
}

TEST_F(FadeTest, DestroyingTheTargetEndsTheFadeQuietly) {
    PLGUIHelper::FadeOut(*widget, 0.25f);
    h.Frames(3);
    e.Destroy(obj);
    h.Seconds(1);  // the sanitizers watch for a touch of the freed widget
    // The routine itself has to be gone too, not just idle, or the host would collect dead fades.
    EXPECT_EQ(e.runningRoutines(), 0u);
}

TEST_F(FadeTest, StopFadeLeavesTheElementWhereItIs) {
    PLGUIHelper::FadeOut(*widget, 0.25f);
    h.Frames(8);
    PLGUIHelper::StopFade(*widget);
    h.Seconds(1);
    // Eight of 16 frames leave the alpha at one half. The stopped fade neither finishes nor
    // deactivates the object.
    EXPECT_EQ(widget->alpha(), 0.5f);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(FadeTest, FadesRunOnTheHostAcrossSceneLoads) {
    PLGUIHelper::FadeOut(*widget, 0.25f);
    EXPECT_EQ(Pellum::PLHelper::RoutineHelper()->object().name(), "PLRoutineHelper");
    // Keeps the element itself through the scene load, so that the test is about the routine
    // surviving on its host.
    obj->SetDontDestroyOnLoad(true);
    e.LoadScene([](eng::Engine& eng) { eng.CreateObject("Next"); });
    h.Seconds(0.25);
    EXPECT_FALSE(obj->activeSelf());
}

// The smallest screen that can be faded: it hands out its object and panel and answers the rest
// with fixed values. Both pointers are borrowed from the engine and have no initial value, so a
// test has to set them before it passes the screen on.
struct Screen : IPanel {
    eng::Object* object;
    ui::UIPanel* uiPanel;
    bool wantsNavBar() const override { return false; }
    bool wantsTopBar() const override { return false; }
    bool isForeground() const override { return false; }
    void SetIsForeground(bool) override {}
    ui::UIPanel* panel() override { return uiPanel; }
    eng::Object* screenObject() override { return object; }
    ui::UIPanel* popupToKeepOpen() const override { return nullptr; }
    void SetPopupToKeepOpen(ui::UIPanel*) override {}
    bool wantsAnalyticsDisplayEvent() const override { return false; }
    std::string analyticsName() const override { return "screen"; }
    void WillAppear() override {}
    void WillDisappear() override {}
    void Appeared() override {}
    void Disappeared() override {}
};

TEST_F(FadeTest, ScreensFadeTheirPanel) {
    eng::Object* o = e.CreateObject("Screen");
    Screen screen;
    screen.object = o;
    screen.uiPanel = o->AddComponent<ui::UIPanel>();
    PLGUIHelper::FadeOut(screen, 0.5f);
    h.Seconds(0.5);
    EXPECT_FALSE(o->activeSelf());
    PLGUIHelper::FadeIn(screen, 0.5f);
    h.Seconds(0.5);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(screen.uiPanel->alpha(), 1.0f);
}

TEST_F(FadeTest, AnimateLocalToEndsExactlyOnTheTarget) {
    obj->SetLocalPosition({10, 0, 0});
    auto* host = Pellum::PLHelper::RoutineHelper();
    // AnimateLocalTo only makes the routine. It moves nothing until a component starts it.
    host->StartRoutine(PLGUIHelper::AnimateLocalTo(*obj, {30, 40, 0}, 0.5f));
    h.Frames(16);
    // Halfway, after 16 of 32 frames: x is 10 + (30 - 10) / 2 = 20 and y is 40 / 2 = 20.
    EXPECT_EQ(obj->localPosition(), eng::Vec3(20, 20, 0));
    h.Frames(16);
    EXPECT_EQ(obj->localPosition(), eng::Vec3(30, 40, 0));
    // A duration of 0 puts the object on the target on the first frame, with no division by the
    // duration showing in the result.
    host->StartRoutine(PLGUIHelper::AnimateLocalTo(*obj, {0, 0, 0}, 0));
    h.Frames(1);
    EXPECT_EQ(obj->localPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(FadeTest, FadeOutOnClickListensToClicksOrToPresses) {
    for (bool usePress : {false, true}) {
        eng::Object* target = e.CreateObject("Target");
        auto* targetWidget = target->AddComponent<ui::Widget>();
        eng::Object* button = e.CreateObject("Close");
        auto* fader = button->AddComponent<Pellum::FadeOutRectOnClick>();
        fader->deactivateObject = targetWidget;
        fader->usePress = usePress;
        auto& events = ui::Events::Of(*button);
        // The one that does not count.
        if (usePress)
            events.click(button);
        else
            events.press(button, true);
        // Letting go never starts the fade, in either mode. With usePress only the press going
        // down counts.
        events.press(button, false);
        h.Seconds(0.5);
        EXPECT_TRUE(target->activeSelf()) << usePress;
        if (usePress)
            events.press(button, true);
        else
            events.click(button);
        h.Seconds(0.25);
        EXPECT_FALSE(target->activeSelf()) << usePress;
        EXPECT_EQ(targetWidget->alpha(), 0.0f);
    }
}

TEST_F(FadeTest, FadeInOnClickFadesItsOwnElementByDefault) {
    eng::Object* button = e.CreateObject("Open");
    auto* own = button->AddComponent<ui::Widget>();
    button->AddComponent<Pellum::FadeInRectOnClick>();
    h.Frames(1);
    // Half alpha on an active element shows that the click fades up from there to 1.
    own->SetAlpha(0.5f);
    ui::Events::Of(*button).click(button);
    h.Seconds(0.25);
    EXPECT_EQ(own->alpha(), 1.0f);

    eng::Object* hidden = e.CreateObject("Hidden");
    auto* hiddenWidget = hidden->AddComponent<ui::Widget>();
    hidden->SetActive(false);
    eng::Object* opener = e.CreateObject("Opener");
    auto* fader = opener->AddComponent<Pellum::FadeInRectOnClick>();
    // Despite the name of the field, this is the element to fade in. Left unset, the fader uses
    // the widget on its own object.
    fader->deactivateObject = hiddenWidget;
    h.Frames(1);
    EXPECT_EQ(hiddenWidget->alpha(), 0.0f);  // hidden elements wait at 0
    ui::Events::Of(*opener).click(opener);
    EXPECT_TRUE(hidden->activeSelf());
    h.Seconds(0.25);
    EXPECT_EQ(hiddenWidget->alpha(), 1.0f);
}

TEST_F(FadeTest, ButtonSetsItsLabel) {
    eng::Object* b = e.CreateObject("Button");
    auto* button = b->AddComponent<Pellum::Button>();
    // Without a label the call has to return without touching the null pointer.
    button->Set("ignored without a label");
    button->label = e.CreateObject("Label", b)->AddComponent<ui::Label>();
    button->Set("Play");
    EXPECT_EQ(button->label->text(), "Play");
}

}  // namespace
