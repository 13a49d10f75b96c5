/*
 * Plays the counting game through a PlayFixture by tapping tiles in number order, with wrong,
 * repeated and late taps mixed in. Tiles are shuffled, so a test asks the model where a number
 * lies and taps the object at that place. It then compares progress, hint text, tile colours and
 * penalties with the filed result.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/numbers/counting/MG_speedCounting.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildSpeedCountingTemplate;
using Mindolo::MiniGamesCollection::Numbers::MG_speedCounting;
using Mindolo::MiniGamesCollection::Numbers::SpeedCountingModel;

namespace {

class SpeedCountingPlay : public ::testing::Test {
  protected:
    SpeedCountingPlay() : f("counting", &BuildSpeedCountingTemplate, MG_speedCounting().MG_basicConfig()) {}

    MG_speedCounting* game() { return f.game<MG_speedCounting>(); }
    // Goes from number to place in the model's layout, then from place to scene object. It needs a
    // started question, since the layout belongs to the current run.
    eng::Object* TileOf(int number) { return game()->tile(game()->model().TileOf(number)); }
    eng::Color Background(eng::Object* tile) { return tile->child(0)->GetComponent<ui::Sprite>()->color(); }
    std::string Hint() { return game()->hintLBL->text(); }
    // Red fading back to white: the flash of a wrong tap, a frame or more after it began.
    bool Flashing(eng::Object* tile) {
        // Being different from the resting colour is not enough: red must be nearly full and green
        // visibly reduced. Green at 0.5 counts as a flash, while green at 0.95 has faded too far.
        const eng::Color c = Background(tile);
        return c != game()->tileColor && c.r > 0.99f && c.g < 0.9f;
    }

    void TapFrom(int from, int to) {
        // Both ends are included. A failed ASSERT here leaves only this helper, so the calling
        // test carries on after the failure is recorded.
        for (int n = from; n <= to; ++n) ASSERT_TRUE(f.Tap(TileOf(n))) << n;
    }

    minigame_test::PlayFixture f;
};

TEST_F(SpeedCountingPlay, TutorialTakesAWrongTapWithoutPenaltyOrRestartAndEndsAtTheLastTile) {
    f.StartTutorial();
    ASSERT_TRUE(f.UntilQuestion(0, 2));
    ASSERT_EQ(game()->numberOfSheeps, 6);
    TapFrom(1, 2);
    ASSERT_TRUE(f.Tap(TileOf(5)));
    EXPECT_TRUE(Flashing(TileOf(5)));
    // The index counts completed tiles: after 1 and 2 it is 2, and the number expected next is 3.
    // The wrong tap on 5 must not move it.
    EXPECT_EQ(game()->nextSheepIndex(), 2);
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
    TapFrom(3, 6);
    EXPECT_EQ(Hint(), "Next: 7");
    ASSERT_TRUE(f.UntilAnswersStop(1));
    EXPECT_EQ(game()->questionStatus()[0], MiniGameController::QuestionStatus::correctAnswer);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], ResultMode::Tutorial);
}

// Covers the full penalty path: two wrong taps at 10 seconds each, a repeated tap on a finished
// tile that costs nothing, and the final tap that closes the question.
TEST_F(SpeedCountingPlay, PracticeHoldsEachNumberOnceAndTwoQuickWrongTapsEndOnTheRestingColour) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);  // the countdown's cover fades out
    ASSERT_EQ(game()->numberOfSheeps, 12);
    std::set<eng::Object*> tiles;
    for (int n = 1; n <= 12; ++n) tiles.insert(TileOf(n));
    // A set drops duplicates, so twelve entries mean twelve different objects. The null check that
    // follows rules out a missing tile being counted as one of them.
    EXPECT_EQ(tiles.size(), 12u);
    EXPECT_EQ(tiles.count(nullptr), 0u);

    eng::Object* wrong = TileOf(7);
    ASSERT_TRUE(f.Tap(wrong));
    f.Seconds(0.5);
    // The second wrong tap lands on the same tile soon after the first. Colour and scale must
    // still come to rest at their normal values, not at some mid-flash value picked up when the
    // animation restarted.
    ASSERT_TRUE(f.Tap(wrong));
    EXPECT_TRUE(Flashing(wrong));
    f.Seconds(1.5);
    EXPECT_EQ(Background(wrong), game()->tileColor);
    EXPECT_EQ(wrong->localScale(), eng::Vec3::One());
    EXPECT_EQ(game()->totalPenaltySeconds, 20);
    EXPECT_EQ(f.gc->penaltyCount(), 2);

    TapFrom(1, 11);
    eng::Object* last = TileOf(12);
    EXPECT_TRUE(f.TakesAnswers());
    // A tapped tile takes no more taps.
    ASSERT_TRUE(f.Tap(TileOf(3)));
    EXPECT_EQ(game()->totalPenaltySeconds, 20);
    EXPECT_FLOAT_EQ(TileOf(3)->GetComponent<ui::Label>()->alpha(), SpeedCountingModel::kTappedAlpha);
    ASSERT_TRUE(f.Tap(last));
    // Answers close at once with the last tap, before the result is filed.
    EXPECT_FALSE(game()->MG_waitForAnswer);
    EXPECT_EQ(Hint(), "Next: 13");
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(game()->questionStatus()[0], MiniGameController::QuestionStatus::correctAnswer);
}

TEST_F(SpeedCountingPlay, ATimeOutCostsThePenaltyAndLaterTapsAreDropped) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);
    TapFrom(1, 3);
    ASSERT_TRUE(f.UntilAnswersStop(61));
    eng::Object* next = TileOf(4);
    eng::Object* wrong = TileOf(9);
    // Both late taps are delivered, one on the right tile and one on a wrong tile. Progress must
    // stay at 3 and the total at 10, which is the charge for the time-out alone.
    ASSERT_TRUE(f.Tap(next));
    ASSERT_TRUE(f.Tap(wrong));
    f.Seconds(0.2);
    EXPECT_EQ(game()->nextSheepIndex(), 3);
    EXPECT_EQ(game()->questionStatus()[0], MiniGameController::QuestionStatus::outOfTime);
    EXPECT_EQ(f.gc->penaltyCount(), 1);
    EXPECT_EQ(game()->totalPenaltySeconds, 10);
    EXPECT_EQ(Background(wrong), game()->tileColor);
}

TEST_F(SpeedCountingPlay, HotSeatTurnAtHardIsFiledWithItsTime) {
    f.StartTavolin(MiniGameDifficulty::Hard);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);
    ASSERT_EQ(game()->numberOfSheeps, 18);
    TapFrom(1, 18);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.turns.size(), 1u);
    EXPECT_GT(f.turns[0], 0);
    EXPECT_LT(f.turns[0], 20000);
}

// A tile count of 1 is raised to 3 with a log line, and the tiles fall back to plain numerals, so
// the game can still be finished.
TEST_F(SpeedCountingPlay, CatalogueWithoutTilesOrCodesStillPlays) {
    MiniGame record = MG_speedCounting().MG_basicConfig();
    record.z = {1};
    record.b = {""};
    f.SetRecord(record);
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);
    ASSERT_EQ(game()->numberOfSheeps, 3);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(TileOf(n)->GetComponent<ui::Label>()->text(), std::to_string(n));
    TapFrom(1, 3);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    EXPECT_TRUE(f.h.log().Contains("counting: catalogue z 1 is out of range; 3 is used"));
}

}  // namespace
