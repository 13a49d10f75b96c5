// The contract table's solver for this game.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

namespace contract {

bool AnswerRiddle(minigame_test::PlayFixture& play, bool right);

}  // namespace contract
