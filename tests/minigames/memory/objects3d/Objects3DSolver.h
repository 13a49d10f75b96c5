#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the drawing that folds from the net, or a wrong drawing.
bool AnswerObjects3D(minigame_test::PlayFixture& play, bool right);
