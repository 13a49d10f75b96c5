#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Turns every pair (right), or one unequal pair and lets the time run out (wrong).
bool AnswerPairMemory(minigame_test::PlayFixture& play, bool right);
// Taps both cards of the pair (right), or a card outside it (wrong).
bool AnswerPairFinder(minigame_test::PlayFixture& play, bool right);
