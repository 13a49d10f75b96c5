// Answers the open Speed Color or Speed Sign question by tapping a tile.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerSpeedColor(minigame_test::PlayFixture& play, bool right);
bool AnswerSpeedSign(minigame_test::PlayFixture& play, bool right);
