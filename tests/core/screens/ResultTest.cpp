/*
 * Drives the result screen through its modes and checks what it shows, which sounds it plays and
 * what it leaves in the preferences. ShowResult stages a finished Easy turn by writing the global
 * MiniGames values and then stacking details, tavolin and result. The tests then tap buttons by
 * path and read labels, stored names or recorded shares. MiniGames values and preferences outlive
 * a single push, so what a case depends on has to be set before the result panel is shown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/widgets/AnimatedTextLabel.h"
#include "core/widgets/Breathe.h"
#include "core/screens/NameEditorPanel.h"
#include "core/screens/NewRecordPanel.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace {

class Result : public screens_test::GameTest {
  protected:
    // The 65020 ms are 1 min 5.020 s, hence the expected "1:05.020". Both places the continue
    // button can lead to lie under the result: tavolin directly below, details one deeper. The
    // mode is set before the push so that it is in place when the panel is shown.
    void ShowResult(ResultMode mode) {
        MiniGames::currentMgKey = "alpha";
        MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
        MiniGames::latestMsTakenForCurrentMG = 65020;
        nav().SetRootPanel(screens.details, false);
        nav().Push(screens.tavolin, false);
        screens.result->mode = mode;
        nav().Push(screens.result, false);
    }
    std::string TimeText() { return screens.result->bestTimeLBL->text(); }
    std::string NameText() { return screens.result->playerNameLBL->text(); }
};

TEST_F(Result, WhatEachModeShowsAndStores) {
    struct Case {
        ResultMode mode;
        const char* lastPlayer;  // null: not stored
        const char* hotSeatPlayer;
        const char* nameShown;
        bool record;
        const char* time;
        bool editable;
        // Null and "" differ here: null expects the key to be absent, "" expects it to be stored
        // with an empty value. The last case needs both, an empty holder and no last player.
        const char* storedHolder;  // null: none stored
        const char* storedLast;    // null: not stored
        const char* back;
    };
    const std::vector<Case> cases = {
        {ResultMode::Tutorial, nullptr, "", "Enter Name", false, "TUTORIAL COMPLETED", true, nullptr, "",
         "MinigameDetailsPanel"},
        {ResultMode::Practice, "Ann", "", "Ann", false, "1:05.020", true, nullptr, "Ann",
         "MinigameDetailsPanel"},
        {ResultMode::NewRecordSolo, "Ann", "", "Ann", true, "1:05.020", true, "Ann", "Ann",
         "MinigameDetailsPanel"},
        {ResultMode::NewRecordVOK, "Ann", "Bob", "Bob", true, "1:05.020", false, "Bob", "Ann",
         "TavolinPanel"},
        {ResultMode::NewRecordVOK, nullptr, "", "Enter Name", true, "1:05.020", false, "", nullptr,
         "TavolinPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The cases run on one fixture, so names and sounds left by the case before would spoil
        // the HasKey checks and the clip counts.
        h.prefs().DeleteAll();
        h.audio().oneShots.clear();
        if (c.lastPlayer) QuorvelPrefs::SetString("LastPracticePlayer", c.lastPlayer);
        MiniGames::currentPlayerName = c.hotSeatPlayer;
        ShowResult(c.mode);
        h.Frames(2);
        EXPECT_NE(TimeText(), c.time);  // revealed after 0.8 s of random digits
        h.Seconds(0.85);
        EXPECT_EQ(TimeText(), c.time);
        EXPECT_EQ(NameText(), c.nameShown);
        EXPECT_EQ(Shown("NewRecordPanel/recordRibbonGRP"), c.record);
        EXPECT_EQ(Shown("NewRecordPanel/laserBeamsGRP"), c.record);
        EXPECT_EQ(screens.result->bestTimeLBL->object().GetComponent<Breathe>()->enabled(), c.record);
        EXPECT_EQ(At("NewRecordPanel/revealTF").localScale(), eng::Vec3::One());
        // The list is looked up again at each call, so the counts cover everything played since
        // the clear above.
        auto played = [&](const char* clip) {
            auto& shots = h.audio().oneShots;
            return std::count(shots.begin(), shots.end(), clip);
        };
        EXPECT_EQ(played("recordMusic"), c.record ? 1 : 0);
        EXPECT_EQ(played("reveal"), c.record ? 0 : 1);
        EXPECT_EQ(screens.result->difficultyLBL->text(), "Easy");

        ASSERT_TRUE(TapPath("/UI Root/NewRecordPanel/revealTF/editNameBT"));
        EXPECT_EQ(screens.nameEditor->object().activeSelf(), c.editable);
        // Where the editor did open, it is cancelled and given 0.3 s to go before the continue
        // button is tapped.
        if (c.editable) {
            screens.nameEditor->Cancel();
            h.Seconds(0.3);
        }
        ASSERT_TRUE(TapPath("/UI Root/NewRecordPanel/continueBT"));
        h.Seconds(0.6);
        EXPECT_EQ(current()->screenObject()->name(), c.back);
        if (c.storedHolder)
            EXPECT_EQ(QuorvelPrefs::GetString("BestPlayer_alpha.1", "<none>"), c.storedHolder);
        else
            EXPECT_FALSE(QuorvelPrefs::HasKey("BestPlayer_alpha.1"));
        if (c.storedLast)
            EXPECT_EQ(QuorvelPrefs::GetString("LastPracticePlayer", "<none>"), c.storedLast);
        else
            EXPECT_FALSE(QuorvelPrefs::HasKey("LastPracticePlayer"));
    }
}

// A name that looks like a colour tag must stay plain text: the label shows it literally, and both
// the record and the name list keep the brackets. Each name in the list is followed by a comma,
// even the last.
TEST_F(Result, RecordHolderNamedInTheEditor) {
    ShowResult(ResultMode::NewRecordSolo);
    h.Seconds(1);
    ASSERT_TRUE(TapPath("/UI Root/NewRecordPanel/revealTF/editNameBT"));
    h.Frames(1);
    EXPECT_EQ(screens.nameEditor->titleLBL->text(), "Record holder");
    ui.TypeText("[ff0000]Zoe");
    ui.KeyPress(ui::Key::Enter);
    h.Seconds(0.5);
    EXPECT_FALSE(screens.nameEditor->object().activeSelf());
    EXPECT_EQ(NameText(), "[ff0000]Zoe");
    EXPECT_TRUE(screens.result->playerNameLBL->literal());
    ASSERT_TRUE(TapPath("/UI Root/NewRecordPanel/continueBT"));
    EXPECT_EQ(QuorvelPrefs::GetString("BestPlayer_alpha.1"), "[ff0000]Zoe");
    EXPECT_EQ(QuorvelPrefs::GetString("nameList"), "[ff0000]Zoe,");
}

TEST_F(Result, ShareSendsTheTextAndAScreenshot) {
    ShowResult(ResultMode::Practice);
    ASSERT_TRUE(TapPath("/UI Root/NewRecordPanel/shareBT"));
    // Asserted rather than expected, because the lines below index the first entry.
    ASSERT_EQ(h.share().shared.size(), 1u);
    EXPECT_EQ(h.share().shared[0].text, "Great game on Tavolin!");
    EXPECT_EQ(h.share().shared[0].subject, "Tavolin, fun app to play with friends!");
    EXPECT_TRUE(h.share().shared[0].withScreenshot);
}

}  // namespace
