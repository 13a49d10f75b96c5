/*
 * Plays practice runs of the dot game on Hard and checks what a wrong tap, an early tap and a
 * time-out lead to. Each test first waits for a question to open, then for its judgement, because
 * the dots, the model and the status are only settled at those points.
 */
#include <gtest/gtest.h>

#include "minigames/memory/dotsequence/MG_dotSequence.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/memory/dotsequence/DotSequenceSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

struct DotSequencePlay : ::testing::Test {
    PlayFixture play{"dotsequence", &BuildDotSequenceTemplate, MG_dotSequence{}.MG_basicConfig()};
    MG_dotSequence* game() { return play.game<MG_dotSequence>(); }
};

TEST_F(DotSequencePlay, AWrongTapPointsAtTheDueDotAndAnInstantRightTapDoesNotSaveIt) {
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    ASSERT_EQ(game()->dots.size(), 4u);
    ASSERT_TRUE(play.Tap(game()->dots[0].get()));
    // Wrong, then the due dot in the same frame.
    game()->DotOnClick(3, true);
    // Dot 1 is the due one after the tap on dot 0, but the tap on dot 3 has already decided the
    // question, so the model must stay incorrect.
    game()->DotOnClick(1, true);
    EXPECT_FALSE(game()->model().isCorrect());
    // Lets the pointer arrive at the due dot before the two positions are compared.
    play.Seconds(0.61);
    const eng::Vec3 pointer = play.gc->correctAnswerPointer->position();
    const eng::Vec3 due = game()->dots[1]->object().position();
    EXPECT_NEAR(pointer.x, due.x, 0.06f);
    EXPECT_NEAR(pointer.y, due.y, 0.06f);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game()->questionStatus()[0], Status::wrongAnswer);
    ASSERT_TRUE(play.UntilQuestion(1, 20));
    // The wrong answer takes the sequence from four dots down to three.
    EXPECT_EQ(game()->dots.size(), 3u);
}

TEST_F(DotSequencePlay, NoDotTakesATapWhileTheSequenceShowsAndATimeOutLowersTheCount) {
    play.RunPractice(MiniGameDifficulty::Hard);
    // Two dots of the sequence are out here and the question is not open yet, so the tap below
    // must leave the due index at 0.
    ASSERT_TRUE(play.Until([&] { return game() && game()->dots.size() == 2; }, 20));
    play.Tap(game()->dots[0].get());
    EXPECT_EQ(game()->model().nextDotIndex(), 0);
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    // One right tap leaves the sequence unfinished, so the question runs out of time instead of
    // being judged right.
    ASSERT_TRUE(play.Tap(game()->dots[0].get()));
    ASSERT_TRUE(play.UntilAnswersStop(30));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(game()->model().numberOfDots(), 3);
}

}  // namespace
