/*
 * Runs the question makers of both number games on fixed seeds and checks the numbers, texts and
 * settings they give. A form function turns a number and a code into text; the long runs use the
 * real one, the tests of exact texts a stub with known output. One model serves many questions in
 * a row, so rules that span questions, such as the length of a streak, are tested too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "minigames/numbers/math/QuorvelMath.h"
#include "minigames/speed/reflex/ReflexModel.h"

namespace {

// The returned function keeps a reference to random, so the generator must outlive it. Callers
// pass the same generator to Prepare, so numbers and forms draw from one sequence.
ReflexForm RealForms(eng::Random& random) {
    return [&random](int n, char c) {
        return Quorvel::QuorvelMath::ToComplicatedForm(n, c, false, false, random);
    };
}

// Sets the fields directly, without the corrections FromCatalogue makes, so a test gets exactly
// the range and codes it names.
ReflexSettings Settings(int z, std::string a, std::string b) {
    ReflexSettings s;
    s.maxNumberRange = z;
    s.topCodes = std::move(a);
    s.bottomCodes = std::move(b);
    return s;
}

TEST(ReflexModel, LongRunsKeepTheAnswerRules) {
    bool sawZero = false;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random random(seed);
        const auto form = RealForms(random);
        ReflexModel model;
        // The same model is used for three runs, so StartRun has to bring back the unequal opening
        // question each time.
        for (int run = 0; run < 3; ++run) {
            model.StartRun();
            int last = -1, streak = 0;
            for (int qi = 0; qi < 30; ++qi) {
                const auto& q = model.Prepare(qi, Settings(8, "+-x/spt", "n+-x/spt"), random, form);
                ASSERT_GE(q.n, 1);
                // The range is exclusive: with 8, n lies in 1 to 7, while m may also be 0 when the
                // two differ.
                ASSERT_LT(q.n, 8);
                if (qi == 0) {
                    EXPECT_FALSE(q.equal);
                    EXPECT_EQ(q.bottom, std::to_string(q.m));
                }
                EXPECT_EQ(model.correctAnswer, q.equal ? 1 : 0);
                if (q.equal) {
                    EXPECT_EQ(q.m, q.n);
                    EXPECT_NE(q.bottom, q.top) << q.n;
                } else {
                    EXPECT_NE(q.m, q.n);
                    EXPECT_GE(q.m, 0);
                    EXPECT_LT(q.m, 8);
                    sawZero |= q.m == 0;
                }
                // Answers 0, 1, 1, 1 give streaks 1, 1, 2, 3. last starts at -1, which no answer
                // equals, so a run begins at 1; a fifth equal answer in a row fails.
                streak = model.correctAnswer == last ? streak + 1 : 1;
                last = model.correctAnswer;
                EXPECT_LE(streak, 4) << "question " << qi;
            }
        }
    }
    EXPECT_TRUE(sawZero);
}

// Numbers are drawn again while they repeat the previous one, twenty draws at most.
TEST(ReflexModel, NumbersAvoidTheLastOneWhileTheyCan) {
    eng::Random random(5);
    int prev = 3;
    for (int i = 0; i < 200; ++i) {
        // Copied first, so the draw is compared with the earlier number even if the call changes
        // prev.
        const int before = prev;
        EXPECT_NE(reflex::DrawNumber(random, 5, prev), before);
    }
    // With a range of 2 only 1 can be drawn, so a repeat can't be avoided and the limit on draws
    // has to end the search.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(reflex::DrawNumber(random, 2, prev), 1);
}

// A stub form: "n" is the plain number, "x" the number in brackets; "?" never fits.
std::string Stub(int n, char c) {
    if (c == 'n') return std::to_string(n);
    if (c == 'x') return "[" + std::to_string(n) + "]";
    return {};
}

TEST(ReflexModel, AnEqualQuestionShowsTwoDifferentTexts) {
    eng::Random random(2);
    ReflexModel model;
    model.StartRun();
    int equal = 0;
    for (int qi = 0; qi < 60; ++qi) {
        const auto& q = model.Prepare(qi, Settings(10, "n", "nx"), random, &Stub);
        EXPECT_EQ(q.top, std::to_string(q.n));
        // The top has only the plain form, so an equal pair must take the brackets below: 7 shows
        // as "7" over "[7]".
        if (q.equal) {
            ++equal;
            EXPECT_EQ(q.bottom, "[" + std::to_string(q.n) + "]");
        }
    }
    // Makes sure the check inside the branch ran often enough to mean something.
    EXPECT_GT(equal, 10);
}

TEST(ReflexModel, PlainCodesGivePlainDecimalsAndUnfitFormsFallBack) {
    // A plain code, a code that never fits and an empty list must all end in the plain digits of
    // m.
    for (const char* b : {"n", "?", ""}) {
        SCOPED_TRACE(b);
        eng::Random random(9);
        ReflexModel model;
        Reflex2Model model2;
        model.StartRun();
        for (int qi = 0; qi < 30; ++qi) {
            const auto& q = model.Prepare(qi, Settings(12, "x", b), random, &Stub);
            EXPECT_EQ(q.bottom, std::to_string(q.m));
            if (*b == 0) continue;
            const auto& q2 = model2.Prepare(qi, Settings(12, "?", b), random, &Stub);
            // The top gets no fallback: a code that never fits leaves it empty, while the tiles
            // turn to digits.
            EXPECT_EQ(q2.top, "");
            for (int l = 0; l < Reflex2Model::kTiles; ++l)
                EXPECT_EQ(q2.texts[l], std::to_string(q2.answers[l]));
        }
    }
}

TEST(Reflex2Model, TilesAreFourConsecutiveNumbersHoldingTheTop) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random random(seed);
        const auto form = RealForms(random);
        Reflex2Model model;
        for (int qi = 0; qi < 20; ++qi) {
            const auto& q = model.Prepare(qi, Settings(12, "+-x/", "n+-nx/nt"), random, form);
            EXPECT_GE(q.answers[0], 1);
            // Tiles rise by one: if the first is 4 they read 4, 5, 6, 7, and a top of 6 puts
            // rightTile at 2.
            for (int l = 1; l < Reflex2Model::kTiles; ++l) EXPECT_EQ(q.answers[l], q.answers[0] + l);
            EXPECT_EQ(q.answers[q.rightTile], q.n);
            // The tiles never start below 1, so 1 is always the first.
            if (q.n == 1) {
                EXPECT_EQ(q.answers[0], 1);
            }
            for (const auto& t : q.texts) EXPECT_FALSE(t.empty());
        }
    }
}

TEST(ReflexSettings, BadCatalogueValuesAreBroughtIntoRange) {
    struct Case {
        int z;
        std::string a, b;
        bool bottomRequired;
        int range;
        std::string top, bottom;
    } cases[] = {
        {0, "", "", true, 2, "n", "n"},
        {-7, "+", "", false, 2, "+", ""},
        {1, "+", "x", true, 2, "+", "x"},
        {INT_MAX, "t", "n", false, ReflexSettings::kMaxRange, "t", "n"},
        {12, "+-", "nx", true, 12, "+-", "nx"},
    };
    // Ranges below 2 rise to 2, the least that leaves a number to draw, and INT_MAX drops to the
    // cap. Empty codes become "n", except at the bottom when it isn't required.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        const auto s = ReflexSettings::FromCatalogue("reflex", c.z, c.a, c.b, c.bottomRequired);
        EXPECT_EQ(s.maxNumberRange, c.range);
        EXPECT_EQ(s.topCodes, c.top);
        EXPECT_EQ(s.bottomCodes, c.bottom);
    }
}

}  // namespace
