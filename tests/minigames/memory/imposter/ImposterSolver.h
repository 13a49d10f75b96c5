#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the imposter (right) or another item (wrong) once it has grown in; the same for all
// three odd-one-out games.
bool AnswerImposter(minigame_test::PlayFixture& play, bool right);
