/*
 * Tests the card stack on its own: how it is dealt, how a pair is drawn and how taps move it
 * along. Sort compares a tap with the card at the current index, and its result tells whether the
 * index moved, stayed or reached the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/speed/speedsort/SpeedSortModel.h"

namespace Mindolo::MiniGamesCollection::SpeedSort {
namespace {

TEST(SpeedSortModel, AStackHoldsHalfOfEachFruitAndThePairDiffers) {
    for (int n : {1, 2, 6, 9, 12})
        for (uint64_t seed = 0; seed < 100; ++seed) {
            eng::Random random(seed);
            Stack s;
            s.Deal(random, n);
            ASSERT_EQ(static_cast<int>(s.list().size()), n);
            // An odd card goes to value 0: nine cards hold five zeros and four ones, and a single
            // card is a zero.
            EXPECT_EQ(std::count(s.list().begin(), s.list().end(), 0), (n + 1) / 2)
                << "n " << n << " seed " << seed;
            const auto [e, f] = Stack::DrawPair(random, 4);
            EXPECT_NE(e, f) << "seed " << seed;
            EXPECT_TRUE(e >= 0 && e < 4 && f >= 0 && f < 4);
        }
}

TEST(SpeedSortModel, SortingCountsPilesAndAWrongTapStopsNothingButItself) {
    Stack s;
    s.SetList({0, 1, 1});
    EXPECT_EQ(s.Sort(1), Stack::Tap::Wrong);
    EXPECT_EQ(s.currentIndex(), 0);
    EXPECT_EQ(s.Sort(0), Stack::Tap::Right);
    EXPECT_EQ(s.Sort(1), Stack::Tap::Right);
    // Two cards are sorted, so card 2 is now the bottom one and rests at 0 whatever the spacing.
    EXPECT_FLOAT_EQ(s.RestY(2, 65), 0);
    EXPECT_EQ(s.Sort(1), Stack::Tap::Completed);
    EXPECT_EQ(s.pile(0), 1);
    EXPECT_EQ(s.pile(1), 2);
    EXPECT_EQ(s.Sort(0), Stack::Tap::Ignored);
}

}  // namespace
}  // namespace Mindolo::MiniGamesCollection::SpeedSort
