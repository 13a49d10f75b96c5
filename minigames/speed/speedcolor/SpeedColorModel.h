// The two four-tile reflex games without their widgets. Speed Color: four colour words on
// backgrounds of other colours, and a prompt asking for a word ("Text") or a background
// ("Color"). Speed Sign: an equation with its operator hidden and the four operators to pick from.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Random.h"

namespace SpeedColor {

inline constexpr std::string_view kKey = "speedcolor";
inline constexpr std::string_view kTitle = "Speed Color";
inline constexpr std::string_view kTutorialText =
    "Tap the tile with the\ncorresponding \"Text\" \nor \"Color\"!";
inline constexpr std::array<std::string_view, 4> kColorNames = {"Red", "Green", "Blue", "Yellow"};
inline constexpr int kTiles = 4;
inline constexpr int kNoTile = -1;
// Draws that may repeat the previous task before the last one stands.
inline constexpr int kTaskDraws = 20;

struct Question {
    // 0 to 3: the tile whose word is kColorNames[task]; 4 to 7: the tile on colour task - 4.
    int task = 0;
    int a = 0, r = 1;
    std::array<int, kTiles> word{};    // index into kColorNames per tile
    std::array<int, kTiles> colour{};  // background colour index per tile
    int correct = 0;

    bool asksText() const { return task < 4; }
    std::string Prompt() const;
};

// Lays out the tiles for the task with colour offset a and word offset r (r - a in 1..3).
Question Deal(int task, int a, int r);
// Question i: in a tutorial Text, Color, Text, Color for Red, Green, Blue, Yellow in turn; else a
// random task that differs from prev unless kTaskDraws draws all repeat it.
Question Make(eng::Random& random, int i, bool tutorial, int prev);

}  // namespace SpeedColor

namespace SpeedSign {

inline constexpr std::string_view kKey = "whichsign";
inline constexpr std::string_view kTitle = "Speed Sign";
inline constexpr std::string_view kTutorialText = "Complete the equation!";
enum Sign { plus = 0, minus = 1, times = 2, divide = 3 };
inline constexpr std::array<std::string_view, 4> kSignTexts = {"+", "\u2212", "\u00d7", "\u00f7"};
// Past this bound t x u would leave the int range; the equation is unreadable long before.
inline constexpr int kMaxRange = 46340;

struct Question {
    int t = 0, u = 3;
    int sign = plus;
    std::array<long long, 3> numbers{};  // left, right, result
    std::string Equation() const;
};

// Whether a (op) b = c holds, divisions exact only.
bool Holds(long long a, int sign, long long b, long long c);
Question Deal(int t, int u, int sign);
// Question i of a run whose operands stay below maxRange.
Question Make(eng::Random& random, int i, bool tutorial, int maxRange);

}  // namespace SpeedSign
