#pragma once

#include "tests/minigames/support/PlayFixture.h"

// Drags the strand until a segment that pairs with the primer is level with the primase and taps
// to dock; wrongly, docks where no such segment is level (which only buzzes and locks input).
bool AnswerDNAprimase(minigame_test::PlayFixture& play, bool right);
// Taps the partner letter of each incomplete pair in turn; wrongly, one letter that does not pair.
bool AnswerDNApolymerase(minigame_test::PlayFixture& play, bool right);

// One vertical drag on the strand that moves it by dy units (up when positive), with a last step
// too small to leave the strand coasting.
void DragStrand(minigame_test::PlayFixture& play, float dy);
