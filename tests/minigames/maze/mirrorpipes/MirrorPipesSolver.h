// Answers an open Mirror Pipes board: right by the swaps that mirror it (a board that starts
// mirrored takes any tap); wrong by letting the clock run out, as a board only answers itself
// when it mirrors.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerMirrorPipes(minigame_test::PlayFixture& play, bool right);
