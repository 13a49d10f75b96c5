#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Restores the board's taken mirrors from the tray and turns its fixed mirrors as built. Only a
// time-out loses a board, so there is no wrong answer to give: false for right = false.
bool AnswerLightBeams(minigame_test::PlayFixture& play, bool right);
