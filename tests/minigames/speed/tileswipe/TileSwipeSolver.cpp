/*
 * Finds a shortest solution with a breadth-first search over boards and plays it as real drags.
 * Apply is the shared model of a move: Solve explores with it, and AnswerTileSwipe uses it to
 * foresee a move that would not solve the board. Swipe turns the same Move into window pixels, so
 * its directions must agree with Apply. The search works on copies, and the game's own board
 * changes just through the drags.
 */
#include "tests/minigames/speed/tileswipe/TileSwipeSolver.h"

#include <deque>
#include <map>

#include "minigames/speed/tileswipe/MG_tileSwipe.h"
#include "platform/ui/Root.h"

using Mindolo::MiniGamesCollection::TileSwipe::Grid;
using Mindolo::MiniGamesCollection::TileSwipe::MG_tileSwipe;

namespace tileswipe_test {

namespace {
// Packs the nine cells into one number, three bits each, as a key for visited boards. A top row of
// 1 2 0 gives 80 after three cells. Cell values must stay within 0 to 7, or different boards would
// share a key.
uint64_t Code(const Grid& g) {
    uint64_t code = 0;
    for (const auto& row : g.cells)
        for (int v : row) code = code * 8 + static_cast<uint64_t>(v & 7);
    return code;
}

// Two kinds of line, three indices and two directions make twelve moves.
std::vector<Move> AllMoves() {
    std::vector<Move> moves;
    for (bool column : {true, false})
        for (int index = 0; index < 3; ++index)
            for (int direction : {1, -1}) moves.push_back({column, index, direction});
    return moves;
}
}  // namespace

Grid Apply(Grid g, Move m) {
    // A positive direction means up for a column and right for a row. The grid is passed by value,
    // so the caller's board is untouched.
    if (m.column)
        m.direction > 0 ? g.shiftColUp(m.index) : g.shiftColDown(m.index);
    else
        m.direction > 0 ? g.shiftRowRight(m.index) : g.shiftRowLeft(m.index);
    return g;
}

std::optional<std::vector<Move>> Solve(const Grid& from, const Grid& goal, int maxMoves) {
    // Maps each board reached to the moves leading to it. The start has an empty path, so a board
    // that is already solved returns an empty list, not nullopt.
    std::map<uint64_t, std::vector<Move>> seen{{Code(from), {}}};
    std::deque<Grid> queue{from};
    while (!queue.empty()) {
        const Grid g = queue.front();
        queue.pop_front();
        const std::vector<Move> path = seen[Code(g)];
        if (Grid::mapsEqual(g.cells, goal.cells)) return path;
        // Boards at the move limit have been compared with the goal above but are not expanded,
        // which bounds the search.
        if (static_cast<int>(path.size()) >= maxMoves) continue;
        for (const Move& m : AllMoves()) {
            const Grid next = Apply(g, m);
            // Boards leave the queue in order of path length, so the first path found to a board
            // is a shortest one and later arrivals can be dropped.
            if (seen.count(Code(next))) continue;
            auto p = path;
            p.push_back(m);
            seen.emplace(Code(next), std::move(p));
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

void Swipe(minigame_test::PlayFixture& play, Move m) {
    auto* game = play.game<MG_tileSwipe>();
    const eng::Rect r = game->swipeRect;
    const float third = r.width / 3;
    // The middle of the line's middle cell, in screen pixels (y up).
    const float x = m.column ? r.x + third * (m.index + 0.5f) : r.x + r.width / 2;
    // Rows count from the top while y grows upwards. On a board 300 high, row 2 lies 50 above the
    // bottom edge.
    const float y = m.column ? r.y + r.height / 2 : r.y + r.height - third * (m.index + 0.5f);
    ui::Camera* cam = play.root->camera();
    const eng::Vec2 from = cam->ScreenToWindow({x, y});
    // Window y grows downwards, so an upward move needs a negative step.
    const eng::Vec2 dir = m.column ? eng::Vec2{0, -40.0f * m.direction} : eng::Vec2{40.0f * m.direction, 0};
    // The points lie 5, 40 and 80 pixels from the start. A drag makes at most one swipe, so the
    // last stretch does not move the line again.
    play.Drag(from, {{from.x + dir.x / 8, from.y + dir.y / 8},
                     {from.x + dir.x, from.y + dir.y},
                     {from.x + 2 * dir.x, from.y + 2 * dir.y}});
    play.Seconds(0.25);
}

}  // namespace tileswipe_test

bool AnswerTileSwipe(minigame_test::PlayFixture& play, bool right) {
    using namespace tileswipe_test;
    auto* game = play.game<MG_tileSwipe>();
    if (!game) return false;
    // Outside a question a single swipe shows whether it is dropped.
    if (!play.TakesAnswers()) {
        Swipe(play, Move{true, 0, 1});
        return true;
    }
    // The first question opens under the fading countdown, which takes the touches until it is gone.
    play.Until(
        [&] { return !(play.gc->countDownPanel && play.gc->countDownPanel->object().activeInHierarchy()); },
        5);
    // Trying both directions is enough on an unsolved board. Up and down give the same result just
    // when column 0 has a single colour, and then the board stays as it was, still unsolved.
    if (!right) {
        // One move that leaves the board unsolved; the question then runs out.
        for (const Move& m : {Move{true, 0, 1}, Move{true, 0, -1}})
            if (!Grid::mapsEqual(Apply(game->playerGrid, m).cells, game->goalGrid.cells)) {
                Swipe(play, m);
                return true;
            }
        return false;
    }
    // The whole path is planned from the current board, so it works only if each swipe lands as
    // Apply predicts.
    const auto moves = Solve(game->playerGrid, game->goalGrid, 7);
    if (!moves) return false;
    for (const Move& m : *moves)
        if (play.TakesAnswers()) Swipe(play, m);
    return true;
}
