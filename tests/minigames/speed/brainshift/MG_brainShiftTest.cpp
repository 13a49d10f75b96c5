/*
 * Plays Brain Shift rounds headlessly to check timing, marks and hints as the running game shows
 * them. A fixture is started in tutorial or practice, each question is awaited, and
 * AnswerBrainShift taps Yes or No. The order of waiting and tapping matters, because a tap outside
 * an open question does not count.
 */
#include <gtest/gtest.h>

#include "minigames/speed/brainshift/MG_brainShift.h"
#include "tests/minigames/speed/brainshift/BrainShiftSolver.h"

using Mindolo::MiniGamesCollection::BrainShift::BuildBrainShiftTemplate;
using Mindolo::MiniGamesCollection::BrainShift::MG_brainShift;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

std::unique_ptr<PlayFixture> Play(MiniGame record = MG_brainShift{}.MG_basicConfig(), uint64_t seed = 6) {
    return std::make_unique<PlayFixture>("brainshift", &BuildBrainShiftTemplate, record,
                                         testing_support::HeadlessOptions{seed});
}

TEST(BrainShiftPlay, TheQuestionTimeFollowsTheDifficultyWhateverTheCatalogue) {
    MiniGame record = MG_brainShift{}.MG_basicConfig();
    // Neither -1 nor 30 may reach the question clock; the difficulty alone sets it.
    record.timer = {-1, 30};
    for (auto [d, seconds] :
         {std::pair{MiniGameDifficulty::Easy, 8.0f}, std::pair{MiniGameDifficulty::Medium, 6.0f},
          std::pair{MiniGameDifficulty::Hard, 4.0f}}) {
        // A new fixture for each difficulty, so no state carries over.
        auto play = Play(record);
        play->RunPractice(d);
        ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
        EXPECT_FLOAT_EQ(play->controller()->MG_questionMaxDuration, seconds);
    }
}

TEST(BrainShiftPlay, ATimeOutAfterAWinShowsNoMarkAndIsWrong) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    auto* game = play->game<MG_brainShift>();
    ASSERT_TRUE(AnswerBrainShift(*play, true));
    ASSERT_TRUE(play->UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
    EXPECT_TRUE(game->successMark->activeSelf());
    // The next pair is on screen already; a tap before its question opens is dropped.
    ASSERT_TRUE(AnswerBrainShift(*play, true));
    ASSERT_TRUE(play->UntilQuestion(1));
    // State None shows that the early tap left no answer behind for this question.
    EXPECT_EQ(game->currentGameState, MG_brainShift::State::None);
    // Gives the mark from the win time to disappear, so that the last check cannot see a leftover.
    play->Seconds(0.6);
    EXPECT_FALSE(game->successMark->activeSelf());
    // Six seconds outlast the four of a hard question, so it runs out by itself.
    ASSERT_TRUE(play->UntilJudged(6));
    EXPECT_EQ(game->questionStatus()[1], Status::outOfTime);
    EXPECT_FALSE(game->successMark->activeSelf());
}

TEST(BrainShiftPlay, HintsStayInTheTutorialAndFadeInPractice) {
    auto tutorial = Play();
    tutorial->RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(tutorial->UntilQuestionUncovered(i)) << i;
        EXPECT_FLOAT_EQ(tutorial->game<MG_brainShift>()->hintAlpha(), 1);
        ASSERT_TRUE(AnswerBrainShift(*tutorial, true));
    }
    auto practice = Play();
    practice->RunPractice(MiniGameDifficulty::Easy);
    // The list starts with one more 1 than a count by question would give, because question k is
    // built with counter k - 1: question 3 uses counter 2 and gets 0.75.
    const float alphas[] = {1, 1, 1, 0.75f, 0.5f, 0.25f, 0};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(practice->UntilQuestionUncovered(i)) << i;
        EXPECT_FLOAT_EQ(practice->game<MG_brainShift>()->hintAlpha(), alphas[i]) << i;
        // Right and wrong answers alternate, so the fade has to follow the questions asked and not
        // the wins.
        ASSERT_TRUE(AnswerBrainShift(*practice, i % 2 == 0));
    }
}

}  // namespace
