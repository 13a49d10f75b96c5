/*
 * Drives the Fibonacci question model directly, without a screen. Each round runs in the order
 * Prepare, then Tap or Close, then Judge, after a single StartRun. A tapped answer, right or
 * wrong, moves the series on, while a round closed without a tap repeats its sum. The other cases
 * cover the choices on the buttons and the limit that 32-bit sums set on the length of the series.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/numbers/fibonacci/FibonacciModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::FibonacciModel;

// Gives the index of the button that shows the number, or -1 when none does; the index can be
// passed straight to Tap.
int ButtonShowing(const FibonacciModel::Question& q, int number) {
    auto it = std::find(q.answers.begin(), q.answers.end(), number);
    return it == q.answers.end() ? -1 : static_cast<int>(it - q.answers.begin());
}

TEST(FibonacciModelTest, TheSeriesMovesOnWithEveryAnswer) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        FibonacciModel model;
        model.StartRun();
        const auto& first = model.Prepare(random);
        EXPECT_EQ(first.text, "0 + 1 = ?");
        // The four choices are consecutive and start no lower than 1, so a sum of 1 leaves only 1
        // to 4, whatever the seed.
        EXPECT_EQ(first.answers, (std::array<int, 4>{1, 2, 3, 4}));
        EXPECT_TRUE(first.first);
        EXPECT_EQ(first.elementText, "1\n");
        ASSERT_TRUE(model.Tap(ButtonShowing(first, 1)));
        EXPECT_TRUE(model.Judge().right);

        // A wrong answer still moves the true series on.
        const auto& second = model.Prepare(random);
        EXPECT_EQ(second.text, "1 + 1 = ?");
        EXPECT_FALSE(second.first);
        EXPECT_FLOAT_EQ(second.spiralScale, 1);
        // The remainder wraps the index, so button 3 is followed by button 0 and the tap is wrong
        // wherever the sum stands.
        const int wrong = (ButtonShowing(second, 2) + 1) % 4;
        ASSERT_TRUE(model.Tap(wrong));
        const auto judged = model.Judge();
        EXPECT_FALSE(judged.right);
        EXPECT_EQ(judged.redButton, wrong);
        EXPECT_EQ(second.answers[judged.greenButton], 2);

        const auto& third = model.Prepare(random);
        EXPECT_EQ(third.text, "1 + 2 = ?");
        ASSERT_TRUE(model.Tap(ButtonShowing(third, 3)));
        EXPECT_TRUE(model.Judge().right);
        EXPECT_EQ(model.SeriesText(), "Fibonacci Series:   1  2  3");
        EXPECT_EQ(model.Prepare(random).text, "2 + 3 = ?");
        // Both scales checked here equal the first addend over the second: 1/1 for 1 + 1, and 2/3
        // for 2 + 3.
        EXPECT_FLOAT_EQ(model.question().spiralScale, 2.0f / 3.0f);
    }
}

TEST(FibonacciModelTest, ATimeOutAsksTheSameSumWithoutANewElement) {
    eng::Random random(4);
    FibonacciModel model;
    model.StartRun();
    model.Prepare(random);
    model.Close();
    const auto judged = model.Judge();
    EXPECT_FALSE(judged.right);
    EXPECT_FALSE(judged.advanced);
    // With no button tapped there is none to mark red, which -1 stands for.
    EXPECT_EQ(judged.redButton, -1);

    const auto& again = model.Prepare(random);
    EXPECT_EQ(again.text, "0 + 1 = ?");
    EXPECT_FALSE(again.addsElement);
    EXPECT_EQ(model.SeriesText(), "Fibonacci Series: ");
    ASSERT_TRUE(model.Tap(ButtonShowing(again, 1)));
    EXPECT_TRUE(model.Judge().right);
    EXPECT_TRUE(model.Prepare(random).addsElement);
}

TEST(FibonacciModelTest, ChoicesHoldTheSumAndStartAtOne) {
    eng::Random random(9);
    FibonacciModel model;
    model.StartRun();
    for (int q = 0; q < FibonacciModel::kMaxQuestions; ++q) {
        const auto& question = model.Prepare(random);
        EXPECT_GE(question.answers[0], 1);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(question.answers[i], question.answers[0] + i);
        ASSERT_NE(ButtonShowing(question, question.sum), -1) << q;
        ASSERT_TRUE(model.Tap(ButtonShowing(question, question.sum)));
        EXPECT_TRUE(model.Judge().right);
    }
    // The first sum is 1 and the second 2, so the 45th is 1836311903. The next would be
    // 2971215073, above the int limit of 2147483647.
    EXPECT_EQ(model.newNumber(), 1836311903);  // the 46th member, the last under 2^31
}

TEST(FibonacciModelTest, ATutorialOfEndlessWrongAnswersStartsTheSeriesOver) {
    eng::LogCapture log;
    eng::Random random(2);
    FibonacciModel model;
    model.StartRun();
    bool restarted = false;
    for (int q = 0; q < 120; ++q) {
        const auto& question = model.Prepare(random);
        EXPECT_GE(question.sum, 1);
        // The opening question is flagged first as well, so round 0 is left out. At most 45 sums
        // fit before a restart, so 120 rounds pass the limit at least twice, yet the message is
        // expected once.
        if (q > 0 && question.first) {
            restarted = true;
            EXPECT_EQ(question.text, "0 + 1 = ?");
        }
        // Button 0 holds the lowest choice, which may happen to be the sum; the series advances
        // either way.
        model.Tap(0);
        model.Judge();
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(log.Count("[VESK] fibonacci: the series passed 32 bits"), 1);
}

TEST(FibonacciModelTest, QuestionCountStaysWithinThirtyTwoBits) {
    eng::LogCapture log;
    EXPECT_EQ(FibonacciModel::QuestionsFromCatalogue(10), 10);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(FibonacciModel::QuestionsFromCatalogue(46), 45);
    EXPECT_TRUE(log.Contains("[VESK] fibonacci: catalogue questions 46 is out of range; 45 is used"));
}

}  // namespace
