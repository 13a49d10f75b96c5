// Reverse RPS without its widgets: who beats whom, the verdict of a tapped tile for a shape in a
// blue ring (tap the winner) or a red one (tap the loser), and the tutorial's script.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::ReverseRPS {

inline constexpr std::string_view kKey = "reverserps";
inline constexpr std::string_view kTitle = "Reverse RPS";
inline constexpr std::string_view kTutorialText =
    "[0000ff]Blue [333333]: Select the WINNING tile!\n[ff0000]Red [333333]: Select the LOSING tile!";

enum class RPS { Rock = 0, Paper = 1, Scissor = 2 };
inline constexpr std::array<std::string_view, 3> kNames = {"Rock", "Paper", "Scissor"};
// The tiles' order on the screen's list.
inline constexpr std::array<RPS, 3> kTileOrder = {RPS::Scissor, RPS::Paper, RPS::Rock};
inline constexpr int kScriptedQuestions = 4;

bool Beats(RPS a, RPS b);
// Blue ring: right when the tap beats the shape; red ring: right when it loses to it.
bool Verdict(RPS tapped, RPS shape, bool reversed);
// The right tile as an index into kTileOrder.
int CorrectAnswerIndex(RPS shape, bool reversed);

struct Question {
    RPS shape = RPS::Rock;
    bool reversed = false;
};
// Question i: the tutorial's first four are Rock blue, Paper blue, Scissor blue, Rock red; others random.
Question Make(eng::Random& random, int i, bool tutorial);
// Whether the tiles change places before this question, and the permutation they take.
bool TilesMove(eng::Random& random, int difficulty);
std::array<int, 3> Permutation(eng::Random& random);

}  // namespace Mindolo::MiniGamesCollection::ReverseRPS
