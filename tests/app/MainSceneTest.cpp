/*
 * Checks which services an engine receives in headless and in window mode, and that the main scene
 * runs on them. Each test follows the same order: make the engine, install the services, load the
 * scene, then step. Concrete service classes are told apart with dynamic_cast, so a wrong choice
 * shows up as null. Other tests cover what must outlast an engine: saved preferences on disk and
 * the number words held by QuorvelMath.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/MainScene.h"
#include "app/Program.h"
#include "minigames/numbers/math/QuorvelMath.h"
#include "platform/engine/Log.h"
#include "platform/render/Device.h"
#include "platform/render/MixerAudio.h"
#include "platform/render/Window.h"
#include "platform/services/Audio.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"

namespace {

namespace fs = std::filesystem;

// Prepares only the folder and the options. Each test makes its own engine, because the mode
// differs, and releases it before TearDown deletes the folder.
class MainSceneTest : public ::testing::Test {
  protected:
    fs::path dir;
    app::Options options;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "quorvel-scene-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        options.dataDir = dir;
        options.configUrl = "https://127.0.0.1:9/config.json";
    }
    void TearDown() override { fs::remove_all(dir); }
};

template <class T>
bool Has(eng::Engine& e) {
    return e.Service<T>() != nullptr;
}

TEST_F(MainSceneTest, HeadlessRunsGetEveryServiceSilently) {
    options.headless = true;
    auto e = app::MakeEngine(options, app::Mode::Headless);
    // Manual clocks are what lets Step alone move time here; the window test expects null from the
    // same call.
    ASSERT_NE(e->manualClocks(), nullptr) << "headless time is stepped by hand";
    app::InstallServices(*e, options, app::Mode::Headless);
    e->LoadScene(app::BuildMainScene);
    ASSERT_TRUE(Has<app::Options>(*e));
    EXPECT_EQ(e->Service<app::Options>()->configUrl, "https://127.0.0.1:9/config.json");
    EXPECT_EQ(e->Service<svc::DataFolder>()->path(), dir);
    EXPECT_TRUE(Has<svc::Prefs>(*e) && Has<svc::Http>(*e) && Has<svc::AnalyticsSink>(*e) &&
                Has<svc::Advert>(*e) && Has<svc::Share>(*e) && Has<svc::UrlOpener>(*e) &&
                Has<svc::Vibration>(*e));
    // The recording classes stand in for real output, so the cast proves that no sound device is
    // used.
    EXPECT_NE(dynamic_cast<svc::RecordingAudio*>(e->Service<svc::Audio>()), nullptr);
    EXPECT_NE(dynamic_cast<svc::RecordingUrlOpener*>(e->Service<svc::UrlOpener>()), nullptr)
        << "no browser opens";

    eng::Object* root = e->Find("/UI Root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<ui::Root>(), nullptr);
    EXPECT_NE(e->Find("/UI Root/Camera"), nullptr);
    e->Step(1.0 / 64);
    EXPECT_EQ(ui::UI::Of(*e).screenSize(), (eng::Vec2{750, 1334}));
    // The screen size is compared before and after the banner request: the flag must change while
    // the layout keeps its full 1334 units of height.
    e->Service<svc::Advert>()->ShowBanner();
    e->Step(1.0 / 64);
    EXPECT_TRUE(e->Service<svc::Advert>()->bannerShown()) << "the request is remembered";
    EXPECT_EQ(ui::UI::Of(*e).screenSize(), (eng::Vec2{750, 1334})) << "no advert network, so no strip";

    // Preferences are committed when the engine goes.
    e->Service<svc::Prefs>()->SetString("name", "Ada");
    e->Quit();
    // The first engine must be gone before the second is made on the same folder; the name can
    // then only have come from disk.
    e.reset();
    auto again = app::MakeEngine(options, app::Mode::Headless);
    app::InstallServices(*again, options, app::Mode::Headless);
    EXPECT_EQ(again->Service<svc::Prefs>()->GetString("name"), "Ada");
}

TEST_F(MainSceneTest, ShareOnTheDesktopSaysWhereItWent) {
    options.headless = true;
    auto e = app::MakeEngine(options, app::Mode::Headless);
    app::InstallServices(*e, options, app::Mode::Headless);
    e->LoadScene(app::BuildMainScene);
    e->Step(1.0 / 64);
    // Capturing starts after the scene's first step, so messages from loading cannot satisfy the
    // checks below.
    eng::LogCapture log;
    e->Service<svc::Share>()->ShareText("My best time", "Quorvel", true);
    // The alert is looked for after another frame, which gives a timed message the chance to
    // appear.
    e->Step(1.0 / 64);
    EXPECT_TRUE(log.Contains("[ALERT] The text was saved in")) << "a timed alert tells the player";
    EXPECT_TRUE(log.Contains("share.txt"));
    // Locals are destroyed in reverse order, which would end the log capture first; the explicit
    // reset closes the engine while it is still active.
    e.reset();
}

TEST_F(MainSceneTest, TheWindowGetsItsShareVibrationAndAudio) {
    // The dummy drivers let the test run without a display or sound card. The last argument, 0,
    // keeps a driver already chosen in the environment, and both must be set before the window
    // opens.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Declared before the engine, so it outlives the services that receive its address.
    render::Window window;
    std::string error;
    ASSERT_TRUE(window.Open({}, error)) << error;
    auto e = app::MakeEngine(options, app::Mode::Window);
    EXPECT_EQ(e->manualClocks(), nullptr);
    app::InstallServices(*e, options, app::Mode::Window, &window);
    e->LoadScene(app::BuildMainScene);
    EXPECT_NE(dynamic_cast<render::WindowShare*>(e->Service<svc::Share>()), nullptr);
    auto* vibration = dynamic_cast<render::WindowVibration*>(e->Service<svc::Vibration>());
    ASSERT_NE(vibration, nullptr);
    EXPECT_NE(dynamic_cast<render::MixerAudio*>(e->Service<svc::Audio>()), nullptr);
    e->Step(1.0 / 60);
    vibration->Vibrate();
    // Vibration on a window is a shake with a limited life, so it is queried at the engine's
    // current real time, before another step moves that on.
    EXPECT_TRUE(window.shake().active(e->realTime()));
    e->Step(1.0 / 60);
    e.reset();
}

}  // namespace

TEST_F(MainSceneTest, NumbersInWordsComeFromTheLocalisationTable) {
    options.headless = true;
    // The localizer is static and shared by all tests in the process. Clearing it first means the
    // words below can only come from the engine made here.
    Quorvel::QuorvelMath::SetLocalizer({});
    auto e = app::MakeEngine(options, app::Mode::Headless);
    app::InstallServices(*e, options, app::Mode::Headless);
    e->LoadScene(app::BuildMainScene);
    struct Case {
        int number;
        const char* words;
    };
    // 10 and 11 sit on either side of the limit: ten still has a word, eleven comes back as
    // digits.
    for (const Case& c : {Case{0, "zero"}, Case{4, "four"}, Case{10, "ten"}, Case{11, "11"}})
        EXPECT_EQ(Quorvel::QuorvelMath::ToReadableString(c.number), c.words);
    e.reset();
    // Asked again with the engine gone, so the localizer must not depend on anything the engine
    // owned.
    EXPECT_EQ(Quorvel::QuorvelMath::ToReadableString(4), "four")
        << "the table outlives the engine it came from";
    // Leaves no table behind for tests that run later.
    Quorvel::QuorvelMath::SetLocalizer({});
}
