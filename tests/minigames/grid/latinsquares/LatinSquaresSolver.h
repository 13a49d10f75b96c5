#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Fills the open grid by tapping tray numbers and blank cells: the stored numbers when right,
// one wrong number in the first blank when not.
bool AnswerLatinSquares(minigame_test::PlayFixture& play, bool right);
