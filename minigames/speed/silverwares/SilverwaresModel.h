// The question of Silverwares: a grid of one piece of cutlery, each picture turned a little and
// some upside down, with one picture of another piece among them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Silverwares {

inline constexpr std::string_view kKey = "silverwares";
// The sprite names of the pieces, by piece number.
inline constexpr std::array<const char*, 3> kNames = {"spoon", "knife", "fork"};
enum Piece { kSpoon = 0, kKnife = 1, kFork = 2 };
// A finer grid would no longer show a piece a finger can pick out.
inline constexpr int kMostColumns = 20, kMostRows = 20;
inline constexpr float kMostTurn = 15;
inline constexpr float kCorrectAnswerDelay = 0.3f, kWrongAnswerDelay = 1.2f;
inline constexpr float kRevealSeconds = 0.2f, kRevealMaxDelay = 0.15f, kHandDelay = 2;
inline constexpr float kShake = 20, kPulse = 0.2f, kPulseSeconds = 0.2f, kPointerSize = 90;
inline constexpr float kCellWidth = 78, kCellHeight = 180;

struct Grid {
    int cols = 1, rows = 2;
    int count() const { return cols * rows; }
};
// Columns and rows of at least 1, at most the limits above, with two pictures at least; each
// change logged.
Grid ClampGrid(int x, int y);
// min(9 / cols, 4 / rows, 2).
float GridScale(int cols, int rows);

struct Question {
    int piece = kSpoon, odd = kKnife;
    int oddPosition = 0;
    // Degrees about the screen normal, one per picture.
    std::vector<float> angles;
    int PieceAt(int i) const { return i == oddPosition ? odd : piece; }
};
// The tutorial always hides a knife among spoons.
Question Make(eng::Random& random, int count, bool tutorial);

}  // namespace Silverwares
