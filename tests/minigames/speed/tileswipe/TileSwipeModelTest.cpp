/*
 * Tests the board model without a game: line shifts, random goals, scrambling, and the mapping
 * from a touch to a line. Shifts are checked against written-out boards, and the random parts
 * against rules that must hold for hundreds of seeds.
 */
#include <gtest/gtest.h>

#include "minigames/speed/tileswipe/TileSwipeModel.h"
#include "platform/engine/Log.h"

using namespace Mindolo::MiniGamesCollection::TileSwipe;

namespace {

// All nine values differ, so a cell that lands in the wrong place cannot go unnoticed.
const Grid::Map kStart{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};

TEST(TileSwipeGrid, EachShiftMovesItsLineAndItsInverseRestoresTheMap) {
    // The shift and its inverse are held as member function pointers, so one loop can test all
    // four directions. Cells leaving one end come back at the other: row 0 moved right turns 0 1 2
    // into 2 0 1.
    struct Case {
        const char* name;
        void (Grid::*shift)(int);
        void (Grid::*inverse)(int);
        int index;
        Grid::Map want;
    } cases[] = {
        {"row 0 right", &Grid::shiftRowRight, &Grid::shiftRowLeft, 0, {{{2, 0, 1}, {3, 4, 5}, {6, 7, 8}}}},
        {"row 2 left", &Grid::shiftRowLeft, &Grid::shiftRowRight, 2, {{{0, 1, 2}, {3, 4, 5}, {7, 8, 6}}}},
        {"col 0 up", &Grid::shiftColUp, &Grid::shiftColDown, 0, {{{3, 1, 2}, {6, 4, 5}, {0, 7, 8}}}},
        {"col 1 down", &Grid::shiftColDown, &Grid::shiftColUp, 1, {{{0, 7, 2}, {3, 1, 5}, {6, 4, 8}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g(kStart);
        (g.*c.shift)(c.index);
        EXPECT_EQ(g.cells, c.want);
        (g.*c.inverse)(c.index);
        EXPECT_EQ(g.cells, kStart);
    }
    Grid g(kStart);
    EXPECT_EQ(g.getRow(1), (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(g.getColumn(2), (std::array<int, 3>{2, 5, 8}));
}

TEST(TileSwipeGrid, GoalsAreNeverUniformAndScramblesNeverLandOnThem) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        // Gives 2 to 6 colours: seed 5 uses 2 and seed 9 uses 6.
        const int colors = 2 + static_cast<int>(seed % 5);
        const Grid::Map goal = createRandomMap(colors, random);
        ASSERT_FALSE(Grid(goal).uniform()) << "seed " << seed;
        for (const auto& row : goal)
            for (int v : row) ASSERT_TRUE(v >= 0 && v < colors) << "seed " << seed;
        Grid board(goal);
        // The shuffle count runs from 0 to 5. Even a count of 0 must yield a board that differs
        // from the goal, or the question would open already solved.
        board.shuffleGrid(static_cast<int>(seed % 6), random);
        ASSERT_FALSE(Grid::mapsEqual(board.cells, goal)) << "seed " << seed;
    }
}

// One colour can only make uniform maps: the draw gives up and falls back to a checkerboard.
TEST(TileSwipeGrid, AnImpossibleGoalFallsBackToTwoColours) {
    // The capture has to exist before the map is drawn, so that it receives the message logged
    // during the draw.
    eng::LogCapture log;
    eng::Random random(3);
    const Grid::Map goal = createRandomMap(1, random);
    EXPECT_FALSE(Grid(goal).uniform());
    EXPECT_GT(log.Count("Generated all the same color grid"), 0);
}

TEST(TileSwipeGrid, TouchesFallOnTheThirdsOfTheBoard) {
    // The board spans x 100 to 400 and y 200 to 500, with y up and row 0 at the top.
    const eng::Rect board{100, 200, 300, 300};  // thirds at x 200, 300 and y 400, 300
    // The same number is tried as x and as y. A column owns its left edge and a row its top edge,
    // so 400 is already outside the columns yet still in row 1, and 200 starts column 1 but lies
    // outside the rows.
    struct Case {
        float at;
        int column, row;
    } cases[] = {
        {99.9f, -1, -1}, {100, 0, -1}, {199.9f, 0, -1}, {200, 1, -1}, {300, 2, 2},
        {399.9f, 2, 1},  {400, -1, 1}, {450, -1, 0},    {500, -1, 0}, {500.1f, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(ColumnAt(board, c.at), c.column);
        EXPECT_EQ(RowAt(board, c.at), c.row);
    }
}

}  // namespace
