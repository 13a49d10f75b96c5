#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the odd piece (right), or one of the others (wrong).
bool AnswerSilverwares(minigame_test::PlayFixture& play, bool right);
