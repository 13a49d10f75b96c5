/*
 * Checks the maze rules on the bare model: how a tile turns the path, which sizes are allowed,
 * where start and exits lie, and what Generate promises. Tiles are numbered row by row from the
 * bottom, so the path starts in the last row, moving down, and an exit is left downwards from row
 * 0. TracePath follows the present tile states, and PlanRoute from the solver shows which exits
 * can be reached by turning tiles.
 */
#include <gtest/gtest.h>

#include <climits>

#include "minigames/maze/curvemaze/CurveMazeModel.h"
#include "tests/minigames/maze/curvemaze/CurveMazeSolver.h"

using Mindolo::MiniGamesCollection::Maze::CurveMazeModel;
using D = CurveMazeModel::Dir;

namespace {

// An entry is the direction of travel into the tile, not the side it comes from. Both states turn
// the path by a right angle: moving Down it leaves Left, or Right when flipped.
TEST(CurveMazeModel, EachEntryLeavesByOneArc) {
    struct Case {
        int entry;
        bool flipped;
        int exit;
        bool top;
    };
    const Case cases[] = {
        {D::Down, false, D::Left, true}, {D::Down, true, D::Right, true},  {D::Left, false, D::Down, false},
        {D::Left, true, D::Up, true},    {D::Up, false, D::Right, false},  {D::Up, true, D::Left, false},
        {D::Right, false, D::Up, true},  {D::Right, true, D::Down, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails unless DirectionNext
        // writes it.
        bool top = !c.top;
        EXPECT_EQ(CurveMazeModel::DirectionNext(c.entry, c.flipped, &top), c.exit) << c.entry << c.flipped;
        EXPECT_EQ(top, c.top) << c.entry << c.flipped;
    }
    // An entry outside the four directions gives -1, and the top pointer may be left out.
    for (int bad : {-1, 4, 99}) EXPECT_EQ(CurveMazeModel::DirectionNext(bad, false), -1);
}

TEST(CurveMazeModel, BoardSizesAreClampedToPlayableOnes) {
    struct Case {
        int cols, rows, wantCols, wantRows;
    };
    // Columns end up odd from 3 to 9 and rows odd from 3 to 15. An even number goes down to the
    // next odd one, such as 8 to 7, and the extremes of int must not overflow on the way.
    const Case cases[] = {{3, 3, 3, 3},        {7, 9, 7, 9}, {4, 7, 3, 7},
                          {1, 3, 3, 3},        {0, 0, 3, 3}, {-5, -5, 3, 3},
                          {8, 2, 7, 3},        {5, 4, 5, 3}, {INT_MAX, INT_MAX, 9, 15},
                          {INT_MIN, 16, 3, 15}};
    for (const Case& c : cases) {
        const auto s = CurveMazeModel::ClampSize(c.cols, c.rows);
        EXPECT_EQ(s.cols, c.wantCols) << c.cols;
        EXPECT_EQ(s.rows, c.wantRows) << c.rows;
    }
}

TEST(CurveMazeModel, StartAndExitsFollowTheQuestion) {
    for (int cols : {3, 5, 7, 9}) {
        for (int qi = 0; qi < 6; ++qi) {
            eng::Random random(100 + qi);
            CurveMazeModel m(cols, 5);
            m.Generate(qi, random);
            const int column = m.startIndex() % cols;
            EXPECT_EQ(m.startIndex() / cols, 4);
            EXPECT_EQ(column % 2, 1) << cols << " " << qi;
            // The goal moves one exit along with each question and wraps round: 7 columns have
            // exits at 0, 2, 4 and 6, so question 5 gives 5 % 4 = 1, tile 2.
            EXPECT_EQ(m.endIndex(), 2 * (qi % (cols / 2 + 1))) << cols << " " << qi;
            EXPECT_EQ(m.ExitCount(), cols / 2 + 1);
        }
    }
    CurveMazeModel three(3, 3);
    eng::Random random(1);
    // Regenerates one model, so the goal must follow the new question and not the previous one.
    for (int qi : {0, 1, 2}) {
        three.Generate(qi, random);
        EXPECT_EQ(three.endIndex(), qi == 1 ? 2 : 0);
    }
}

// A new board must not be solved or lost already. The start sends the path left, and its
// neighbour, entered moving Left, must be flipped to send it Up and off the board, which counts as
// no exit.
TEST(CurveMazeModel, TheOpeningPathLeavesThroughTheTop) {
    const CurveMazeModel::Size sizes[] = {{3, 3}, {5, 7}, {7, 7}, {7, 9}, {9, 15}};
    for (const auto& size : sizes) {
        for (uint64_t seed = 0; seed < 300; ++seed) {
            eng::Random random(seed);
            CurveMazeModel m(size.cols, size.rows);
            m.Generate(static_cast<int>(seed % 5), random);
            const auto trace = m.TracePath();
            ASSERT_EQ(trace.exitTile, -1) << "seed " << seed;
            ASSERT_EQ(trace.steps.size(), 2u) << "seed " << seed;
            EXPECT_EQ(trace.steps[1].tile, m.startIndex() - 1);
            EXPECT_EQ(CurveMazeModel::DirectionNext(trace.steps[1].entry, m.flipped(m.startIndex() - 1)),
                      D::Up);
        }
    }
}

// Each tile turns the path, so moves alternate between vertical and horizontal, and squares do so
// like a chessboard. The start is entered vertically, while an exit must be entered sideways to be
// left downwards, so the two need opposite colours. With 5 rows, row 4 plus an odd column is odd
// and the exits are even; with 4 rows both are even and no route exists.
TEST(CurveMazeModel, EveryExitCanBeReachedOnBoardsOfOddRowsOnly) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
        eng::Random random(seed);
        const auto size = seed % 2 ? CurveMazeModel::Size{7, 9} : CurveMazeModel::Size{3, 3};
        CurveMazeModel m(size.cols, size.rows);
        m.Generate(static_cast<int>(seed % 4), random);
        for (int k = 0; k < m.ExitCount(); ++k) {
            const auto route = curvemaze_test::PlanRoute(m, 2 * k);
            ASSERT_FALSE(route.empty()) << "seed " << seed << " exit " << k;
            // Replays the plan on a copy, so TracePath confirms it independently and the next exit
            // starts from the same board.
            CurveMazeModel solved = m;
            for (const auto& turn : route) solved.SetFlipped(turn.tile, turn.flipped);
            EXPECT_EQ(solved.TracePath().exitTile, 2 * k) << "seed " << seed;
        }
    }
    // A path from the top meets the bottom exits on the wrong squares of an even board.
    CurveMazeModel even(5, 4);
    eng::Random random(3);
    even.Generate(0, random);
    for (int k = 0; k < even.ExitCount(); ++k) EXPECT_TRUE(curvemaze_test::PlanRoute(even, 2 * k).empty());
}

TEST(CurveMazeModel, TurningATileTwiceRestoresThePath) {
    for (uint64_t seed = 0; seed < 50; ++seed) {
        eng::Random random(seed);
        CurveMazeModel m(7, 7);
        m.Generate(1, random);
        // Random states give paths of many shapes, not just the short opening one.
        for (int i = 0; i < m.tileCount(); ++i) m.SetFlipped(i, random.Range(0, 2) == 1);
        const auto before = m.TracePath();
        const int tile = random.Range(0, m.tileCount());
        m.Toggle(tile);
        m.Toggle(tile);
        const auto after = m.TracePath();
        // Must be fatal, because the loop below indexes both lists by the same s.
        ASSERT_EQ(after.steps.size(), before.steps.size());
        EXPECT_EQ(after.exitTile, before.exitTile);
        for (size_t s = 0; s < after.steps.size(); ++s) EXPECT_EQ(after.steps[s].tile, before.steps[s].tile);
    }
}

}  // namespace
