// Answers the open Brain Shift question by tapping Yes or No.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerBrainShift(minigame_test::PlayFixture& play, bool right);
