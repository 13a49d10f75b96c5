/*
 * Works out where a path runs over a grid of two-arc tiles, numbered row by row from the bottom
 * left. Generate sets the start, the cheese and the turns. TracePath then goes from tile to tile,
 * with DirectionNext choosing the way out of each and Next finding the neighbour.
 */
#include "minigames/maze/curvemaze/CurveMazeModel.h"

#include <algorithm>
#include <string>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::Maze {

namespace {
int OddBelow(int v) {
    return v % 2 == 0 ? v - 1 : v;
}
}  // namespace

CurveMazeModel::Size CurveMazeModel::ClampSize(int cols, int rows) {
    const std::string key(kKey);
    Size s;
    // A width of 8 becomes 7 and 12 becomes 9; both ends of the range are odd, so OddBelow never
    // leaves it.
    s.cols = gamekit::CatalogueValue(key, "x", cols, OddBelow(std::clamp(cols, 3, 2 * kCats + 1)));
    s.rows = gamekit::CatalogueValue(key, "y", rows, OddBelow(std::clamp(rows, 3, kMaxRows)));
    return s;
}

// An unturned tile joins top to left and bottom to right; a turned one joins top to right and
// bottom to left. Travelling Down means entering by the top edge, so the top arc carries the path.
int CurveMazeModel::DirectionNext(int dirPrev, bool flipped, bool* usesTop) {
    int exit = -1;
    bool top = false;
    switch (dirPrev) {
        case Down:
            top = true, exit = flipped ? Right : Left;
            break;
        case Left:
            top = flipped, exit = flipped ? Up : Down;
            break;
        case Up:
            top = false, exit = flipped ? Left : Right;
            break;
        case Right:
            top = !flipped, exit = flipped ? Down : Up;
            break;
        default:
            return -1;
    }
    if (usesTop) *usesTop = top;
    return exit;
}

void CurveMazeModel::Generate(int qi, eng::Random& random) {
    flipped_.assign(cols_ * rows_, false);
    startIndex_ = cols_ * (rows_ - 1) + 2 * random.Range(0, cols_ / 2) + 1;
    // With 7 columns and qi 5, 5 % 4 is 1, so the cheese is on tile 2.
    endIndex_ = 2 * (qi % (cols_ / 2 + 1));
    for (int i = 0; i < tileCount(); ++i) {
        const float v = random.Value();
        // The start tile stays unturned and its left neighbour is turned, so the first path goes
        // left, then up and off the board.
        flipped_[i] =
            (i == endIndex_ || i == startIndex_ - 1 || (v > 0.5f && i != startIndex_)) && i != endIndex_ - 1;
    }
    Toggle(0);
}

int CurveMazeModel::DotIndex(int tile) const {
    if (tile < 0 || tile >= cols_ || tile % 2 != 0) return -1;
    return tile / 2;
}

int CurveMazeModel::Next(int tile, int dir) const {
    int next = -1;
    switch (dir) {
        case Down:
            next = tile - cols_;
            break;
        case Left:
            // Without the column test, tile 7 of a 7-wide board would step left to tile 6, in the
            // row below.
            next = tile % cols_ == 0 ? -1 : tile - 1;
            break;
        case Up:
            next = tile + cols_;
            break;
        case Right:
            next = tile % cols_ == cols_ - 1 ? -1 : tile + 1;
            break;
        default:
            return -1;
    }
    return next >= 0 && next < tileCount() ? next : -1;
}

CurveMazeModel::Trace CurveMazeModel::TracePath() const {
    Trace trace;
    int tile = startIndex_, dir = Down;
    // Each arc is crossed at most once, so a path never has more steps than arcs.
    for (int guard = 0; tile >= 0 && guard <= 2 * tileCount(); ++guard) {
        Step step{tile, dir, false};
        const int exit = DirectionNext(dir, flipped_[tile], &step.usesTop);
        trace.steps.push_back(step);
        if (DotIndex(tile) >= 0 && exit == Down) {
            trace.exitTile = tile;
            break;
        }
        tile = Next(tile, exit);
        dir = exit;
    }
    return trace;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
