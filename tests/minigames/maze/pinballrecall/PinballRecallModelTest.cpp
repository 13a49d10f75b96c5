/*
 * Checks the board model without any UI: its geometry, single ball journeys, random boards and the
 * repair of the difficulty table. Mirrors are placed by hand or from a seeded generator, and
 * CalculateBallJourney returns the cell indexes from entry to exit for comparison. Cells are
 * numbered row by row with the ring included, so a field of 3 lies in a grid 5 wide, where a step
 * right adds 1 and a step down adds 5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/maze/pinballrecall/PinballRecallModel.h"

using namespace Mindolo::MiniGamesCollection::PinballRecall;

namespace {
constexpr MirrorType L = MirrorType::Left, R = MirrorType::Right;
}

TEST(PinballRecallBoard, GeometryRingAndCorners) {
    struct Case {
        int f, cells, buttons, field;
    };
    // The ring adds one cell on each side: a field of 3 gives 5 * 5 = 25 cells, of which 4 * 3 =
    // 12 are buttons, 9 are field and 4 are empty corners.
    for (Case c : {Case{3, 25, 12, 9}, Case{4, 36, 16, 16}}) {
        Board b(c.f);
        const int n = b.gridSize();
        EXPECT_EQ(n * n, c.cells);
        EXPECT_EQ(static_cast<int>(b.startEndBallIndexes().size()), c.buttons);
        EXPECT_EQ(static_cast<int>(b.gameCellIndexes().size()), c.field);
        for (int corner : {0, n - 1, n * n - n, n * n - 1}) EXPECT_EQ(b.TypeOf(corner), CellType::Empty);
    }
    Board b(3);
    // Cell 12 is the centre of the 5 x 5 grid. The result lists the ends of its row and column in
    // the order right, left, top, bottom.
    EXPECT_EQ(b.GetIndexiesForStarter(12), (std::vector<int>{14, 10, 2, 22}));
    EXPECT_EQ(b.GetStarterAngle(2), 180);
    EXPECT_EQ(b.GetStarterAngle(14), 90);
    EXPECT_EQ(b.GetStarterAngle(10), 270);
    EXPECT_EQ(b.GetStarterAngle(22), 0);
}

TEST(PinballRecallBoard, JourneysOnHandPlacedMirrors) {
    struct Case {
        const char* what;
        int f;
        std::vector<Mirror> mirrors;
        int entry;
        std::vector<int> journey;
    };
    const Case cases[] = {
        {"right mirror from the left turns up", 3, {{12, R}}, 10, {10, 11, 12, 7, 2}},
        {"left mirror from the left turns down", 3, {{12, L}}, 10, {10, 11, 12, 17, 22}},
        {"right mirror from the top turns left", 3, {{12, R}}, 2, {2, 7, 12, 11, 10}},
        {"left mirror from the right turns up", 3, {{12, L}}, 14, {14, 13, 12, 7, 2}},
        {"right mirror from the bottom turns right", 3, {{12, R}}, 22, {22, 17, 12, 13, 14}},
        {"two mirrors in turn", 3, {{17, R}, {7, L}}, 15, {15, 16, 17, 12, 7, 6, 5}},
        {"another mirror comes first", 3, {{17, L}, {7, R}}, 2, {2, 7, 6, 5}},
        {"no mirror on the way", 3, {{12, R}}, 1, {1, 6, 11, 16, 21}},
        {"a larger field", 4, {{14, R}}, 12, {12, 13, 14, 8, 2}},
        {"a zigzag", 4, {{14, L}, {15, L}}, 2, {2, 8, 14, 15, 21, 27, 33}},
    };
    // In the zigzag, the ball drops from 2 to 14, turns right to 15 and turns down again to 33.
    for (const Case& c : cases) {
        Board b(c.f);
        b.SetMirrors(c.mirrors);
        EXPECT_EQ(b.CalculateBallJourney(c.entry), c.journey) << c.what;
    }
    // y grows downwards. A right mirror swaps the two components and negates them, a left mirror
    // only swaps them, and no mirror leaves the direction as it is.
    EXPECT_EQ(Board::ChangeDirection({1, 0}, R), (Direction{0, -1}));
    EXPECT_EQ(Board::ChangeDirection({0, 1}, L), (Direction{1, 0}));
    EXPECT_EQ(Board::ChangeDirection({0, -1}, MirrorType::None), (Direction{0, -1}));
}

TEST(PinballRecallBoard, RandomBoardsAlwaysLeaveByAnotherRingButton) {
    for (int f : {3, 4, 5}) {
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            Board b(f);
            const int count = random.Range(1, f * f + 1);
            b.PlaceMirrors(count, random);
            std::set<int> cells;
            for (const auto& m : b.mirrors()) cells.insert(m.Index);
            // The set drops repeated indexes, so the sizes match only if no two mirrors share a
            // cell.
            ASSERT_EQ(static_cast<int>(cells.size()), count) << "seed " << seed;
            const int entry = b.DrawEntry(random);
            ASSERT_EQ(b.TypeOf(entry), CellType::Button) << "seed " << seed;
            const auto j = b.CalculateBallJourney(entry);
            ASSERT_EQ(b.TypeOf(j.back()), CellType::Button) << "f " << f << " seed " << seed;
            ASSERT_NE(j.back(), entry) << "f " << f << " seed " << seed;
            for (size_t k = 1; k + 1 < j.size(); ++k) ASSERT_EQ(b.TypeOf(j[k]), CellType::GameField) << seed;
            // Walked backwards from the exit, the ball comes back along the same cells.
            auto back = b.CalculateBallJourney(j.back());
            std::reverse(back.begin(), back.end());
            ASSERT_EQ(back, j) << "f " << f << " seed " << seed;
            if (count == 1) {
                int turns = 0;
                // Compares neighbouring index steps: 10, 11, 12, 7, 2 has steps 1, 1, -5, -5 and
                // so one turn. It also shows that the drawn entry leads to the only mirror.
                for (size_t k = 2; k < j.size(); ++k)
                    turns += (j[k] - j[k - 1]) != (j[k - 1] - j[k - 2]) ? 1 : 0;
                ASSERT_EQ(turns, 1) << "a single mirror turns the ball once, seed " << seed;
            }
        }
    }
}

TEST(PinballRecallBoard, TheTableIsMadeSafeToPlay) {
    // Three records become four, one per difficulty. The first Easy record wins over the second,
    // its mirror range 0 to 40 is cut to 1 to 9 for a 3 x 3 field, and the Hard maximum of 2 is
    // raised to its minimum of 6.
    const auto t =
        CheckedTable({{Difficulty::Easy, 3, 0, 40}, {Difficulty::Easy, 5, 5, 5}, {Difficulty::Hard, 4, 6, 2}},
                     "pinballrecall");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].FiledSize, 3) << "a missing record takes the nearest one";
    EXPECT_EQ(t[1].MinMirrors, 1);
    EXPECT_EQ(t[1].MaxMirrors, 9);
    EXPECT_EQ(t[2].FiledSize, 3);
    EXPECT_EQ(t[3].MinMirrors, 6);
    EXPECT_EQ(t[3].MaxMirrors, 6);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(static_cast<int>(t[d].CurrentDifficulty), d);
    eng::Random random(1);
    Board b(3);
    b.PlaceMirrors(40, random);
    EXPECT_EQ(b.mirrors().size(), 9u);
}
