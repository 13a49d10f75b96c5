/*
 * Steps the question loop one question at a time and reads its state in between. UntilQuestion
 * advances frames until the given question is open, Answer closes it, and the next wait lets the
 * loop apply the pause, penalty and status. Tests that need other times, penalties or question
 * counts install their own record before starting, while the rest use the fixture's record with 8
 * s per question at Easy. Frames last 1/64 s, which is where the exact frame counts and tolerances
 * come from.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "foundation/QuorvelPrefs.h"
#include "tests/core/play/CoreFixture.h"

using core_test::CoreFixture;
using QS = MiniGameController::QuestionStatus;

namespace {

// Copies the fixture's record and replaces three of its lists. Timers are indexed by difficulty,
// so in {-1, 8} the 8 belongs to Easy; the one-entry penalty and question lists used below take
// effect at Easy too.
MiniGame Record(std::vector<int> timer, std::vector<int> penalty, std::vector<int> questions) {
    MiniGame r = CoreFixture::TestRecord();
    r.timer = std::move(timer);
    r.penalty = std::move(penalty);
    r.questions = std::move(questions);
    return r;
}

}  // namespace

struct PenaltyCase {
    int penalty;
    int timer;
    int afterFirst;
    int afterSecond;
};

class PenaltyTest : public ::testing::TestWithParam<PenaltyCase> {};

// A negative penalty is a multiple of the question time and a non-negative one is plain seconds.
// With an 8 s timer, -2 costs 16 s per wrong answer, so 16 and then 32, while 3 costs 3 and then
// 6.
TEST_P(PenaltyTest, WrongAnswersAddThePenaltyOfTheirCount) {
    const PenaltyCase c = GetParam();
    CoreFixture f;
    // Three questions leave one open after two wrong answers, so the totals are read while the
    // play is still going.
    f.SetRecord(Record({-1, c.timer}, {c.penalty}, {3}));
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    EXPECT_EQ(f.game()->MG_penaltySeconds, c.penalty);
    f.game()->Answer(false);
    // The total is read once the next question is open, when the wrong answer has been fully
    // processed.
    ASSERT_TRUE(f.UntilQuestion(1));
    EXPECT_EQ(f.game()->totalPenaltySeconds, c.afterFirst);
    EXPECT_EQ(f.gc->penaltyCount(), 1);
    f.game()->Answer(false);
    ASSERT_TRUE(f.UntilQuestion(2));
    EXPECT_EQ(f.game()->totalPenaltySeconds, c.afterSecond);
    EXPECT_EQ(f.h.vibration().count, 2);
}

// The INT_MIN row checks saturation: its negation does not fit in an int, so the first penalty
// must stop at INT_MAX and the second must not wrap the sum.
INSTANTIATE_TEST_SUITE_P(Penalties, PenaltyTest,
                         ::testing::Values(PenaltyCase{-1, 8, 8, 16}, PenaltyCase{3, 8, 3, 6},
                                           PenaltyCase{0, 8, 0, 0}, PenaltyCase{-2, 8, 16, 32},
                                           PenaltyCase{INT_MIN, 8, INT_MAX, INT_MAX}));

TEST(QuestionLoop, MsTakenIsStopwatchPlusPenaltyTruncated) {
    CoreFixture f;
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    // Stopped first, so that no running time is added to the values written into it.
    f.gc->gridTimer->PauseTimer();
    f.gc->gridTimer->timer = 12.3456f;
    f.game()->totalPenaltySeconds = 8;
    f.gc->UpdateMsTaken(false);
    // 12.3456 + 8 is 20.3456 s, or 20345.6 ms. The fraction is dropped; rounding would give 20346.
    EXPECT_EQ(f.game()->msTaken, 20345);
    // A stopwatch fed by a very long pause saturates instead of overflowing.
    f.gc->gridTimer->timer = 1e12f;
    f.gc->UpdateMsTaken(false);
    // 1e12 s is 1e15 ms, far above the largest int of 2147483647.
    EXPECT_EQ(f.game()->msTaken, INT_MAX);
}

TEST(QuestionLoop, ALateAnswerIsJudgedLikeAWrongOneAfterTheQuestionTime) {
    CoreFixture f;
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    // 8 s at 1/64 s: the answer phase counts down for 512 frames and ends on the next step.
    int frames = 0;
    // The limit of 2000 frames turns a question that never closes into a failed count instead of
    // an endless test.
    while (f.game()->MG_questionOpen() && frames < 2000) {
        f.h.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 512);
    EXPECT_EQ(f.game()->questionStatus()[0], QS::outOfTime);
    EXPECT_FALSE(f.game()->Answer(true)) << "a late tap belongs to no question";
    ASSERT_TRUE(f.UntilQuestion(1));
    // The same 8 s and the same sound as for a wrong answer.
    EXPECT_EQ(f.game()->totalPenaltySeconds, 8);
    EXPECT_EQ(f.h.audio().oneShots.back(), "mistake");
}

TEST(QuestionLoop, TheTenthOfASecondAfterAnAnswerCountsButThePausesDoNot) {
    CoreFixture f;
    f.game();
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    // Set on the running game to make the pause long enough to stand out: if it were counted, the
    // difference would be above 2 s.
    f.game()->MG_wrongAnswerDelay = 2;
    const float before = f.gc->gridTimer->timer;
    f.game()->Answer(false);
    ASSERT_TRUE(f.UntilQuestion(1));
    // 0.1 s of answer pause runs on the stopwatch; the 2 s wrong-answer pause does not.
    const float counted = f.gc->gridTimer->timer - before;
    // The expected value is 0.1 + 2/64 = 0.131 s. One frame of tolerance accepts about 0.116 to
    // 0.147 s, since pauses end on whole frames.
    EXPECT_NEAR(counted, 0.1f + 2.0f / 64, 1.0f / 64);
}

TEST(QuestionLoop, ATutorialWrongAnswerComesBackCostsNothingAndKeepsTheBarAtZero) {
    CoreFixture f;
    MiniGames::currentMgKey = MG_TestGame::kKey;
    f.gc->RunTutorial(MG_TestGame::kKey);
    ASSERT_TRUE(f.UntilQuestion(0));
    EXPECT_TRUE(f.game()->MG_isTutorial());
    EXPECT_EQ(f.game()->MG_difficulty, 0);
    EXPECT_FLOAT_EQ(f.game()->MG_questionTimeLeft, 999);
    // Far longer than the 8 s a practice question allows.
    f.h.Seconds(20);
    EXPECT_TRUE(f.game()->MG_questionOpen()) << "a tutorial question never runs out";
    EXPECT_FLOAT_EQ(f.gc->timerSPT->localScale().x, 0);
    f.game()->Answer(false);
    ASSERT_TRUE(f.UntilQuestion(0, 5));
    EXPECT_EQ(f.game()->totalPenaltySeconds, 0);
    EXPECT_EQ(f.gc->penaltyCount(), 0);
    // The wrong status is replaced by `current`, so the question comes back as if it had not been
    // answered.
    EXPECT_EQ(f.game()->questionStatus()[0], QS::current);
    // Question 0 was set up twice, once at the start and once for the redo.
    EXPECT_EQ(std::count(f.game()->calls.begin(), f.game()->calls.end(), "q0"), 2);
}

TEST(QuestionLoop, AWrongMoveThatAMiniGamePunishesItselfAtQuestionZeroRedoesTheQuestion) {
    CoreFixture f;
    MiniGames::currentMgKey = MG_TestGame::kKey;
    f.gc->RunTutorial(MG_TestGame::kKey);
    ASSERT_TRUE(f.UntilQuestion(0));
    // The game reports a mistake itself while the question is still open. Question zero is the
    // edge case, as there is no earlier index to go back to.
    f.game()->MG_processWrongAnswer(false);
    EXPECT_EQ(f.game()->questionIndex(), 0) << "the redo waits for the end of the question";
    f.game()->Answer(true);
    // Even a right answer leads back to question 0, because the earlier mistake already marked it
    // for a redo.
    ASSERT_TRUE(f.UntilQuestion(0, 5));
    EXPECT_EQ(f.game()->questionStatus()[0], QS::current);
    // The redo must neither add nor drop a status entry.
    EXPECT_EQ(f.game()->questionStatus().size(), 3u);
}

TEST(QuestionLoop, AnAppPauseAddsItsSpanAndEndsTheOpenQuestionAsLate) {
    CoreFixture f;
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    f.h.Seconds(1);
    const float before = f.gc->gridTimer->timer;
    f.h.PauseFor(30);
    EXPECT_NEAR(f.gc->gridTimer->timer - before, 30.0f, 1e-3f);
    EXPECT_TRUE(f.h.log().Contains("Seconds passed while paused added to timer: 30"))
        << f.h.log().lines().back();
    // The question had about 7 s left, so the 30 s away use it up, and the loop notices on its
    // next step.
    f.h.Frames(1);
    EXPECT_EQ(f.game()->questionStatus()[0], QS::outOfTime);
    ASSERT_TRUE(f.UntilQuestion(1));
    EXPECT_EQ(f.game()->totalPenaltySeconds, 8);
}

TEST(QuestionLoop, SkipperCompletesAPlayAtOnceWithTenMinutes) {
    CoreFixture f;
    // Has to be set before the play starts; no question is answered in this test.
    QuorvelPrefs::SetInt("skipper", 1);
    f.StartPractice();
    f.h.Seconds(5);
    ASSERT_EQ(f.screens.swaps.size(), 1u);
    EXPECT_EQ(MiniGames::latestMsTakenForCurrentMG, 600000);
    // The ten minutes are stored as an ordinary best time.
    EXPECT_EQ(MiniGames::BestTimeFor(MG_TestGame::kKey, MiniGameDifficulty::Easy), 600000);
}

TEST(QuestionLoop, PracticeAtHardOfAnUnlearntGamePlaysTheTutorialFirst) {
    CoreFixture f;
    f.StartPractice(MiniGameDifficulty::Hard, false);
    f.h.Frames(2);
    EXPECT_TRUE(f.game()->MG_isTutorial());
    // Difficulty 0 is the tutorial's, although Hard was asked for. The request is remembered and
    // returns as 3 after the PLAY button.
    EXPECT_EQ(f.game()->MG_difficulty, 0);
    EXPECT_FALSE(f.gc->countDownPanel->object().activeSelf()) << "no countdown before a tutorial";
    EXPECT_TRUE(f.gc->backBT->activeSelf());
    EXPECT_FALSE(f.gc->surrenderBT->activeSelf());
    EXPECT_TRUE(f.gc->timerSPT->activeSelf()) << "the bar shows, held at 0";
    ASSERT_TRUE(f.AnswerAll(3));
    f.h.Seconds(1);
    ASSERT_EQ(f.screens.openQueries(), 1);
    EXPECT_EQ(f.screens.queries.back()->text, "Tutorial Completed");
    EXPECT_EQ(f.screens.queries.back()->button, "PLAY");
    EXPECT_FALSE(f.screens.queries.back()->dismissable);
    EXPECT_TRUE(MiniGames::IsTutorialComplete(MG_TestGame::kKey));
    // The query takes the place of the tutorial's result screen when practice is to follow.
    EXPECT_TRUE(f.screens.swaps.empty());
    f.screens.Answer(0);
    // No frame has run since the press, so the switch from tutorial to practice happens inside the
    // button's handler.
    EXPECT_FALSE(f.game()->MG_isTutorial());
    EXPECT_EQ(f.game()->MG_difficulty, 3);
    EXPECT_TRUE(f.gc->countDownPanel->counting());
    // Leaves 0.1 s of the three-second countdown.
    f.h.Seconds(2.9);
    EXPECT_FALSE(f.game()->MG_questionOpen()) << "the countdown runs first";
    ASSERT_TRUE(f.UntilQuestion(0, 1));
    EXPECT_EQ(f.game()->MG_numberOfQuestions, 12);
}

TEST(QuestionLoop, AQuestionCountOfZeroIsRaisedToOne) {
    CoreFixture f;
    f.SetRecord(Record({-1, 8}, {-1}, {0}));
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    EXPECT_EQ(f.game()->MG_numberOfQuestions, 1);
    // The log keeps the count as the record gave it, before it is raised.
    EXPECT_TRUE(f.h.log().Contains("testgame questions = 0"));
}

TEST(QuestionLoop, QuestionCountsAreBroughtIntoWhatTheDotRowShows) {
    struct Case {
        int asked, used;
        bool logged;
    };
    // 100 is the largest count used unchanged, so it must log nothing; 101 and INT_MAX are both
    // cut to 100 and logged.
    for (const Case c : {Case{100, 100, false}, Case{101, 100, true}, Case{INT_MAX, 100, true}}) {
        SCOPED_TRACE(c.asked);
        CoreFixture f;
        f.SetRecord(Record({-1, 8}, {-1}, {c.asked}));
        f.StartPractice();
        ASSERT_TRUE(f.UntilQuestion(0));
        EXPECT_EQ(f.game()->MG_numberOfQuestions, c.used);
        EXPECT_EQ(f.gc->questionProgressDotsGrid->childCount(), c.used);
        // Compared with `logged` instead of expecting true, so the row for 100 also proves that
        // the line is absent.
        EXPECT_EQ(f.h.log().Contains("testgame questions = " + std::to_string(c.asked) +
                                     " at difficulty 1; " + std::to_string(c.used) + " is used"),
                  c.logged);
    }
}

TEST(QuestionLoop, AMissingTemplateOrRecordLogsAndGoesBack) {
    CoreFixture f;
    f.gc->RunPractice("nosuchgame", MiniGameDifficulty::Easy);
    f.h.Frames(2);
    EXPECT_TRUE(f.h.log().Contains("Can not find minigame key: nosuchgame"));
    EXPECT_TRUE(f.h.log().Contains("Can not find MG controller for: nosuchgame"));
    // Both lookups fail and log, but the screen goes back once.
    EXPECT_EQ(f.screens.pops, 1);
    EXPECT_EQ(f.gc->current_MG_controller(), nullptr);
}

TEST(QuestionLoop, RunningTheSameKeyTwiceMakesOneController) {
    CoreFixture f;
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    MG_TestGame* first = f.game();
    // Starts again while the first play is still on question 0. The controller must be reused, so
    // its `awake` call is counted as well as its pointer compared.
    f.gc->RunPractice(MG_TestGame::kKey, MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0));
    EXPECT_EQ(f.game(), first);
    EXPECT_EQ(f.gc->controllerCount(), 1u);
    EXPECT_EQ(std::count(first->calls.begin(), first->calls.end(), "awake"), 1);
}
