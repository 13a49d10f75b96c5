// The hidden trail: a grid, its points and the moves between them. Plain C++.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::TrailTracker {

inline constexpr std::string_view kKey = "trailtracker";
inline constexpr std::string_view kTitle = "Trail Tracker";
inline constexpr std::string_view kTutorialText =
    "Use the arrows to Navigate\nto the dot's final destination!";

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
Direction Opposite(Direction d);

struct GridPoint {
    int x = 0;  // column, 0 at the left
    int y = 0;  // row, 0 at the top
    friend bool operator==(GridPoint, GridPoint) = default;
    // One cell that way.
    GridPoint operator+(Direction d) const;
};

struct Grid {
    int Width = 2, Height = 2;
    int CellNumber(GridPoint p) const { return p.x + p.y * Width; }
    GridPoint PointOf(int cell) const { return {cell % Width, cell / Width}; }
    bool Contains(GridPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < Width && p.y < Height; }
    // The moves from p that stay on the grid, in the order Left, Right, Up, Down; without
    // reversal the move undoing `previous` is left out.
    std::vector<Direction> GetValidMoveDirections(GridPoint p, std::optional<Direction> previous,
                                                  bool allowReversal) const;
};

// A trail of numSteps moves from a random start; every move stays on the grid.
std::vector<Direction> GenerateMoveList(int numSteps, const Grid& grid, GridPoint& startPoint,
                                        GridPoint& endPoint, bool allowReversal, eng::Random& random);

struct Size {
    int width = 3, height = 3, moves = 3;
};
// Width and height into [2, kMaxSide] (a move must remain after the reversal is left out), moves
// into [1, kMaxMoves] (the row of arrows fits the screen); logged.
inline constexpr int kMaxSide = 12, kMaxMoves = 16;
Size ClampSize(int width, int height, int moves);

}  // namespace Mindolo::MiniGamesCollection::TrailTracker
