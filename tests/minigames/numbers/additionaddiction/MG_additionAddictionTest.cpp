/*
 * Plays the adding game on its real template with simulated taps, checking that tiles, labels and
 * colours keep step with the model. The shared fixture offers helpers that wait for a tile or for
 * the end of a slide before tapping, as a tapped tile leaves the pad for a while and taps during a
 * slide are dropped. Single tests change the catalogue record before they start a play, then read
 * the question status, the penalty or the filed result.
 */
#include <gtest/gtest.h>

#include "minigames/numbers/additionaddiction/MG_additionAddiction.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::AdditionAddiction::AdditionAddictionModel;
using Mindolo::MiniGamesCollection::AdditionAddiction::BuildAdditionAddictionTemplate;
using Mindolo::MiniGamesCollection::AdditionAddiction::MG_additionAddiction;
using Status = MiniGameController::QuestionStatus;

namespace {

class AdditionAddictionPlay : public ::testing::Test {
  protected:
    AdditionAddictionPlay()
        : f("additionaddiction", &BuildAdditionAddictionTemplate, MG_additionAddiction().MG_basicConfig()) {}

    MG_additionAddiction* game() { return f.game<MG_additionAddiction>(); }
    // Tiles are named by their number, 1 to 9, while numPad counts from 0.
    eng::Object* tile(int k) { return game()->numPad[k - 1].get(); }
    eng::Color Background(int k) { return tile(k)->child(0)->GetComponent<ui::Sprite>()->color(); }
    // Both must agree: the fixture knows whether the question is open, the model whether the slide
    // is over.
    bool AcceptsTaps() { return f.TakesAnswers() && game()->model().AcceptsTaps(); }

    // Taps tile k as soon as it is back on the pad.
    void TapTile(int k) {
        // The same tile can be needed twice running, as in 18 = 9 + 9, and the second tap has to
        // wait until it returns.
        ASSERT_TRUE(f.Until([&] { return tile(k)->activeInHierarchy(); }, 3)) << "tile " << k;
        ASSERT_TRUE(f.Tap(tile(k))) << "tile " << k;
    }
    // Meets the current target with the fewest tiles.
    void AnswerRight(int question) {
        ASSERT_TRUE(f.UntilQuestion(question, 10)) << question;
        ASSERT_TRUE(f.Until([&] { return AcceptsTaps(); }, 1));
        if (question == 0) f.Seconds(0.5);  // the countdown's cover fades out
        // Read before the first tap, so that the check below compares the sum with the target this
        // question began with.
        const int target = game()->currentNum();
        for (int k : AdditionAddictionModel::FlashTiles(target)) TapTile(k);
        EXPECT_EQ(game()->currentTotalSum(), target);
        ASSERT_TRUE(f.UntilAnswersStop(1));
    }

    minigame_test::PlayFixture f;
};

TEST_F(AdditionAddictionPlay, TutorialFlashesTheMissingTilesStopsOnATapAndEndsAfterFourTargets) {
    f.StartTutorial();
    ASSERT_TRUE(f.UntilQuestion(0, 2));
    const int target = game()->currentNum();
    EXPECT_GE(target, 12);
    EXPECT_LE(target, 18);
    // After 0.5 s and 1.5 s the first missing tile (9, as every target is above 9) turns green.
    f.Seconds(2.1);
    // Green above red tells the flash from the resting colour without fixing an exact shade.
    EXPECT_GT(Background(9).g, Background(9).r);
    ASSERT_TRUE(f.Tap(tile(1)));
    // The tap on tile 1 must put the flashing tile back to its resting colour at once, not leave
    // it half green.
    EXPECT_EQ(Background(9), game()->buttonColor);
    EXPECT_TRUE(game()->flashing());  // restarted, as the sum is still below the target
    f.Seconds(1);
    EXPECT_EQ(Background(9), game()->buttonColor);
    // Tile 1 already counts, so a target of 15 leaves 14, which is 9 and 5. Targets from 12 to 18
    // leave 11 to 17, so tile 1, which may still be away, is not needed again.
    for (int k : AdditionAddictionModel::FlashTiles(target - 1)) TapTile(k);
    EXPECT_FALSE(game()->flashing());
    ASSERT_TRUE(f.UntilAnswersStop(1));
    EXPECT_EQ(game()->questionStatus()[0], Status::correctAnswer);
    // Three more targets after the first make the tutorial's four.
    for (int i = 1; i < 4; ++i) AnswerRight(i);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], ResultMode::Tutorial);
}

TEST_F(AdditionAddictionPlay, ATapDuringTheSlideIsDroppedAndTheNewTargetIsScoredOnItsOwnTaps) {
    f.StartPractice(MiniGameDifficulty::Easy);
    AnswerRight(0);
    ASSERT_TRUE(f.UntilQuestion(1, 2));
    // Question 1 is up, but its numbers are still sliding; this is the moment the next tap aims
    // for.
    ASSERT_FALSE(game()->model().AcceptsTaps());
    ASSERT_TRUE(f.Tap(tile(5)));
    EXPECT_TRUE(tile(5)->activeSelf()) << "a dropped tap does not vanish the tile";
    ASSERT_TRUE(f.Until([&] { return AcceptsTaps(); }, 1));
    // The 5 tapped during the slide must not have been carried into the new sum.
    EXPECT_EQ(game()->currentTotalSum(), 0);
    EXPECT_NE(game()->model().numbers()[0], 0);
    // The queue moved up: the head shows the new target at its slot and size.
    auto* head = game()->topNumbers[0].get();
    // The label is compared with the model's number, as the text and the queue are moved
    // separately and could drift apart.
    EXPECT_EQ(head->text(), std::to_string(game()->currentNum()));
    // Slots are one ahead of the labels here: label 0 rests at position 1 once the slide is over.
    EXPECT_EQ(head->object().localPosition(), game()->labelPositions[1]);
    EXPECT_EQ(head->fontSize(), 120);
    for (int k : AdditionAddictionModel::FlashTiles(game()->currentNum())) TapTile(k);
    ASSERT_TRUE(f.UntilAnswersStop(1));
    EXPECT_EQ(game()->questionStatus()[1], Status::correctAnswer);
}

TEST_F(AdditionAddictionPlay, PassingTheTargetIsWrongAtOnceAndTilesComeBackOnTheirOwnClock) {
    MiniGame record = MG_additionAddiction().MG_basicConfig();
    // Equal bounds leave 13 as the only target, so the tiles to tap are known beforehand.
    record.x = {13};
    record.y = {13};
    f.SetRecord(record);
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    ASSERT_TRUE(f.Until([&] { return AcceptsTaps(); }, 1));
    f.Seconds(0.5);
    ASSERT_EQ(game()->currentNum(), 13);
    TapTile(9);
    // A few frames let the vanishing finish; the 9 is still below 13, so the question stays open.
    f.Step(8);
    EXPECT_FALSE(tile(9)->activeSelf());
    EXPECT_TRUE(f.TakesAnswers());
    // Back after MG_z / 10 = 1.2 s.
    f.Seconds(1.0);
    EXPECT_FALSE(tile(9)->activeSelf());
    f.Seconds(0.25);
    EXPECT_TRUE(tile(9)->activeSelf());
    EXPECT_EQ(tile(9)->localScale(), eng::Vec3::One());
    TapTile(9);
    // 9 + 9 = 18 passes 13. The short limit of 0.1 s shows that the answer is judged on the tap
    // itself, without waiting for the clock.
    ASSERT_TRUE(f.UntilAnswersStop(0.1));
    EXPECT_EQ(game()->questionStatus()[0], Status::wrongAnswer);
    f.Step(8);
    // One wrong answer costs 10 here, while a turn without mistakes stays at 0.
    EXPECT_EQ(game()->totalPenaltySeconds, 10);
}

TEST_F(AdditionAddictionPlay, ANewPlayShowsEveryTileWholeAfterAPlayEndedMidVanish) {
    f.StartPractice(MiniGameDifficulty::Easy);
    for (int i = 0; i < 10; ++i) AnswerRight(i);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    f.Step(2);
    bool midVanish = false;
    // Makes sure the second play really starts from a disturbed pad; without it the checks below
    // could pass without proving anything.
    for (int k = 1; k <= 9; ++k)
        midVanish |= !tile(k)->activeSelf() || tile(k)->localScale() != eng::Vec3::One();
    ASSERT_TRUE(midVanish) << "the last tap's tile should still be away when the play ends";
    // The same game object is played again, so whatever the first play left half done must be
    // reset by the new start.
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(tile(k)->activeSelf()) << k;
        EXPECT_EQ(tile(k)->localScale(), eng::Vec3::One()) << k;
        EXPECT_EQ(tile(k)->GetComponent<ui::Label>()->color(), eng::Color::Black()) << k;
        EXPECT_EQ(Background(k), game()->buttonColor) << k;
    }
    AnswerRight(0);
}

TEST_F(AdditionAddictionPlay, HotSeatTurnAtHardIsFiledWithItsTime) {
    f.StartTavolin(MiniGameDifficulty::Hard);
    for (int i = 0; i < 10; ++i) {
        AnswerRight(i);
        // At Hard the targets lie between 7 and 25, and the bounds are checked on the number at
        // the head of the queue.
        EXPECT_GE(game()->model().numbers()[0], 7);
        EXPECT_LE(game()->model().numbers()[0], 25);
    }
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.turns.size(), 1u);
    // A hot-seat turn is filed as a time in turns, not as a result mode, and ten right answers
    // must take more than no time.
    EXPECT_GT(f.turns[0], 0);
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
}

TEST_F(AdditionAddictionPlay, TargetBoundsBelowOneAreBroughtToOne) {
    MiniGame record = MG_additionAddiction().MG_basicConfig();
    record.x = {0};
    record.y = {-4};
    f.SetRecord(record);
    f.StartPractice(MiniGameDifficulty::Easy);
    // Both bounds become 1, so the target is 1 and a single tap on tile 1 answers it. The question
    // must be playable, not merely logged.
    AnswerRight(0);
    EXPECT_TRUE(f.h.log().Contains("additionaddiction: catalogue x 0 is out of range; 1 is used"));
    EXPECT_TRUE(f.h.log().Contains("additionaddiction: catalogue y -4 is out of range; 1 is used"));
}

}  // namespace
