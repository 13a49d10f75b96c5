/*
 * Checks the card model shared by Single and Unique without running a play. ClampSetup turns
 * catalogue values into a grid and an odd card count, Deal and Shuffle fill the cards, and
 * UniquePlaces chooses which places they take. The random parts run over 200 seeds, and a failure
 * names its seed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "minigames/speed/single/SingleModel.h"

namespace {

using SingleCards::Variant;

TEST(SingleModel, CardsAndPlacesOfAPlay) {
    struct Case {
        const char* name;
        Variant v;
        int x, y, z;
        bool shapes;
        int cols, rows, cards;
    };
    // Single with z = 8 may deal 8 pairs and the single, so 17 of the 20 places on 4 x 5; on 4 x 4
    // the room decides and 15 is the largest odd number that fits. Unique reads z differently: 6
    // and 7 both give 7 cards, and 8 gives 9. Huge values stop at 20 x 20 and 199 cards, or 83
    // when Unique deals from Shapes.
    const Case cases[] = {
        {"single tutorial", Variant::Single, 3, 1, 6, false, 3, 1, 3},
        {"single easy", Variant::Single, 3, 3, 6, false, 3, 3, 9},
        {"single medium", Variant::Single, 3, 5, 7, false, 3, 5, 15},
        {"single hard", Variant::Single, 4, 5, 8, false, 4, 5, 17},
        {"single even grid", Variant::Single, 4, 4, 8, false, 4, 4, 15},
        {"unique easy", Variant::Unique, 3, 3, 6, true, 3, 3, 7},
        {"unique medium", Variant::Unique, 3, 4, 7, false, 3, 4, 7},
        {"unique hard", Variant::Unique, 4, 4, 8, false, 4, 4, 9},
        {"unique even grid", Variant::Unique, 2, 2, 9, true, 2, 2, 3},
        {"one place", Variant::Single, 1, 1, 6, false, 1, 1, 1},
        {"two places", Variant::Unique, 2, 1, 6, true, 2, 1, 1},
        {"zeros", Variant::Single, 0, 0, 0, false, 1, 1, 1},
        {"negatives", Variant::Unique, -4, -4, -4, true, 1, 1, 1},
        {"huge single", Variant::Single, INT_MAX, INT_MAX, INT_MAX, false, 20, 20, 199},
        {"huge unique on shapes", Variant::Unique, INT_MAX, INT_MAX, INT_MAX, true, 20, 20, 83},
        {"huge unique", Variant::Unique, INT_MAX, INT_MAX, INT_MAX, false, 20, 20, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SingleCards::Setup s = SingleCards::ClampSetup(c.v, c.x, c.y, c.z, c.shapes);
        EXPECT_EQ(s.cols, c.cols);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_EQ(s.cards, c.cards);
        // Pairs plus one single make an odd number; an even count would leave no card alone or two
        // of them.
        EXPECT_EQ(s.cards % 2, 1);
        EXPECT_LE(s.cards, s.places());
    }
}

TEST(SingleModel, EveryPictureComesTwiceButTheSingleOne) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::Random random(seed);
        // Sizes are the odd numbers from 1 to 199: seed 100 gives 1, seed 99 gives 199. Size 1 is
        // the deal with no pair at all.
        const int n = 2 * static_cast<int>(seed % 100) + 1;
        std::vector<int> values = SingleCards::Deal(n);
        SingleCards::Shuffle(values, random);
        ASSERT_EQ(values.size(), static_cast<size_t>(n)) << "seed " << seed;
        std::map<int, int> count;
        for (int v : values) ++count[v];
        // For 7 cards there must be 4 different pictures, three seen twice and one once. The
        // shuffle may change the order but not these counts.
        ASSERT_EQ(count.size(), static_cast<size_t>(n / 2 + 1)) << "seed " << seed;
        for (auto [value, times] : count) {
            ASSERT_GE(value, 0) << "seed " << seed;
            ASSERT_EQ(times, value == SingleCards::SingleValue(n) ? 1 : 2)
                << "seed " << seed << " value " << value;
        }
    }
}

TEST(SingleModel, UniqueLeavesTheSparePlacesEmpty) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::Random random(seed);
        const int places = 1 + static_cast<int>(seed % 40);
        // This gives an odd number that never exceeds the places. Seed 47 has 8 places, and 47 / 7
        // = 6, 6 % 4 = 2, so 5 cards.
        const int cards = 1 + 2 * static_cast<int>((seed / 7) % ((places + 1) / 2));
        const std::vector<bool> taken = SingleCards::UniquePlaces(places, cards, random);
        ASSERT_EQ(taken.size(), static_cast<size_t>(places)) << "seed " << seed;
        // Which places are taken is left to chance; their number must match exactly.
        int dealt = 0;
        for (bool t : taken) dealt += t ? 1 : 0;
        ASSERT_EQ(dealt, cards) << "seed " << seed << " places " << places;
    }
}

}  // namespace
