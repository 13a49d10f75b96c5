/*
 * Checks LGrid from its stored solutions up to edited puzzles. Each cell keeps its solution in
 * number and what is currently entered in value, with -1 for a blank; i is its place counted row
 * by row and color its region. isValid does two jobs: it tells whether the grid is full and free
 * of repeats, and it refreshes the conflict marks. The tests therefore edit value, call isValid,
 * and only then read conflict, comparing it with a brute-force reference.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "minigames/grid/latinsquares/LatinSquaresModel.h"

using Mindolo::MiniGamesCollection::LatinSquares::LCell;
using Mindolo::MiniGamesCollection::LatinSquares::LGrid;

namespace {

// Numbers then regions, row by row, as text.
std::string Numbers(const LGrid& g) {
    // Reads value, not number, and joins without separators, so it is meant for full grids: a
    // blank would print as "-1".
    std::string s;
    for (const LCell& c : g.cellList()) s += std::to_string(c.value);
    return s;
}
// Region ids start at 0, unlike the numbers, which start at 1.
std::string Regions(const LGrid& g) {
    std::string s;
    for (const LCell& c : g.cellList()) s += std::to_string(c.color);
    return s;
}

// Every row, column and region holds 1..N once, and there are N regions of N cells.
void ExpectSolution(const LGrid& g) {
    // Works on number, so the check holds even after numbers were hidden or overwritten in value.
    const int n = g.gridSize();
    for (int k = 0; k < n; ++k) {
        std::multiset<int> row, column, region;
        for (const LCell& c : g.cellList()) {
            // i splits into row and column by the size: in a 4 x 4 grid cell 9 is row 2, column 1.
            if (c.i / n == k) row.insert(c.number);
            if (c.i % n == k) column.insert(c.number);
            if (c.color == k) region.insert(c.number);
        }
        // Multisets keep repeats and counts, so 1, 1, 2, 3 or a region with a cell too many
        // differs from the wanted 1..N.
        std::multiset<int> want;
        for (int v = 1; v <= n; ++v) want.insert(v);
        EXPECT_EQ(row, want) << "row " << k;
        EXPECT_EQ(column, want) << "column " << k;
        EXPECT_EQ(region, want) << "region " << k;
    }
}

// The conflict marks by brute force: a cell clashes when another cell of its row, column or
// region shows the same number.
std::vector<bool> ExpectedConflicts(const LGrid& g) {
    const int n = g.gridSize();
    std::vector<bool> out(g.cellList().size(), false);
    for (const LCell& a : g.cellList())
        for (const LCell& b : g.cellList()) {
            // Blanks are left out through a alone; a blank b then fails the equality test.
            // Visiting ordered pairs marks both ends of a clash.
            if (a.i == b.i || a.value == -1 || a.value != b.value) continue;
            if (a.i / n == b.i / n || a.i % n == b.i % n || a.color == b.color) out[a.i] = true;
        }
    return out;
}

TEST(LatinSquaresModel, EveryStoredPairTurnedAndFlippedIsASolution) {
    for (int n : {3, 4}) {
        for (int pair = 0; pair < LGrid::PairCount(n); ++pair) {
            for (int t = 0; t < 4; ++t)
                for (bool a : {false, true})
                    for (bool b : {false, true}) {
                        SCOPED_TRACE(testing::Message() << n << " pair " << pair << " t " << t << a << b);
                        LGrid g(n, pair, t, a, b);
                        ExpectSolution(g);
                        EXPECT_TRUE(g.isValid());
                        // After a turn or flip the list must be renumbered, since other code uses
                        // i as the index into cellList.
                        for (int k = 0; k < n * n; ++k) EXPECT_EQ(g.cellList()[k].i, k);
                    }
            // Four quarter turns give the starting grid back.
            EXPECT_EQ(Numbers(LGrid(n, pair, 4, false, false)), Numbers(LGrid(n, pair, 0, false, false)));
        }
    }
    // Pins the counts, which also proves that the loops above had pairs to run on.
    EXPECT_EQ(LGrid::PairCount(3), 3);
    EXPECT_EQ(LGrid::PairCount(4), 7);
}

TEST(LatinSquaresModel, TurnsAndFlipsMoveCellsAsDrawn) {
    const LGrid plain(3, 0, 0, false, false);
    EXPECT_EQ(Numbers(plain), "123231312");
    EXPECT_EQ(Regions(plain), "002102112");
    EXPECT_EQ(Numbers(LGrid(4, 6, 0, false, false)), "2431132442133142");
    EXPECT_EQ(Regions(LGrid(4, 6, 0, false, false)), "0000113311332222");
    // One quarter: the new (x, y) is the old (N - 1 - y, x).
    const LGrid turned(3, 0, 1, false, false);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // For example, the new corner (0, 0) comes from the old (2, 0), which holds 3.
            EXPECT_EQ(turned.cell(x, y).number, plain.cell(2 - y, x).number);
            EXPECT_EQ(turned.cell(x, y).color, plain.cell(2 - y, x).color);
            // The stored place stays with the cell.
            EXPECT_EQ(turned.cell(x, y).x, 2 - y);
            EXPECT_EQ(turned.cell(x, y).y, x);
        }
    // The first flag reverses the order of the rows, 123/231/312 becoming 312/231/123; the second
    // reverses each row, giving 321/132/213.
    EXPECT_EQ(Numbers(LGrid(3, 0, 0, true, false)), "312231123");
    EXPECT_EQ(Numbers(LGrid(3, 0, 0, false, true)), "321132213");
}

TEST(LatinSquaresModel, ConflictsAreMarkedExactly) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> values;  // (cell index, value); the other cells are blank
        std::set<int> marked;
    };
    // The regions of 4 x 4 pair 6: 0000 / 1133 / 1133 / 2222.
    const Case cases[] = {
        {"a row with 1, 1 and a blank", {{0, 1}, {1, 1}}, {0, 1}},
        {"a row of 2, 2, 2, 1", {{0, 2}, {1, 2}, {2, 2}, {3, 1}}, {0, 1, 2}},
        {"a repeat down a column", {{0, 2}, {4, 2}}, {0, 4}},
        {"a repeat in a region only", {{4, 1}, {9, 1}}, {4, 9}},
        {"no repeat", {{0, 1}, {5, 1}, {10, 2}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LGrid g(4, 6, 0, false, false);
        for (LCell& cell : g.cellList()) cell.value = -1;
        for (auto [i, v] : c.values) g.cellList()[i].value = v;
        // False in each case, the one without repeats included, because blanks remain. The call is
        // needed for its marks.
        EXPECT_FALSE(g.isValid());
        const auto want = ExpectedConflicts(g);
        std::set<int> got;
        for (const LCell& cell : g.cellList()) {
            EXPECT_EQ(cell.conflict, want[cell.i]) << "cell " << cell.i;
            if (cell.conflict) got.insert(cell.i);
        }
        EXPECT_EQ(got, c.marked);
    }
}

TEST(LatinSquaresModel, ClearingANumberClearsItsMarksAndAnyRepeatFreeFillingPasses) {
    LGrid g(3, 0, 0, false, false);
    // Cell 0 now repeats the 2 of its neighbour to the right and of the cell below.
    g.cellList()[0].value = 2;
    EXPECT_FALSE(g.isValid());
    EXPECT_TRUE(g.cellList()[0].conflict);
    g.cellList()[0].value = -1;
    // Still false because of the blank, but the call clears the old marks.
    EXPECT_FALSE(g.isValid());
    for (const LCell& c : g.cellList()) EXPECT_FALSE(c.conflict) << c.i;

    // 4 x 4 pair 4 has four 2 x 2 regions: swapping the numbers 1 and 4 everywhere gives another
    // filling without repeats.
    LGrid other(4, 4, 0, false, false);
    // 5 - value turns 1 into 4 and 4 into 1. Renaming numbers throughout cannot create a repeat,
    // so validity must not depend on the stored solution.
    for (LCell& c : other.cellList())
        if (c.value == 1 || c.value == 4) c.value = 5 - c.value;
    EXPECT_NE(Numbers(other), Numbers(LGrid(4, 4, 0, false, false)));
    EXPECT_TRUE(other.isValid());
}

TEST(LatinSquaresModel, EveryDrawnPuzzleCompletesWithItsStoredNumbersAndMarksExactly) {
    std::set<int> blankedSomewhere;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        const int n = seed % 2 ? 3 : 4;
        LGrid g(n, random);
        ASSERT_EQ(g.gridSize(), n);
        ExpectSolution(g);
        // Even seeds give 4 x 4 grids that hide 0 to 6 numbers: seed 8 hides 1, seed 14 hides
        // none.
        const int hidden = n == 3 ? 3 : static_cast<int>(seed % 7);
        g.hideNumbers(hidden, random);
        int blanks = 0;
        for (const LCell& c : g.cellList())
            if (c.value == -1) {
                ++blanks;
                if (n == 3) blankedSomewhere.insert(c.i);
            }
        // hideNumbers may blank fewer cells than asked, but at least one when asked for any.
        EXPECT_LE(blanks, hidden);
        if (hidden > 0) {
            EXPECT_GE(blanks, 1);
        }
        EXPECT_EQ(g.isValid(), blanks == 0);

        // Random entries in the blanks: the marks are exactly the clashes.
        for (LCell& c : g.cellList())
            if (c.value == -1 && random.Range(0, 2) == 0) c.value = random.Range(1, n + 1);
        // Called for the marks; the result depends on the random entries.
        g.isValid();
        const auto want = ExpectedConflicts(g);
        for (const LCell& c : g.cellList()) ASSERT_EQ(c.conflict, want[c.i]) << "cell " << c.i;

        for (LCell& c : g.cellList()) c.value = c.number;
        EXPECT_TRUE(g.isValid());
    }
    // Over the odd seeds each of the nine cells of a 3 x 3 grid was blanked at least once, so no
    // place is left out by the draw.
    EXPECT_EQ(blankedSomewhere.size(), 9u);
}

TEST(LatinSquaresModel, SizesOtherThanThreeTakeTheFourByFourSolutions) {
    eng::Random random(5);
    // An unsupported size is replaced, not refused, so callers have to read gridSize() back.
    for (int size : {0, 2, 5, -7}) EXPECT_EQ(LGrid(size, random).gridSize(), 4);
}

}  // namespace
