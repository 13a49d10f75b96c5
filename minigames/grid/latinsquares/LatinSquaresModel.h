// Latin Squares without its widgets: the stored solutions with their colour regions, the random
// quarter turns and flips that vary them, the blanking of cells and the check that marks every
// repeat in a row, a column or a region.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::LatinSquares {

struct LCell {
    // Column and row in the stored solution, before the turn and flips.
    int x = 0, y = 0;
    // Index in LGrid::cellList (row by row on screen).
    int i = 0;
    int number = 0;
    int color = 0;
    // Shown or entered number; -1 for a blank cell.
    int value = 0;
    bool conflict = false;
};

class LGrid {
  public:
    static constexpr std::string_view kKey = "latinsquares";
    static constexpr std::string_view kTitle = "Latin Squares";
    static constexpr std::string_view kTutorialText = "Do not repeat numbers\nin rows, columns nor colors!";

    // A stored pair drawn at random, turned t quarters and flipped as drawn.
    LGrid(int size, eng::Random& random);
    // The stored pair `pair` turned `turns` quarters; flipTopBottom / flipLeftRight as the draws
    // a == 0 and b == 0 would.
    LGrid(int size, int pair, int turns, bool flipTopBottom, bool flipLeftRight);

    static int PairCount(int size);

    int gridSize() const { return n_; }
    // Column x from the left, row y from the top.
    LCell& cell(int x, int y) { return cells_[y * n_ + x]; }
    const LCell& cell(int x, int y) const { return cells_[y * n_ + x]; }
    // Row by row from the top; cellList()[k].i == k.
    std::vector<LCell>& cellList() { return cells_; }
    const std::vector<LCell>& cellList() const { return cells_; }

    // numHidden draws of a cell index, repeats allowed; every drawn cell becomes blank.
    void hideNumbers(int numHidden, eng::Random& random);
    // Clears and re-marks every conflict; true when no cell is blank and nothing repeats.
    bool isValid();

    // The cells with x = k (a screen column), top to bottom.
    std::vector<LCell*> getRow(int k);
    // The cells with y = k (a screen row), left to right.
    std::vector<LCell*> getColumn(int k);
    // The cells of region k, row by row.
    std::vector<LCell*> getColor(int k);

  private:
    void Build(int pair, int turns, bool flipTopBottom, bool flipLeftRight);
    bool CheckGroup(const std::vector<LCell*>& group);

    int n_ = 4;
    std::vector<LCell> cells_;
};

}  // namespace Mindolo::MiniGamesCollection::LatinSquares
