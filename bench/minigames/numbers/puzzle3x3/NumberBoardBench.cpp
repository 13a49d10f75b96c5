/*
 * Times the making of practice number boards, once with the deal into the board model and once
 * without it, so the gap between the two results is roughly the cost of Build. Both walk the same
 * seeds in the same order, which keeps their inputs alike.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "minigames/numbers/puzzle3x3/NumberBoardGenerator.h"
#include "minigames/numbers/puzzle3x3/NumberBoardModel.h"

namespace {

constexpr int kSeeds = 10000;

// One practice board per iteration, each from its own seed: the rows and numbers, then the deal.
void BM_GenerateBoard(benchmark::State& state) {
    uint64_t seed = 0;
    Quorvel::NumberBoardModel board;
    for (auto _ : state) {
        // Seeds run from 1 to 10000, and the iteration count equals kSeeds, so a repetition uses
        // each seed once.
        eng::Random random(seed++ % kSeeds + 1);
        Quorvel::NumberBoardSetup setup = Quorvel::PracticeBoard(20, random);
        board.Build(std::move(setup.equations), std::move(setup.numbers), random);
        benchmark::DoNotOptimize(board.shuffledIndex().data());
    }
}
BENCHMARK(BM_GenerateBoard)
    ->Iterations(kSeeds)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_GenerateRowsAndNumbers(benchmark::State& state) {
    uint64_t seed = 0;
    for (auto _ : state) {
        eng::Random random(seed++ % kSeeds + 1);
        Quorvel::NumberBoardSetup setup = Quorvel::PracticeBoard(20, random);
        benchmark::DoNotOptimize(setup.numbers.data());
    }
}
BENCHMARK(BM_GenerateRowsAndNumbers)
    ->Iterations(kSeeds)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
