#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the pieces the target lacks (right) or one piece it keeps (wrong), each at rest.
bool AnswerPuzzleBlox(minigame_test::PlayFixture& play, bool right);
