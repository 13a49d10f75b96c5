// Solves Tile Swipe boards through real swipes on the board.
#pragma once

#include <optional>
#include <vector>

#include "minigames/speed/tileswipe/TileSwipeModel.h"
#include "tests/minigames/support/PlayFixture.h"

namespace tileswipe_test {
// A line swipe: a column (up or down) or a row (right or left).
struct Move {
    bool column = false;
    int index = 0;
    int direction = 1;
};
Mindolo::MiniGamesCollection::TileSwipe::Grid Apply(Mindolo::MiniGamesCollection::TileSwipe::Grid g, Move m);
// The shortest list of moves from the board to the goal, when one of at most maxMoves exists.
std::optional<std::vector<Move>> Solve(const Mindolo::MiniGamesCollection::TileSwipe::Grid& from,
                                       const Mindolo::MiniGamesCollection::TileSwipe::Grid& goal,
                                       int maxMoves);
// Swipes the line through the board's touch area and lets the slide finish.
void Swipe(minigame_test::PlayFixture& play, Move m);
}  // namespace tileswipe_test

bool AnswerTileSwipe(minigame_test::PlayFixture& play, bool right);
