// The contract table's solver for this game.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

namespace contract {

// Fills every row in an order that makes it true; a board is only judged once full and right.
bool AnswerPuzzle3x3(minigame_test::PlayFixture& play, bool right);

}  // namespace contract
