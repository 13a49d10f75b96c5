// The contract table's solver for this game.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

namespace contract {

// Trades along the price curve until the goal is reached; only running out of time is wrong.
bool AnswerBuySell(minigame_test::PlayFixture& play, bool right);

}  // namespace contract
