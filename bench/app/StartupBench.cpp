// Time from start to the first frame: the engine, the services, the main scene and one step,
// headless (goal under 150 ms) and windowed with its first drawn and presented frame (goal
// under 300 ms; on the dummy video driver where there is no display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/MainScene.h"
#include "app/Program.h"
#include "platform/render/Window.h"

namespace {

std::filesystem::path TempData() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    return mkdtemp(tmpl.data());
}

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    app::Options options;
    options.headless = true;
    options.dataDir = TempData();
    options.configUrl = "https://127.0.0.1:9/config";  // never out of this machine
    for (auto _ : state) {
        auto engine = app::MakeEngine(options, app::Mode::Headless);
        app::InstallServices(*engine, options, app::Mode::Headless);
        engine->LoadScene(app::BuildMainScene);
        engine->Step(1.0 / 64);
        benchmark::DoNotOptimize(engine->frameCount());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_WindowStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::Options options;
    options.dataDir = TempData();
    options.configUrl = "https://127.0.0.1:9/config";  // never out of this machine
    for (auto _ : state) {
        auto window = std::make_unique<render::Window>();
        std::string error;
        if (!window->Open({}, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto engine = app::MakeEngine(options, app::Mode::Window);
        app::InstallServices(*engine, options, app::Mode::Window, window.get());
        engine->LoadScene(app::BuildMainScene);
        window->PumpEvents(*engine);
        engine->Step(1.0 / 60);  // draws and presents
        state.PauseTiming();
        engine.reset();
        window.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
