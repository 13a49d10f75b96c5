// Answers the open Blue / Pink question by tapping a button.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerBluePink(minigame_test::PlayFixture& play, bool right);
