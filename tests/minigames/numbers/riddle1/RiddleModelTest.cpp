/*
 * Drives RiddleModel without a scene and checks the questions it makes, the text it shows and the
 * way it takes taps. The calls follow one order: SetLook gives the palette and the symbol style,
 * StartRun takes the limits from FromCatalogue, and Prepare then builds a question by index, which
 * CorrectButton, Tap and IsCorrect refer to until the next Prepare or a Close. Random numbers come
 * from fixed seeds, so a failing case can be repeated.
 */
#include <gtest/gtest.h>

#include "minigames/numbers/riddle1/RiddleModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::RiddleModel;
using Rgb = RiddleModel::Rgb;

const std::vector<Rgb> kColors = {{1, 0, 0}, {0, 0.5f, 1}, {0.2f, 0.8f, 0.2f}, {0.5f, 0.5f, 0.5f}};

TEST(RiddleModelTest, EveryQuestionSolvesByBackSubstitution) {
    for (int n = 1; n <= 3; ++n) {
        // A range of 1 forces all unknowns to be 1, and 26000 is the largest range FromCatalogue
        // lets through.
        for (int z : {1, 8, 11, 26000}) {
            for (uint64_t seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE("n " + std::to_string(n) + " z " + std::to_string(z) + " seed " +
                             std::to_string(seed));
                eng::Random random(seed);
                RiddleModel model;
                model.SetLook(kColors, true);
                model.StartRun(RiddleModel::FromCatalogue(n, z));
                for (int i = 0; i < 12; ++i) {
                    const auto& q = model.Prepare(i, random);
                    ASSERT_EQ(static_cast<int>(q.values.size()), n);
                    ASSERT_EQ(static_cast<int>(q.rowTotals.size()), n + 1);
                    // Row j may use just its own unknown and ones solved in earlier rows. A later
                    // unknown would still be 0 here, so its term would be left in the rest and the
                    // checks below would fail.
                    std::vector<long long> v(n);
                    for (int j = 0; j < n; ++j) {
                        long long rest = q.rowTotals[j];
                        for (int k : q.columns[j])
                            if (k != j) rest -= static_cast<long long>(q.coefficients[j][k]) * v[k];
                        // The remainder is checked before dividing, as integer division would hide
                        // a row with no whole solution.
                        ASSERT_EQ(rest % q.coefficients[j][j], 0);
                        v[j] = rest / q.coefficients[j][j];
                        EXPECT_EQ(v[j], q.values[j]);
                        EXPECT_GE(v[j], 1);
                        EXPECT_LE(v[j], std::max(z, 1));
                    }
                    long long answer = 0;
                    for (int k = 0; k < n; ++k) answer += static_cast<long long>(q.coefficients[n][k]) * v[k];
                    EXPECT_EQ(answer, q.answer);
                    // Neighbouring rows must differ in the coefficient of every unknown, with the
                    // question row at index n compared to the last given row as well.
                    for (int j = 1; j <= n; ++j)
                        for (int k = 0; k < n; ++k) EXPECT_NE(q.coefficients[j][k], q.coefficients[j - 1][k]);
                    EXPECT_GE(q.answers[0], 1);
                    for (int k = 1; k < 4; ++k) EXPECT_EQ(q.answers[k], q.answers[0] + k);
                    // A negative index means no button holds the answer, so this must stop the
                    // test before the array is read.
                    ASSERT_GE(model.CorrectButton(), 0);
                    EXPECT_EQ(q.answers[model.CorrectButton()], q.answer);
                }
            }
        }
    }
}

TEST(RiddleModelTest, OneUnknownReadsAsTwoLines) {
    eng::Random random(5);
    RiddleModel model;
    model.SetLook(kColors, true);
    model.StartRun(RiddleModel::FromCatalogue(1, 8));
    const auto& q = model.Prepare(1, random);
    // The symbol is wrapped in its own colour tag and followed by a return to black, so the
    // numbers after it keep the text colour.
    const std::string symbol =
        "[" + RiddleModel::ColorToRGBHex(kColors[q.symbolColor[0]]) + "]" + std::string("♣") + "[000000]";
    EXPECT_EQ(q.symbolShape[0], "♣");
    // The last row's total is the answer, so the text puts a red question mark there. With
    // coefficients 3 and 5 and a total of 12 it would read 3×♣ = 12, then 5×♣ = ?.
    EXPECT_EQ(q.text, "[000000]" + std::to_string(q.coefficients[0][0]) + "×" + symbol + " = " +
                          std::to_string(q.rowTotals[0]) + "\n" + std::to_string(q.coefficients[1][0]) + "×" +
                          symbol + " = [ff0000]?");
}

TEST(RiddleModelTest, SymbolColoursStayInRangeOnLateQuestions) {
    for (int count = 1; count <= 4; ++count) {
        RiddleModel model;
        model.SetLook(std::vector<Rgb>(kColors.begin(), kColors.begin() + count), true);
        model.StartRun(RiddleModel::FromCatalogue(3, 11));
        eng::Random random(count);
        for (int i = 0; i <= 40; ++i) {
            const auto& q = model.Prepare(i, random);
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(q.symbolColor[k], 0) << "question " << i;
                ASSERT_LT(q.symbolColor[k], count) << "question " << i;
                // Three symbols can differ pairwise only with at least three colours; the modulo
                // also compares the last symbol with the first.
                if (count >= 3) {
                    EXPECT_NE(q.symbolColor[k], q.symbolColor[(k + 1) % 3]);
                }
                // The suit moves on by one with each question and wraps after four: symbol 2 of
                // question 40 takes suit 42 % 4 = 2.
                EXPECT_EQ(q.symbolShape[k], RiddleModel::kSuits[(k + i) % 4]);
            }
        }
    }
}

TEST(RiddleModelTest, ANarrowFontShowsLetters) {
    RiddleModel model;
    // A width of 64 counts as too narrow for suits and 100 as wide enough. For question 2 the
    // letters follow the suits' rotation, indices 2, 3 and 0, hence C, D, A.
    model.SetLook(kColors, RiddleModel::FontShowsSuits(64));
    model.StartRun(RiddleModel::FromCatalogue(3, 8));
    eng::Random random(1);
    const auto& q = model.Prepare(2, random);
    EXPECT_EQ(q.symbolShape, (std::vector<std::string>{"C", "D", "A"}));
    EXPECT_EQ(q.text.find("♠"), std::string::npos);
    EXPECT_TRUE(RiddleModel::FontShowsSuits(100));
}

TEST(RiddleModelTest, AnswersAndTaps) {
    eng::Random random(3);
    RiddleModel model;
    model.SetLook(kColors, true);
    model.StartRun(RiddleModel::FromCatalogue(2, 10));
    model.Prepare(0, random);
    const int right = model.CorrectButton();
    EXPECT_TRUE(model.Tap(right));
    // The first tap settles the question: a later tap on another button is refused and leaves the
    // verdict right.
    EXPECT_FALSE(model.Tap((right + 1) % 4));
    EXPECT_TRUE(model.IsCorrect());
    model.Prepare(1, random);
    model.Close();
    // Once closed, even the right button is refused, and the verdict from question 0 does not
    // carry over.
    EXPECT_FALSE(model.Tap(model.CorrectButton()));
    EXPECT_FALSE(model.IsCorrect());
}

TEST(RiddleModelTest, ColoursCatalogueAndTemplate) {
    // Channels are cut down, not rounded: 0.5 × 255 = 127.5 becomes 127, which is 7F. Values
    // outside 0 to 1 are clamped first, so 2 gives FF and -1 gives 00.
    EXPECT_EQ(RiddleModel::ColorToRGBHex({1, 0.5f, 0}), "FF7F00");
    EXPECT_EQ(RiddleModel::ColorToRGBHex({2, -1, 0.2f}), "FF0033");
    EXPECT_EQ(RiddleModel::ToByte(1), 255);

    eng::LogCapture log;
    // The number of unknowns is brought into 1 to 3 silently, while a range that is too large
    // leaves a log line.
    EXPECT_EQ(RiddleModel::FromCatalogue(0, 8).unknowns, 1);
    EXPECT_EQ(RiddleModel::FromCatalogue(7, 8).unknowns, 3);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(RiddleModel::FromCatalogue(3, 30000).maxNumberRange, 26000);
    EXPECT_TRUE(log.Contains("[VESK] riddle1: catalogue z 30000 is out of range; 26000 is used"));

    RiddleModel model;
    model.SetLook({}, true);
    // An empty palette adds the second log line, and symbols then use colour index 0 even on a
    // late question.
    EXPECT_EQ(log.lines().size(), 2u);
    model.StartRun(RiddleModel::FromCatalogue(1, 8));
    eng::Random random(1);
    EXPECT_EQ(model.Prepare(30, random).symbolColor[0], 0);
}

}  // namespace
