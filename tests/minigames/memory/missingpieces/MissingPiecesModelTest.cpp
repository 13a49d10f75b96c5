/*
 * Tests the rules of the missing pieces game without a screen: how many tiles are shown, returned
 * and offered, which choices may appear, and how taps decide the result. A Model is set up once by
 * InitRun; each question then goes through Prepare, ReturningTiles and PlaceChoices, may take taps
 * through Choose, and ends with Reset before the next one. Seeded generators make the draws
 * repeatable. The static helpers for rows, slots, seeds and catalogue counts are tested on their
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "minigames/memory/missingpieces/MissingPiecesModel.h"
#include "platform/engine/Log.h"

namespace {

using Model = MissingPiecesModel;

struct Question {
    int shown, back, choices;
};

// A whole question: drawn, tiles back, choices placed.
Question Play(Model& m, int qi, int questions, eng::Random& r) {
    // The three calls must run in this order, since each builds on the lists left by the one
    // before. Reset is left to the caller, so that a test can still tap the choices.
    const int shown = m.Prepare(qi, questions, 1.5 + qi, r);
    const int back = static_cast<int>(m.ReturningTiles(2.0 + qi, r).size());
    const int choices = static_cast<int>(m.PlaceChoices(2.5 + qi, r).size());
    return {shown, back, choices};
}

TEST(MissingPiecesModel, CountsFollowTheRunsHalvesOutsideATutorial) {
    struct Case {
        int x, y;
        bool tutorial;
        int questions;
        Question first, second;
    };
    // The tiles that come back are those shown less the missing y: hard shows 5 and returns 3,
    // then shows 6 and returns 4. The choices are as many as the returned tiles.
    const Case cases[] = {
        {3, 1, false, 10, {3, 2, 2}, {4, 3, 3}},  // easy
        {3, 1, true, 3, {3, 2, 2}, {3, 2, 2}},    // tutorial
        {5, 2, false, 10, {5, 3, 3}, {6, 4, 4}},  // hard
    };
    for (const Case& c : cases) {
        Model m;
        m.InitRun(c.x, c.y, c.tutorial, 8);
        eng::Random r(5);
        for (int qi = 0; qi < c.questions; ++qi) {
            const Question q = Play(m, qi, c.questions, r);
            // With ten questions the limit is 5.0, so questions 0 to 4 use the first row and 5 to
            // 9 the second. The tutorial row has the same counts twice, as its numbers do not
            // grow.
            const Question& want = qi >= c.questions * 0.5 ? c.second : c.first;
            EXPECT_EQ(q.shown, want.shown) << c.x << "/" << c.y << " question " << qi;
            EXPECT_EQ(q.back, want.back) << qi;
            EXPECT_EQ(q.choices, want.choices) << qi;
            m.Reset();
        }
    }
    // Seven questions: the second half starts at question 4.
    Model m;
    m.InitRun(3, 1, false, 8);
    eng::Random r(1);
    EXPECT_EQ(m.Prepare(3, 7, 1, r), 3);
    m.Reset();
    EXPECT_EQ(m.Prepare(4, 7, 1, r), 4);
}

// Over many seeds: the choices hold every missing tile once, no wrong choice shows a missing
// symbol, the tiles that come back are the memorised ones less the missing, and a reset gives
// the run's lists back.
TEST(MissingPiecesModel, EveryQuestionHasItsMissingSymbolsAmongTheChoices) {
    for (int y : {1, 2})
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            Model m;
            const int x = y == 1 ? 3 : 5;
            m.InitRun(x, y, false, 8);
            eng::Random r(seed);
            for (int qi = 0; qi < 10; ++qi) {
                const int shown = m.Prepare(qi, 10, seed * 0.37 + qi, r);
                // questionPieces can hold more tiles than are shown; the first `shown` are the
                // memorised ones. They are copied here, to be compared with the tiles that come
                // back later.
                const std::vector<int> memorised(m.questionPieces.begin(), m.questionPieces.begin() + shown);
                std::set<char> seen;
                for (int t : memorised) seen.insert(m.tiles[t].symbol);
                // A set drops repeats, so a size equal to shown proves that no two memorised tiles
                // bear the same symbol.
                ASSERT_EQ(static_cast<int>(seen.size()), shown) << "seed " << seed;
                std::set<char> missingSymbols;
                for (int t : m.missingTiles) missingSymbols.insert(m.tiles[t].symbol);

                const auto back = m.ReturningTiles(1, r);
                for (int t : back) {
                    ASSERT_FALSE(m.IsMissing(t)) << "seed " << seed;
                    ASSERT_NE(std::find(memorised.begin(), memorised.end(), t), memorised.end());
                }
                const auto choices = m.PlaceChoices(2, r);
                int right = 0;
                for (int t : choices) {
                    if (m.IsMissing(t)) {
                        ++right;
                    } else {
                        ASSERT_FALSE(missingSymbols.count(m.tiles[t].symbol))
                            << "seed " << seed << " q " << qi;
                        // With one missing tile the rule is stricter: a wrong choice may not
                        // repeat any memorised symbol, not just the missing one.
                        if (y == 1) {
                            ASSERT_FALSE(seen.count(m.tiles[t].symbol)) << "seed " << seed;
                        }
                    }
                }
                ASSERT_EQ(right, y) << "seed " << seed << " question " << qi;
                m.Reset();
                // The easy run gets back 4 pieces and 3 answer options, the hard one 6 and 4; a
                // tile lost in one question would show here.
                ASSERT_EQ(m.questionPieces.size(), static_cast<size_t>(x + 1)) << "seed " << seed;
                ASSERT_EQ(m.answerOptions.size(), static_cast<size_t>(x + 1 - y)) << "seed " << seed;
            }
        }
}

TEST(MissingPiecesModel, TapsCountOnceOnTheChoicesOnly) {
    Model m;
    m.InitRun(5, 2, false, 8);
    eng::Random r(9);
    const Question q = Play(m, 0, 10, r);
    ASSERT_EQ(q.choices, 3);
    const int first = m.missingTiles[0];
    // A tile that came back is not a choice.
    EXPECT_EQ(m.Choose(m.questionPieces[0]), Model::Tap::Ignored);
    EXPECT_EQ(m.Choose(first), Model::Tap::Found);
    EXPECT_FALSE(m.Decided());
    EXPECT_EQ(m.Choose(first), Model::Tap::Ignored);
    int wrong = -1;
    for (int t : m.choices)
        if (!m.IsMissing(t)) wrong = t;
    EXPECT_EQ(m.Choose(wrong), Model::Tap::Wrong);
    EXPECT_TRUE(m.Decided());
    EXPECT_FALSE(m.Result());

    // The second question takes the other way out: two right taps, with no wrong one, decide it as
    // won.
    m.Reset();
    Play(m, 1, 10, r);
    EXPECT_EQ(m.Choose(m.missingTiles[0]), Model::Tap::Found);
    EXPECT_EQ(m.Choose(m.missingTiles[1]), Model::Tap::Found);
    EXPECT_TRUE(m.Decided());
    EXPECT_TRUE(m.Result());
}

TEST(MissingPiecesModel, RowsAreCentredForEveryCount) {
    // Neighbours are 150 apart and the row is centred on 0, so a row of n starts at -75 * (n - 1):
    // five tiles start at -300.
    EXPECT_EQ(Model::RowXs(1), std::vector<float>{0});
    EXPECT_EQ(Model::RowXs(2), (std::vector<float>{-75, 75}));
    EXPECT_EQ(Model::RowXs(3), (std::vector<float>{-150, 0, 150}));
    EXPECT_EQ(Model::RowXs(5), (std::vector<float>{-300, -150, 0, 150, 300}));
    const auto five = Model::QuestionSlots(5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0].y, Model::kTopRowY);
    // Slot 3 at -75 is where a row of two starts, so five tiles are laid out as three above and
    // two below.
    EXPECT_EQ(five[3].x, -75);
    EXPECT_EQ(five[4].y, Model::kRowY);
}

TEST(MissingPiecesModel, SlotRuleMovesTheItemOnlyFromItsLastSlot) {
    std::vector<int> list{7, 8, 9};
    // 9 stands at index 2 and changes places with 7 at index 0. The second call works on that
    // result and must leave 8 where it is.
    EXPECT_EQ(Model::RandomizeSlot(list, 9, 2, 3), 0);
    EXPECT_EQ(list, (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(Model::RandomizeSlot(list, 8, 0, 3), 0);
    EXPECT_EQ(list, (std::vector<int>{9, 8, 7}));
}

TEST(MissingPiecesModel, SeedStepWrapsInsteadOfOverflowing) {
    eng::Random r(3);
    // |seed| of 1 leaves the draw at 1: the step is the game time, truncated.
    EXPECT_EQ(Model::NextSeed(1, 7.9, r), 8);
    // INT_MIN has no positive counterpart in an int, so taking its absolute value as an int would
    // overflow; with a time of 0 the seed must come through unchanged.
    EXPECT_EQ(Model::NextSeed(INT_MIN, 0, r), INT_MIN);
    EXPECT_EQ(Model::NextSeed(INT_MAX, 0, r), INT_MAX);
    // A long game: the product is far past 32 bits; the sum wraps.
    eng::Random a(11), b(11);
    // A twin generator with the same seed foretells the draw NextSeed will make. Only the low 32
    // bits of the product count: a draw of 5 gives 5000000000, whose low part is 705032704, and
    // adding 12375 gives 705045079. The sum is unsigned, where wrapping is well defined.
    const int draw = b.Range(1, 12375);
    const double product = 1e9 * draw;
    const auto low = static_cast<uint32_t>(static_cast<uint64_t>(product));
    EXPECT_EQ(Model::NextSeed(12375, 1e9, a), static_cast<int32_t>(12375u + low));
    EXPECT_NE(Model::NextSeed(INT_MIN, 1e12, r), INT_MIN);
}

TEST(MissingPiecesModel, CountsOutsideTheLayoutAreClampedAndLogged) {
    struct Case {
        int x, y, wantX, wantY, logs;
    };
    // One line is logged for each value changed. With two missing, an x of 3 or 4 becomes 5, so
    // {3, 2} changes x alone and logs once, while {4, 7} changes both and logs twice.
    const Case cases[] = {{3, 1, 3, 1, 0}, {5, 2, 5, 2, 0}, {0, 0, 3, 1, 2},
                          {4, 7, 5, 2, 2}, {3, 2, 5, 2, 1}, {INT_MAX, INT_MIN, 5, 1, 2}};
    for (const Case& c : cases) {
        eng::LogCapture log;
        int x = c.x, y = c.y;
        Model::ClampCounts(x, y);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(log.Count("missingpieces: catalogue"), c.logs) << c.x << "," << c.y;
    }
}

}  // namespace
