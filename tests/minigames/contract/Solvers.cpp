// The contract table's solvers, one row per registered mini-game key.
#include "tests/minigames/contract/Solver.h"
#include "tests/minigames/speed/quantum/QuantumSolver.h"
#include "tests/minigames/speed/reflex/ReflexSolver.h"
#include "tests/minigames/speed/tileswipe/TileSwipeSolver.h"

namespace contract {

namespace {
constexpr Solver kSolvers[] = {
    {"", nullptr},
    {"reflex", &AnswerReflex},
    {"reflex2", &AnswerReflex2},
    {"tileswipe", &AnswerTileSwipe},
    {"quantum", &AnswerQuantum},
};
}  // namespace

std::span<const Solver> AllSolvers() {
    std::span<const Solver> all(kSolvers);
    // The placeholder row keeps the array non-empty.
    if (!all.empty() && all.front().answer == nullptr) all = all.subspan(1);
    return all;
}

}  // namespace contract
