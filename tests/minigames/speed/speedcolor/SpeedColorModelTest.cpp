/*
 * Checks the question generators of SpeedColor and SpeedSign directly, with no game or screen
 * running. Deal takes its choices as arguments, so those tests sweep its inputs in nested loops.
 * Make draws at random, so its tests run it over fixed seeds and a failure can be repeated from
 * the seed. RightOperators links the sign tests: it counts the operators that satisfy an equation,
 * and a question is fair when that count is one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/speed/speedcolor/SpeedColorModel.h"

namespace {

TEST(SpeedColorModel, TutorialAsksTextAndColorInTurnForEachColour) {
    eng::Random random(1);
    const char* prompts[4] = {"Text\nRed", "Color\nGreen", "Text\nBlue", "Color\nYellow"};
    for (int i = 0; i < 8; ++i) {
        // The previous task is passed as -999, which matches none of the tasks 0 to 7.
        const auto q = SpeedColor::Make(random, i, true, -999);
        EXPECT_EQ(q.Prompt(), prompts[i % 4]) << i;
    }
}

TEST(SpeedColorModel, EveryDealShowsEachWordAndColourOnceAndNoWordOnItsOwnColour) {
    for (int task = 0; task < 8; ++task)
        for (int a = 0; a < 3; ++a)
            for (int d = 1; d < 4; ++d) {
                // The third argument runs from a + 1 to a + 3, so it differs from a even modulo 4.
                // With a 2 and d 3 it is 5, which goes past the four tiles.
                const auto q = SpeedColor::Deal(task, a, a + d);
                SCOPED_TRACE(testing::Message() << "task " << task << " a " << a << " r " << a + d);
                std::set<int> words(q.word.begin(), q.word.end()), colours(q.colour.begin(), q.colour.end());
                EXPECT_EQ(words.size(), 4u);
                EXPECT_EQ(colours.size(), 4u);
                for (int k = 0; k < 4; ++k) EXPECT_NE(q.word[k], q.colour[k]) << k;
                const int c = q.correct;
                // Tasks 0 to 3 look for a word and tasks 4 to 7 for a colour. Task 6, for example,
                // must mark the tile whose colour is 2.
                EXPECT_EQ(task < 4 ? q.word[c] : q.colour[c], task % 4);
            }
}

TEST(SpeedColorModel, APlayNeverAsksTheSameTaskTwiceInARow) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        eng::Random random(seed);
        // Starts outside the task range so the first question has no predecessor to avoid;
        // afterwards each draw is fed the task before it.
        int prev = -999;
        for (int i = 0; i < 12; ++i) {
            const auto q = SpeedColor::Make(random, i, false, prev);
            ASSERT_NE(q.task, prev) << "seed " << seed << " question " << i;
            ASSERT_GE(q.task, 0);
            ASSERT_LT(q.task, 8);
            prev = q.task;
        }
    }
}

int RightOperators(const SpeedSign::Question& q) {
    int n = 0;
    // Holds adds 1 for each operator that fits. For 4 ? 2 = 2 both minus and divide fit, so the
    // count would be 2 and the question would have two right answers.
    for (int s = 0; s < 4; ++s) n += SpeedSign::Holds(q.numbers[0], s, q.numbers[1], q.numbers[2]);
    return n;
}

TEST(SpeedSignModel, EveryEquationHasExactlyOneRightOperator) {
    // The second operand starts at 3 because smaller ones are ambiguous: 2 ? 2 = 4 fits both plus
    // and times. With t 0 just the first two signs are dealt, since 0 ? 5 = 0 would fit both times
    // and divide.
    for (int t = 0; t < 20; ++t)
        for (int u = 3; u < 20; ++u)
            for (int sign = 0; sign < (t == 0 ? 2 : 4); ++sign) {
                const auto q = SpeedSign::Deal(t, u, sign);
                EXPECT_EQ(RightOperators(q), 1) << q.Equation();
                EXPECT_TRUE(SpeedSign::Holds(q.numbers[0], sign, q.numbers[1], q.numbers[2])) << q.Equation();
            }
    EXPECT_EQ(SpeedSign::Deal(0, 5, SpeedSign::plus).Equation(), "0 ? 5 = 5");
    EXPECT_EQ(SpeedSign::Deal(0, 5, SpeedSign::minus).Equation(), "5 ? 5 = 0");
    EXPECT_EQ(SpeedSign::Deal(4, 3, SpeedSign::divide).Equation(), "12 ? 3 = 4");
}

TEST(SpeedSignModel, DrawsStayInRangeAndAZeroOperandOnlyTakesPlusOrMinus) {
    for (int range : {-5, 0, 1, 3, 8, 20, SpeedSign::kMaxRange}) {
        for (uint64_t seed = 0; seed < 200; ++seed) {
            eng::Random random(seed);
            const auto q = SpeedSign::Make(random, 1, false, range);
            SCOPED_TRACE(testing::Message() << "range " << range << " seed " << seed);
            EXPECT_GE(q.t, 0);
            EXPECT_GE(q.u, 3);
            // A range of 3 or less leaves no number from 3 up that is below it, so there the floor
            // of 3 is the sole bound checked.
            if (range > 3) {
                EXPECT_LT(q.u, range);
            }
            if (q.t == 0) {
                EXPECT_LT(q.sign, 2);
            }
            EXPECT_EQ(RightOperators(q), 1) << q.Equation();
        }
    }
}

TEST(SpeedSignModel, TutorialAsksTimesDividePlusMinusWithANonZeroOperand) {
    const int signs[4] = {SpeedSign::times, SpeedSign::divide, SpeedSign::plus, SpeedSign::minus};
    for (uint64_t seed = 0; seed < 50; ++seed) {
        eng::Random random(seed);
        for (int i = 0; i < 4; ++i) {
            // The sign must depend on the question index alone, whatever the seed. A zero operand
            // is ruled out because times and divide come first.
            const auto q = SpeedSign::Make(random, i, true, 8);
            EXPECT_EQ(q.sign, signs[i]) << "seed " << seed;
            EXPECT_GE(q.t, 1) << "seed " << seed;
        }
    }
}

}  // namespace
