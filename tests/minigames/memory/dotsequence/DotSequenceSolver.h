#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the dots in order (right) or the dot after the due one (wrong).
bool AnswerDotSequence(minigame_test::PlayFixture& play, bool right);
