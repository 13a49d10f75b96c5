// Waits for the ball's entry to show, then taps the ring button the ball leaves by (right) or the
// entry itself (always wrong).
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerPinballRecall(minigame_test::PlayFixture& play, bool right);
