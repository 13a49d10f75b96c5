// Simulation speed of the question loop on the fixed step: a practice run of the test
// mini-game up to its first question (through the countdown), and a whole play of 12 questions.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/core/play/CoreFixture.h"

namespace {

void RunToFirstQuestion(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<core_test::CoreFixture>(state.range(0) != 0);
        const uint64_t start = f->h.engine().frameCount();
        state.ResumeTiming();
        f->StartPractice();
        if (!f->UntilQuestion(0)) state.SkipWithError("the first question never opened");
        frames += static_cast<int64_t>(f->h.engine().frameCount() - start);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
// Argument 1: the laid-out play screen with its widgets and tweens; 0: bare objects.
BENCHMARK(RunToFirstQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FullPlayOf12Questions(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<core_test::CoreFixture>(state.range(0) != 0);
        const uint64_t start = f->h.engine().frameCount();
        state.ResumeTiming();
        f->StartPractice();
        for (int i = 0; i < 12; ++i) {
            if (!f->UntilQuestion(i)) {
                state.SkipWithError("a question never opened");
                break;
            }
            // About a second of thinking per question.
            f->h.Frames(64);
            f->game()->Answer(i % 3 != 0);
        }
        while (f->screens.swaps.empty() && f->h.engine().frameCount() - start < 100000) f->h.Frames(1);
        frames += static_cast<int64_t>(f->h.engine().frameCount() - start);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(FullPlayOf12Questions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
