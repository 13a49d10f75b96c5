/*
 * Checks how the imposter games choose and lay out their items: character pairs, emoji faces,
 * colour shades, the imposter's place, and the size and scale of the grid. Random choices are
 * repeated over many seeds, first to show that each draw is valid and then that the draws together
 * cover what they should. Clamping is tried with zero, negative and extreme values, because a grid
 * must keep room for an imposter and a normal item.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "foundation/QuorvelPrefs.h"
#include "minigames/memory/imposter/ImposterModel.h"

using namespace Imposter;

namespace {

TEST(ImposterModel, EveryPairReadsBothWaysAndNeverAsOneCharacter) {
    for (int k = 0; k < kPairCount; ++k) {
        const CharacterPair a = CharactersOf(k, 0), b = CharactersOf(k, 1);
        EXPECT_NE(a.normal, a.imposter) << "pair " << k;
        EXPECT_EQ(a.normal, b.imposter) << "pair " << k;
        EXPECT_EQ(a.imposter, b.normal) << "pair " << k;
        // The table gives each pair three places, of which the first two are its characters, so
        // pair 16 starts at place 48. Order 0 reads them as they stand and order 1 swaps them.
        EXPECT_EQ(kImposterPairs.substr(static_cast<size_t>(3 * k), 2), std::string({a.normal, a.imposter}));
    }
    EXPECT_EQ(CharactersOf(0, 0).normal, 'B');
    EXPECT_EQ(CharactersOf(0, 0).imposter, '8');
    EXPECT_EQ(CharactersOf(16, 1).normal, '0');
    EXPECT_EQ(CharactersOf(16, 1).imposter, 'O');
}

TEST(ImposterModel, DrawnCharactersCoverEveryPairInBothOrders) {
    // Holds ordered pairs, so B among 8s and 8 among Bs count as two; that is why the full count
    // is twice kPairCount.
    std::set<std::pair<char, char>> seen;
    int bNormal = 0, eightNormal = 0;
    for (uint64_t seed = 1; seed <= 4000; ++seed) {
        eng::Random random(seed);
        const CharacterPair c = DrawCharacters(random);
        ASSERT_NE(c.normal, c.imposter) << "seed " << seed;
        ASSERT_GE(c.pair, 0) << "seed " << seed;
        ASSERT_LT(c.pair, kPairCount) << "seed " << seed;
        seen.insert({c.normal, c.imposter});
        // The conditional picks which of the two counters to raise, and only for pair 0.
        if (c.pair == 0) (c.normal == 'B' ? bNormal : eightNormal)++;
    }
    EXPECT_EQ(seen.size(), 2u * kPairCount);
    // About half of the B8 questions are full of B, the others full of 8.
    EXPECT_GT(bNormal, 40);
    EXPECT_GT(eightNormal, 40);
}

TEST(ImposterModel, TheEmojiImposterIsAnotherFaceAndEveryFaceCanBeOne) {
    std::set<std::pair<int, int>> seen;
    const int n = static_cast<int>(kEmojiNames.size());
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        eng::Random random(seed);
        const EmojiPair e = DrawEmoji(random);
        ASSERT_GE(e.normal, 0) << "seed " << seed;
        ASSERT_LT(e.normal, n) << "seed " << seed;
        ASSERT_GE(e.imposter, 0) << "seed " << seed;
        ASSERT_LT(e.imposter, n) << "seed " << seed;
        ASSERT_NE(e.normal, e.imposter) << "seed " << seed;
        seen.insert({e.normal, e.imposter});
    }
    // Each of n faces can hide among each of the n - 1 others, which makes n * (n - 1) ordered
    // pairs.
    EXPECT_EQ(seen.size(), static_cast<size_t>(n * (n - 1)));
}

TEST(ImposterModel, OneShadeIsTheOtherTimesTheRatioOnAllFourComponents) {
    for (int z : {1, 50, 75, 80, 85, 90, 99}) {
        // For z = 80 the ratio is 0.8, so a red of 0.5 becomes 0.4 in the shade and its alpha goes
        // from 1 to 0.8.
        const float ratio = static_cast<float>(z) / 100.0f;
        int shadeIsImposter = 0;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            eng::Random random(seed);
            const ShadePair s = DrawShades(QuorvelPrefs::MDcolors, ratio, random);
            ASSERT_NE(s.normal, s.imposter) << "z " << z << " seed " << seed;
            // Alpha tells the two apart: the full colour has alpha 1 and the shade has the ratio,
            // which is below 1 for every z tried here.
            const bool imposterIsShade = s.imposter.a < s.normal.a;
            const eng::Color colour = imposterIsShade ? s.normal : s.imposter;
            const eng::Color shade = imposterIsShade ? s.imposter : s.normal;
            EXPECT_FLOAT_EQ(colour.a, 1) << "z " << z << " seed " << seed;
            EXPECT_FLOAT_EQ(shade.r, colour.r * ratio);
            EXPECT_FLOAT_EQ(shade.g, colour.g * ratio);
            EXPECT_FLOAT_EQ(shade.b, colour.b * ratio);
            EXPECT_FLOAT_EQ(shade.a, ratio);
            // Adds 1 when the imposter is the shade. Over 400 seeds the count must lie between 30
            // and 70 percent.
            shadeIsImposter += imposterIsShade;
        }
        // Darker and lighter imposters both come up.
        EXPECT_GT(shadeIsImposter, 120) << "z " << z;
        EXPECT_LT(shadeIsImposter, 280) << "z " << z;
    }
}

TEST(ImposterModel, ClampedGridsAlwaysHoldAnImposterAndANormalItem) {
    struct Case {
        int x, y, wantX, wantY;
    };
    // Sizes that would hold fewer than two items become 2 x 1, while 1 x 5 is kept because it
    // already holds five. Each side is limited by itself, so INT_MAX x 0 becomes kMaxSide x 1.
    for (const Case& c : {Case{3, 4, 3, 4}, Case{7, 9, 7, 9}, Case{0, 0, 2, 1}, Case{1, 1, 2, 1},
                          Case{-1, -1, 2, 1}, Case{1, 5, 1, 5}, Case{INT_MAX, INT_MAX, kMaxSide, kMaxSide},
                          Case{INT_MIN, INT_MAX, 1, kMaxSide}, Case{INT_MAX, 0, kMaxSide, 1}}) {
        const GridSize g = ClampGrid("theimposter", c.x, c.y);
        EXPECT_EQ(g.x, c.wantX) << c.x << " x " << c.y;
        EXPECT_EQ(g.y, c.wantY) << c.x << " x " << c.y;
        EXPECT_GE(g.count(), 2);
        std::set<int> positions;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            const int p = DrawImposterPosition(g.count(), random);
            ASSERT_GE(p, 0) << "seed " << seed;
            ASSERT_LT(p, g.count()) << "seed " << seed;
            positions.insert(p);
        }
        // Only small grids must have every place drawn, as 300 draws can miss a place of a large
        // grid by chance.
        if (g.count() <= 20) {
            EXPECT_EQ(positions.size(), static_cast<size_t>(g.count()));
        }
    }
    // The percentage stays from 1 to 99, since at 100 the shade would equal the colour and no item
    // would stand out.
    for (auto [z, want] : {std::pair{80, 80}, {1, 1}, {99, 99}, {100, 99}, {0, 1}, {-5, 1}, {INT_MAX, 99}})
        EXPECT_EQ(ClampShadePercent("colorimposter", z), want) << z;
}

TEST(ImposterModel, TheGridScaleFollowsTheRowsAndKeepsTheColumnsOnScreen) {
    struct Case {
        int x, y;
        float cap, want;
    };
    // The expected scale is the smallest of the cap, 9 / rows and 7 / columns. For 5 x 7 that is 9
    // / 7, below both 7 / 5 and the caps; for 12 x 4 the columns decide with 7 / 12.
    for (const Case& c : {Case{3, 4, 2, 2}, Case{5, 7, 2, 9.0f / 7}, Case{6, 8, 2, 1.125f}, Case{7, 9, 2, 1},
                          Case{3, 4, 1.5f, 1.5f}, Case{5, 7, 1.5f, 9.0f / 7}, Case{7, 9, 1.5f, 1},
                          Case{2, 1, 2, 2}, Case{12, 4, 2, 7.0f / 12}, Case{12, 12, 2, 7.0f / 12}}) {
        EXPECT_FLOAT_EQ(GridScale({c.x, c.y}, c.cap), c.want) << c.x << " x " << c.y << " cap " << c.cap;
    }
}

}  // namespace
