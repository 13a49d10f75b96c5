// The contract table's solvers, one row per registered mini-game key.
#include "tests/minigames/contract/Solver.h"
#include "tests/minigames/speed/bluepink/BluePinkSolver.h"
#include "tests/minigames/speed/brainshift/BrainShiftSolver.h"
#include "tests/minigames/speed/reverserps/ReverseRPSSolver.h"
#include "tests/minigames/speed/speedcolor/SpeedColorSolver.h"
#include "tests/minigames/speed/speedsort/SpeedSortSolver.h"
#include "tests/minigames/speed/swipeme/SwipeMeSolver.h"

namespace contract {

namespace {
constexpr Solver kSolvers[] = {
    {"", nullptr},
    {"speedcolor", &AnswerSpeedColor},
    {"whichsign", &AnswerSpeedSign},
    {"swipeme", &AnswerSwipeMe},
    {"bluepink", &AnswerBluePink},
    {"brainshift", &AnswerBrainShift},
    {"speedsort", &AnswerSpeedSort},
    {"reverserps", &AnswerReverseRPS},
};
}  // namespace

std::span<const Solver> AllSolvers() {
    std::span<const Solver> all(kSolvers);
    // The placeholder row keeps the array non-empty.
    if (!all.empty() && all.front().answer == nullptr) all = all.subspan(1);
    return all;
}

}  // namespace contract
