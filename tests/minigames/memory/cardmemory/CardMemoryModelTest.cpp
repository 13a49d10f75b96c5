/*
 * Checks the card memory model without a play: the sequence of answers, the draw of a different
 * item and the choice of a text for a number. An answer of 1 means same and 0 means different. The
 * answers depend on those given before, so StartRun comes first in each run; the other two are
 * static functions that take what they need as arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/memory/cardmemory/CardMemoryModel.h"

namespace {

TEST(CardMemoryModel, AnswersNeverRunFiveAndOpenWithASameByTheFourth) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::Random random(seed);
        CardMemoryModel m;
        m.StartRun();
        std::vector<int> answers;
        for (int q = 0; q < 1000; ++q) answers.push_back(m.NextAnswer(false, random));
        // At least one of the first four answers must be a same.
        EXPECT_FALSE(answers[0] == 0 && answers[1] == 0 && answers[2] == 0 && answers[3] == 0)
            << "seed " << seed;
        // Counts equal neighbours: the answers 1, 1, 0 give runs of 1, 2 and 1. Four in a row are
        // allowed and a fifth fails.
        int run = 1;
        for (size_t k = 1; k < answers.size(); ++k) {
            run = answers[k] == answers[k - 1] ? run + 1 : 1;
            ASSERT_LE(run, 4) << "seed " << seed << " at " << k;
        }
    }
}

TEST(CardMemoryModel, TutorialAnswersAlternateFromSameAndARedoFlipsAgain) {
    eng::Random random(5);
    CardMemoryModel m;
    m.StartRun();
    // In the tutorial the order is fixed, 1, 0, 1, 0, whatever the random source gives.
    for (int q = 0; q < 1000; ++q) ASSERT_EQ(m.NextAnswer(true, random), q % 2 == 0 ? 1 : 0) << q;
    // After an even number of answers the next would be 1 anyway; the check below shows that a new
    // run opens with same.
    m.StartRun();
    EXPECT_EQ(m.NextAnswer(true, random), 1);
    // The question asked again after a wrong tutorial answer.
    EXPECT_EQ(m.NextAnswer(true, random), 0);
}

TEST(CardMemoryModel, ADifferentItemIsDrawnInRangeEvenFromTwoValues) {
    struct Case {
        int lo, hi;
    };
    // The upper end is excluded, so 0 to 2 leaves a single choice: after 0 only 1 can follow.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{0, 42}, Case{0, 1 << 30}}) {
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            // Odd and even seeds put the previous value on the first and second value of the
            // range.
            const int previous = c.lo + static_cast<int>(seed % 2);
            const int v = CardMemoryModel::DrawDifferent(previous, c.lo, c.hi, random);
            ASSERT_NE(v, previous) << "seed " << seed;
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
        }
    }
}

TEST(CardMemoryModel, FormsRotateWithTheQuestionSkipEmptyAndRepeatedTextsAndFallBackToDigits) {
    std::vector<char> asked;
    std::vector<std::string> logged;
    // The stub names only "x" and "n"; "n" gives the plain digits.
    auto stub = [&asked](int number, char code) -> std::string {
        // Recorded before the result is chosen, so codes that give no text are listed as well.
        asked.push_back(code);
        if (code == 'x') return "(2 x " + std::to_string(number / 2) + ")";
        if (code == 'n') return std::to_string(number);
        return {};
    };
    auto log = [&logged](const std::string& line) { logged.push_back(line); };
    struct Case {
        const char* codes;
        int question;
        const char* previous;
        const char* want;
        std::vector<char> tried;
    };
    // In the first row n gives 8, which repeats the previous text, + gives nothing and x gives the
    // product. Question 3 wraps round to n, as 3 % 3 = 0. After ten failed tries the plain digits
    // are used, even when they repeat the previous text.
    const Case cases[] = {
        {"n+x", 0, "8", "(2 x 4)", {'n', '+', 'x'}},  // plain equals the previous text
        {"n+x", 1, "", "(2 x 4)", {'+', 'x'}},        // code index starts at the question
        {"n+x", 2, "", "(2 x 4)", {'x'}},
        {"n+x", 3, "", "8", {'n'}},
        {"t", 0, "", "8", std::vector<char>(10, 't')},  // ten failures
        {"n", 0, "8", "8", std::vector<char>(10, 'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codes) + " q" + std::to_string(c.question));
        asked.clear();
        logged.clear();
        EXPECT_EQ(CardMemoryModel::ChooseForm(8, c.codes, c.question, c.previous, stub, log), c.want);
        EXPECT_EQ(asked, c.tried);
        // Every try is logged, the failed ones included.
        EXPECT_EQ(logged.size(), c.tried.size());
    }
    logged.clear();
    CardMemoryModel::ChooseForm(12, "x", 0, "", stub, log);
    // The logged attempt counts from 0.
    EXPECT_EQ(logged, std::vector<std::string>{"Form for 12, attempt #0 => (2 x 6)"});
    // With no codes at all there is nothing to try, and the digits come back directly.
    EXPECT_EQ(CardMemoryModel::ChooseForm(5, "", 0, "", stub, log), "5");
}

}  // namespace
