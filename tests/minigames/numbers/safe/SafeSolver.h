// The contract table's solver for this game.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

namespace contract {

// Opens the lock by circling the wheels; there is no wrong answer but running out of time.
bool AnswerSafe(minigame_test::PlayFixture& play, bool right);

}  // namespace contract
