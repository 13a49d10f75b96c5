/*
 * These tests drive a real window object and a headless engine with synthetic SDL events and check
 * what reaches the UI, the engine state, the clipboard and the data folder. Events are queued
 * first, then a frame pumps them into the engine and steps it, so their effects are checked only
 * after that. Helpers translate UI positions into SDL mouse coordinates, which lets a test aim at
 * a scene position whatever the window's scale. The last test needs no window and runs the shake
 * effect on a hand-driven clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/Device.h"
#include "platform/render/Window.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UI.h"

namespace {

// A window on SDL's dummy video driver: no display, but real SDL events.
class WindowTest : public ::testing::Test {
  protected:
    // The final 0 keeps a driver already set in the environment. This runs before the first window
    // opens, because SDL reads the variable when its video subsystem starts.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    render::Window window;  // outlives the engine, which holds it as a system
    testing_support::Headless h;
    // Bound from h, so it must be declared after it: members are initialized in declaration order.
    eng::Engine& e = h.engine();

    // The window must open before it joins the engine; the fatal assertion ends the setup there if
    // opening fails.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open({}, error)) << error;
        e.AddSystem(&window);
        ui::CreateRoot(e, "UI Root");
    }
    // Runs before the fixture's members are destroyed, so the engine lets go of the window while
    // both still exist.
    void TearDown() override { e.RemoveSystem(&window); }

    // The sprite's 200 by 200 size gives the touch area something to hit. The object hangs under
    // the UI root, so the position is relative to that root.
    eng::Object* Button(eng::Vec2 at) {
        eng::Object* o = e.CreateObject("button", &ui::UI::Of(e).root()->object());
        auto* s = o->AddComponent<ui::Sprite>();
        s->SetSpriteName("square");
        s->SetSize(200, 200);
        o->AddComponent<ui::TouchArea>();
        o->SetLocalPosition({at.x, at.y, 0});
        return o;
    }
    // The window point (SDL mouse coordinates) of a UI position.
    SDL_Point Point(eng::Vec2 uiPos) {
        ui::Camera* cam = ui::UI::Of(e).camera();
        const eng::Vec2 w = cam->ScreenToWindow(cam->UIToScreen({uiPos.x, uiPos.y, 0}).xy());
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window.sdlWindow(), &ww, &wh);
        // SDL reports the mouse in window units, which can differ from the size the window object
        // renders at, so the point is rescaled. With a render width of 1600 and an SDL width of
        // 800, x = 300 becomes 150. The cast drops the fraction, so a point can be off by up to
        // one unit.
        return {int(w.x * ww / window.width()), int(w.y * wh / window.height())};
    }
    // Takes the event by value, and SDL copies it into its queue, so callers may change and push
    // the same variable again.
    void Push(SDL_Event ev) {
        ev.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&ev);
    }
    void Mouse(Uint32 type, SDL_Point p) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The left button is marked as held, so the motion describes a drag and not a hover.
            ev.motion.x = p.x, ev.motion.y = p.y, ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.button.button = SDL_BUTTON_LEFT, ev.button.x = p.x, ev.button.y = p.y;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        Push(ev);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = what;
        ev.window.windowID = SDL_GetWindowID(window.sdlWindow());
        Push(ev);
    }
    // Pumping comes before stepping, so events queued before the call are handled within this same
    // frame.
    void Frame() {
        window.PumpEvents(e);
        e.Step(testing_support::kStep);
    }
};

TEST_F(WindowTest, TheMouseIsATouchOnTheScaledScene) {
    Frame();  // the UI takes the window's size
    EXPECT_EQ(ui::UI::Of(e).screenSize(), (eng::Vec2{float(window.width()), float(window.height())}));
    eng::Object* button = Button({150, -300});
    int clicks = 0;
    eng::Vec2 dragged;
    auto& ev = ui::Events::Of(*button);
    // The handlers capture locals by reference, so those must outlive the last frame that can fire
    // them.
    ev.click.Add([&](eng::Object*) { ++clicks; });
    ev.drag.Add([&](eng::Object*, eng::Vec2 d) { dragged = dragged + d; });

    // Press and release may share a frame: both are queued here and still have to count as one
    // click.
    Mouse(SDL_MOUSEBUTTONDOWN, Point({150, -300}));
    Mouse(SDL_MOUSEBUTTONUP, Point({150, -300}));
    Frame();
    EXPECT_EQ(clicks, 1);

    // Beside the button nothing is hit.
    Mouse(SDL_MOUSEBUTTONDOWN, Point({-150, -300}));
    Mouse(SDL_MOUSEBUTTONUP, Point({-150, -300}));
    Frame();
    EXPECT_EQ(clicks, 1);

    // A drag moves in screen pixels, y up, and is no click.
    const SDL_Point from = Point({150, -300}), to{from.x + 40, from.y - 30};
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    // Press, motion and release each get their own frame here, so the drag is seen as a movement
    // between frames.
    Frame();
    Mouse(SDL_MOUSEMOTION, to);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, to);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(dragged.x, 40, 1);
    // SDL's y grows downward, so the target at from.y - 30 lies higher on the screen and arrives
    // as +30. The tolerance of 1 absorbs rounding.
    EXPECT_NEAR(dragged.y, 30, 1);
}

TEST_F(WindowTest, KeyboardTextReachesTheFocusedInput) {
    eng::Object* field = Button({0, 0});
    field->AddComponent<ui::Label>();
    auto* input = field->AddComponent<ui::TextInput>();
    std::string submitted;
    input->submitted.Add([&](const std::string& v) { submitted = v; });
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, Point({0, 0}));
    Mouse(SDL_MOUSEBUTTONUP, Point({0, 0}));
    Frame();
    // Fatal, because the typed text below would have nowhere to go without focus.
    ASSERT_TRUE(input->focused());
    // Focus was gained in the previous frame; one more frame lets the window react by starting SDL
    // text input.
    Frame();
    EXPECT_TRUE(SDL_IsTextInputActive()) << "text input runs while a field has the focus";

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text is UTF-8, so "ë" takes two bytes; the copy is bounded by the event's fixed buffer.
    SDL_strlcpy(text.text.text, "Zoë!", sizeof text.text.text);
    Push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    // All three events land in one frame and must keep their order: the text is inserted,
    // backspace removes "!", and return submits "Zoë".
    key.key.keysym.sym = SDLK_RETURN;
    Push(key);
    Frame();
    EXPECT_EQ(submitted, "Zoë");
    Frame();
    // Submitting also ends text input, which is checked a frame later, as its start was.
    EXPECT_FALSE(SDL_IsTextInputActive());
    // A key without a counterpart in the UI maps to None.
    EXPECT_EQ(render::KeyFor(SDLK_F5), ui::Key::None);
}

TEST_F(WindowTest, FocusPausesAndClosingQuits) {
    Frame();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Only the pump runs here, without an engine step, so pausing, resuming and the quit request
    // must take effect during event handling itself.
    window.PumpEvents(e);
    EXPECT_TRUE(e.paused());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window.PumpEvents(e);
    EXPECT_FALSE(e.paused());
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    window.PumpEvents(e);
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(WindowTest, ShareGoesToTheClipboardWithAScreenshotInTheDataFolder) {
    svc::DiskDataFolder folder(h.dataDir());
    // The last callback supplies a fixed time stamp, which makes the screenshot's name
    // predictable: "share-", the stamp, then ".png".
    render::WindowShare share(
        folder,
        [&](const std::string& file, std::string& error) { return window.SaveScreenshot(e, file, error); },
        [] { return std::string("20260615-120000"); });
    std::vector<std::string> notices;
    share.SetNotice([&](const std::string& m) { notices.push_back(m); });
    share.ShareText("My best time: 12.3 s", "Quorvel", true);
    // Fatal, since notices[0] is read next. The single notice has to name both the picture and the
    // text file.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find((h.dataDir() / "share-20260615-120000.png").string()), std::string::npos)
        << notices[0];
    EXPECT_NE(notices[0].find((h.dataDir() / "share.txt").string()), std::string::npos) << notices[0];
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "My best time: 12.3 s");
    // SDL allocates the clipboard string for the caller, who must release it with SDL_free.
    SDL_free(clip);
    EXPECT_EQ(folder.ReadText("share.txt"), "My best time: 12.3 s");
    EXPECT_EQ(share.lastScreenshot(), (h.dataDir() / "share-20260615-120000.png").string());
    EXPECT_TRUE(std::filesystem::exists(share.lastScreenshot()));
}

TEST(Shake, AVibrationShakesTheSceneBrieflyAndCounts) {
    render::Shake shake;
    double now = 10;
    // The clock reads now by reference, so advancing the variable moves time for the vibration,
    // and the test never sleeps.
    render::WindowVibration vibration(shake, [&] { return now; });
    EXPECT_EQ(shake.Offset(now, 1), eng::Vec2{});
    vibration.Vibrate();
    EXPECT_EQ(vibration.count, 1);
    float biggest = 0;
    // Samples 18 frames of 1/60 s, 0.3 s in total, and keeps the largest offset, because a single
    // sample could fall where the shake is near zero.
    for (int i = 0; i < 18; ++i) {
        now += 1.0 / 60;
        biggest = std::max(biggest, shake.Offset(now, 1).Magnitude());
    }
    EXPECT_GT(biggest, 4.0f);
    EXPECT_LT(biggest, 20.0f);
    // Time has already moved past the start, so adding the full duration surely lands beyond the
    // end, where the offset must be exactly zero again.
    now += render::Shake::kSeconds;
    EXPECT_FALSE(shake.active(now));
    EXPECT_EQ(shake.Offset(now, 1), eng::Vec2{});
}

}  // namespace
