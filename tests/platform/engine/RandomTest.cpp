/*
 * Draws many values from the random sources and checks that they stay in range, that equal seeds
 * give equal streams and that noise stays between 0 and 1.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace {

TEST(RandomTest, RangesKeepTheirBounds) {
    eng::Random r(7);
    // Bounds alone would pass for a constant, so both ends of 2..4 must also turn up.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        sawLow |= v == 2;
        sawHigh |= v == 4;
        // The float range may return its upper bound; the integer one may not.
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(9, 3), 9);
}

TEST(RandomTest, SameSeedSameStream) {
    eng::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU32(), b.NextU32());
    eng::SeededGenerator g1(5), g2(5);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(g1.Next(10), g2.Next(10));
}

TEST(RandomTest, NoiseStaysInUnitRange) {
    for (float x = -10; x < 10; x += 0.37f)
        for (float y = -10; y < 10; y += 0.41f) {
            float n = eng::Random::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
        }
}

TEST(RandomTest, SeededGeneratorRanges) {
    eng::SeededGenerator g(1);
    for (int i = 0; i < 1000; ++i) {
        double d = g.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        int v = g.Next(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
    }
}

}  // namespace
