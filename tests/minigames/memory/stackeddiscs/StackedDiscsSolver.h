#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Waits for the stack to land, then taps the right top view or another one.
bool AnswerStackedDiscs(minigame_test::PlayFixture& play, bool right);
