#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Taps the card that joined the set last (right) or another card of the set (wrong), once the
// cards have grown in.
bool AnswerWhatsNew(minigame_test::PlayFixture& play, bool right);
