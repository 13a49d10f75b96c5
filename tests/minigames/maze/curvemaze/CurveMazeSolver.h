// Answers an open Curve Maze board by pressing tiles until the mouse's path leaves through the
// cheese (right) or a cat (wrong), never passing another exit on the way.
#pragma once

#include <vector>

#include "minigames/maze/curvemaze/CurveMazeModel.h"
#include "tests/minigames/support/PlayFixture.h"

namespace curvemaze_test {

// The turns (tile, wanted state) of a route from the mouse out through the target exit tile
// that passes no other exit downwards, or empty when none was found.
struct Turn {
    int tile;
    bool flipped;
};
std::vector<Turn> PlanRoute(const Mindolo::MiniGamesCollection::Maze::CurveMazeModel& model, int target,
                            unsigned salt = 0);

// The next tile to press towards the cheese (right) or a cat (wrong), and whether that press sends
// the path out there; tile -1 when there is none. press counts the presses so far on this board.
struct Press {
    int tile = -1;
    bool decisive = false;
};
Press NextPress(const Mindolo::MiniGamesCollection::Maze::CurveMazeModel& model, bool right, int press);

// Presses the planned tiles up to the one whose turn sends the path out through the target; that
// tile's index, or -1 when there is none (or the board takes no presses).
int PressUntilDecisive(minigame_test::PlayFixture& play, bool right);

}  // namespace curvemaze_test

bool AnswerCurveMaze(minigame_test::PlayFixture& play, bool right);
