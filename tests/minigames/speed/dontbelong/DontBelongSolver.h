#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the symbol without a twin, or a symbol with one.
bool AnswerDontBelong(minigame_test::PlayFixture& play, bool right);
