// Answers an open Trail Tracker question by tapping the trail's end cell (right) or another one.
#pragma once

#include "tests/minigames/support/PlayFixture.h"

bool AnswerTrailTracker(minigame_test::PlayFixture& play, bool right);
