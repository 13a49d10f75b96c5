// Answers the open Reverse RPS question by tapping a tile.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerReverseRPS(minigame_test::PlayFixture& play, bool right);
