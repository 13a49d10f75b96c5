// Answers Quantum questions with a swipe on the play field.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Drags on the field from its middle by the window-pixel steps (y down).
void DragField(minigame_test::PlayFixture& play, const std::vector<eng::Vec2>& steps);
bool AnswerQuantum(minigame_test::PlayFixture& play, bool right);
