// Answers the open Rivuv Uzad question: sorts the whole stack, or taps wrong for the bottom card.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerSpeedSort(minigame_test::PlayFixture& play, bool right);
