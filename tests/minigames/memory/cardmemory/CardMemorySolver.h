#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps SAME or DIFFERENT on Card Memory or Memory, rightly or wrongly.
bool AnswerCardMemory(minigame_test::PlayFixture& play, bool right);
