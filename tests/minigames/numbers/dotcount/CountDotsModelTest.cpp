/*
 * Drives the model without a screen: a test starts a run from settings, prepares questions from a
 * seeded random source and checks the numbers that come back. ExpectAnswerable holds the rules a
 * question must meet whatever its settings, and the sweeps over seeds call it next to their own
 * checks. StartRun comes before the first Prepare, and Tap, Close and IsCorrect refer to the
 * question prepared last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "minigames/numbers/dotcount/CountDotsModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::CountDotsModel;
using Layout = CountDotsModel::Layout;

// The default catalogue record, by difficulty.
CountDotsModel::Settings DefaultSettings(int difficulty) {
    // difficulty indexes these four-entry tables directly, so it must be 0 to 3. Difficulty 2, for
    // example, gives counts from 8 to 30 and the string "+".
    static const int kX[] = {1, 6, 8, 10};
    static const int kY[] = {8, 20, 30, 40};
    static const char* kA[] = {"", "", "+", "+-"};
    return {difficulty, kX[difficulty], kY[difficulty], kA[difficulty]};
}

int CountedDots(const CountDotsModel::Question& q) {
    // A dot counts at an alpha of exactly 1; a faded dot stays in the list with another alpha and
    // is left out.
    return static_cast<int>(
        std::count_if(q.dots.begin(), q.dots.end(), [](auto& d) { return d.alpha == 1.0f; }));
}

void ExpectAnswerable(const CountDotsModel::Question& q) {
    // c may be negative: a 4, b 3 and c -2 make a count of 10, and ten dots must then be at full
    // alpha.
    EXPECT_EQ(q.count, q.a * q.b + q.c);
    EXPECT_EQ(CountedDots(q), q.count);
    // The range is asserted before correctButton is used as an index. A failed assert leaves this
    // helper but not the test that called it.
    ASSERT_GE(q.correctButton, 0);
    ASSERT_LT(q.correctButton, 4);
    EXPECT_EQ(q.answers[q.correctButton], q.count);
    EXPECT_GE(q.answers[0], 1);
    // The buttons hold four consecutive numbers in rising order, so a count of 7 on button 2 means
    // 5, 6, 7, 8.
    for (int j = 1; j < 4; ++j) EXPECT_EQ(q.answers[j], q.answers[0] + j);
    for (auto& d : q.dots) {
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
        EXPECT_GE(d.revealDelay, 0.0f);
        EXPECT_LE(d.revealDelay, CountDotsModel::kRevealMaxDelay);
    }
}

TEST(CountDotsModelTest, EveryQuestionFitsTheCatalogueAndDiffersFromThePrevious) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " seed " + std::to_string(seed));
            // A new capture for each seed, so the empty log expected at the end speaks for this
            // run alone.
            eng::LogCapture log;
            eng::Random random(seed);
            CountDotsModel model;
            const auto settings = DefaultSettings(difficulty);
            model.StartRun(settings);
            // No count can be -999, so the first question passes the comparison with its
            // predecessor.
            int previous = -999;
            for (int i = 0; i < 12; ++i) {
                const auto& q = model.Prepare(i, random);
                // The layout follows from the question index, not from the random source: question
                // 5 has layout value 1.
                EXPECT_EQ(q.layout, static_cast<Layout>(i % 4));
                EXPECT_GE(q.count, settings.minCount);
                EXPECT_LE(q.count, settings.maxCount);
                EXPECT_NE(q.count, previous);
                ExpectAnswerable(q);
                previous = q.count;
            }
            EXPECT_EQ(log.lines().size(), 0u);
        }
    }
}

TEST(CountDotsModelTest, CatalogueWithoutTwoCountsStillGivesQuestionsAndLogsOnce) {
    struct Case {
        int x, y;
    };
    // 5 to 5 holds a single count and 20 to 3 is reversed, yet neighbouring questions must still
    // differ. The model therefore has to leave the given range, which is why the range itself is
    // not checked here.
    for (Case c : {Case{5, 5}, Case{20, 3}, Case{100, 100}, Case{100, 200}}) {
        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y) + " difficulty " +
                         std::to_string(difficulty));
            eng::LogCapture log;
            eng::Random random(77);
            CountDotsModel model;
            model.StartRun({difficulty, c.x, c.y, "+-"});
            int previous = -999;
            for (int i = 0; i < 8; ++i) {
                const auto& q = model.Prepare(i, random);
                ExpectAnswerable(q);
                EXPECT_NE(q.count, previous);
                previous = q.count;
            }
            EXPECT_EQ(log.Count("[VESK] dotcount: catalogue x " + std::to_string(c.x) + " and y " +
                                std::to_string(c.y)),
                      1);
            // Together with the count above, this shows that the message is logged once over eight
            // questions and that nothing else is logged.
            EXPECT_EQ(log.lines().size(), 1u);
        }
    }
}

TEST(CountDotsModelTest, CountOfTwoShowsOneToFourOrTwoToFive) {
    std::set<int> lowestSeen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random random(seed);
        CountDotsModel model;
        model.StartRun({0, 2, 2, ""});
        // The range 2 to 2 fixes the count for the first question only; a second one would have to
        // differ from it, so a fresh model is used for each seed.
        const auto& q = model.Prepare(0, random);
        ASSERT_EQ(q.count, 2);
        // The lowest answer is at least 1 and the 2 must be among the four, so the row starts at 1
        // or at 2.
        if (q.answers[0] == 2) {
            EXPECT_EQ(q.correctButton, 0);
        } else {
            EXPECT_EQ(q.answers[0], 1);
            EXPECT_EQ(q.correctButton, 1);
        }
        lowestSeen.insert(q.answers[0]);
    }
    // Both starts must turn up within the 40 seeds; a model that always put the 2 on the same
    // button would fail here.
    EXPECT_EQ(lowestSeen, (std::set<int>{1, 2}));
}

TEST(CountDotsModelTest, FadedDotsAndCentreDotsDoNotChangeTheCount) {
    // The checks below sit behind conditions on random draws. These flags prove that the branches
    // ran, as the test could otherwise pass without checking them.
    bool sawFaded = false, sawSingleCentre = false;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        CountDotsModel model;
        model.StartRun({3, 1, 100, "+-"});
        for (int i = 0; i < 4; ++i) {
            const auto& q = model.Prepare(i, random);
            ExpectAnswerable(q);
            if (q.layout == Layout::Block && q.c < 0) {
                sawFaded = true;
                // A block with a negative c keeps its full a times b dots and fades some: 4 by 3
                // with c -2 lists 12 dots, of which 10 count.
                EXPECT_EQ(static_cast<int>(q.dots.size()) - CountedDots(q), -q.c);
            }
            if (q.layout == Layout::Circle && q.c == 1) {
                sawSingleCentre = true;
                // The extra dot of a circle is the last in the list and sits at the origin. The
                // size is asserted first so that back() has an element to read.
                ASSERT_EQ(static_cast<int>(q.dots.size()), q.a * q.b + 1);
                EXPECT_EQ(q.dots.back().x, 0.0f);
                EXPECT_EQ(q.dots.back().y, 0.0f);
            }
            if (q.layout == Layout::Circle && q.c == 0) {
                EXPECT_EQ(static_cast<int>(q.dots.size()), q.a * q.b);
            }
        }
    }
    EXPECT_TRUE(sawFaded);
    EXPECT_TRUE(sawSingleCentre);
}

TEST(CountDotsModelTest, TheFirstTapStandsAndNothingCountsOnceClosed) {
    eng::Random random(3);
    CountDotsModel model;
    model.StartRun(DefaultSettings(1));
    const auto& q = model.Prepare(0, random);
    // The modulo keeps the index on the four buttons: after button 3 comes button 0.
    const int wrong = (q.correctButton + 1) % 4;
    EXPECT_TRUE(model.Tap(q.correctButton));
    EXPECT_FALSE(model.Tap(wrong));
    EXPECT_TRUE(model.IsCorrect());

    // Preparing the next question forgets the earlier tap, so the right answer to question 0 does
    // not carry over.
    model.Prepare(1, random);
    EXPECT_FALSE(model.IsCorrect());
    model.Close();
    EXPECT_FALSE(model.Tap(model.question().correctButton));
    // -1 stands for no tap; the refused tap must leave no trace.
    EXPECT_EQ(model.TappedButton(), -1);
    EXPECT_FALSE(model.IsCorrect());
}

TEST(CountDotsModelTest, TutorialRedoKeepsTheKindOfPattern) {
    eng::Random random(11);
    CountDotsModel model;
    model.StartRun(DefaultSettings(0));
    // Repeating index 2 with a random source that moves on must still give a circle, since the
    // index alone picks the layout.
    for (int repeat = 0; repeat < 5; ++repeat) EXPECT_EQ(model.Prepare(2, random).layout, Layout::Circle);
}

TEST(CountDotsModelTest, ColorHintTexts) {
    // Prepare a block and read the hint from the drawn a, b, c.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random random(seed);
        CountDotsModel model;
        model.StartRun({3, 1, 100, "+-"});
        const auto& q = model.Prepare(0, random);
        // With b at 1 the factor is left out. For a 4, b 3, c -2 the text is "[000000]4 [000000]x
        // [ff0000]3 [000000]- [808080]2".
        std::string expected =
            q.b == 1 ? "[ff0000]" + std::to_string(q.a)
                     : "[000000]" + std::to_string(q.a) + " [000000]x [ff0000]" + std::to_string(q.b);
        if (q.c > 0) expected += " [000000]+ [00ff00]" + std::to_string(q.c);
        if (q.c < 0) expected += " [000000]- [808080]" + std::to_string(-q.c);
        // A lone number is no sum, so the hint is empty in that case.
        if (q.c == 0 && q.b == 1) expected.clear();
        EXPECT_EQ(model.ColorHintText(), expected) << "seed " << seed;
    }
}

}  // namespace
