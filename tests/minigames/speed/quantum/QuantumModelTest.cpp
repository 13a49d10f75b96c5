/*
 * Checks the arrow game's rules without a scene: which arrows show, which of them is the path
 * arrow, how swipes map to directions and where the next platform lands. Random results are drawn
 * many times from a fixed seed, so sets and bounds are covered and a run repeats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "minigames/speed/quantum/QuantumModel.h"

namespace {

TEST(QuantumModel, ArrowsShownAndThePathArrowFollowTheCatalogue) {
    struct Case {
        int y, z, lo, hi;
        std::set<int> pathKeys;
    } cases[] = {
        {3, 0, 2, 4, {3}},
        {5, 0, 1, 5, {3}},
        {7, 0, 0, 6, {3}},
        {0, 0, 0, 6, {3}},
        {3, 1, 2, 4, {2, 3, 4}},
        {5, -2, 1, 5, {1, 2, 3, 4, 5}},
        {4, 1, 0, 6, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y * 10 + c.z);
        const auto [lo, hi] = quantum::ArrowRange(c.y);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        eng::Random random(4);
        std::set<int> seen;
        // With z 0 the path arrow stays at key 3; any other z in the cases lets it be each shown
        // key. At most seven keys over 300 draws leave practically no chance of missing one.
        for (int i = 0; i < 300; ++i) seen.insert(quantum::PathArrowKey(c.z, lo, hi, random));
        EXPECT_EQ(seen, c.pathKeys);
    }
}

TEST(QuantumModel, SwipesAndArrowsShareTheDirections) {
    EXPECT_EQ(quantum::DirectionOf(gamekit::Swipe::left), quantum::kLeft);
    EXPECT_EQ(quantum::DirectionOf(gamekit::Swipe::up), quantum::kUp);
    EXPECT_EQ(quantum::DirectionOf(gamekit::Swipe::right), quantum::kRight);
    EXPECT_EQ(quantum::DirectionOf(gamekit::Swipe::down), quantum::kDown);
    EXPECT_EQ(quantum::ArrowAngle(quantum::kLeft), 180);
    EXPECT_EQ(quantum::ArrowAngle(quantum::kUp), 90);
    EXPECT_EQ(quantum::ArrowAngle(quantum::kRight), 0);
}

TEST(QuantumModel, TheNextPlatformStandsOneWidthAsideWithALittleJitter) {
    eng::Random random(8);
    int jittered = 0;
    for (int i = 0; i < 3000; ++i) {
        // d cycles through -1, 0 and 1; taking the width times d from x leaves just the jitter.
        const int d = i % 3 - 1;
        const auto o = quantum::NextPathOffset(d, random);
        const float jx = o.x - quantum::PlatformWidth * d;
        ASSERT_LE(std::fabs(jx), 30);
        ASSERT_LE(std::fabs(o.y), 20);
        jittered += jx != 0;
    }
    // About four in ten, less the draws of 0.
    EXPECT_GT(jittered, 1000);
    EXPECT_LT(jittered, 1400);
}

}  // namespace
