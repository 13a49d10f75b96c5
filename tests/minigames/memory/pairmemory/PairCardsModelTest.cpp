/*
 * Checks the card dealing without a running game: which pictures are dealt, how they are ordered
 * and how grid sizes are limited. Deals are lists of picture indices in which equal numbers form a
 * pair. Shuffling works on such a list afterwards and must leave its contents unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "minigames/memory/pairmemory/PairCardsModel.h"

namespace {

TEST(PairCardsModel, PicturesAreDistinctAndFormPairsForEveryCollectionSize) {
    for (int size : {10, 16, 26, 32, 42, 51, 100}) {
        for (int t = 2; t <= 200; ++t) {
            // The last offset starts a deal at the final picture, so longer deals must still stay
            // inside the collection.
            for (int offset : {0, size / 2, size - 1}) {
                SCOPED_TRACE("size " + std::to_string(size) + " t " + std::to_string(t));
                // An odd card count needs one extra picture: 7 cards take 3 pairs and a single, 4
                // pictures in all.
                if (t / 2 + t % 2 <= size) {
                    const auto cards = PairCardsModel::MemoryDeal(size, t, offset);
                    std::map<int, int> count;
                    for (int c : cards) {
                        ASSERT_GE(c, 0);
                        ASSERT_LT(c, size);
                        ++count[c];
                    }
                    ASSERT_EQ(count.size(), static_cast<size_t>(t / 2 + t % 2));
                    // Pairs lie side by side before shuffling. With an odd count the last card has
                    // no partner and is left out.
                    for (int i = 0; i + 1 < t; i += 2) ASSERT_EQ(cards[i], cards[i + 1]);
                }
                if (t - 1 <= size && t <= 101) {
                    const auto cards = PairCardsModel::FinderDeal(size, t, offset);
                    ASSERT_EQ(cards.size(), static_cast<size_t>(t));
                    // The finder deal has one pair, placed at its two ends; t cards therefore show
                    // t - 1 pictures.
                    ASSERT_EQ(std::set<int>(cards.begin(), cards.end()).size(), static_cast<size_t>(t - 1));
                    ASSERT_EQ(cards.back(), cards.front());
                }
            }
        }
    }
}

TEST(PairCardsModel, TheTutorialLayoutKeepsEachPairSideBySideButTheFirst) {
    std::vector<int> cards = PairCardsModel::MemoryDeal(42, 6, 0);
    const int p0 = cards[0], p1 = cards[2], p2 = cards[4];
    // The deal p0 p0 p1 p1 p2 p2 becomes the same row moved on by one card, with the first card at
    // the end.
    PairCardsModel::TutorialShuffle(cards);
    EXPECT_EQ(cards, (std::vector<int>{p0, p1, p1, p2, p2, p0}));
}

TEST(PairCardsModel, TheShuffleKeepsTheCards) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        eng::Random random(seed);
        std::vector<int> cards = PairCardsModel::FinderDeal(100, 30, 7);
        std::vector<int> shuffled = cards;
        PairCardsModel::Shuffle(shuffled, [&random](int t) { return random.Range(1, t); });
        // Sorting both lists compares them with their duplicates, so a lost or doubled card shows
        // up.
        std::sort(cards.begin(), cards.end());
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(cards, shuffled) << "seed " << seed;
    }
}

TEST(PairCardsModel, GridsAreBroughtIntoWhatTheCollectionsServe) {
    struct Case {
        int cols, rows, max, wantCols, wantRows;
    };
    // Columns are kept where possible and rows give way: 20 columns with a limit of 101 leave 101
    // / 20 = 5 rows. A 1 x 1 grid grows to two cards, enough for a pair. In the last case the
    // product of the inputs would overflow an int.
    const Case cases[] = {
        {4, 6, 200, 4, 6},
        {0, 0, 200, 1, 2},
        {-3, 5, 200, 1, 5},
        {1, 1, 101, 1, 2},
        {20, 20, 200, 20, 10},
        {20, 20, 101, 20, 5},
        {1 << 30, 1 << 30, 101, 101, 1},
    };
    for (const Case& c : cases) {
        const auto g = PairCardsModel::ClampGrid("pairmemory", c.cols, c.rows, c.max);
        EXPECT_EQ(g.cols, c.wantCols) << c.cols << "x" << c.rows;
        EXPECT_EQ(g.rows, c.wantRows) << c.cols << "x" << c.rows;
        EXPECT_GE(g.cols * g.rows, 2);
        EXPECT_LE(g.cols * g.rows, c.max);
    }
}

}  // namespace
