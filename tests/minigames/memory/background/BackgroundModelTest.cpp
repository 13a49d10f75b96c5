/*
 * Checks the Background model without a play: sizes, the draw of a question, the selection and the
 * limits on catalogue counts. Draw sets up a question and clears the old selection, Select takes a
 * circle's index, and Right judges the circle selected last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "minigames/memory/background/BackgroundModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Background::BackgroundModel;

TEST(BackgroundModel, CellAndCircleSizesFollowTheGridSide) {
    struct Case {
        int z, cell, item;
    };
    // A 700-unit panel: tutorial, easy, medium, hard.
    for (const Case& c : {Case{4, 149, 126}, Case{5, 119, 101}, Case{6, 100, 85}, Case{7, 85, 72}}) {
        // The expected cells fit 85 % of a column's width, rounded up: 700 / 4 = 175 gives 148.75,
        // so 149. The circles fit 85 % of the cell, rounded down: 149 gives 126.65, so 126.
        EXPECT_EQ(BackgroundModel::CellSize(700, c.z), c.cell) << c.z;
        EXPECT_EQ(BackgroundModel::ItemWidth(700, c.z), c.item) << c.z;
    }
}

// Over many seeds and every grid: the 8 circles take 8 distinct slots of the grid, the shown
// ones have distinct colours, and only circle 0 has the background's colour.
TEST(BackgroundModel, ExactlyOneShownCircleHasTheBackgroundColour) {
    for (int z = 3; z <= 7; ++z)
        for (int x = 1; x <= 8; ++x)
            for (uint64_t seed = 1; seed <= 60; ++seed) {
                BackgroundModel m;
                // Adding the grid side gives each side its own random sequence for the same seed.
                eng::Random r(seed * 31 + static_cast<uint64_t>(z));
                m.Draw(x, z, 8, r);
                // All 8 circles get a slot, even when fewer are shown. The 3 by 3 grid is the
                // tightest case, with 9 slots for 8 circles.
                ASSERT_EQ(m.slots.size(), 8u);
                ASSERT_EQ(std::set<int>(m.slots.begin(), m.slots.end()).size(), 8u) << "seed " << seed;
                for (int s : m.slots) ASSERT_LT(s, z * z);
                ASSERT_EQ(m.used, x);
                // Circles that are not shown must not add a colour of their own, since the set
                // covers the whole colour list.
                ASSERT_EQ(std::set<int>(m.colors.begin(), m.colors.end()).size(), static_cast<size_t>(x))
                    << "seed " << seed << " x " << x;
                ASSERT_EQ(m.colors[0], m.currentColor);
            }
}

TEST(BackgroundModel, OnlyAShownCircleCanBeChosenAndOnlyOnce) {
    BackgroundModel m;
    eng::Random r(2);
    m.Draw(3, 4, 8, r);
    // With three circles shown, 2 is the last valid index.
    EXPECT_FALSE(m.Select(3));
    EXPECT_TRUE(m.Select(1));
    EXPECT_FALSE(m.Select(1));
    EXPECT_FALSE(m.Right());
    // A different circle may still be chosen, and it replaces the wrong selection, so the verdict
    // becomes right.
    EXPECT_TRUE(m.Select(0));
    EXPECT_TRUE(m.Right());
    m.Draw(3, 4, 8, r);
    EXPECT_EQ(m.selected, -1);
}

TEST(BackgroundModel, CountsOutsideTheGridAreClampedAndLogged) {
    struct Case {
        int x, z, wantX, wantZ, logs;
    };
    // The circle count is held to 1 to 8 and the side to 3 to kMaxSide, with one log line per
    // corrected value: 9 and 2 become 8 and 3 with two lines, while -1 and 7 log one.
    for (const Case& c : {Case{3, 4, 3, 4, 0}, Case{9, 2, 8, 3, 2}, Case{0, 0, 1, 3, 2},
                          Case{INT_MAX, INT_MAX, 8, BackgroundModel::kMaxSide, 2}, Case{-1, 7, 1, 7, 1}}) {
        // A new capture for each case starts the count at zero.
        eng::LogCapture log;
        int x = c.x, z = c.z;
        BackgroundModel::ClampCounts(x, z);
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(z, c.wantZ);
        EXPECT_EQ(log.Count("background: catalogue"), c.logs) << c.x << "," << c.z;
    }
}

}  // namespace
