#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the turned basket's cell where the asked fruit belongs, or another of its cells.
bool AnswerSuitcase(minigame_test::PlayFixture& play, bool right);
