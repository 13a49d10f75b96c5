/*
 * Fills an engine in two steps: InstallServices registers the platform services for the chosen
 * mode, then BuildMainScene creates the UI root, the assets, the mini-game templates and the
 * screens. Most services are emplaced in the engine and then handed to Provide as a pointer to an
 * interface, so other code asks for svc::Audio or svc::Share without knowing which implementation
 * it gets. The services come first, because BuildMainScene looks up the Options that
 * InstallServices puts there.
 */
#include "app/MainScene.h"

#include "minigames/numbers/math/QuorvelMath.h"

#include "app/TestMiniGame.h"
#include "assets/Assets.h"
#include "core/play/ConfigLoader.h"
#include "core/screens/GameScreens.h"
#include "core/screens/Popup.h"
#include "minigames/Registry.h"

#include <ctime>

#include "platform/engine/Log.h"
#include "platform/render/Device.h"
#include "platform/render/MixerAudio.h"
#include "platform/render/Renderer.h"
#include "platform/render/Synth.h"
#include "platform/render/Window.h"
#include "platform/services/CurlHttp.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/SqlitePrefs.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"

namespace app {

namespace {

// Local time, not UTC, with the fields from year down to second so that names sort by time.
// 07:08:09 ends the text in -070809.
std::string Stamp(eng::WallTime t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Audio that plays nothing but knows how long each clip would play.
svc::RecordingAudio& SilentAudio(eng::Engine& engine) {
    auto& audio = engine.Emplace<svc::RecordingAudio>();
    for (const render::SoundInfo& info : render::ClipTable())
        audio.clipLengths[std::string(info.name)] = static_cast<float>(info.seconds);
    return audio;
}

// The desktop shares into the data folder; a timed alert says where.
void TellWhereItWent(const std::string& message) {
    Popup::Timed::Alert(message, 4, {});
}

}  // namespace

void InstallServices(eng::Engine& engine, const Options& options, Mode mode, render::Window* window) {
    engine.Emplace<Options>(options);
    ui::UI& ui = ui::UI::Of(engine);
    (void)ui;

    auto& folder = engine.Emplace<svc::DiskDataFolder>(svc::DiskDataFolder::DesktopPath(options.dataDir));
    engine.Provide<svc::DataFolder>(&folder);
    // Main measures and locks this same folder before the engine exists, so a change to where this
    // file lives must be made there too.
    auto& prefs = engine.Emplace<svc::SqlitePrefs>(folder.path() / svc::kPrefsFileName);
    engine.Provide<svc::Prefs>(&prefs);
    engine.Provide<svc::Http>(&engine.Emplace<svc::CurlHttp>());
    // The clock goes in as a function, so the time is read from the engine when it is asked for.
    // The lambda refers to the engine and must not be called after it is gone.
    engine.Provide<svc::AnalyticsSink>(
        &engine.Emplace<svc::FileAnalytics>(folder, [&engine] { return engine.wallNow(); }));
    engine.Provide<svc::Advert>(&engine.Emplace<svc::DesktopAdvert>());

    // A null window also takes this branch in Window mode: the error is logged and the run goes on
    // headless, since the code below uses the window without another test.
    if (mode == Mode::Headless || !window) {
        if (mode == Mode::Window)
            eng::Log::Error("InstallServices: window mode without a window; wiring headless services");
        engine.Emplace<render::FixedScreen>(kHeadlessWidth, kHeadlessHeight);
        engine.Provide<svc::UrlOpener>(&engine.Emplace<svc::RecordingUrlOpener>());
        auto& share = engine.Emplace<svc::DesktopShare>(folder);
        share.SetNotice(&TellWhereItWent);
        engine.Provide<svc::Share>(&share);
        engine.Provide<svc::Vibration>(&engine.Emplace<svc::CountingVibration>());
        engine.Provide<svc::Audio>(&SilentAudio(engine));
        return;
    }

    engine.AddSystem(window);
    engine.Provide<render::Window>(window);
    engine.Provide<svc::UrlOpener>(&engine.Emplace<svc::DesktopUrlOpener>());
    auto screenshot = [&engine, window](const std::string& file, std::string& error) {
        return window->SaveScreenshot(engine, file, error);
    };
    auto& share = engine.Emplace<render::WindowShare>(folder, screenshot,
                                                      [&engine] { return Stamp(engine.wallNow()); });
    share.SetNotice(&TellWhereItWent);
    engine.Provide<svc::Share>(&share);
    engine.Provide<svc::Vibration>(
        &engine.Emplace<render::WindowVibration>(window->shake(), [&engine] { return engine.realTime(); }));
    // The mixer is placed in the engine before Open is tried. When Open fails, the silent audio
    // becomes svc::Audio, so the game finds an audio service either way.
    auto& mixer = engine.Emplace<render::MixerAudio>();
    if (mixer.Open())
        engine.Provide<svc::Audio>(&mixer);
    else
        engine.Provide<svc::Audio>(&SilentAudio(engine));
}

void BuildMainScene(eng::Engine& engine) {
    ui::Root& root = ui::CreateRoot(engine, "UI Root");
    // The defaultConfig text serves as the sign that assets are already registered; assets put in
    // before the scene loads are kept.
    if (!engine.resources().Text("defaultConfig")) quorvel::assets::RegisterBuiltins(engine);
    if (const auto* options = engine.Service<Options>();
        options && !options->configUrl.empty() && !engine.Service<ConfigAddresses>())
        engine.Emplace<ConfigAddresses>(ConfigAddresses{options->configUrl, {}});
    // The number games write small numbers in words from the same table as every screen.
    Quorvel::QuorvelMath::SetLocalizer(
        [table = ui::UI::Of(engine).localization()](std::string_view key) { return table.Get(key); });
    Quorvel::RegisterMiniGameTemplates(engine);
    RegisterTestMiniGameIfAsked(engine);
    BuildGameScreens(&root.object());
}

}  // namespace app
