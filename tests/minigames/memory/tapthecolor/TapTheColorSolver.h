#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Presses the memorise button once it shows, then opens a box of each dot's colour in turn
// (right), or for the first dot a box of another colour (wrong).
bool AnswerTapTheColor(minigame_test::PlayFixture& play, bool right);
