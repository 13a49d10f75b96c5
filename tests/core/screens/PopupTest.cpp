/*
 * Opens popups of each kind and checks how they end: by a button, a tap on the background, a call
 * to Close or a timer. Queries report a number to their handler, while timed alerts run a
 * completion without one. The popups are built from registered templates and hang under a shared
 * "AlertParent" object, so its child count shows whether one is still open. Input and time move
 * only as the tests step the harness, which lets them place a tap in an exact frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/screens/Popup.h"
#include "core/screens/PopupTemplates.h"
#include "foundation/PLGUIHelper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

class PopupTest : public screens_test::ScreensTest {
  protected:
    PopupTest() {
        // The templates must be registered before a test opens a popup; the last test replaces two
        // of them to make creation fail.
        RegisterPopupTemplates(engine());
        eng::Object* parent = engine().CreateObject("AlertParent", &root.object());
        parent->AddComponent<ui::UIPanel>()->SetDepth(100);
        h.Frames(1);
    }
    int OpenPopups() {
        eng::Object* parent = engine().FindByName("AlertParent", true);
        return parent ? parent->childCount() : 0;
    }
    // The path has to exist in the popup's template, as the result of Find is dereferenced
    // unchecked.
    eng::Object& Part(Popup* p, const char* path) { return *p->object().Find(path); }
};

TEST_F(PopupTest, QueryReportsHowItClosed) {
    struct Case {
        const char* what;
        bool dismissable;
        const char* tap;
        std::vector<int> answers;
        bool closed;
    };
    // An answer is the index of the tapped button, or -1 for a close without one. An empty list
    // means that the handler must not have run.
    const std::vector<Case> cases = {
        {"button", false, "chrome/button0", {0}, true},
        {"dismissed", true, "dismissButton", {-1}, true},
        {"not dismissable: background ignored", false, "blocker", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> answers;
        Popup* p = Popup::QueryOne("Surrender?", "Ok", [&](int i) { answers.push_back(i); });
        ASSERT_NE(p, nullptr);
        p->SetDismissable(c.dismissable);
        EXPECT_EQ(Part(p, "dismissButton").activeSelf(), c.dismissable);
        EXPECT_EQ(p->label->text(), "Surrender?");
        EXPECT_EQ(p->buttons[0]->label->text(), "Ok");
        h.Frames(1);
        // Near the top of the screen, away from the frame.
        Tap(Part(p, c.tap), std::string(c.tap).rfind("chrome", 0) == 0 ? eng::Vec2{} : eng::Vec2{0, 600});
        h.Frames(1);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(OpenPopups(), c.closed ? 0 : 1);
        if (!c.closed) {
            // This close would report -1 as well, but the answers have been compared by now. It
            // empties the parent for the next case.
            p->Close();
            h.Frames(1);
        }
    }
}

TEST_F(PopupTest, OtherVariantsShowTheirTextsAndReportTheirButton) {
    engine().resources().AddText("Localization", R"({"QuitKey": "Quit?", "YesKey": "Yes, Quit"})");
    struct Case {
        const char* what;
        std::function<Popup*(Popup::Handler)> open;
        const char* text;
        std::vector<const char*> titles;
        const char* tap;  // nullptr: closed by Close()
        std::vector<int> answers;
    };
    const std::vector<Case> cases = {
        {"localised query",
         [](Popup::Handler h) { return Popup::QueryOneLocalized("QuitKey", "YesKey", std::move(h)); },
         "Quit?",
         {"Yes, Quit"},
         "chrome/button0",
         {0}},
        {"key without an entry reads as itself",
         [](Popup::Handler h) { return Popup::QueryOneLocalized("Surrender?", "Ok", std::move(h)); },
         "Surrender?",
         {"Ok"},
         "chrome/button0",
         {0}},
        {"two buttons: the second",
         [](Popup::Handler h) { return Popup::QueryTwo("Sure?", "Yes", "No", std::move(h)); },
         "Sure?",
         {"Yes", "No"},
         "chrome/button1",
         {1}},
        {"two buttons: the first",
         [](Popup::Handler h) { return Popup::QueryTwo("Sure?", "Yes", "No", std::move(h)); },
         "Sure?",
         {"Yes", "No"},
         "chrome/button0",
         {0}},
        {"loading, closed by its caller",
         [](Popup::Handler h) {
             Popup* p = Popup::Loading();
             // Loading takes no handler, so it is attached afterwards. The null check lets a
             // failed creation reach the assertion in the loop instead of crashing here.
             if (p) p->completionHandler = std::move(h);
             return p;
         },
         "Loading",
         {},
         nullptr,
         {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> answers;
        Popup* p = c.open([&](int i) { answers.push_back(i); });
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->label->text(), c.text);
        // Only the listed titles are looked up, so the loading popup, which lists none, has no
        // button read.
        for (size_t i = 0; i < c.titles.size(); ++i) EXPECT_EQ(p->buttons[i]->label->text(), c.titles[i]);
        h.Frames(1);
        if (c.tap)
            Tap(Part(p, c.tap));
        else
            p->Close();
        h.Frames(1);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(OpenPopups(), 0);
    }
}

TEST_F(PopupTest, LoadingAndPictureAlertsSpringIntoPlace) {
    Popup* loading = Popup::Loading();
    ASSERT_NE(loading, nullptr);
    // The references turn false once their popup is destroyed, so they can be tested after the
    // timer has run, when the raw pointers may no longer be used.
    eng::Ref<Popup> loadingRef(loading);
    int done = 0;
    Popup* picture = Popup::Timed::AlertSprite("Well done", "star", 1, [&] { ++done; });
    ASSERT_NE(picture, nullptr);
    eng::Ref<Popup> pictureRef(picture);
    EXPECT_EQ(picture->sprite->spriteName(), "star");
    EXPECT_TRUE(h.log().Contains("[ALERT] Well done"));
    EXPECT_NE(loading->chrome->localPosition().y, 0);
    // At 0.9 s both have come to rest while the picture's 1 s timer still runs; the next 0.2 s
    // carry the clock to 1.1 s, past its end.
    h.Seconds(0.9);
    EXPECT_NEAR(loading->chrome->localPosition().y, 0, 0.01);
    EXPECT_NEAR(picture->chrome->localPosition().y, 0, 0.01);
    h.Seconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(pictureRef);
    EXPECT_TRUE(loadingRef) << "the loading alert has no timer";
    loadingRef->Close();
    h.Frames(1);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(PopupTest, TimedAlertCompletesExactlyOnce) {
    struct Case {
        const char* what;
        int tapAtFrame;  // -1: no tap
    };
    // 2 s at 64 frames a second: frame 128 is the timer's end.
    const std::vector<Case> cases = {
        {"timer only", -1}, {"tap first", 10}, {"tap in the timer's frame", 128}, {"tap just before", 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int completions = 0, frame = 0, closedAt = 0;
        Popup* p = Popup::Timed::Alert("Added to\nFavorites", 2, [&] {
            ++completions;
            closedAt = frame;
        });
        ASSERT_NE(p, nullptr);
        eng::Ref<Popup> ref(p);
        // 200 frames are a little over 3 s, well past frame 128, so a timer that still fired after
        // an early tap would show up as a second completion.
        for (int f = 1; f <= 200; ++f) {
            frame = f;
            if (f == c.tapAtFrame && ref) {
                // The touch is queued before the frame is stepped, so in the case for frame 128
                // the tap and the end of the timer meet in the same step. The point lies 600 units
                // off the centre, away from the frame of the popup.
                const eng::Vec2 at = WindowPoint(*ref->dismissButton, {0, -600});
                ui.TouchDown(at);
                ui.TouchUp(at);
            }
            h.Frames(1);
        }
        EXPECT_EQ(completions, 1);
        // A tap closes the alert in its own frame, for example 10 or 127; without one the timer
        // closes it at 128.
        EXPECT_EQ(closedAt, c.tapAtFrame > 0 ? c.tapAtFrame : 128);
        EXPECT_FALSE(ref);
        EXPECT_EQ(OpenPopups(), 0);
    }
}

TEST_F(PopupTest, TwoAlertsEachKeepTheirOwnTime) {
    int first = 0, second = 0;
    Popup::Timed::Alert("one", 1, [&] { ++first; });
    Popup::Timed::Alert("two", 2, [&] { ++second; });
    EXPECT_EQ(OpenPopups(), 2);
    // The clock stands at 1.05 s here and at 2.1 s after the second step, each just past the end
    // of one alert.
    h.Seconds(1.05);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(OpenPopups(), 1);
    h.Seconds(1.05);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(PopupTest, AlertsAreLoggedAndSpringIntoPlace) {
    Popup* p = Popup::Timed::Alert("No more games available.", 2, {});
    EXPECT_TRUE(h.log().Contains("[ALERT] No more games available."));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->chrome->localPosition().y, 0);
    h.Seconds(1);
    EXPECT_NEAR(p->chrome->localPosition().y, 0, 0.01);
}

TEST_F(PopupTest, ExclusiveAlertWaitsForTheOpenOne) {
    EXPECT_NE(Popup::Timed::ExclusiveAlert("first", 1, {}), nullptr);
    // The first alert is still open, so this one is turned down with null. By 1.1 s the first has
    // gone, and the third can open.
    EXPECT_EQ(Popup::Timed::ExclusiveAlert("second", 1, {}), nullptr);
    h.Seconds(1.1);
    EXPECT_NE(Popup::Timed::ExclusiveAlert("third", 1, {}), nullptr);
    h.Seconds(1.1);
    // The flag is static and outlives the popups, so it has to fall back once the last alert is
    // gone.
    EXPECT_FALSE(Popup::Timed::isAlertOpen);
}

TEST_F(PopupTest, MissingTemplateIsLoggedAndTheCallerGoesOn) {
    engine().templates().Register("OneButton", [](eng::Object*) -> eng::Object* { return nullptr; });
    int answers = 0;
    EXPECT_EQ(Popup::QueryOne("x", "y", [&](int) { ++answers; }), nullptr);
    int done = 0;
    // Unlike the query, whose handler stays silent when no popup can be made, a timed alert still
    // runs its completion after its 0.5 s, so a caller that waits for it is not stuck.
    engine().templates().Register("Alert", [](eng::Object*) -> eng::Object* { return nullptr; });
    EXPECT_EQ(Popup::Timed::Alert("gone", 0.5f, [&] { ++done; }), nullptr);
    h.Seconds(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(answers, 0);
}

}  // namespace
