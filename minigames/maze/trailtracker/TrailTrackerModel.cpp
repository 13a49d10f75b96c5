/*
 * Makes the trail for one question as a random walk that stays on the grid. GenerateMoveList picks
 * a start cell, then repeatedly asks the grid which directions are open, chooses one and steps
 * there. The moves are returned, while both ends come back through the reference parameters.
 * ClampSize bounds the dimensions beforehand, and nothing is remembered between calls.
 */
#include "minigames/maze/trailtracker/TrailTrackerModel.h"

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::TrailTracker {

Direction Opposite(Direction d) {
    switch (d) {
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
    }
    return d;
}

// Rows are numbered from the top, so Up lowers y. No bounds are checked here;
// GetValidMoveDirections has to be asked first.
GridPoint GridPoint::operator+(Direction d) const {
    switch (d) {
        case Direction::Left:
            return {x - 1, y};
        case Direction::Right:
            return {x + 1, y};
        case Direction::Up:
            return {x, y - 1};
        case Direction::Down:
            return {x, y + 1};
    }
    return *this;
}

// On a 3 x 3 grid at (0, 0) after a move Up, Left and Up leave the grid and Down is the reversal,
// so without reversal only Right remains.
std::vector<Direction> Grid::GetValidMoveDirections(GridPoint p, std::optional<Direction> previous,
                                                    bool allowReversal) const {
    std::vector<Direction> moves;
    auto add = [&](bool fits, Direction d) {
        if (!fits) return;
        if (!allowReversal && previous && d == Opposite(*previous)) return;
        moves.push_back(d);
    };
    add(p.x > 0, Direction::Left);
    add(p.x < Width - 1, Direction::Right);
    add(p.y > 0, Direction::Up);
    add(p.y < Height - 1, Direction::Down);
    return moves;
}

std::vector<Direction> GenerateMoveList(int numSteps, const Grid& grid, GridPoint& startPoint,
                                        GridPoint& endPoint, bool allowReversal, eng::Random& random) {
    startPoint = {random.Range(0, grid.Width), random.Range(0, grid.Height)};
    std::vector<Direction> moves;
    GridPoint at = startPoint;
    for (int i = 0; i < numSteps; ++i) {
        std::optional<Direction> previous;
        if (!moves.empty()) previous = moves.back();
        const auto valid = grid.GetValidMoveDirections(at, previous, allowReversal);
        // On a grid of at least 2 x 2 every cell has two exits, so one is left even without
        // reversal. On a narrower grid the trail may end early with fewer moves than asked.
        if (valid.empty()) break;
        const Direction d = valid[random.Range(0, static_cast<int>(valid.size()))];
        moves.push_back(d);
        at = at + d;
    }
    // The walk may cross itself, so the end can be the start cell again, as after Left then Right.
    endPoint = at;
    return moves;
}

Size ClampSize(int width, int height, int moves) {
    Size s;
    // A minimum of 2 per side is what keeps a walk without reversals from getting stuck.
    s.width = gamekit::ClampValue(kKey, "x", width, 2, kMaxSide);
    s.height = gamekit::ClampValue(kKey, "y", height, 2, kMaxSide);
    s.moves = gamekit::ClampValue(kKey, "z", moves, 1, kMaxMoves);
    return s;
}

}  // namespace Mindolo::MiniGamesCollection::TrailTracker
