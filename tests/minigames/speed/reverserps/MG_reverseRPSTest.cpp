/*
 * Plays the reversible rock-paper-scissors game and checks the tutorial script, the showing of the
 * right tile after a time-out, and a play left halfway. The solver taps a right or wrong tile, and
 * the tests wait for each judgement before going on. Timed waits after an answer or a time-out
 * pick the moment at which the right tile is still lit or already done.
 */
#include <gtest/gtest.h>

#include "minigames/speed/reverserps/MG_reverseRPS.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/speed/reverserps/ReverseRPSSolver.h"

using namespace Mindolo::MiniGamesCollection::ReverseRPS;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

std::unique_ptr<PlayFixture> Play(uint64_t seed = 3) {
    return std::make_unique<PlayFixture>("reverserps", &BuildReverseRPSTemplate,
                                         MG_reverseRPS{}.MG_basicConfig(),
                                         testing_support::HeadlessOptions{seed});
}

TEST(ReverseRPSPlay, TheTutorialScriptHoldsAfterAWrongAnswerAndInASecondRun) {
    const RPS shapes[4] = {RPS::Rock, RPS::Paper, RPS::Scissor, RPS::Rock};
    auto play = Play();
    // Both runs share one fixture, so the second shows that the script starts over from its first
    // shape.
    for (int run = 0; run < 2; ++run) {
        play->RunTutorial();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(play->UntilQuestionUncovered(i, 20)) << run << " " << i;
            auto* game = play->game<MG_reverseRPS>();
            EXPECT_EQ(game->currentRPS, shapes[i]);
            // The fourth question repeats the Rock of the first but reversed, so the same shape
            // now needs another tile.
            EXPECT_EQ(game->isReversed, i == 3);
            if (run == 0 && i == 1) {
                // A wrong answer redoes the same scripted question.
                ASSERT_TRUE(AnswerReverseRPS(*play, false));
                ASSERT_TRUE(play->UntilJudged(5));
                ASSERT_TRUE(play->UntilQuestionUncovered(i, 20));
                EXPECT_EQ(game->currentRPS, shapes[i]);
            }
            ASSERT_TRUE(AnswerReverseRPS(*play, true));
            ASSERT_TRUE(play->UntilJudged(5));
        }
        ASSERT_TRUE(play->UntilFiled(10));
        // Emptied so that the second run starts with no result on record.
        play->results.clear();
    }
}

TEST(ReverseRPSPlay, ATimeOutLightsTheRightTileAndTheNextQuestionWaitsForIt) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    auto* game = play->game<MG_reverseRPS>();
    // Nothing is tapped; the wait is long enough for the question's time to run out.
    ASSERT_TRUE(play->UntilJudged(12));
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    play->Seconds(0.05);
    // The lit frame depends on the question, box_2 if reversed and box_1 if not. After 0.6 seconds
    // more it must be box_3 and the delay flag down.
    EXPECT_EQ(game->RPSRings[game->correctIndex()]->spriteName(), game->isReversed ? "box_2" : "box_1");
    play->Seconds(0.6);
    EXPECT_EQ(game->RPSRings[game->correctIndex()]->spriteName(), "box_3");
    EXPECT_FALSE(game->wrongAnswerDelay);
}

TEST(ReverseRPSPlay, LeavingWhileTheRightTileShowsLeavesTheNextPlayWhole) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(AnswerReverseRPS(*play, false));
    // Leaves 0.1 seconds after the wrong answer, while its delay is still running. Anything of it
    // that outlived the play would disturb the next one, which has to be judged correct.
    play->Seconds(0.1);
    play->controller()->EndPlay();
    play->controller()->object().SetActive(false);
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(AnswerReverseRPS(*play, true));
    ASSERT_TRUE(play->UntilJudged(5));
    EXPECT_EQ(play->controller()->questionStatus()[0], Status::correctAnswer);
}

}  // namespace
