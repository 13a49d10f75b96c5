#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the card that stands alone (right), or a card of a pair (wrong).
bool AnswerSingle(minigame_test::PlayFixture& play, bool right);
bool AnswerUnique(minigame_test::PlayFixture& play, bool right);
