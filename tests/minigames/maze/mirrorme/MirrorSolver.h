// Answers an open mirror board: right by pressing the player's tile of every wrong pair; wrong by
// spoiling one pair and letting the clock run out (a board only answers itself when it mirrors).
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerMirror(minigame_test::PlayFixture& play, bool right);
