// Tile Swipe without its widgets: the 3 x 3 board of colour indices with its wrap-around line
// shifts, the goal pattern, the scramble, and which line of the board a touch falls on.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::TileSwipe {

inline constexpr std::string_view kKey = "tileswipe";

class Grid {
  public:
    static constexpr int gridSize = 3;
    // [row][column], row 0 at the top, column 0 at the left.
    using Map = std::array<std::array<int, gridSize>, gridSize>;

    Grid() = default;
    explicit Grid(const Map& map) : cells(map) {}

    void shiftRowRight(int rowIndex);
    void shiftRowLeft(int rowIndex);
    void shiftColDown(int colIndex);
    void shiftColUp(int colIndex);
    std::array<int, gridSize> getRow(int rowIndex) const;
    std::array<int, gridSize> getColumn(int colIndex) const;
    static bool mapsEqual(const Map& m1, const Map& m2) { return m1 == m2; }
    bool uniform() const;

    // Random line shifts (an odd number of them), drawn again, with three log lines, while the
    // board comes back to what it was; a board that is not uniform always ends different.
    void shuffleGrid(int numMoves, eng::Random& random);

    Map cells{};
};

// A random pattern of numColors colours that is never uniform.
Grid::Map createRandomMap(int numColors, eng::Random& random);

// The cells as "c,c,c,..." in row-major order, as the scramble's log lines give them.
std::string MapText(const Grid::Map& map);

// The column (from the left) or row (from the top) of a touch on the board's screen rectangle,
// -1 outside. A touch on a boundary belongs to the column right of it and the row below it.
int ColumnAt(const eng::Rect& rect, float x);
int RowAt(const eng::Rect& rect, float y);

}  // namespace Mindolo::MiniGamesCollection::TileSwipe
