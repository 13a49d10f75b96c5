#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps every lit dot (right) or a dot that never lit (wrong).
bool AnswerDotMemory(minigame_test::PlayFixture& play, bool right);
