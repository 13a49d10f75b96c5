/*
 * Tests the number queue and the tile sums without a screen. StartRun sets the bounds, Prepare
 * opens a question, FinishSlide makes a moved queue current, and Tap adds tiles until the sum
 * meets or passes the target. Close ends a question early, and the next Prepare must carry on from
 * the right place in the queue. Random numbers come from fixed seeds.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/numbers/additionaddiction/AdditionAddictionModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::AdditionAddictionModel;
using Tap = AdditionAddictionModel::TapResult;

TEST(AdditionAddictionModelTest, TargetsCoverTheRangeWhicheverBoundIsLarger) {
    struct Case {
        int x, y, low, high;
    };
    // The bounds may come in either order: x 25 with y 7 means the same as 7 to 25, and 5 with 5
    // leaves a single target.
    for (Case c : {Case{12, 18, 12, 18}, Case{15, 7, 7, 15}, Case{25, 7, 7, 25}, Case{5, 5, 5, 5}}) {
        SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y));
        eng::Random random(3);
        AdditionAddictionModel model;
        std::set<int> seen;
        for (int run = 0; run < 20; ++run) {
            model.StartRun(AdditionAddictionModel::FromCatalogue(c.x, c.y, 10), random);
            for (int q = 0; q < 10; ++q) {
                const auto start = model.Prepare(random);
                // The target is read only after this call, since a sliding question takes its new
                // numbers when the slide ends.
                model.FinishSlide();
                seen.insert(model.target());
                for (int n : start.shown) {
                    EXPECT_GE(n, c.low);
                    EXPECT_LE(n, c.high);
                }
                model.Close();
            }
        }
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        // With the lowest and highest values checked above, the count proves there are no gaps: 7
        // to 25 makes 19 different targets from 200 questions.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
    }
}

TEST(AdditionAddictionModelTest, TheQueueMovesUpByOneEachQuestion) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        AdditionAddictionModel model;
        model.StartRun(AdditionAddictionModel::FromCatalogue(25, 7, 16), random);
        auto start = model.Prepare(random);
        // The first question fills the queue in place, as there is no earlier one to slide away.
        EXPECT_FALSE(start.slides);
        EXPECT_EQ(model.target(), start.shown[0]);
        for (int q = 1; q < 10; ++q) {
            const auto before = model.numbers();
            start = model.Prepare(random);
            ASSERT_TRUE(start.slides);
            // Numbers {a, b, c} become {b, c, incoming}: the player sees the next two targets in
            // advance, so they must not change.
            EXPECT_EQ(start.shown[0], before[1]);
            EXPECT_EQ(start.shown[1], before[2]);
            EXPECT_EQ(start.shown[2], start.incoming);
            model.FinishSlide();
            EXPECT_EQ(model.numbers(), start.shown);
            EXPECT_EQ(model.target(), before[1]);
            EXPECT_EQ(model.sum(), 0);
            // Every target can be met by tiles 1 to 9.
            for (int tile : AdditionAddictionModel::FlashTiles(model.Missing()))
                ASSERT_NE(model.Tap(tile), Tap::Ignored);
            EXPECT_TRUE(model.IsCorrect());
        }
    }
}

TEST(AdditionAddictionModelTest, TapsDuringTheSlideAreDropped) {
    // Both bounds are 13, so each question has the same target: 9 + 4 meets it, and 9 + 9 = 18
    // passes it, which answers the question wrongly.
    eng::Random random(8);
    AdditionAddictionModel model;
    model.StartRun(AdditionAddictionModel::FromCatalogue(13, 13, 10), random);
    model.Prepare(random);
    ASSERT_EQ(model.Tap(9), Tap::Continue);
    ASSERT_EQ(model.Tap(4), Tap::Answered);
    EXPECT_TRUE(model.IsCorrect());
    EXPECT_EQ(model.Tap(1), Tap::Ignored);  // between the answer and the next question

    model.Prepare(random);
    EXPECT_EQ(model.Tap(9), Tap::Ignored);
    EXPECT_EQ(model.Tap(9), Tap::Ignored);
    model.FinishSlide();
    // Had the two dropped nines been added, the sum would be 18 here and the new question lost
    // before it began.
    EXPECT_EQ(model.sum(), 0);
    ASSERT_EQ(model.Tap(9), Tap::Continue);
    ASSERT_EQ(model.Tap(9), Tap::Answered);
    EXPECT_FALSE(model.IsCorrect());
}

// Closing without FinishSlide must not lose or repeat a target: after {a, b, c} the next question
// still shows {b, c} and a new number.
TEST(AdditionAddictionModelTest, ASlideCutShortStillMovesTheQueue) {
    eng::Random random(2);
    AdditionAddictionModel model;
    model.StartRun(AdditionAddictionModel::FromCatalogue(25, 7, 10), random);
    model.Prepare(random);
    model.Close();
    const auto first = model.Prepare(random);
    model.Close();  // timed out before the slide ended
    const auto second = model.Prepare(random);
    EXPECT_EQ(second.shown[0], first.shown[1]);
    EXPECT_EQ(second.shown[1], first.shown[2]);
    model.FinishSlide();
    EXPECT_EQ(model.target(), first.shown[1]);
}

TEST(AdditionAddictionModelTest, FlashTilesAndCatalogue) {
    // Nines are taken first and the rest is one tile, so 20 becomes 9, 9, 2. Nothing missing, or a
    // sum past the target, gives an empty list.
    EXPECT_EQ(AdditionAddictionModel::FlashTiles(13), (std::vector<int>{9, 4}));
    EXPECT_EQ(AdditionAddictionModel::FlashTiles(9), (std::vector<int>{9}));
    EXPECT_EQ(AdditionAddictionModel::FlashTiles(20), (std::vector<int>{9, 9, 2}));
    EXPECT_TRUE(AdditionAddictionModel::FlashTiles(0).empty());
    EXPECT_TRUE(AdditionAddictionModel::FlashTiles(-4).empty());

    // Set up before the call so that it catches both warnings, one for x and one for y.
    eng::LogCapture log;
    const auto s = AdditionAddictionModel::FromCatalogue(0, -2, 14);
    EXPECT_EQ(s.low, 1);
    EXPECT_EQ(s.high, 1);
    // The third catalogue value is in tenths of a second, so 14 means 1.4 s until a tile returns.
    EXPECT_FLOAT_EQ(s.returnSeconds, 1.4f);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("[VESK] additionaddiction: catalogue x 0 is out of range; 1 is used"));
}

}  // namespace
