// The test mini-game in the program, for the headless road scripts only: registered under
// "MiniGames/MG_testgame" when the environment sets QUORVEL_TEST_MINIGAME=1. Its screen has a
// "rightBT" and a "wrongBT" that answer the open question.
#pragma once

#include "platform/engine/Engine.h"

namespace app {

inline constexpr const char* kTestMiniGameVariable = "QUORVEL_TEST_MINIGAME";

// True when it was asked for and registered.
bool RegisterTestMiniGameIfAsked(eng::Engine& engine);

}  // namespace app
