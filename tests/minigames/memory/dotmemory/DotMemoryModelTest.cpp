/*
 * Checks the rules of the dot game without a screen: the size of each level, the change of level
 * after an answer, the choice of lit dots and the result of each tap. A run is started, a question
 * prepared and dots pressed, in that order. Draws come from a seeded generator or from a fixed
 * function where the exact dots matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/memory/dotmemory/DotMemoryModel.h"

namespace {

using Level = DotMemoryModel::Level;

TEST(DotMemoryModel, LevelTable) {
    // The first two numbers are the grid and the third is the count of lit dots. One number grows
    // by one per level up to level 14, and every later level repeats 7, 8, 7.
    const Level want[] = {{3, 3, 2}, {3, 3, 3}, {3, 4, 3}, {4, 4, 3}, {4, 4, 4}, {4, 5, 4},
                          {5, 5, 4}, {5, 5, 5}, {5, 6, 5}, {6, 6, 5}, {6, 6, 6}, {6, 7, 6},
                          {7, 7, 6}, {7, 7, 7}, {7, 8, 7}, {7, 8, 7}, {7, 8, 7}};
    for (int level = 0; level <= 16; ++level)
        EXPECT_EQ(DotMemoryModel::LevelFor(level), want[level]) << level;
    EXPECT_EQ(DotMemoryModel::LevelFor(1 << 30), (Level{7, 8, 7}));
}

TEST(DotMemoryModel, TheLevelStartsAtTwiceTheDifficultyAndNeverDropsBelowZero) {
    eng::Random random(1);
    for (int d : {0, 1, 2, 3}) {
        DotMemoryModel m;
        m.StartRun(d);
        EXPECT_EQ(m.adaptiveDifficulty(), 2 * d);
        m.Judge(true);
        EXPECT_EQ(m.adaptiveDifficulty(), 2 * d + 1);
        // The highest value here is 2 * 3 + 1 = 7, so ten wrong answers pass zero in every case
        // and show that it holds.
        for (int k = 0; k < 10; ++k) m.Judge(false);
        EXPECT_EQ(m.adaptiveDifficulty(), 0);
    }
}

TEST(DotMemoryModel, DrawsOnOneDotProbeOnToDistinctDotsWrapping) {
    EXPECT_EQ(DotMemoryModel::Light(9, 3, [](int) { return 0; }), (std::vector<int>{0, 1, 2}));
    // With each draw giving 8, the second dot moves on past the end to 0 and the third to 1.
    // Asking for 9 dots out of 4 lights just the 4.
    EXPECT_EQ(DotMemoryModel::Light(9, 3, [](int) { return 8; }), (std::vector<int>{8, 0, 1}));
    EXPECT_EQ(DotMemoryModel::Light(4, 9, [](int) { return 3; }).size(), 4u);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        DotMemoryModel m;
        // Difficulties 0 to 7 start at levels 0 to 14, which reach the largest grid.
        m.StartRun(static_cast<int>(seed % 8));
        m.Prepare(random);
        int lit = 0;
        for (int k = 0; k < m.total(); ++k) lit += m.Marked(k);
        ASSERT_EQ(lit, m.level().lit) << "seed " << seed;
    }
}

TEST(DotMemoryModel, TapsFindLitDotsOnceAndAnUnlitDotIsWrong) {
    eng::Random random(3);
    DotMemoryModel m;
    m.StartRun(0);
    m.Prepare(random);
    std::vector<int> lit, unlit;
    for (int k = 0; k < m.total(); ++k) (m.Marked(k) ? lit : unlit).push_back(k);
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(m.Press(lit[0]), DotMemoryModel::Tap::Found);
    EXPECT_EQ(m.Press(lit[0]), DotMemoryModel::Tap::Ignored);
    EXPECT_EQ(m.Press(unlit[0]), DotMemoryModel::Tap::Wrong);
    EXPECT_FALSE(m.Right());
    // Finding the last lit dot completes the question even after a wrong tap, so Right() looks
    // only at the dots found.
    EXPECT_EQ(m.Press(lit[1]), DotMemoryModel::Tap::Completed);
    EXPECT_TRUE(m.Right());
    EXPECT_EQ(m.Press(-1), DotMemoryModel::Tap::Ignored);
}

}  // namespace
