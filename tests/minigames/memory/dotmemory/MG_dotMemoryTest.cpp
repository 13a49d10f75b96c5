/*
 * Plays the dot game through the fixture and checks that the screen, the model and the judged
 * status agree. Each test starts a run and waits for the phase it needs, since the same tap counts
 * or not depending on whether answers are open. Lit dots are looked up in the model, and the
 * sprite with the same index is tapped.
 */
#include <gtest/gtest.h>

#include "foundation/QuorvelPrefs.h"
#include "minigames/memory/dotmemory/MG_dotMemory.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/memory/dotmemory/DotMemorySolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

struct DotMemoryPlay : ::testing::Test {
    PlayFixture play{"dotmemory", &BuildDotMemoryTemplate, MG_dotMemory{}.MG_basicConfig()};
    MG_dotMemory* game() { return play.game<MG_dotMemory>(); }
    // Found dots are left out, so a second call after a tap gives the next lit dot. The result is
    // -1 when none is left, which must not be used as an index.
    int FirstDot(bool lit) {
        for (int k = 0; k < static_cast<int>(game()->dots.size()); ++k)
            if (game()->model().Marked(k) == lit && !game()->model().Found(k)) return k;
        return -1;
    }
};

TEST_F(DotMemoryPlay, HardStartsAtFiveByFiveAndTheGridFollowsTheAnswers) {
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    // Level 6 has a grid of 5 by 5 with 4 lit dots. The right answer raises the level to 7 and the
    // wrong one brings it back to 6.
    EXPECT_EQ(game()->dots.size(), 25u);
    EXPECT_EQ(game()->numberOfActiveDots, 4);
    ASSERT_TRUE(AnswerDotMemory(play, true));
    ASSERT_TRUE(play.UntilQuestion(1, 10));
    EXPECT_EQ(game()->model().adaptiveDifficulty(), 7);
    ASSERT_TRUE(AnswerDotMemory(play, false));
    ASSERT_TRUE(play.UntilQuestion(2, 10));
    EXPECT_EQ(game()->model().adaptiveDifficulty(), 6);
}

TEST_F(DotMemoryPlay, AWrongTapShowsTappedRedAndMissedGreenAndAFoundDotCannotBeTappedAgain) {
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    EXPECT_EQ(game()->dots.size(), 9u);
    const int found = FirstDot(true);
    ASSERT_TRUE(play.Tap(game()->dots[found].get()));
    EXPECT_EQ(game()->model().found(), 1);
    // The second tap on the same dot must neither raise the count nor end the question.
    ASSERT_TRUE(play.Tap(game()->dots[found].get()));
    EXPECT_EQ(game()->model().found(), 1);
    EXPECT_TRUE(game()->MG_waitForAnswer);
    // Both dots are picked before the wrong tap. The missed one is a lit dot other than the one
    // already found.
    const int missed = FirstDot(true), wrong = FirstDot(false);
    ASSERT_TRUE(play.Tap(game()->dots[wrong].get()));
    EXPECT_FALSE(game()->MG_waitForAnswer);
    play.Seconds(0.5);
    EXPECT_EQ(game()->dots[wrong]->color(), QuorvelPrefs::colorRed());
    EXPECT_EQ(game()->dots[missed]->color(), QuorvelPrefs::colorGreen());
    EXPECT_EQ(game()->questionStatus()[0], Status::wrongAnswer);
}

TEST_F(DotMemoryPlay, NoDotTakesATapWhileLitNorAfterATimeOut) {
    play.RunPractice(MiniGameDifficulty::Easy);
    // This waits for the question and not for answers, because the dots are lit before answering
    // opens.
    ASSERT_TRUE(
        play.Until([&] { return game() && game()->dots.size() > 0 && game()->MG_questionOpen(); }, 20));
    play.Seconds(1.3);  // lit now
    // The model knows its lit dots from the moment the question is prepared, so one can be chosen
    // while taps are still refused.
    const int lit = FirstDot(true);
    play.Tap(game()->dots[lit].get());
    EXPECT_EQ(game()->model().found(), 0);
    ASSERT_TRUE(play.UntilQuestion(0, 5));
    ASSERT_TRUE(play.UntilAnswersStop(30));
    // The time ran out: the dot still lit in the model takes no tap in the pause.
    play.Tap(game()->dots[lit].get());
    EXPECT_EQ(game()->model().found(), 0);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    // A time-out lowers the level by one, as a wrong answer does: from 2 to 1.
    EXPECT_EQ(game()->model().adaptiveDifficulty(), 1);
}

}  // namespace
