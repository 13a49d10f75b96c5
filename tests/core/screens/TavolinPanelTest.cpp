/*
 * Tests the hot seat panel on the running game: choosing the number of players, the row
 * animations, turns, ranking, deletion, renaming and leaving. Open puts the panel above the
 * details screen and Choose fills it with rows. Turns mostly come from HandBack, which replaces
 * playing the mini-game, while one test goes through the real play screen. After a result is
 * applied, about a second passes before the next player is up, so many checks depend on how much
 * time has run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/screens/NameEditorPanel.h"
#include "core/screens/TavolinPanel.h"
#include "core/screens/VokPlayerWG.h"
#include "core/widgets/AnimatedTextLabel.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/ui/Label.h"

namespace {

// The helpers are public because NothingActsOnTheRowDuringTheStep hands the fixture to functions
// as a Tavolin&. The class generated for a test could not reach protected members through such a
// base reference.
class Tavolin : public screens_test::GameTest {
  public:
    TavolinPanel& tav() { return *screens.tavolin; }
    // Details is made the root first, so the panel's back button has a screen to return to. Rows
    // from an earlier visit are kept, so the count chooser is not shown again by this alone.
    void Open(MiniGameDifficulty d = MiniGameDifficulty::Easy) {
        MiniGames::currentMgKey = "testgame";
        MiniGames::SetCurrentDifficulty(d);
        nav().SetRootPanel(screens.details, false);
        nav().Push(screens.tavolin, false);
        h.Seconds(0.4);
    }
    // The buttons in the grid are named after their number. The second that follows lets the rows
    // finish sliding in before a test touches them.
    void Choose(int n) {
        ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/NumberOfPlayerPopup/numberGrid/" + std::to_string(n)));
        h.Seconds(1);
    }
    // The index is not checked, so it must be below the current number of players. Deleting rows
    // changes which player an index means.
    VokPlayerWG& Row(int i) { return *tav().playersList()[static_cast<size_t>(i)]; }
    std::string RowPath(int i) {
        return "TavolinPanel/leaderboardGRP/playersGrid/Player_" + std::to_string(i);
    }
    // The play screen hands a turn's result back, and the panel is shown again.
    void HandBack(int ms) {
        tav().TurnCompleted(ms);
        nav().Push(screens.details, false);
        nav().Pop();
        // Shown again after 0.5 s; the fade cover takes touches for 0.25 s more.
        h.Seconds(0.8);
    }
    // Read from the row widgets, so this also covers the way from the match to what the rows hold.
    std::vector<int> Ranks() {
        std::vector<int> r;
        for (auto& row : tav().playersList()) r.push_back(row->rank());
        return r;
    }
};

TEST_F(Tavolin, CountChooserAndNewRows) {
    // The last practice name is offered to the first row. The others start unnamed and show their
    // position.
    QuorvelPrefs::SetString("LastPracticePlayer", "Ann");
    Open();
    EXPECT_TRUE(Shown("TavolinPanel/NumberOfPlayerPopup"));
    EXPECT_FALSE(Shown("TavolinPanel/leaderboardGRP"));
    std::vector<std::string> offered;
    // Children that are inactive are left out, since a player could not choose them.
    for (auto& b : At("TavolinPanel/NumberOfPlayerPopup/numberGrid").children())
        if (b->activeSelf()) offered.push_back(b->name());
    EXPECT_EQ(offered, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    Choose(3);
    EXPECT_FALSE(Shown("TavolinPanel/NumberOfPlayerPopup"));
    ASSERT_EQ(tav().numberOfPlayers(), 3);
    EXPECT_EQ(Row(0).playerNameLBL->text(), "Ann");
    EXPECT_EQ(Row(1).playerNameLBL->text(), "Player 2");
    EXPECT_EQ(Row(2).playerNameLBL->text(), "Player 3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(RowPath(i) + "/offsetTF/msTakenLBL"));
        EXPECT_FALSE(Shown(RowPath(i) + "/offsetTF/rankLBL"));
        EXPECT_FALSE(Shown(RowPath(i) + "/offsetTF/upNextGRP"));
        // Rows are laid downwards 110 apart: 0, -110 and -220.
        EXPECT_FLOAT_EQ(Row(i).object().localPosition().y, -110.0f * i);
    }
    EXPECT_TRUE(Shown("TavolinPanel/leaderboardGRP/startBT"));
    EXPECT_TRUE(Shown("TavolinPanel/leaderboardGRP/addPlayerBT"));
    EXPECT_FALSE(Shown("TavolinPanel/leaderboardGRP/playBT"));
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/leaderboardGRP/startBT"));
    EXPECT_TRUE(Shown(RowPath(0) + "/offsetTF/upNextGRP"));
    EXPECT_TRUE(Shown("TavolinPanel/leaderboardGRP/playBT"));

    // Six players: no room for another.
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/leaderboardGRP/deletePlayersBT"));
    EXPECT_TRUE(Shown("TavolinPanel/NumberOfPlayerPopup"));
    Choose(6);
    EXPECT_EQ(tav().numberOfPlayers(), 6);
    EXPECT_FALSE(Shown("TavolinPanel/leaderboardGRP/addPlayerBT"));
}

TEST_F(Tavolin, PlayersRevealOneAfterAnother) {
    Open();
    Choose(3);
    // Choose has already played a reveal, so its sounds are cleared before the three expected ones
    // are counted.
    h.audio().oneShots.clear();
    tav().AnimatePlayersReveal();
    auto offsets = [&] {
        std::vector<float> x;
        for (int i = 0; i < 3; ++i) x.push_back(Row(i).offsetTF->localPosition().x);
        return x;
    };
    // Rows wait 750 to the side of their resting place, and an offset of 0 means fully in.
    EXPECT_EQ(offsets(), (std::vector<float>{750, 750, 750}));
    // Each row starts 0.1 s after the one above and slides for 0.4 s.
    h.Seconds(0.05);
    std::vector<float> x = offsets();
    EXPECT_LT(x[0], 750);
    EXPECT_FLOAT_EQ(x[1], 750);
    EXPECT_FLOAT_EQ(x[2], 750);
    // Now 0.15 s in: the second row has moved for 0.05 s, while the third starts only at 0.2 s.
    h.Seconds(0.1);
    x = offsets();
    EXPECT_LT(x[0], x[1]);
    EXPECT_LT(x[1], 750);
    EXPECT_FLOAT_EQ(x[2], 750);
    // The third row ends at 0.2 + 0.4 = 0.6 s, and by now 0.75 s have passed.
    h.Seconds(0.6);
    EXPECT_EQ(offsets(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(std::count(h.audio().oneShots.begin(), h.audio().oneShots.end(), "reveal"), 3);
}

TEST_F(Tavolin, ATurnThroughThePlayScreen) {
    MiniGames::SetIsTutorialCompleted("testgame", true);
    Open();
    Choose(2);
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/leaderboardGRP/startBT"));
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/leaderboardGRP/playBT"));
    h.Frames(2);
    EXPECT_EQ(MiniGames::currentPlayerName, "Me");
    ASSERT_TRUE(AnswerAll(3));
    // The loop stops at the first frame on which the match is back, so the waits below are
    // measured from that moment. The limit of 192 frames keeps a turn that never returns from
    // hanging the test.
    for (int f = 0; f < 3 * 64 && current() != screens.tavolin; ++f) h.Frames(1);  // back to the match
    ASSERT_EQ(current(), screens.tavolin) << current()->screenObject()->name();
    EXPECT_EQ(Row(0).status(), VokPlayerStatus::played);
    EXPECT_TRUE(Shown(RowPath(0) + "/offsetTF/msTakenLBL"));
    EXPECT_FALSE(Shown("TavolinPanel/leaderboardGRP/playBT"));
    h.Seconds(0.5);
    EXPECT_EQ(Row(0).msTakenLBL->text(), QuorvelPrefs::FormattedMiliSeconds(Row(0).msTaken()));
    // Half a second in, the time is already written out but the pointer has not moved. At 1.05 s
    // in all, the step is done.
    EXPECT_EQ(tav().currentPlayerI(), 0);
    h.Seconds(0.55);
    EXPECT_EQ(tav().currentPlayerI(), 1);
    EXPECT_TRUE(Shown("TavolinPanel/leaderboardGRP/playBT"));
    // The second player is up but has no result yet, hence 0.
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 0}));
    auto& shots = h.audio().oneShots;
    EXPECT_NE(std::find(shots.begin(), shots.end(), "nextPlayerUp"), shots.end());
}

TEST_F(Tavolin, RankingAndCelebration) {
    Open();
    Choose(3);
    tav().StartClicked();
    HandBack(7000);
    EXPECT_EQ(Ranks(), (std::vector<int>{0, 0, 0}));  // applied, the ranking follows the step
    h.Seconds(1.05);
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 0, 0}));
    // A surrender is ranked at once behind the times so far, here second, and the player still to
    // come stays at 0.
    HandBack(-1);
    h.Seconds(1.05);
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Row(1).msTakenLBL->text().empty(), false);
    HandBack(5000);
    h.Seconds(1.05);
    EXPECT_EQ(tav().status(), VokStatus::ended);
    // 5000 beats 7000 and the surrender comes last, so by row the ranks are 2, 3 and 1.
    EXPECT_EQ(Ranks(), (std::vector<int>{2, 3, 1}));
    // The row's label needs a little longer than the ranking to settle on its final text.
    h.Seconds(0.5);
    EXPECT_EQ(Row(1).msTakenLBL->text(), "Surrender");
    EXPECT_TRUE(Shown(RowPath(2) + "/offsetTF/winnerGRP"));
    EXPECT_FALSE(Shown(RowPath(0) + "/offsetTF/winnerGRP"));
    EXPECT_TRUE(Shown("TavolinPanel/confettiPanel"));
    EXPECT_TRUE(Shown("TavolinPanel/leaderboardGRP/newGameBT"));
    EXPECT_EQ(h.analytics().Count("Vok:completed:testgame:Easy"), 1);
    // The first finished match counts as completed and not as a replay. The replay count rises
    // only after the second one below.
    EXPECT_EQ(h.analytics().Count("Vok:replay:testgame:Easy"), 0);
    EXPECT_EQ(QuorvelPrefs::GetInt("vokCount_testgame"), 1);

    // A new game with the same players; its end counts as a replay.
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/leaderboardGRP/newGameBT"));
    EXPECT_FALSE(Shown("TavolinPanel/confettiPanel"));
    EXPECT_EQ(tav().status(), VokStatus::playing);
    for (int ms : {3000, 3000, 3000}) {
        HandBack(ms);
        h.Seconds(1.05);
    }
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 2, 3})) << "equal times rank in turn order";
    EXPECT_EQ(h.analytics().Count("Vok:replay:testgame:Easy"), 1);
}

TEST_F(Tavolin, NothingActsOnTheRowDuringTheStep) {
    struct Case {
        const char* what;
        // The fixture is passed in because these functions capture nothing.
        void (*act)(Tavolin&);
        VokStatus after;
        int players;
    };
    const std::vector<Case> cases = {
        {"delete the row that played", [](Tavolin& t) { t.tav().RowDeleteClicked(t.Row(0).deleteBT.get()); },
         VokStatus::playing, 3},
        {"delete the next row", [](Tavolin& t) { t.tav().RowDeleteClicked(t.Row(1).deleteBT.get()); },
         VokStatus::playing, 3},
        {"a row's play button", [](Tavolin& t) { t.tav().RowPlayClicked(); }, VokStatus::playing, 3},
        {"clear the times", [](Tavolin& t) { t.tav().ResetResultsClicked(); }, VokStatus::editing, 3},
        {"every player removed", [](Tavolin& t) { t.tav().DeletePlayersClicked(); }, VokStatus::editing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // The cases share one panel and its rows. Players are chosen only when there are none, and
        // the reset brings the match back to editing before it is started again.
        if (tav().numberOfPlayers() == 0) Choose(3);
        tav().ResetGame();
        tav().StartClicked();
        HandBack(4000);
        const int before = tav().currentPlayerI();
        c.act(*this);
        h.Frames(1);
        EXPECT_EQ(current(), screens.tavolin) << "no turn starts";
        // Long enough for the pending step to fall due. A refused action must let it advance the
        // pointer by exactly one, while clearing or removing the players must cancel it and leave
        // -1.
        h.Seconds(1.2);
        EXPECT_EQ(tav().status(), c.after);
        EXPECT_EQ(tav().numberOfPlayers(), c.players);
        if (c.after == VokStatus::playing) {
            EXPECT_EQ(tav().currentPlayerI(), before + 1);
        } else {
            EXPECT_EQ(tav().currentPlayerI(), -1);
        }
        // Refills the rows after the case that removed them, so a case added behind it finds three
        // players again.
        if (c.players == 0) Choose(3);
    }
}

TEST_F(Tavolin, QuitDuringTheStepLeavesTheMatchInEditing) {
    Open();
    Choose(3);
    tav().StartClicked();
    HandBack(4000);
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/backBT"));
    ASSERT_TRUE(TapPath("/UI Root/AlertParent/OneButton/chrome/button0"));  // "Yes, Quit"
    // Two seconds reach past the moment the step was due. Had it survived the quit, the pointer
    // would have left -1.
    h.Seconds(2);
    EXPECT_EQ(current(), screens.details);
    EXPECT_EQ(tav().status(), VokStatus::editing);
    EXPECT_EQ(tav().currentPlayerI(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Row(i).status(), VokPlayerStatus::notStarted);
}

TEST_F(Tavolin, BackAsksDuringAMatchOnly) {
    Open();
    Choose(2);
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/backBT"));  // editing: straight back
    h.Seconds(0.8);
    EXPECT_EQ(current(), screens.details);
    nav().Push(screens.tavolin, false);
    // The difficulty has not changed in between, so coming back keeps the players.
    // AnotherDifficultyClearsTheResultsAndKeepsTheNames covers the other case.
    EXPECT_EQ(tav().numberOfPlayers(), 2) << "the match is kept";
    tav().StartClicked();
    ASSERT_TRUE(TapPath("/UI Root/TavolinPanel/backBT"));
    ASSERT_TRUE(Shown("AlertParent/OneButton"));
    EXPECT_EQ(At("AlertParent/OneButton").GetComponent<Popup>()->label->text(),
              "Quit?\nOn-going game will be lost");
    // The touch lands 600 units away from the centre of the dismiss area. Closing the alert this
    // way means staying, so the match goes on.
    Tap(At("AlertParent/OneButton/dismissButton"), {0, 600});
    h.Frames(1);
    EXPECT_FALSE(Shown("AlertParent/OneButton"));
    EXPECT_EQ(current(), screens.tavolin);
    EXPECT_EQ(tav().status(), VokStatus::playing);
}

TEST_F(Tavolin, RowPlayOnlyDuringAMatchWithTheRowsName) {
    Open();
    Choose(2);
    tav().RowPlayClicked();  // editing: the rows' buttons show, but no turn starts
    h.Frames(1);
    EXPECT_EQ(current(), screens.tavolin);
    tav().StartClicked();
    HandBack(3000);
    h.Seconds(1.1);
    ASSERT_EQ(tav().currentPlayerI(), 1);
    tav().RowPlayClicked();
    h.Frames(2);
    EXPECT_EQ(current(), PanelManager::AsPanel(screens.play));
    // The row shows "Player 2", but that is only derived from its position and is not passed on as
    // a name.
    EXPECT_EQ(MiniGames::currentPlayerName, "") << "a row without a name plays with an empty name";
}

TEST_F(Tavolin, AnotherDifficultyClearsTheResultsAndKeepsTheNames) {
    Open();
    Choose(2);
    // Set on the player directly, to tell a kept name from the positional "Player 2".
    Row(1).player->playerName = "Bob";
    tav().StartClicked();
    HandBack(3000);
    h.Seconds(1.1);
    nav().Pop();
    h.Seconds(0.8);
    // The details panel shows the difficulty chosen there.
    MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Hard);
    // The panel compares the difficulty when it is shown, so the change has to come before this
    // push.
    nav().Push(screens.tavolin, false);
    EXPECT_EQ(tav().status(), VokStatus::editing);
    EXPECT_EQ(Row(0).status(), VokPlayerStatus::notStarted);
    EXPECT_EQ(Row(1).playerNameLBL->text(), "Bob");
    // The key joins the game and the number of the difficulty, 3 for Hard, just as the best times
    // use "alpha.1" for Easy.
    EXPECT_EQ(tav().keyDiff(), "testgame.3");
}

TEST_F(Tavolin, RenameARowDuringAMatch) {
    QuorvelPrefs::SetString("nameList", "Bob,Ann,");
    Open();
    Choose(2);
    tav().StartClicked();
    HandBack(3000);
    h.Seconds(1.1);
    ASSERT_TRUE(TapPath("/UI Root/" + RowPath(0) + "/offsetTF/editNameBT"));
    EXPECT_EQ(screens.nameEditor->titleLBL->text(), "Player 1");
    // "Me" is in use; the stored names are offered.
    EXPECT_EQ(screens.nameEditor->_names, (std::vector<std::string>{"Bob", "Ann"}));
    h.Seconds(0.2);
    ASSERT_TRUE(TapPath("/UI Root/NameEditorPanel/listPanel/namesScrollView/namesGrid/Bob"));
    h.Seconds(0.3);
    EXPECT_EQ(Row(0).playerNameLBL->text(), "Bob");
    // A rename touches the name alone: status, time and rank of the turn already played stay as
    // they were.
    EXPECT_EQ(Row(0).status(), VokPlayerStatus::played);
    EXPECT_EQ(Row(0).msTaken(), 3000);
    EXPECT_EQ(Row(0).rank(), 1);
    // Picking a name that is already stored neither adds it a second time nor changes the order.
    EXPECT_EQ(QuorvelPrefs::GetString("nameList"), "Bob,Ann,");
}

TEST_F(Tavolin, RowSwipes) {
    Open();
    Choose(3);
    VokPlayerWG& row = Row(2);
    row.HideButtons();
    h.Seconds(0.4);
    ASSERT_FALSE(row.buttonsGRP->activeSelf());
    row.swipeForDelete(&row.object(), {-30, 0});  // editing: any drag shows them
    EXPECT_TRUE(row.buttonsGRP->activeSelf());
    // Starting the match hides the buttons again, so the swipes below begin from hidden rows.
    tav().StartClicked();
    h.Seconds(0.4);
    ASSERT_FALSE(row.buttonsGRP->activeSelf());
    struct Case {
        eng::Vec2 delta;
        bool shows;
    };
    // During a match the drag must go more than 20 to the left and be mainly sideways: -20 is
    // still too short, and {-25, 30} moves more up or down than across. The case that shows the
    // buttons comes last, because they would otherwise still be visible for the ones after it.
    for (const Case& c :
         {Case{{-10, 0}, false}, Case{{-25, 30}, false}, Case{{-20, 0}, false}, Case{{-25, 3}, true}}) {
        row.swipeForDelete(&row.object(), c.delta);
        EXPECT_EQ(row.buttonsGRP->activeSelf(), c.shows) << c.delta.x << "," << c.delta.y;
    }
    // Checked on both sides of the 2 s limit, at 1.9 s and at 2.4 s.
    h.Seconds(1.9);
    EXPECT_TRUE(row.buttonsGRP->activeSelf());
    h.Seconds(0.5);
    EXPECT_FALSE(row.buttonsGRP->activeSelf()) << "hidden again 2 s later";
    // The hide of a row that is gone does nothing.
    row.swipeForDelete(&row.object(), {-25, 0});
    tav().RowDeleteClicked(row.deleteBT.get());
    h.Seconds(2.5);
    EXPECT_EQ(tav().numberOfPlayers(), 2);
}

}  // namespace
