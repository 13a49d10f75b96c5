// The board of the mirror games: two halves of tiles, each tile lit or turned; the player's half
// must become the mirror image of the green half. Plain C++.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Maze {

class MirrorModel {
  public:
    // Mirror Me: a pair mirrors when both tiles share their state. Curves and Sticks: a tile and
    // its quarter turn are mirror images, so a pair mirrors when exactly one is turned.
    enum class Game { Me, Curves, Sticks };
    static constexpr int kMaxHalfColumns = 6, kMaxRows = 12;

    MirrorModel() = default;
    MirrorModel(Game game, int halfColumns, int rows);

    // x (columns per half) and y (rows) into [1, kMax...]; z into [1, green tiles]. Logged.
    struct Size {
        int halfColumns = 1, rows = 1, changes = 1;
    };
    static Size Clamp(std::string_view key, int x, int y, int z);

    // A new board: the player's half plain, the green half patterned so that `changes` taps on
    // the player's half mirror it. Sticks tutorials turn the green tiles of rows whose
    // (row + qi) is even instead.
    void Generate(int changes, int qi, bool tutorial, eng::Random& random);

    Game game() const { return game_; }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int tileCount() const { return cols_ * rows_; }
    int Index(int col, int row) const { return col + row * cols_; }
    bool state(int tile) const { return states_[tile]; }
    void Toggle(int tile) { states_[tile] = !states_[tile]; }
    bool PlayerSide(int tile) const;
    int Partner(int tile) const;
    static bool PairRight(Game game, bool a, bool b) { return game == Game::Me ? a == b : a != b; }

    // The player-side tile of every wrong pair, column by column, row by row within a column.
    std::vector<int> WrongPairs() const;
    bool IsMirrorCorrect() const { return cols_ < 2 || WrongPairs().empty(); }

  private:
    Game game_ = Game::Me;
    int cols_ = 2, rows_ = 1;
    std::vector<bool> states_ = std::vector<bool>(2, false);
};

}  // namespace Mindolo::MiniGamesCollection::Maze
