// Answers Reflex and Reflex 2 questions through taps on their buttons.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerReflex(minigame_test::PlayFixture& play, bool right);
bool AnswerReflex2(minigame_test::PlayFixture& play, bool right);
