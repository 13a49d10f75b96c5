#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Ends the memorising by tapping the background, then taps the circle of the background's
// colour (right) or another shown circle (wrong).
bool AnswerBackground(minigame_test::PlayFixture& play, bool right);
