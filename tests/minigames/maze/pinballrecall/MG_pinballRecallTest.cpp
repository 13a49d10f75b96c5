/*
 * Plays the pinball recall minigame headless, through its real template, and checks when boards
 * appear, which taps count and how questions are judged. PinballPlay supplies the record and the
 * frame-exact waiting. The practice tests start a run, wait until the question is uncovered,
 * answer through AnswerPinballRecall and then read the controller's status array. That order
 * matters, because the solver gives up at once when no answer is open.
 */
#include <gtest/gtest.h>

#include "minigames/maze/pinballrecall/MG_pinballRecall.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/maze/pinballrecall/PinballRecallSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::PinballRecall;
using Status = MiniGameController::QuestionStatus;

namespace {

struct PinballPlay : minigame_test::PlayFixture {
    explicit PinballPlay(uint64_t seed = 17)
        : PlayFixture("pinballrecall", &BuildPinballRecallTemplate, Record(),
                      testing_support::HeadlessOptions{seed}) {}
    static MiniGame Record() {
        MiniGame r = MG_pinballRecall{}.MG_basicConfig();
        r.key = "pinballrecall";
        return r;
    }
    MG_pinballRecall* pinball() { return game<MG_pinballRecall>(); }
    PR_GridGnerator* grid() { return pinball()->grid.get(); }
    // Seconds until the board lays out (needToWait set), stepping frame by frame.
    double UntilLaidOut(double max) {
        // Counts 64 frames to the second, so a board seen after 32 steps gives 32 / 64.0 = 0.5.
        // The check comes before the step, so a board that is already laid out gives 0.
        for (int f = 0; f < max * 64; ++f) {
            if (grid()->needToWait()) return f / 64.0;
            Step(1);
        }
        // Running out of time gives -1, far from both delays the caller expects, so its near-check
        // fails.
        return -1;
    }
};

}  // namespace

TEST(PinballRecallPlay, BoardsFollowTheVerdictsAtTheirDelays) {
    PinballPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    EXPECT_EQ(play.pinball()->boardObject->localScale().x, MG_pinballRecall::kBoardScale);
    // A right verdict: the next board 0.5 s later; a wrong one: 1 s.
    for (bool right : {true, false, true}) {
        // Read before answering, because the index moves on with the next question while the
        // verdict stays stored under this one.
        const int q = play.controller()->questionIndex();
        ASSERT_TRUE(AnswerPinballRecall(play, right));
        // The measurement starts when the answer closes, not at the tap, so the ball's flight is
        // left out of the delay.
        ASSERT_TRUE(play.Until([&] { return !play.pinball()->MG_waitForAnswer; }, 5));
        const double at = play.UntilLaidOut(3);
        // The tolerance of 0.05 s is about three frames of 1/64 s.
        EXPECT_NEAR(at, right ? 0.5 : 1.0, 0.05) << right;
        EXPECT_EQ(play.controller()->questionStatus()[q],
                  right ? Status::correctAnswer : Status::wrongAnswer);
        ASSERT_TRUE(play.UntilQuestion(q + 1));
    }
}

TEST(PinballRecallPlay, TheTutorialBoardComesASecondAfterTheStartWithItsHint) {
    PinballPlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.Until([&] { return play.pinball() && play.pinball()->playRunning(); }, 10));
    ASSERT_TRUE(play.Until([&] { return play.grid()->needToWait(); }, 5));
    EXPECT_EQ(play.pinball()->boardObject->localScale().x, MG_pinballRecall::kTutorialBoardScale);
    EXPECT_EQ(play.pinball()->boardObject->localScale().z, 1);
    EXPECT_TRUE(play.pinball()->hintsObject->activeSelf());
    EXPECT_FALSE(play.pinball()->hintsLabel->text().empty());
}

TEST(PinballRecallPlay, TapsBeforeTheEntryInFlightAndAfterTheVerdictDoNothing) {
    PinballPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    PR_GridGnerator* grid = play.grid();
    const int anyButton = grid->board().startEndBallIndexes().front();
    // The mirrors still show: no tap is taken.
    if (grid->needToWait()) {
        play.Tap(&grid->cell(anyButton)->object());
        EXPECT_FALSE(grid->flying());
        EXPECT_TRUE(play.pinball()->MG_answerOpen());
    }
    ASSERT_TRUE(AnswerPinballRecall(play, true));
    EXPECT_TRUE(grid->flying());
    // Traced from the same board and entry as in the solver, so the loop below can tap every ring
    // button except the one already chosen.
    const int exit = grid->board().CalculateBallJourney(grid->startTriangleIndex()).back();
    for (int b : grid->board().startEndBallIndexes())
        if (b != exit) play.Tap(&grid->cell(b)->object());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::correctAnswer);
    EXPECT_EQ(grid->cell(exit)->condition, ButtonCondition::Guessed);
    // Counts the buttons that left their basic state. Exactly one may, the exit, which proves that
    // none of the late taps left a mark.
    int marked = 0;
    for (int b : grid->board().startEndBallIndexes())
        marked += grid->cell(b)->condition != ButtonCondition::Basic;
    EXPECT_EQ(marked, 1);
}

TEST(PinballRecallPlay, ATimeOutInFlightLeavesTheNextQuestionUnanswered) {
    PinballPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(AnswerPinballRecall(play, true));
    // The clock runs out with the ball in the air.
    play.controller()->MG_questionTimeLeft = 0.01f;
    // The 0.01 s left is shorter than one frame of 1/64 s, so two steps are enough for the clock
    // to run out.
    play.Step(2);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::outOfTime);
    ASSERT_TRUE(play.UntilQuestion(1));
    // Leaves time for the first question's ball to land late. If that landing were still judged,
    // question 1 would no longer be open and current.
    play.Seconds(1);
    EXPECT_TRUE(play.pinball()->MG_waitForAnswer);
    EXPECT_EQ(play.controller()->questionStatus()[1], Status::current);
    // The next board still lays out and takes its answer.
    ASSERT_TRUE(AnswerPinballRecall(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[1], Status::correctAnswer);
}

TEST(PinballRecallPlay, AfterLosingTheLastQuestionEveryReplayShowsABoard) {
    PinballPlay play;
    MiniGame r = PinballPlay::Record();
    r.questions = {4, 1};
    play.SetRecord(r);
    // One fixture serves all three runs, so whatever a lost run leaves behind is carried into the
    // next, the last time with a change of difficulty.
    for (auto d : {MiniGameDifficulty::Easy, MiniGameDifficulty::Easy, MiniGameDifficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(d));
        play.results.clear();
        play.RunPractice(d);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        ASSERT_TRUE(AnswerPinballRecall(play, false));
        ASSERT_TRUE(play.UntilFiled(10));
    }
}
