/*
 * Plays whole Blue / Pink rounds headlessly and compares what is on screen with the controller's
 * state. Each test builds its own fixture, starts a tutorial or practice, waits for a question and
 * taps through AnswerBluePink. Results are read only after the question has been judged, since a
 * tap is not judged at once.
 */
#include <gtest/gtest.h>

#include "minigames/speed/bluepink/MG_BluePink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/speed/bluepink/BluePinkSolver.h"

using Mindolo::MiniGamesCollection::MG_BluePink::BuildBluePinkTemplate;
using Mindolo::MiniGamesCollection::MG_BluePink::MG_BluePink;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// The default record comes from a temporary game's own configuration. The fixed seed makes the
// order of questions repeatable.
std::unique_ptr<PlayFixture> Play(MiniGame record = MG_BluePink{}.MG_basicConfig(), uint64_t seed = 4) {
    return std::make_unique<PlayFixture>("bluepink", &BuildBluePinkTemplate, record,
                                         testing_support::HeadlessOptions{seed});
}

TEST(BluePinkPlay, TheOpeningAndEachWordHoldTheClockUntilGrown) {
    auto play = Play();
    play->StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->Until([&] { return play->controller() && play->controller()->MG_waitForInit; }, 10));
    auto* game = play->game<MG_BluePink>();
    EXPECT_EQ(game->myQuestionLabel->text(), "Blue or Pink?");
    // The two waits bracket the end of the opening: the clock is still held after 1.4 seconds and
    // runs by 1.55.
    play->Seconds(1.4);
    EXPECT_TRUE(game->MG_waitForInit);
    play->Seconds(0.15);
    EXPECT_FALSE(game->MG_waitForInit);

    ASSERT_TRUE(play->Until([&] { return game->MG_questionOpen(); }, 10));
    EXPECT_TRUE(game->MG_waitForQuestion);
    // Below its final size of 64, the word is still growing, so the tap that follows is an early
    // one.
    EXPECT_LT(game->myQuestionLabel->fontSize(), 64);
    // A tap while the word grows belongs to this question and is judged once it is grown.
    ASSERT_TRUE(AnswerBluePink(*play, true));
    EXPECT_TRUE(game->MG_questionOpen());
    ASSERT_TRUE(play->UntilJudged(1));
    EXPECT_EQ(game->myQuestionLabel->fontSize(), 64);
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
}

TEST(BluePinkPlay, TutorialAsksBlueThenPink) {
    auto play = Play();
    play->RunTutorial();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(play->UntilQuestionUncovered(i, 20)) << i;
        auto* game = play->game<MG_BluePink>();
        EXPECT_EQ(game->myQuestionLabel->text(), i == 0 ? "Blue" : "Pink");
        ASSERT_TRUE(AnswerBluePink(*play, true));
        // The answer has to be judged before the loop waits for the next question.
        ASSERT_TRUE(play->UntilJudged());
    }
}

TEST(BluePinkPlay, AWrongTapFlashesRedWithoutPenaltyAndATimeOutShowsNoButton) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    auto* game = play->game<MG_BluePink>();
    // The value 0 stands for blue, so pink is then the wrong button.
    ui::Sprite* wrong = game->_correctAnswerValue == 0 ? game->myPinkButton.get() : game->myBlueButton.get();
    // Taken before the tap, as the flash changes the colour it is compared with.
    const eng::Color rest = wrong->color();
    ASSERT_TRUE(AnswerBluePink(*play, false));
    ASSERT_TRUE(play->UntilJudged());
    // Looks at the button while the flash is still visible.
    play->Seconds(0.3);
    EXPECT_NE(wrong->color(), rest);
    EXPECT_EQ(game->totalPenaltySeconds, 0);

    // Question 1 runs out: neither button moves nor changes colour.
    ASSERT_TRUE(play->UntilQuestion(1, 10));
    // No tap is made, so only the clock can end this question.
    ASSERT_TRUE(play->UntilJudged(15));
    EXPECT_EQ(game->questionStatus()[1], Status::outOfTime);
    play->Seconds(0.2);
    for (ui::Sprite* b : {game->myBlueButton.get(), game->myPinkButton.get()}) {
        EXPECT_EQ(b->object().localScale(), eng::Vec3::One());
        EXPECT_EQ(b->color(), game->restColor(b == game->myPinkButton.get()));
    }
}

TEST(BluePinkPlay, OutlandishSizesAreClampedToTheScreen) {
    // Each value breaks a different limit: a width of 0 is raised to 40, a height of 100000 is cut
    // to 400, and a font size of -3 becomes 8.
    MiniGame record = MG_BluePink{}.MG_basicConfig();
    record.x = {0};
    record.y = {100000};
    record.z = {-3};
    auto play = Play(record);
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    auto* game = play->game<MG_BluePink>();
    EXPECT_EQ(game->myBlueButton->size().x, 40);
    EXPECT_EQ(game->myPinkButton->size().y, 400);
    EXPECT_EQ(game->myQuestionLabel->fontSize(), 8);
}

}  // namespace
