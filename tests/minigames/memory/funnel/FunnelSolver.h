#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Cuts the memorising short, waits for the candidates to grow in and taps the missing card
// (right) or another candidate (wrong).
bool AnswerFunnel(minigame_test::PlayFixture& play, bool right);
