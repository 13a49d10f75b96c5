// The board of Mirror Pipes: tiles of up to four corner pipes (a 4-bit state), a blue half the
// player rearranges by swapping tiles and a green half drawn mirrored. A pair mirrors when both
// tiles carry the same state. Plain C++; places are numbered row x cols + col, row 0 at the bottom.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Maze {

class PipesModel {
  public:
    static constexpr int kStates = 16;
    static constexpr int kMaxHalfColumns = 6, kMaxRows = 12;

    // x (columns per half) and y (rows) into [1, kMax...], logged when they move.
    struct Size {
        int halfColumns = 1, rows = 1;
    };
    static Size Clamp(std::string_view key, int x, int y);

    PipesModel() = default;
    PipesModel(int halfColumns, int rows);

    // A new board: blue states drawn ((i + 5 qi) mod 16 in tutorials), the green half copying
    // them, then every blue place exchanging its state with another place. A tutorial exchange
    // may reach a green place; when that leaves the halves with different state sets the
    // exchanges are redone within the blue half, so the board can always be solved.
    void Generate(int qi, bool tutorial, eng::Random& random);
    // The last Generate had to redo its tutorial exchanges.
    bool redone() const { return redone_; }

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int tileCount() const { return cols_ * rows_; }
    int Index(int col, int row) const { return row * cols_ + col; }
    int Col(int index) const { return index % cols_; }
    int Row(int index) const { return index / cols_; }
    bool Blue(int index) const { return Col(index) < cols_ / 2; }
    int Partner(int index) const { return Index(cols_ - 1 - Col(index), Row(index)); }

    int state(int index) const { return states_[index]; }
    void SetState(int index, int state) { states_[index] = state; }
    // The tiles at two places change places.
    void Swap(int a, int b) { std::swap(states_[a], states_[b]); }

    // The blue place of every wrong pair, column by column, row by row within a column.
    std::vector<int> WrongPairs() const;
    bool IsMirrorCorrect() const { return cols_ < 2 || WrongPairs().empty(); }
    // The blue states are a rearrangement of the green ones: swaps can mirror the board.
    bool Solvable() const;
    // Swaps of blue places that mirror a solvable board, each placing at least one tile for good.
    std::vector<std::pair<int, int>> SwapsToSolve() const;

  private:
    void Exchange(int qi, bool tutorial, bool blueOnly, eng::Random& random);

    int cols_ = 2, rows_ = 1;
    std::vector<int> states_ = std::vector<int>(2, 0);
    bool redone_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Maze
