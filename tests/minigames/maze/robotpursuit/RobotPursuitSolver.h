// Walks the robot to the cheese through the arrow pad, one tap per cell along the maze's path.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

namespace Mindolo::MiniGamesCollection::RobotPursuit {
class Maze;
struct Vec2;
}  // namespace Mindolo::MiniGamesCollection::RobotPursuit

// The direction of the first move on the maze's path from one cell to another; -1 when none.
int RobotPursuitNextMove(const Mindolo::MiniGamesCollection::RobotPursuit::Maze& maze,
                         Mindolo::MiniGamesCollection::RobotPursuit::Vec2 from,
                         Mindolo::MiniGamesCollection::RobotPursuit::Vec2 to);

// A wrong answer lets the question's time run out.
bool AnswerRobotPursuit(minigame_test::PlayFixture& play, bool right);
