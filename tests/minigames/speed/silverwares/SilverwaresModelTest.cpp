/*
 * Checks the silverware model on its own, without a play: how a grid is clamped and scaled, and
 * what questions are made from a seeded random generator. Failures in the question tests name the
 * seed, so a bad question can be made again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "minigames/speed/silverwares/SilverwaresModel.h"

namespace {

namespace S = Silverwares;

TEST(SilverwaresModel, GridsAndScales) {
    struct Case {
        int x, y, cols, rows;
        float scale;
    };
    // In these rows the scale equals 4 / rows: 5 rows give 0.8 and 20 give 0.2. A 1 x 1 request
    // becomes 1 x 2, since an odd piece needs at least one other beside it. Negative sizes come up
    // to the minimum and huge ones stop at 20.
    const Case cases[] = {
        {4, 2, 4, 2, 2},         {5, 3, 5, 3, 4.0f / 3}, {7, 4, 7, 4, 1},
        {8, 5, 8, 5, 0.8f},      {0, 0, 1, 2, 2},        {1, 1, 1, 2, 2},
        {-5, 3, 1, 3, 4.0f / 3}, {1, INT_MIN, 1, 2, 2},  {INT_MAX, INT_MAX, 20, 20, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        const S::Grid g = S::ClampGrid(c.x, c.y);
        EXPECT_EQ(g.cols, c.cols);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_NEAR(S::GridScale(g.cols, g.rows), c.scale, 1e-5f);
    }
}

TEST(SilverwaresModel, QuestionsOverManySeeds) {
    std::set<std::pair<int, int>> pairs;
    int upsideDown = 0, pictures = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        // Counts run from 2 to 40: seed 39 gives 2 and seed 38 gives 40.
        const int count = 2 + static_cast<int>(seed % 39);
        const S::Question q = S::Make(random, count, false);
        ASSERT_NE(q.piece, q.odd) << "seed " << seed;
        ASSERT_GE(q.oddPosition, 0) << "seed " << seed;
        ASSERT_LT(q.oddPosition, count) << "seed " << seed;
        ASSERT_EQ(q.angles.size(), static_cast<size_t>(count)) << "seed " << seed;
        pairs.insert({q.piece, q.odd});
        for (float a : q.angles) {
            // An angle must lie within kMostTurn of 0 or of 180; anything between, such as a piece
            // lying on its side, fails.
            const bool upright = a >= -S::kMostTurn && a <= S::kMostTurn;
            const bool turned = a >= 180 - S::kMostTurn && a <= 180 + S::kMostTurn;
            ASSERT_TRUE(upright || turned) << "seed " << seed << " angle " << a;
            upsideDown += turned ? 1 : 0;
            ++pictures;
        }
    }
    // Three kinds give 3 x 2 = 6 ordered pairs of different pieces, and all must turn up.
    EXPECT_EQ(pairs.size(), 6u);
    // The counts add up to 6165 pictures, enough for the upside-down share to stay within 0.45 to
    // 0.55.
    EXPECT_NEAR(static_cast<double>(upsideDown) / pictures, 0.5, 0.05);
}

TEST(SilverwaresModel, TheTutorialHidesAKnifeAmongSpoons) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random random(seed);
        // Many seeds are tried so that the fixed pair cannot pass by luck.
        const S::Question q = S::Make(random, 8, true);
        EXPECT_EQ(q.piece, S::kSpoon) << "seed " << seed;
        EXPECT_EQ(q.odd, S::kKnife) << "seed " << seed;
    }
}

}  // namespace
