#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "minigames/maze/mirrorpipes/PipesModel.h"

using Mindolo::MiniGamesCollection::Maze::PipesModel;

namespace {

std::vector<int> Column(const PipesModel& m, int col) {
    std::vector<int> out;
    for (int row = 0; row < m.rows(); ++row) out.push_back(m.state(m.Index(col, row)));
    return out;
}

TEST(PipesModel, TutorialBoardsFromTheBottomRowUp) {
    struct Case {
        int qi;
        std::vector<int> blue, green;
    };
    const Case cases[] = {
        {0, {0, 4, 6, 2}, {0, 2, 4, 6}},
        // Its exchanges reach the green half, yet both halves keep one set of states.
        {1, {7, 9, 11, 5}, {11, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        eng::Random random(1);
        PipesModel m(1, 4);
        m.Generate(c.qi, true, random);
        EXPECT_EQ(Column(m, 0), c.blue) << "qi " << c.qi;
        EXPECT_EQ(Column(m, 1), c.green) << "qi " << c.qi;
        EXPECT_FALSE(m.redone());
    }
}

// Whatever the size, question and draw, swaps of blue tiles can mirror the board, and the
// solver's swaps do.
TEST(PipesModel, EveryBoardCanBeMirroredBySwaps) {
    for (int half = 1; half <= PipesModel::kMaxHalfColumns; ++half)
        for (int rows = 1; rows <= 10; ++rows)
            for (int qi = 0; qi < 6; ++qi)
                for (bool tutorial : {true, false}) {
                    const uint64_t seed = static_cast<uint64_t>(((half * 11 + rows) * 7 + qi) * 2 + tutorial);
                    eng::Random random(seed);
                    PipesModel m(half, rows);
                    m.Generate(qi, tutorial, random);
                    SCOPED_TRACE(::testing::Message() << "half " << half << " rows " << rows << " qi " << qi
                                                      << " tutorial " << tutorial << " seed " << seed);
                    ASSERT_TRUE(m.Solvable());
                    for (int i = 0; i < m.tileCount(); ++i) ASSERT_TRUE(m.state(i) >= 0 && m.state(i) < 16);
                    const auto swaps = m.SwapsToSolve();
                    EXPECT_LE(swaps.size(), m.WrongPairs().size());
                    for (const auto& [a, b] : swaps) {
                        ASSERT_TRUE(m.Blue(a) && m.Blue(b));
                        m.Swap(a, b);
                    }
                    EXPECT_TRUE(m.IsMirrorCorrect());
                }
}

// Outside tutorials the exchanges stay within the blue half: never redone, and a shuffled board
// with several tiles to a half seldom starts mirrored (some 6 % do: the exchanges can cancel).
TEST(PipesModel, RandomBoardsOnlyRearrangeTheBlueHalf) {
    int solvedAtStart = 0, boards = 0;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        const int half = 1 + static_cast<int>(seed % 3), rows = 1 + static_cast<int>(seed % 8);
        eng::Random random(seed);
        PipesModel m(half, rows);
        m.Generate(static_cast<int>(seed % 5), false, random);
        ASSERT_TRUE(m.Solvable()) << "seed " << seed;
        EXPECT_FALSE(m.redone()) << "seed " << seed;
        if (half * rows >= 4) ++boards, solvedAtStart += m.IsMirrorCorrect();
    }
    EXPECT_LT(solvedAtStart * 5, boards);
}

TEST(PipesModel, TutorialExchangesThatBreakTheSetAreRedoneWithinTheBlueHalf) {
    eng::Random random(3);
    PipesModel m(2, 5);
    m.Generate(1, true, random);
    ASSERT_TRUE(m.redone());
    ASSERT_TRUE(m.Solvable());
    // The green half keeps the drawn states: (i + 5 qi) mod 16 of each partner.
    for (int i = 0; i < m.tileCount(); ++i)
        if (!m.Blue(i)) {
            EXPECT_EQ(m.state(i), (m.Partner(i) + 5) % 16) << i;
        }
}

TEST(PipesModel, WrongPairsNameTheBlueTileColumnByColumn) {
    PipesModel m(2, 2);
    // Columns 0 and 3 mirror each other, as do 1 and 2.
    const int states[2][4] = {{1, 2, 2, 1}, {3, 4, 5, 6}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) m.SetState(m.Index(col, row), states[row][col]);
    EXPECT_EQ(m.WrongPairs(), (std::vector<int>{m.Index(0, 1), m.Index(1, 1)}));
    EXPECT_FALSE(m.IsMirrorCorrect());
    m.SetState(m.Index(0, 1), 6);
    m.SetState(m.Index(1, 1), 5);
    EXPECT_TRUE(m.IsMirrorCorrect());
}

TEST(PipesModel, CatalogueSizesAreClamped) {
    struct Case {
        int x, y, half, rows;
    };
    const Case cases[] = {{0, 0, 1, 1},       {-1, -4, 1, 1}, {INT_MAX, INT_MAX, 6, 12},
                          {INT_MIN, 8, 1, 8}, {3, 13, 3, 12}, {2, 5, 2, 5}};
    for (const Case& c : cases) {
        const auto s = PipesModel::Clamp("mirrorpipes", c.x, c.y);
        EXPECT_EQ(s.halfColumns, c.half) << c.x;
        EXPECT_EQ(s.rows, c.rows) << c.y;
    }
}

}  // namespace
