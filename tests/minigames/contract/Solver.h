// What each mini-game gives the contract table: a small solver that answers the open question
// through the input a player would give (taps, drags, swipes on the play fixture), rightly or
// wrongly. The table plays every registered game with it in every mode.
#pragma once

#include <span>
#include <string_view>

#include "tests/minigames/support/PlayFixture.h"

namespace contract {

// Answers the question that takes answers now. Returns false when it cannot give that answer
// here (say, no wrong choice exists); the table then skips the check that needs it.
using Answer = bool (*)(minigame_test::PlayFixture& play, bool right);

struct Solver {
    std::string_view key;
    Answer answer;
};

// The table, one row per registered key (tests/minigames/contract/Solvers.cpp).
std::span<const Solver> AllSolvers();

}  // namespace contract
