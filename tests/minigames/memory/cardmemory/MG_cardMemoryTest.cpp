/*
 * Plays Card Memory and its sister game Memory headless, from the first question to the filed
 * result. The tests cover the order of answers in the tutorial, state left by another card game,
 * two taps at once and records with too little to choose from. MG_card keeps its collection and
 * letter case in static state, so the fixture resets the shared state around each test.
 */
#include <gtest/gtest.h>

#include "core/play/MG_card.h"
#include "minigames/kit/SharedState.h"
#include "minigames/memory/cardmemory/MG_cardMemory.h"
#include "minigames/memory/cardmemory/MG_memory.h"
#include "platform/ui/Label.h"
#include "tests/minigames/memory/cardmemory/CardMemorySolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

struct CardMemoryPlay : ::testing::Test {
    // Reset before and after, so a test neither finds the state of an earlier one nor passes its
    // own on.
    void SetUp() override { gamekit::ResetSharedState(); }
    void TearDown() override { gamekit::ResetSharedState(); }
};

TEST_F(CardMemoryPlay, TutorialAlternatesAndAWrongAnswerAsksAgainWithTheOtherAnswer) {
    PlayFixture play("cardmemory", &BuildCardMemoryTemplate, MG_cardMemory{}.MG_basicConfig());
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    auto* game = play.game<MG_cardMemory>();
    EXPECT_EQ(game->correctAnswer(), 1);
    // Question 0 is a same, so this taps the button for different.
    ASSERT_TRUE(AnswerCardMemory(play, false));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    // The index stays at 0, as the wrong answer makes the tutorial ask the question again, now
    // with the other answer.
    ASSERT_TRUE(play.UntilQuestion(0, 5));
    EXPECT_EQ(game->correctAnswer(), 0);
    EXPECT_NE(game->newNumber, game->prevNumber);
    // Starts at 0 because the question asked again is still to be answered.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestion(i, 5)) << i;
        ASSERT_TRUE(AnswerCardMemory(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
    EXPECT_TRUE(play.UntilFiled());
}

TEST_F(CardMemoryPlay, StartedAfterAnotherCardGameShowsShapesAndRepeatsThePictureOnSame) {
    // What another card game left behind: another collection and a shuffled table of its size.
    PlayFixture play("cardmemory", &BuildCardMemoryTemplate, MG_cardMemory{}.MG_basicConfig());
    // Set after the play is built but before the run starts, so it is the start of the run that
    // has to put the shapes back.
    MG_card::NextCollection(30, true);
    MG_card::upperCaseOnly = true;
    play.RunPractice(MiniGameDifficulty::Hard);
    // Looks the game up on each use and does not keep a pointer from before it exists.
    auto game = [&] { return play.game<MG_cardMemory>(); };
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(play.UntilQuestion(i, 20)) << i;
        ASSERT_EQ(MG_card::collection(), MG_card::Collection::Shapes);
        const MG_card* card = game()->card.get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->face().atlas, "cardShapes");
        // Only same is checked here: a shuffled table left from the other game could break the
        // repeat of the number.
        if (game()->correctAnswer() == 1) {
            EXPECT_EQ(game()->newNumber, game()->prevNumber);
        }
        ASSERT_TRUE(AnswerCardMemory(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game()->questionStatus()[i], Status::correctAnswer);
    }
}

TEST_F(CardMemoryPlay, TheFirstOfTwoTapsInOneFrameStands) {
    PlayFixture play("samesame", &BuildMemoryTemplate, MG_memory{}.MG_basicConfig());
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    auto* game = play.game<MG_memory>();
    const int right = game->correctAnswer();
    // Calls the game directly because a tap through the play could let a frame pass between the
    // two answers.
    game->Answer(right, game->yesButton.get());
    // The opposite answer; if it replaced the first, the verdict would be wrong.
    game->Answer(1 - right, game->noButton.get());
    EXPECT_EQ(game->userAnswerButtonIndex, right);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
}

TEST_F(CardMemoryPlay, MemoryWithoutFormsOrRoomForADifferentNumberStillPlays) {
    MiniGame record = MG_memory{}.MG_basicConfig();
    // A limit of 1 and an empty list of forms leave no second number and no way to write one, yet
    // the run must reach its end.
    record.z = {1};
    record.b = {""};
    PlayFixture play("samesame", &BuildMemoryTemplate, record);
    play.RunTutorial();
    auto game = [&] { return play.game<MG_memory>(); };
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestion(i, 20)) << i;
        // Without forms the label shows the plain digits.
        EXPECT_EQ(game()->numberLBL->text(), std::to_string(game()->newNumber));
        // The tutorial alternates, so questions with answer 0 do come up and need a number other
        // than the last one, never below 1.
        if (game()->correctAnswer() == 0) {
            EXPECT_NE(game()->newNumber, game()->prevNumber);
            EXPECT_GE(game()->newNumber, 1);
        }
        ASSERT_TRUE(AnswerCardMemory(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
    EXPECT_TRUE(play.UntilFiled());
}

TEST_F(CardMemoryPlay, ASameNumberComesBackInAnotherText) {
    PlayFixture play("samesame", &BuildMemoryTemplate, MG_memory{}.MG_basicConfig());
    play.RunPractice(MiniGameDifficulty::Hard);
    auto game = [&] { return play.game<MG_memory>(); };
    // Stops before the first question, while there is no previous number and the label still
    // announces the next one.
    ASSERT_TRUE(play.Until([&] { return game() && game()->MG_waitForInit; }, 10));
    EXPECT_EQ(game()->questionLBL->text(), "[888888]COMPARE TO NEXT NUMBER");
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(play.UntilQuestion(i, 20)) << i;
        EXPECT_EQ(game()->questionLBL->text(), "[888888]COMPARE TO [000000]PREVIOUS");
        if (game()->correctAnswer() == 1) {
            // A same number must be written differently, such as 8 as a product, or the player
            // could compare the texts alone.
            EXPECT_NE(game()->newNumberString, game()->prevNumberString);
        }
        ASSERT_TRUE(AnswerCardMemory(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
}

}  // namespace
