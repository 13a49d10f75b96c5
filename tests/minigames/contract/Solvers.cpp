// The contract table's solvers, one row per registered mini-game key.
#include "tests/minigames/contract/Solver.h"

#include "tests/minigames/maze/curvemaze/CurveMazeSolver.h"
#include "tests/minigames/maze/mirrorme/MirrorSolver.h"
#include "tests/minigames/maze/rotator/RotatorSolver.h"
#include "tests/minigames/maze/trailtracker/TrailTrackerSolver.h"

namespace contract {

namespace {
constexpr Solver kSolvers[] = {
    {"", nullptr},
    {"curvemaze", &AnswerCurveMaze},
    {"rotator", &AnswerRotator},
    {"trailtracker", &AnswerTrailTracker},
    {"mirrorme", &AnswerMirror},
    {"mirrorme2", &AnswerMirror},
    {"mirrorsticks", &AnswerMirror},
};
}  // namespace

std::span<const Solver> AllSolvers() {
    std::span<const Solver> all(kSolvers);
    // The placeholder row keeps the array non-empty.
    if (!all.empty() && all.front().answer == nullptr) all = all.subspan(1);
    return all;
}

}  // namespace contract
