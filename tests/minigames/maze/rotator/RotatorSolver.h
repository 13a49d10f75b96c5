// Answers an open Rotator question by pressing answer tile 0 (right) or another one (wrong).
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerRotator(minigame_test::PlayFixture& play, bool right);
