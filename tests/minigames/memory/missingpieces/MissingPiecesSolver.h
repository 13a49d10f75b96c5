#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Waits for the choice row of the open question, then taps the missing symbols (right) or one
// symbol that came back among the choices (wrong).
bool AnswerMissingPieces(minigame_test::PlayFixture& play, bool right);
