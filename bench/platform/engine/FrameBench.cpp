// One frame of a large scene: 10,000 objects with a per-frame hook each, 1,000 of them running
// a routine (half waiting a frame, half waiting game time). Goal: under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

struct Mover : eng::Component {
    float t = 0;
    void Update() override {
        t += engine().deltaTime();
        object().SetLocalPosition({t, 0, 0});
    }
};

eng::Routine EveryFrame(int* counter) {
    for (;;) {
        ++*counter;
        co_await eng::wait::NextFrame{};
    }
}

eng::Routine EveryTenth(int* counter) {
    for (;;) {
        ++*counter;
        co_await eng::wait::Seconds{0.1};
    }
}

void BM_Frame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    eng::Engine engine;
    int counter = 0;
    std::vector<Mover*> movers;
    // A hundred roots with their children, as screens of widgets are built.
    eng::Object* root = nullptr;
    for (int i = 0; i < objects; ++i) {
        std::string name = "o";
        name += std::to_string(i);  // appended: GCC 12 misreports "o" + to_string at -O3
        eng::Object* o = engine.CreateObject(std::move(name), i % 100 == 0 ? nullptr : root);
        if (i % 100 == 0) root = o;
        movers.push_back(o->AddComponent<Mover>());
    }
    for (int i = 0; i < routines; ++i) {
        Mover* m = movers[static_cast<size_t>(i) * movers.size() / static_cast<size_t>(routines)];
        m->StartRoutine(i % 2 ? EveryTenth(&counter) : EveryFrame(&counter));
    }
    engine.Step(1.0 / 64);  // start hooks
    for (auto _ : state) engine.Step(1.0 / 64);
    state.counters["routines"] = static_cast<double>(engine.runningRoutines());
    benchmark::DoNotOptimize(counter);
}

BENCHMARK(BM_Frame)->Args({10000, 1000})->Args({10000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
