/*
 * Plays the maze by planning on the model and tapping the real tiles. PressUntilDecisive waits for
 * the drawing to end, asks NextPress for a tile, taps it and repeats, stopping before the tap that
 * would end the board. NextPress plans again from the present state every time, using PlanRoute
 * with different salts, and tests each turn on a copy of the model. AnswerCurveMaze then makes the
 * last tap.
 */
#include "tests/minigames/maze/curvemaze/CurveMazeSolver.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "minigames/maze/curvemaze/MG_curveMaze.h"

using Mindolo::MiniGamesCollection::Maze::CurveMazeModel;
using Mindolo::MiniGamesCollection::Maze::MG_curveMaze;

namespace curvemaze_test {

// A depth-first search with backtracking. used holds the tiles on the present route, since a tile
// has one state and can't serve twice; tried is never cleared, so each pair of tile and entry is
// explored once at most and the search stays short.
std::vector<Turn> PlanRoute(const CurveMazeModel& model, int target, unsigned salt) {
    std::vector<Turn> route;
    std::vector<bool> used(model.tileCount(), false);
    std::set<std::pair<int, int>> tried;
    std::function<bool(int, int)> walk = [&](int tile, int entry) -> bool {
        // The test for a negative tile must come first, as it guards the index into used.
        if (tile < 0 || used[tile] || !tried.insert({tile, entry}).second) return false;
        used[tile] = true;
        // The tile's present state first, so the route needs few presses.
        const bool first = model.flipped(tile) != ((salt >> (tile % 16)) & 1u && salt != 0);
        for (bool f : {first, !first}) {
            const int exit = CurveMazeModel::DirectionNext(entry, f);
            route.push_back({tile, f});
            // Leaving an exit tile downwards ends the path, so it is either the target or a dead
            // end to undo.
            if (model.DotIndex(tile) >= 0 && exit == CurveMazeModel::Down) {
                if (tile == target) return true;
            } else if (walk(model.Next(tile, exit), exit)) {
                return true;
            }
            route.pop_back();
        }
        used[tile] = false;
        return false;
    };
    if (!walk(model.startIndex(), CurveMazeModel::Down)) route.clear();
    return route;
}

}  // namespace curvemaze_test

namespace {

// Where the path from the mouse leaves with one more tile turned.
int ExitAfter(CurveMazeModel model, int tile) {
    // The model is passed by value, so the real board stays as it was.
    model.Toggle(tile);
    return model.TracePath().exitTile;
}

int ChooseTarget(const CurveMazeModel& m, bool right) {
    if (right) return m.endIndex();
    for (int k = 0; k < m.ExitCount(); ++k)
        if (2 * k != m.endIndex()) return 2 * k;
    return -1;
}

}  // namespace

namespace curvemaze_test {

// A planned turn is pressed early only if it ends on the target or sends the path to no exit, as a
// different exit would settle the board wrongly. A turn that reaches the target wins over a
// harmless one found before it.
Press NextPress(const CurveMazeModel& m, bool right, int press) {
    const int target = ChooseTarget(m, right);
    if (target < 0) return {};
    int choice = -1;
    for (unsigned salt = 0; salt < 24 && choice < 0; ++salt) {
        for (const auto& turn : PlanRoute(m, target, salt)) {
            if (m.flipped(turn.tile) == turn.flipped) continue;
            const int exit = ExitAfter(m, turn.tile);
            if (exit == target) return {turn.tile, true};
            if (exit < 0 && choice < 0) choice = turn.tile;
        }
    }
    if (choice < 0) {
        // Every planned turn sends the path to another exit: turn a tile on the present path
        // that sends it nowhere, and plan again from there.
        std::vector<int> safe;
        for (const auto& step : m.TracePath().steps)
            if (ExitAfter(m, step.tile) < 0) safe.push_back(step.tile);
        // The index moves with the press count, so repeated detours vary: with five candidates,
        // presses 0, 1 and 2 take entries 0, 2 and 4.
        if (!safe.empty()) choice = safe[(press * 7) % safe.size()];
    }
    return {choice, false};
}

int PressUntilDecisive(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_curveMaze>();
    if (!game || !game->MG_answerOpen()) return -1;
    // Also true once the board has closed, so a wait can't hang on it; the caller therefore tests
    // MG_answerOpen again.
    auto settled = [&] { return !game->isDrawingPath() || !game->MG_answerOpen(); };
    for (int press = 0; press < 200; ++press) {
        if (!play.Until(settled, 20) || !game->MG_answerOpen()) return -1;
        const Press next = NextPress(game->model(), right, press);
        // Returned without being tapped, so a test can choose the moment of the deciding press.
        if (next.decisive) return next.tile;
        if (next.tile < 0 || !play.Tap(&game->tile(next.tile)->object())) return -1;
    }
    return -1;
}

}  // namespace curvemaze_test

bool AnswerCurveMaze(minigame_test::PlayFixture& play, bool right) {
    const int decisive = curvemaze_test::PressUntilDecisive(play, right);
    auto* game = play.game<MG_curveMaze>();
    // A non-negative tile implies that the game was found, so the pointer is used only after that
    // check.
    return decisive >= 0 && play.Tap(&game->tile(decisive)->object());
}
