/*
 * Checks the digit and letter rules as plain functions, with no scene or clock. The right answer
 * depends on the panel: one judges only the digit, the other only the letter. Generated pairs are
 * tested over many seeds, and the hint fade and question times against fixed tables.
 */
#include <gtest/gtest.h>

#include "minigames/speed/brainshift/BrainShiftModel.h"

namespace Mindolo::MiniGamesCollection::BrainShift {
namespace {

TEST(BrainShiftModel, EvenDigitsAndVowelsSayYesInTheirOwnPanelOnly) {
    for (char d = '1'; d <= '9'; ++d)
        for (char l = 'A'; l <= 'Z'; ++l) {
            const bool even = (d - '0') % 2 == 0;
            // Y counts as a vowel here.
            const bool vowel = std::string_view("AEIOUY").find(l) != std::string_view::npos;
            EXPECT_EQ(RightAnswer(numberPanel, d, l), even ? ButtonState::Yes : ButtonState::No) << d << l;
            EXPECT_EQ(RightAnswer(letterPanel, d, l), vowel ? ButtonState::Yes : ButtonState::No) << d << l;
        }
}

TEST(BrainShiftModel, PairsShowOneDigitAndOneLetterInEitherOrder) {
    bool digitFirst = false, letterFirst = false;
    // Two hundred seeds give both orders a chance to appear, which the flags below require.
    for (uint64_t seed = 0; seed < 200; ++seed) {
        eng::Random random(seed);
        const Pair p = Generate(random);
        ASSERT_NE(kDigits.find(p.digit), std::string_view::npos) << "seed " << seed;
        ASSERT_NE(kLetters.find(p.letter), std::string_view::npos) << "seed " << seed;
        const std::string text = p.Text();
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(text[p.digitFirst ? 0 : 1], p.digit);
        (p.digitFirst ? digitFirst : letterFirst) = true;
    }
    EXPECT_TRUE(digitFirst && letterFirst);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((Pair{letterPanel, '7', 'K', true}.Text()), "7K");
    EXPECT_EQ((Pair{numberPanel, '4', 'E', false}.Answer()), ButtonState::Yes);
}

TEST(BrainShiftModel, HintsFadeOverTheFirstQuestionsExceptInTheTutorial) {
    // By the counter when the question is built (question k > 0 is built with counter k - 1).
    const float alphas[] = {1, 1, 0.75f, 0.5f, 0.25f, 0, 0, 0};
    for (int q = 0; q < 8; ++q) {
        // From counter 1 on the hint loses 0.25 per step and stays at 0 from counter 5; difficulty
        // 0 keeps it at 1.
        EXPECT_FLOAT_EQ(HintAlpha(q, 1), alphas[q]) << q;
        EXPECT_FLOAT_EQ(HintAlpha(q, 3), alphas[q]) << q;
        EXPECT_FLOAT_EQ(HintAlpha(q, 0), 1) << q;
    }
    EXPECT_FLOAT_EQ(QuestionTime(1), 8);
    EXPECT_FLOAT_EQ(QuestionTime(2), 6);
    EXPECT_FLOAT_EQ(QuestionTime(3), 4);
}

}  // namespace
}  // namespace Mindolo::MiniGamesCollection::BrainShift
