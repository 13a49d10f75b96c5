/*
 * Drives whole plays of the test mini-game through CoreFixture and checks what they leave behind.
 * A run call on `gc` starts the play, the test answers questions while frames advance, and the
 * outcome lands in `f.screens`: swaps for result screens, pops for going back, turns for hot-seat
 * times, queries for pop-ups. Stored prefs, analytics events, log lines and sounds are then
 * compared with that outcome. The current key and difficulty are static state in MiniGames, so
 * tests that call the run or completion methods directly mostly set them first.
 */
#include <gtest/gtest.h>

#include "foundation/QuorvelPrefs.h"
#include "tests/core/play/CoreFixture.h"

using core_test::CoreFixture;

namespace {

int Events(CoreFixture& f, const std::string& name) {
    return f.h.analytics().Count(name);
}

// Returns the value of the first event with this name, or -1 when there is none. A later event of
// the same name is not seen here, so repeats have to be checked with Events.
double EventValue(CoreFixture& f, const std::string& name) {
    for (auto& [n, v] : f.h.analytics().events)
        if (n == name) return v;
    return -1;
}

}  // namespace

TEST(Play, AWholeTutorialPlayStoresTheTutorialAndOpensTheResult) {
    CoreFixture f;
    MiniGames::currentMgKey = MG_TestGame::kKey;
    MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
    f.gc->RunTutorial(MG_TestGame::kKey);
    f.h.Frames(1);
    EXPECT_TRUE(f.h.log().Contains("[VESK] RunMiniGame testgame, mode = Tutorial"));
    EXPECT_EQ(f.gc->tutorialText, "[333333]Tap the answer");
    // The tutorial has three questions, against twelve in the practice and hot-seat plays below.
    ASSERT_TRUE(f.AnswerAll(3));
    f.h.Seconds(1);
    // ASSERT rather than EXPECT, because the next line indexes the vector and would read past its
    // end if no swap had arrived.
    ASSERT_EQ(f.screens.swaps.size(), 1u);
    EXPECT_EQ(f.screens.swaps[0], std::make_pair(ResultMode::Tutorial, false));
    EXPECT_TRUE(MiniGames::IsTutorialComplete(MG_TestGame::kKey));
    EXPECT_EQ(f.h.prefs().GetInt("tutCount_testgame"), 1);
    EXPECT_EQ(EventValue(f, "Tutorial:testgame"), 1);
    EXPECT_EQ(f.h.prefs().GetString("recentMinigames"), "testgame,");
    EXPECT_FALSE(f.game()->object().activeSelf());
    // No best time for a tutorial.
    EXPECT_EQ(MiniGames::BestTimeFor(MG_TestGame::kKey, MiniGameDifficulty::Easy), -1);
    EXPECT_TRUE(f.h.audio().oneShots.front() == "tutorial");
}

TEST(Play, AWholePracticePlayStoresTheBestTimeCountersAndEvents) {
    CoreFixture f;
    f.StartPractice(MiniGameDifficulty::Medium);
    f.h.Frames(1);
    EXPECT_TRUE(f.gc->countDownPanel->counting());
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(f.UntilQuestion(i));
        EXPECT_TRUE(f.gc->surrenderBT->activeSelf());
        EXPECT_FALSE(f.gc->backBT->activeSelf());
        f.h.Seconds(0.5);
        // Only the fifth answer is wrong, which gives the single penalty in the sum below.
        f.game()->Answer(i != 4);
    }
    f.h.Seconds(2);
    ASSERT_EQ(f.screens.swaps.size(), 1u);
    EXPECT_EQ(f.screens.swaps[0], std::make_pair(ResultMode::Practice, false));
    const int ms = MiniGames::latestMsTakenForCurrentMG;
    // Twelve answers after about half a second each, twelve tenths after them, one penalty of 8 s.
    EXPECT_GT(ms, 8000 + 12 * 600);
    // The bounds come to 15200 and 16400 ms: 8000 for the penalty plus 600 to 700 for each
    // question. The spare 100 ms per question is about six frames of 1/64 s, room for the frames
    // lost between steps.
    EXPECT_LT(ms, 8000 + 12 * 700);
    // The suffix is the difficulty number: 1 for Easy, 2 for Medium, 3 for Hard.
    EXPECT_EQ(f.h.prefs().GetInt("BestTime_testgame.2"), ms);
    EXPECT_EQ(f.h.prefs().GetInt("soloCount_testgame"), 1);
    EXPECT_EQ(EventValue(f, "Solo:msTaken:testgame:Medium"), ms);
    EXPECT_EQ(Events(f, "Solo:replay:testgame:Medium"), 0);
    EXPECT_EQ(Events(f, "PlayedToday:testgame:Medium_UniqueP"), 1);
    EXPECT_TRUE(f.h.log().Contains("Track Solo:msTaken:testgame:Medium, value = " + std::to_string(ms)));
    EXPECT_FALSE(f.gc->gridTimer->running);

    // A second, slower play replays without beating the record.
    f.screenObject->SetActive(true);
    f.StartPractice(MiniGameDifficulty::Medium);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(f.UntilQuestion(i));
        // Twelve waits of 1.5 s make 18 s before any answer pause, more than the 16.4 s limit on
        // the first play, so this one is slower even with no penalty.
        f.h.Seconds(1.5);
        f.game()->Answer(true);
    }
    f.h.Seconds(2);
    ASSERT_EQ(f.screens.swaps.size(), 2u);
    EXPECT_EQ(f.screens.swaps[1].first, ResultMode::Practice);
    EXPECT_EQ(f.h.prefs().GetInt("BestTime_testgame.2"), ms);
    // The first play sent no replay event, so the first match is the one from this play, and its
    // value is the play count of 2.
    EXPECT_EQ(EventValue(f, "Solo:replay:testgame:Medium"), 2);
}

// One row of the best-time table: the time stored beforehand, the time just played, the mode, and
// what must be stored and shown afterwards. `record` is separate from storing, since a first time
// is stored without being a record.
struct BestCase {
    int stored;  // -1: none
    int played;
    bool tavolin;
    int wantStored;
    bool record;
};

class BestTimeRule : public ::testing::TestWithParam<BestCase> {};

// Calls the completion methods directly instead of playing, so the time is exactly `played` and
// ties can be tested to the millisecond.
TEST_P(BestTimeRule, StoresAFirstOrBeatenTimeAndRoutesARecord) {
    const BestCase c = GetParam();
    CoreFixture f;
    MiniGames::currentMgKey = MG_TestGame::kKey;
    MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Hard);
    // Zero is seeded like other times and -1 leaves the pref unset. A stored 0 therefore counts as
    // a real time that 5000 cannot beat, and must not be taken for "none".
    if (c.stored >= 0) f.h.prefs().SetInt("BestTime_testgame.3", c.stored);
    if (c.tavolin)
        f.gc->TavolinTurnCompleted(c.played);
    else
        f.gc->PracticeCompleted(c.played);
    EXPECT_EQ(MiniGames::BestTimeFor(MG_TestGame::kKey, MiniGameDifficulty::Hard), c.wantStored);
    if (c.tavolin) {
        // The turn is reported with its time whether or not it is a record; only the screen change
        // differs.
        EXPECT_EQ(f.screens.turns, std::vector<int>{c.played});
        EXPECT_EQ(f.h.prefs().GetInt("vokCount_testgame"), 1);
        EXPECT_EQ(EventValue(f, "Vok:msTaken:testgame:Hard"), c.played);
        EXPECT_EQ(Events(f, "PlayedToday:testgame:Hard_UniqueP"), 1);
        // A hot-seat record swaps to its result screen and does not pop; other turns pop back once
        // and show no result.
        if (c.record) {
            ASSERT_EQ(f.screens.swaps.size(), 1u);
            EXPECT_EQ(f.screens.swaps[0], std::make_pair(ResultMode::NewRecordVOK, true));
            EXPECT_EQ(f.screens.pops, 0);
        } else {
            EXPECT_TRUE(f.screens.swaps.empty());
            EXPECT_EQ(f.screens.pops, 1);
        }
    } else {
        ASSERT_EQ(f.screens.swaps.size(), 1u);
        // Practice ends on a result screen in both cases, and the record changes just the mode
        // passed to it.
        EXPECT_EQ(f.screens.swaps[0].first, c.record ? ResultMode::NewRecordSolo : ResultMode::Practice);
        EXPECT_FALSE(f.screens.swaps[0].second);
    }
}

// Beating is strict: 5000 against a stored 6000 is a record, while 5000 against 5000 leaves the
// pref alone and takes the ordinary route. The same comparisons are run for both modes, with the
// stored zero added for practice.
INSTANTIATE_TEST_SUITE_P(
    Table, BestTimeRule,
    ::testing::Values(BestCase{-1, 5000, false, 5000, false}, BestCase{6000, 5000, false, 5000, true},
                      BestCase{5000, 5000, false, 5000, false}, BestCase{4000, 5000, false, 4000, false},
                      BestCase{0, 5000, false, 0, false}, BestCase{-1, 5000, true, 5000, false},
                      BestCase{6000, 5000, true, 5000, true}, BestCase{5000, 5000, true, 5000, false},
                      BestCase{4000, 5000, true, 4000, false}));

TEST(Play, AWholeHotSeatTurnGoesToTheMatchPanel) {
    CoreFixture f;
    MiniGames::currentPlayerName = "Ann";
    // Marked as learnt so that the twelve answers belong to the turn itself. A practice run of an
    // unlearnt game starts with the three-question tutorial instead.
    MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
    MiniGames::currentMgKey = MG_TestGame::kKey;
    MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
    f.gc->RunTavolin(MG_TestGame::kKey, MiniGames::currentDifficulty());
    ASSERT_TRUE(f.AnswerAll(12));
    f.h.Seconds(1);
    ASSERT_EQ(f.screens.turns.size(), 1u);
    EXPECT_EQ(f.screens.turns[0], MiniGames::latestMsTakenForCurrentMG);
    EXPECT_EQ(f.screens.pops, 1);
    EXPECT_TRUE(f.screens.swaps.empty());
    // With nothing stored before, this time is kept as the first one but is no record, which is
    // why the turn popped and did not swap.
    EXPECT_EQ(f.h.prefs().GetInt("BestTime_testgame.1"), f.screens.turns[0]);
    EXPECT_EQ(f.h.prefs().GetInt("vokCount_testgame"), 1);
    EXPECT_EQ(EventValue(f, "Vok:msTaken:testgame:Easy"), f.screens.turns[0]);
    EXPECT_EQ(f.h.audio().oneShots.back(), "completedTurn");
}

// Surrenders at the latest possible moment, after the last answer but before the play completes,
// when a loop that was not stopped would go on to store a time. A fresh fixture for each mode
// keeps the counters at zero.
TEST(Surrender, EndsTheLoopAtOnceAndRecordsNothing) {
    for (bool tavolin : {false, true}) {
        CoreFixture f;
        MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
        MiniGames::currentMgKey = MG_TestGame::kKey;
        MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
        if (tavolin)
            f.gc->RunTavolin(MG_TestGame::kKey, MiniGameDifficulty::Easy);
        else
            f.gc->RunPractice(MG_TestGame::kKey, MiniGameDifficulty::Easy);
        // Answers questions 0 to 10, leaving question 11 as the last of the twelve.
        for (int i = 0; i < 11; ++i) {
            ASSERT_TRUE(f.UntilQuestion(i));
            f.game()->Answer(true);
        }
        ASSERT_TRUE(f.UntilQuestion(11));
        f.game()->Answer(true);
        // Two frames are about 0.03 s, well inside the 0.1 s pause that follows an answer.
        f.h.Frames(2);  // in the pause after the last answer
        f.gc->SurrenderRequest();
        // The hot seat asks through a query on the screens object, where 0 presses the button;
        // practice uses the dialog held by `gc`.
        if (tavolin) {
            ASSERT_EQ(f.screens.openQueries(), 1);
            EXPECT_EQ(f.screens.queries.back()->text, "Surrender?");
            EXPECT_TRUE(f.screens.queries.back()->dismissable);
            f.screens.Answer(0);
        } else {
            EXPECT_TRUE(f.gc->surrenderDialogOpen());
            f.gc->SurrenderConfirm_onClick();
        }
        // Long enough for a loop that survived the surrender to finish and show itself as a swap,
        // a second pop or a stored time.
        f.h.Seconds(3);
        EXPECT_EQ(f.screens.pops, 1) << tavolin;
        EXPECT_TRUE(f.screens.swaps.empty());
        // A surrendered hot-seat turn is still reported, with -1 as its time; practice reports no
        // turn.
        EXPECT_EQ(f.screens.turns, tavolin ? std::vector<int>{-1} : std::vector<int>{});
        EXPECT_EQ(MiniGames::BestTimeFor(MG_TestGame::kKey, MiniGameDifficulty::Easy), -1);
        EXPECT_EQ(f.h.prefs().GetInt("soloCount_testgame") + f.h.prefs().GetInt("vokCount_testgame"), 0);
        EXPECT_FALSE(f.gc->gridTimer->running);
        EXPECT_FALSE(f.game() && f.game()->playRunning());
        EXPECT_EQ(f.h.audio().oneShots.back(), "defeat");
    }
}

TEST(Surrender, DismissingTheHotSeatQueryKeepsTheTurnAndAFinishedTurnKeepsItsTime) {
    CoreFixture f;
    MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
    MiniGames::currentMgKey = MG_TestGame::kKey;
    f.gc->RunTavolin(MG_TestGame::kKey, MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0));
    f.gc->SurrenderRequest();
    // An answer of -1 dismisses the query without pressing its button, so the turn carries on.
    f.screens.Answer(-1);
    EXPECT_TRUE(f.game()->playRunning());
    // The turn ends under a second query: the query closes with it and its button does nothing.
    f.gc->SurrenderRequest();
    // Taken before the turn ends so that the closed query can still be inspected and its handler
    // called, as a late press would do.
    auto query = f.screens.queries.back();
    ASSERT_TRUE(f.AnswerAll(12));
    f.h.Seconds(1);
    ASSERT_EQ(f.screens.turns.size(), 1u);
    EXPECT_GT(f.screens.turns[0], 0);
    EXPECT_FALSE(query->open);
    query->handler(0);
    // A surrender accepted here would add a second turn of -1 and a second pop.
    EXPECT_EQ(f.screens.turns.size(), 1u);
    EXPECT_EQ(f.screens.pops, 1);
}

TEST(Surrender, AFirstTutorialCountsARejection) {
    CoreFixture f;
    MiniGames::currentMgKey = MG_TestGame::kKey;
    f.gc->RunTutorial(MG_TestGame::kKey);
    ASSERT_TRUE(f.UntilQuestion(0));
    f.gc->Surrender();
    EXPECT_EQ(f.h.prefs().GetInt("rejections_testgame"), 1);
    EXPECT_EQ(EventValue(f, "Rejected:testgame"), 1);
    // Once the game was completed in Tutorial mode, a surrender sends nothing.
    f.h.prefs().SetString("recentMinigames", "testgame,");
    f.screenObject->SetActive(true);
    f.gc->RunTutorial(MG_TestGame::kKey);
    ASSERT_TRUE(f.UntilQuestion(0));
    f.gc->Surrender();
    // The count covers both surrenders, so 1 means that the second sent nothing.
    EXPECT_EQ(Events(f, "Rejected:testgame"), 1);
}

TEST(Surrender, ReplayDuringTheCountdownGivesOneLoopAndStopsTheStopwatch) {
    CoreFixture f;
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    f.gc->SurrenderRequest();
    f.gc->Replay_onClick();
    EXPECT_FALSE(f.gc->gridTimer->running);
    // Each number lasts one second, so 1.5 s lands in the middle of "2".
    f.h.Seconds(1.5);
    // A second replay during "2".
    f.gc->SurrenderRequest();
    f.gc->Replay_onClick();
    ASSERT_TRUE(f.UntilQuestion(0));
    f.h.Seconds(1);
    auto& calls = f.game()->calls;
    // There were three starts but two inits: the first replay was replaced during its countdown,
    // before it reached the game. A third init would mean that its loop had started as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "init d=1"), 2) << "the first play and the last replay";
}

TEST(Surrender, APlayThatEndsUnderTheOpenDialogClosesItAndItsButtonsDoNothing) {
    CoreFixture f;
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    f.gc->SurrenderRequest();
    ASSERT_TRUE(f.gc->surrenderDialogOpen());
    // The open dialog does not hold the play, so the questions can still be answered under it.
    ASSERT_TRUE(f.AnswerAll(12));
    f.h.Seconds(1);
    ASSERT_EQ(f.screens.swaps.size(), 1u);
    EXPECT_FALSE(f.gc->surrenderDialogOpen());
    f.gc->SurrenderConfirm_onClick();
    f.gc->Replay_onClick();
    EXPECT_EQ(f.screens.pops, 0);
    EXPECT_GT(MiniGames::BestTimeFor(MG_TestGame::kKey, MiniGameDifficulty::Easy), 0);
}

TEST(Play, LeavingThePlayScreenEndsThePlay) {
    CoreFixture f;
    MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, false);
    f.StartPractice(MiniGameDifficulty::Easy, false);
    ASSERT_TRUE(f.AnswerAll(3));
    f.h.Seconds(1);
    ASSERT_EQ(f.screens.openQueries(), 1);  // "Tutorial Completed"
    f.screenObject->SetActive(false);       // the navigator leaves the screen
    // Presses the button that would normally start the practice play. The screen was left in
    // between, so the press must start nothing.
    f.screens.Answer(0);
    f.screenObject->SetActive(true);
    // Five seconds outlast the three-second countdown, so a play started by mistake would be
    // running by now.
    f.h.Seconds(5);
    EXPECT_FALSE(f.game()->playRunning());
    EXPECT_TRUE(f.screens.swaps.empty());
}
