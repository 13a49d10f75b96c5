// What the window costs at rest and in motion, through the real program's scene in a window on
// SDL's dummy video driver. Idle: one frame of the landing screen, which nothing changes (goal:
// at most 5% of one core at 60 frames a second, the idle_core_pct counter). Motion: frames of the
// random game's slot spin and of a faded screen switch with SDL's software renderer in a
// 1080 x 1920 window (goal: 30 frames a second or more, the fps counter). Unchanged: the cost of
// deciding that a frame is the one on screen (collecting the scene and its digest).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "app/MainScene.h"
#include "app/Program.h"
#include "app/Script.h"
#include "platform/render/Window.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UI.h"

namespace {

struct WindowedGame {
    std::filesystem::path data;
    std::unique_ptr<render::Window> window;
    std::unique_ptr<eng::Engine> engine;
    std::ostringstream out, err;
    std::string error;

    WindowedGame(int width, int height, bool software) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "");
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
        data = mkdtemp(tmpl.data());
        app::Options options;
        options.dataDir = data;
        options.configUrl = "https://127.0.0.1:9/config";  // never out of this machine
        window = std::make_unique<render::Window>();
        render::Window::Settings settings;
        settings.width = width;
        settings.height = height;
        if (!window->Open(settings, error)) return;
        engine = app::MakeEngine(options, app::Mode::Window);
        app::InstallServices(*engine, options, app::Mode::Window, window.get());
        engine->LoadScene(app::BuildMainScene);
        Frames(30);
    }
    ~WindowedGame() {
        engine.reset();
        window.reset();
        std::filesystem::remove_all(data);
    }
    bool ok() const { return engine != nullptr; }
    void Frame() {
        window->PumpEvents(*engine);
        engine->Step(1.0 / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Script(const char* text) {
        app::ScriptDriver driver(*engine, out, err);
        return driver.Run(text) == app::kScriptOk;
    }
};

void BM_IdleLandingFrame(benchmark::State& state) {
    WindowedGame game(1080, 1920, true);
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    int presented = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        game.Frame();
        presented += game.window->presented();
    }
    const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["presented"] = presented;
    // CPU seconds per frame x 60 frames a second: the share of one core the resting window takes.
    state.counters["idle_core_pct"] = state.iterations() ? 100.0 * 60 * cpu / double(state.iterations()) : 0;
}
BENCHMARK(BM_IdleLandingFrame)->Unit(benchmark::kMicrosecond);

// Frames of an animation; `restart` sets it going again whenever it has come to rest.
void RunAnimation(benchmark::State& state, const char* start, std::function<bool(WindowedGame&)> restart) {
    WindowedGame game(1080, 1920, true);
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    if (!game.Script(start)) {
        state.SkipWithError(("the script failed: " + game.err.str()).c_str());
        return;
    }
    int presented = 0, frames = 0, still = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
        if (game.window->presented()) {
            ++presented;
            still = 0;
            continue;
        }
        // A few unchanged frames in a row: the animation is over.
        if (++still < 10) continue;
        still = 0;
        state.PauseTiming();
        if (!restart(game)) {
            state.SkipWithError(("the script failed: " + game.err.str()).c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["presented_pct"] = frames ? 100.0 * presented / frames : 0;
    // Presented frames per second of CPU time.
    state.counters["fps"] = benchmark::Counter(presented, benchmark::Counter::kIsRate);
}

void BM_SpinFrameSoftware1080x1920(benchmark::State& state) {
    RunAnimation(state, "tap /UI Root/LandingPanel/startButton\nframes 2\n", [](WindowedGame& game) {
        // The panel spins again each time it is shown.
        eng::Object* panel = game.engine->Find("/UI Root/RandomGamePanel");
        if (!panel) return false;
        panel->SetActive(false);
        panel->SetActive(true);
        return true;
    });
}
BENCHMARK(BM_SpinFrameSoftware1080x1920)->Unit(benchmark::kMillisecond);

void BM_MenuSlideFrameSoftware1080x1920(benchmark::State& state) {
    RunAnimation(state, "tap /UI Root/LandingPanel/menuBT\nframes 1\n", [](WindowedGame& game) {
        return game.Script(
            "tap /UI Root/closeMenuObject/cover\nwait 1\ntap /UI Root/LandingPanel/menuBT\nframes 1\n");
    });
}
BENCHMARK(BM_MenuSlideFrameSoftware1080x1920)->Unit(benchmark::kMillisecond);

void BM_DecideUnchangedFrame(benchmark::State& state) {
    WindowedGame game(1080, 1920, true);
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    ui::DrawList list;
    uint64_t digest = 0;
    for (auto _ : state) {
        ui::CollectDrawList(*game.engine, list);
        digest ^= ui::Fingerprint(list);
    }
    benchmark::DoNotOptimize(digest);
    state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_DecideUnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_DigestOnly(benchmark::State& state) {
    WindowedGame game(1080, 1920, true);
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    ui::DrawList list;
    ui::CollectDrawList(*game.engine, list);
    for (auto _ : state) benchmark::DoNotOptimize(ui::Fingerprint(list));
    state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_DigestOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
