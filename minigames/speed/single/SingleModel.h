// The deal of Single and Unique: how many cards a question shows, which picture each carries
// (every picture twice but one) and, for Unique, which places of the grid stay empty. Pictures
// are card indices of the shared card collection.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace SingleCards {

enum class Variant { Single, Unique };

inline constexpr std::string_view kSingleKey = "single", kUniqueKey = "dontbelong";
// No collection serves more than 100 pictures, Shapes 42; a deal of n cards needs n / 2 + 1.
inline constexpr int kMostCards = 199, kMostShapeCards = 83;
// Past this a grid is too fine to tap and Unique's empty places would only cost time.
inline constexpr int kMostColumns = 20, kMostRows = 20;
inline constexpr float kCardScale = 0.5f, kCellSize = 80;
inline constexpr float kCorrectAnswerDelay = 0.4f, kWrongAnswerDelay = 1;
inline constexpr float kShake = 20, kPulse = 0.2f, kPulseSeconds = 0.2f;

struct Setup {
    int cols = 1, rows = 1;
    int cards = 1;  // always odd
    int places() const { return cols * rows; }
};

// Columns, rows and card count of a play; values the game cannot use are brought into range with
// a log line each. onShapes: the questions deal from Shapes (Unique at tutorial and easy).
Setup ClampSetup(Variant v, int x, int y, int z, bool onShapes);
// The cards a setup asks for before any clamp: min(x y, 2z + 1) or min(x y, z made odd upwards).
long long CardsFor(Variant v, long long x, long long y, long long z);
float GridScale(int cols, int rows);

// Card k carries k / 2, so the last of an odd deal stands alone.
std::vector<int> Deal(int n);
inline int SingleValue(int n) {
    return n / 2;
}
// Position k swaps with (k + r) mod n in turn, r drawn in [1, n).
void Shuffle(std::vector<int>& values, eng::Random& random);
// For each place of the grid in order, whether it takes the next card (true) or stays empty.
std::vector<bool> UniquePlaces(int places, int cards, eng::Random& random);

}  // namespace SingleCards
