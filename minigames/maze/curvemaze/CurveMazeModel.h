// The board of quarter-arc tiles: which tiles are turned, where the mouse starts, where the cheese
// and the cats wait, and where a path from the mouse leaves the board. Plain C++; the controller
// shows it and animates the runs.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Maze {

class CurveMazeModel {
  public:
    static constexpr std::string_view kKey = "curvemaze";
    static constexpr std::string_view kTitle = "Curve Maze";
    static constexpr std::string_view kTutorialText = "Help the Mouse\nfind the Cheese!";
    // Cat sprites in the template: an exit every second column needs cols div 2 of them.
    static constexpr int kCats = 4;
    static constexpr int kMaxRows = 15;

    // Travel directions.
    enum Dir { Down = 0, Left = 1, Up = 2, Right = 3 };

    struct Size {
        int cols = 3, rows = 3;
    };
    // Columns odd in [3, 2 x kCats + 1]; rows odd in [3, kMaxRows], since a path from the top
    // row reaches an exit below an even column only through an odd number of rows. Logged.
    static Size ClampSize(int cols, int rows);

    // The exit direction for a path travelling `dirPrev` into a tile, or -1; usesTop tells which
    // arc carries it.
    static int DirectionNext(int dirPrev, bool flipped, bool* usesTop = nullptr);

    struct Step {
        int tile = 0;
        int entry = 0;  // travel direction into the tile
        bool usesTop = false;
    };
    struct Trace {
        std::vector<Step> steps;  // the tiles the path crosses, in order (the exit tile last)
        int exitTile = -1;        // the exit tile it leaves downwards from, or -1 when it left elsewhere
    };

    CurveMazeModel() = default;
    CurveMazeModel(int cols, int rows) : cols_(cols), rows_(rows), flipped_(cols * rows, false) {}

    // A new board for question qi: the start in an odd top column, the cheese on exit qi mod
    // (cols div 2 + 1), the initial turns, and tile 0 turned once more as the opening tap does.
    void Generate(int qi, eng::Random& random);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int tileCount() const { return cols_ * rows_; }
    int startIndex() const { return startIndex_; }
    int endIndex() const { return endIndex_; }
    bool flipped(int tile) const { return flipped_[tile]; }
    void Toggle(int tile) { flipped_[tile] = !flipped_[tile]; }
    // The exit number (0, 1, ...) below a bottom tile, or -1.
    int DotIndex(int tile) const;
    int ExitCount() const { return cols_ / 2 + 1; }
    bool IsCheese(int tile) const { return tile == endIndex_; }

    // The tile reached by travelling `dir` out of `tile`, or -1 off the board.
    int Next(int tile, int dir) const;
    Trace TracePath() const;

    // For fixtures.
    void SetStart(int start) { startIndex_ = start; }
    void SetEnd(int end) { endIndex_ = end; }
    void SetFlipped(int tile, bool on) { flipped_[tile] = on; }

  private:
    int cols_ = 3, rows_ = 3;
    std::vector<bool> flipped_ = std::vector<bool>(9, false);
    int startIndex_ = 7, endIndex_ = 0;
};

}  // namespace Mindolo::MiniGamesCollection::Maze
