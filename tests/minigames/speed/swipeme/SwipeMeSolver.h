// Answers the open Swipe Me question with a straight swipe on the play field.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

// A straight drag on the gesture area: dir 0 up, 1 right, 2 down, 3 left.
void SwipeOnSwipeMe(minigame_test::PlayFixture& play, int dir);
bool AnswerSwipeMe(minigame_test::PlayFixture& play, bool right);
