/*
 * Plays through the menu screens: landing, side menu, game list, game details and the random pick.
 * GameTest builds the screens over three test records. A test writes stored preferences and the
 * static state in MiniGames and ConfigLoader, makes a panel the root, lets time pass and taps
 * objects by path. The results are read from the scene, the navigator, the preferences and the
 * harness's recorders for links, shares, analytics and log. Panels read their state when they are
 * shown, so preferences and the current key have to be set before SetRootPanel.
 */
#include <climits>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/play/ConfigLoader.h"
#include "core/screens/GameIcons.h"
#include "core/screens/LandingPanel.h"
#include "core/screens/Links.h"
#include "core/screens/MenuPanel.h"
#include "core/screens/MiniGameWidget.h"
#include "core/screens/MinigameDetailsPanel.h"
#include "core/screens/MinigameSelectPanel.h"
#include "core/screens/RandomGamePanel.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace {

using screens_test::GameTest;

class Menus : public GameTest {
  protected:
    // The configuration is static and outlives a test. It is reset on both sides, so a case that
    // changes the store version or the mail address cannot leak into another test.
    Menus() { ConfigLoader::Config = VokConfig(); }
    ~Menus() override { ConfigLoader::Config = VokConfig(); }
    // Long enough for a panel change and for the random panel's spin, which is over within 3.1 s.
    void Settle() { h.Seconds(5); }
    // Closed popups leave this count only after a frame, so step one before reading it.
    int PopupsOpen() { return At("AlertParent").childCount(); }
};

// The start button chooses between three outcomes: an upgrade popup when the store has a newer
// version, the game list when recent games are stored, and the random pick for a new player.
TEST_F(Menus, LandingStartsTheRightRoad) {
    struct Case {
        const char* what;
        int appstoreVersion;
        const char* recent;  // null: not stored
        const char* expectRoot;
        bool upgrade;
    };
    // The version cases are built from the running version, so they keep their meaning when it
    // changes. An equal store version asks for no upgrade; only a greater one does.
    const int running = QuorvelPrefs::thisVersion();
    const std::vector<Case> cases = {
        {"new player", 0, nullptr, "RandomGamePanel", false},
        {"a learnt game", 0, "testgame,", "MinigameSelectPanel", false},
        {"stored but empty", 0, "", "MinigameSelectPanel", false},
        {"store version equal", running, nullptr, "RandomGamePanel", false},
        {"store version newer", running + 1, nullptr, "LandingPanel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from empty preferences; otherwise the stored list of an earlier row
        // would send a new player to the game list.
        h.prefs().DeleteAll();
        if (c.recent) QuorvelPrefs::SetString("recentMinigames", c.recent);
        ConfigLoader::Config.appstoreVersion = c.appstoreVersion;
        nav().SetRootPanel(screens.landing, false);
        h.Frames(1);
        ASSERT_TRUE(TapPath("/UI Root/LandingPanel/startButton"));
        Settle();
        EXPECT_EQ(current()->screenObject()->name(), c.expectRoot);
        // The next screen replaces the landing panel as the root instead of being pushed on it, so
        // there is no way back to it.
        EXPECT_EQ(nav().stackSize(), 1);
        if (c.upgrade) {
            ASSERT_EQ(PopupsOpen(), 1);
            // Not dismissable: the background does nothing; the button opens the store page.
            Tap(At("AlertParent/OneButton/blocker"), {0, 600});
            h.Frames(1);
            EXPECT_EQ(PopupsOpen(), 1);
            ASSERT_TRUE(TapPath("/UI Root/AlertParent/OneButton/chrome/button0"));
            h.Frames(1);
            EXPECT_EQ(PopupsOpen(), 0);
            EXPECT_EQ(h.urlOpener().opened.back(), Links::kStorePage);
        }
    }
}

TEST_F(Menus, MailFormEscapesTheTextsAndChecksTheAddress) {
    // Spaces become %20 and not a plus sign, which a mail program would show literally. Dots are
    // left alone.
    EXPECT_EQ(Links::MyEscapeURL("Contacting Tavolin"), "Contacting%20Tavolin");
    EXPECT_EQ(Links::MyEscapeURL("Dear Tavolin team..."), "Dear%20Tavolin%20team...");
    const std::string tail = "?subject=Contacting%20Tavolin&body=Dear%20Tavolin%20team...";
    struct Case {
        const char* configured;
        std::string link;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"help@quorvel.example", "mailto:help@quorvel.example" + tail, false},
        {"a+b@quorvel.example", "mailto:a%2Bb@quorvel.example" + tail, false},
        {"a@b.c?cc=x", std::string("mailto:") + VokConfig::kDefaultEmailAddress + tail, true},
        {"two words@x.y", std::string("mailto:") + VokConfig::kDefaultEmailAddress + tail, true},
        {"", std::string("mailto:") + VokConfig::kDefaultEmailAddress + tail, true},
    };
    for (const Case& c : cases) {
        // Without this, the complaint logged for one row would still be found in the next.
        h.log().Clear();
        ConfigLoader::Config.emailAddress = c.configured;
        ContactUsButton::OpenMailForm(engine());
        EXPECT_EQ(h.urlOpener().opened.back(), c.link) << c.configured;
        EXPECT_EQ(h.log().Contains("is not a plain address"), c.logged) << c.configured;
        EXPECT_TRUE(h.log().Contains("[VESK] Contact Us"));
    }
}

TEST_F(Menus, SideMenuLinksAndSettings) {
    nav().OpenMenu();
    h.Seconds(1);
    ASSERT_TRUE(TapPath("/UI Root/menuContainer/menuPanel/rateUsBT"));
    ASSERT_TRUE(TapPath("/UI Root/menuContainer/menuPanel/legalBT"));
    ASSERT_TRUE(TapPath("/UI Root/menuContainer/menuPanel/shareBT"));
    ASSERT_GE(h.urlOpener().opened.size(), 2u);
    // Rate and legal each open a link, in that order, while share goes to the share recorder. The
    // last two links are therefore the store page and the legal page.
    EXPECT_EQ(h.urlOpener().opened[h.urlOpener().opened.size() - 2], Links::kStorePage);
    EXPECT_EQ(h.urlOpener().opened.back(), Links::kLegalPage);
    ASSERT_EQ(h.share().shared.size(), 1u);
    EXPECT_EQ(h.share().shared[0].text, "Have you tried Tavolin?");
    EXPECT_FALSE(h.share().shared[0].withScreenshot);
    // Each setting is a stored toggle, on by default.
    for (auto [path, key, event] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"soundToggleRow/soundToggle", "EnableSound", "Toggles:Sound - OFF"},
             {"musicToggleRow/musicToggle", "EnableMusic", "Toggles:Music - OFF"},
             {"vibrationsToggleRow/vibrationsToggle", "EnableVibrations", "Toggles:Vibrations - OFF"},
             {"mathGamesToggleRow/mathGamesToggle", "EnableMathGames", "Toggles:MathGames - OFF"}}) {
        ASSERT_TRUE(TapPath(std::string("/UI Root/menuContainer/menuPanel/") + path));
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(QuorvelPrefs::GetInt(key, -1), 0) << key;
        EXPECT_EQ(h.analytics().Count(event), 1) << event;
    }
    ASSERT_TRUE(TapPath("/UI Root/closeMenuObject/cover"));
    EXPECT_FALSE(nav().IsOpen);
}

// Covers which tiles the list builds and when the favourites section appears: with a favourite
// stored, or once six games are learnt, in which case it shows its empty state.
TEST_F(Menus, GameListGrids) {
    struct Case {
        const char* what;
        const char* recent;
        const char* favourites;
        int recentTiles, favouriteTiles;
        bool section, emptyContent;
    };
    // The last two rows differ by one stored key. Only alpha is in the catalogue, so both give a
    // single tile, yet six keys open the section and five do not: the limit counts stored keys,
    // not tiles.
    const std::vector<Case> cases = {
        {"nothing stored", nullptr, nullptr, 0, 0, false, false},
        {"one learnt, one favourite", "alpha,", "alpha,", 1, 1, true, false},
        {"an unknown stored key is skipped", "gone,alpha,", "", 1, 0, false, false},
        {"five learnt, no favourite", "a1,a2,a3,a4,alpha,", "", 1, 0, false, false},
        {"six learnt, no favourite", "a1,a2,a3,a4,a5,alpha,", "", 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.prefs().DeleteAll();
        if (c.recent) QuorvelPrefs::SetString("recentMinigames", c.recent);
        if (c.favourites) QuorvelPrefs::SetString("favoriteMinigames", c.favourites);
        // Puts the banner up first, so that its absence below can be put down to the favourites
        // section.
        h.advert().ShowBanner();
        nav().SetRootPanel(screens.list, false);
        h.Frames(2);
        EXPECT_EQ(At("MinigameSelectPanel/recentMgsGrid").childCount(), c.recentTiles);
        EXPECT_EQ(Shown("MinigameSelectPanel/favoritesGRP"), c.section);
        if (c.section) {
            EXPECT_EQ(At("MinigameSelectPanel/favoritesGRP/favoritesGrid").childCount(), c.favouriteTiles);
            EXPECT_EQ(Shown("MinigameSelectPanel/favoritesGRP/favEmptyGRP"), c.emptyContent);
            EXPECT_FALSE(h.advert().bannerShown());
        }
    }
    // A tile opens the details of its game; the new-game button clears the key first.
    QuorvelPrefs::SetString("recentMinigames", "alpha,");
    nav().SetRootPanel(screens.list, false);
    h.Frames(2);
    ASSERT_TRUE(TapPath("/UI Root/MinigameSelectPanel/recentMgsGrid/MiniGameWidget"));
    h.Frames(2);
    EXPECT_EQ(MiniGames::currentMgKey, "alpha");
    EXPECT_EQ(current(), screens.details);
    nav().SetRootPanel(screens.list, false);
    // Sets the key again so that there is something for the new-game button to clear.
    MiniGames::currentMgKey = "alpha";
    bool clearedBeforeShown = false;
    screens.random->panelMgr = nullptr;  // keep the pick out of the way
    ASSERT_TRUE(TapPath("/UI Root/MinigameSelectPanel/newMinigameBT"));
    clearedBeforeShown = MiniGames::currentMgKey.empty();
    EXPECT_TRUE(clearedBeforeShown);
}

TEST_F(Menus, TilesWithoutARecordShowNoTitle) {
    // Borrows the details panel's tile and sets keys on it directly, without showing the panel.
    // Starting with a known game makes a title left over from the previous key visible.
    MiniGameWidget* tile = screens.details->miniGameWG.get();
    tile->SetGameKey("alpha");
    EXPECT_EQ(tile->titleLBL->text(), "Game alpha");
    EXPECT_EQ(tile->iconTXT->texture(), "alphaGTI");
    tile->SetGameKey("");
    EXPECT_EQ(tile->titleLBL->text(), "");
    EXPECT_EQ(tile->game(), nullptr);
    tile->SetGameKey("dropped");
    EXPECT_EQ(tile->titleLBL->text(), "");
    // A key without a record keeps no title but still gets a picture, the random icon.
    EXPECT_EQ(tile->iconTXT->texture(), "randomGTI");
    tile->SetGameKey("Alpha,beta");
    // Text that is not a single plain key is not kept; the tile takes the key "random" instead.
    EXPECT_EQ(tile->gameKey(), "random");
}

class Details : public Menus {
  protected:
    // Makes the details panel the root for one game and difficulty. Both are set first because the
    // panel reads them as it appears, and the 0.6 s outlast the 0.4 s scramble of the best time.
    void Show(const std::string& key, MiniGameDifficulty d) {
        MiniGames::currentMgKey = key;
        MiniGames::SetCurrentDifficulty(d);
        nav().SetRootPanel(screens.details, false);
        h.Seconds(0.6);
    }
    std::string Time() { return screens.details->bestTimeLBL->text(); }
};

TEST_F(Details, DifficultyIsPulledDownToAPractisedOne) {
    struct Case {
        const char* what;
        std::vector<int> best;  // Easy, Medium, Hard
        MiniGameDifficulty on, shown;
    };
    // A stored -1 means the difficulty was not practised. The panel settles on the highest
    // practised difficulty that is not above the current one: Hard with {5000, 6000, -1} gives
    // Medium. With none practised, or coming from the tutorial, it is Easy.
    const std::vector<Case> cases = {
        {"tutorial difficulty", {0, 0, 0}, MiniGameDifficulty::Tutorial, MiniGameDifficulty::Easy},
        {"hard, only easy practised", {5000, -1, -1}, MiniGameDifficulty::Hard, MiniGameDifficulty::Easy},
        {"hard, easy and medium", {5000, 6000, -1}, MiniGameDifficulty::Hard, MiniGameDifficulty::Medium},
        {"hard, all practised", {5000, 6000, 7000}, MiniGameDifficulty::Hard, MiniGameDifficulty::Hard},
        {"medium, none", {-1, -1, -1}, MiniGameDifficulty::Medium, MiniGameDifficulty::Easy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int d = 1; d <= 3; ++d)
            QuorvelPrefs::SetInt("BestTime_alpha." + std::to_string(d), c.best[static_cast<size_t>(d - 1)]);
        Show("alpha", c.on);
        EXPECT_EQ(MiniGames::currentDifficulty(), c.shown);
    }
}

TEST_F(Details, BestTimeAndLayout) {
    // With no best time stored the selector is hidden, the time is a grey zero and the buttons and
    // tile sit closer together.
    Show("alpha", MiniGameDifficulty::Easy);
    EXPECT_FALSE(Shown("MinigameDetailsPanel/selector/difficultyGRP"));
    EXPECT_FLOAT_EQ(At("MinigameDetailsPanel/buttonsGRP").localPosition().y, -200);
    EXPECT_FLOAT_EQ(At("MinigameDetailsPanel/miniGameWG").localPosition().y, 300);
    EXPECT_EQ(Time(), "0:00.000");
    EXPECT_EQ(screens.details->bestTimeLBL->color(), QuorvelPrefs::colorLightGrey());
    EXPECT_EQ(screens.details->bestPlayerLBL->text(), "");

    // Times are stored in milliseconds under the game's key and difficulty number: 65020 is 1
    // minute, 5 seconds and 20 thousandths, shown as 1:05.020.
    QuorvelPrefs::SetInt("BestTime_alpha.1", 65020);
    QuorvelPrefs::SetString("BestPlayer_alpha.1", "Ann");
    MiniGames::currentMgKey = "alpha";
    // Going by way of the list makes the details panel appear anew, so it reads the values just
    // stored.
    nav().SetRootPanel(screens.list, false);
    nav().SetRootPanel(screens.details, false);
    h.Frames(2);
    EXPECT_NE(Time(), "1:05.020");  // scrambling for 0.4 s
    h.Seconds(0.45);
    EXPECT_EQ(Time(), "1:05.020");
    EXPECT_EQ(screens.details->bestTimeLBL->color(), QuorvelPrefs::colorDarkGrey());
    EXPECT_EQ(screens.details->bestPlayerLBL->text(), "Ann");
    EXPECT_TRUE(Shown("MinigameDetailsPanel/selector/difficultyGRP"));
    // With the selector visible the buttons move down from -200 to -340 and the tile up from 300
    // to 400 to make room for it.
    EXPECT_FLOAT_EQ(At("MinigameDetailsPanel/buttonsGRP").localPosition().y, -340);
    EXPECT_FLOAT_EQ(At("MinigameDetailsPanel/miniGameWG").localPosition().y, 400);
}

TEST_F(Details, FavouriteToggleAndItsFlags) {
    Show("alpha", MiniGameDifficulty::Easy);
    EXPECT_FALSE(Shown("MinigameDetailsPanel/favoriteButton"));  // not learnt yet
    QuorvelPrefs::SetString("recentMinigames", "alpha,");
    Show("alpha", MiniGameDifficulty::Easy);
    ASSERT_TRUE(Shown("MinigameDetailsPanel/favoriteButton"));
    EXPECT_FALSE(Shown("MinigameDetailsPanel/favoriteButton/favoriteOnSPT"));
    ASSERT_TRUE(TapPath("/UI Root/MinigameDetailsPanel/favoriteButton"));
    // The list is stored as keys that are each followed by a comma, so a single favourite still
    // ends in one.
    EXPECT_EQ(QuorvelPrefs::GetString("favoriteMinigames"), "alpha,");
    EXPECT_TRUE(Shown("MinigameDetailsPanel/favoriteButton/favoriteOnSPT"));
    EXPECT_TRUE(h.log().Contains("[ALERT] Added to\nFavorites"));
    h.Seconds(2.1);
    ASSERT_TRUE(TapPath("/UI Root/MinigameDetailsPanel/favoriteButton"));
    EXPECT_EQ(QuorvelPrefs::GetString("favoriteMinigames"), "");
    EXPECT_EQ(QuorvelPrefs::GetInt("FirstTime_FavoriteOff:alpha"), 1);
    EXPECT_TRUE(h.log().Contains("[ALERT] Removed from\nFavorites"));
    h.Seconds(2.1);
    ASSERT_TRUE(TapPath("/UI Root/MinigameDetailsPanel/favoriteButton"));
    h.Seconds(2.1);
    // Back clears the current key before the panel hides: the flag still names the game shown.
    ASSERT_TRUE(TapPath("/UI Root/MinigameDetailsPanel/buttonsGRP/backButton"));
    EXPECT_EQ(MiniGames::currentMgKey, "");
    h.Seconds(1);
    EXPECT_EQ(current(), screens.list);
    EXPECT_EQ(QuorvelPrefs::GetInt("FirstTime_FavoriteOn:alpha"), 1);
    // If the flag were written with the current key, which is already cleared by then, it would
    // end up under this nameless entry.
    EXPECT_FALSE(QuorvelPrefs::HasKey("FirstTime_FavoriteOn:"));
    EXPECT_EQ(h.analytics().events.size(), 0u) << "first-time flags send nothing";
}

TEST_F(Details, DifficultyButtonsChooseAndShow) {
    // Easy and Hard have times and Medium has none; the gap does not keep Hard from being chosen.
    QuorvelPrefs::SetInt("BestTime_alpha.1", 4000);
    QuorvelPrefs::SetInt("BestTime_alpha.3", 9000);
    Show("alpha", MiniGameDifficulty::Easy);
    ASSERT_TRUE(TapPath("/UI Root/MinigameDetailsPanel/selector/difficultyGRP/Diff3"));
    EXPECT_EQ(MiniGames::currentDifficulty(), MiniGameDifficulty::Hard);
    h.Seconds(0.6);
    EXPECT_EQ(Time(), "0:09.000");
    EXPECT_TRUE(Shown("MinigameDetailsPanel/selector/difficultyGRP/Diff3/marker"));
    EXPECT_FALSE(Shown("MinigameDetailsPanel/selector/difficultyGRP/Diff1/marker"));
    // The best time moves to the chosen button, so the two local positions must match exactly.
    EXPECT_EQ(At("MinigameDetailsPanel/selector/bestTimeGRP").localPosition(),
              At("MinigameDetailsPanel/selector/difficultyGRP/Diff3").localPosition());
}

class Random : public Menus {
  protected:
    RandomGamePanel& panel() { return *screens.random; }
};

TEST_F(Random, PickOrderRejectionsAndNumberGames) {
    struct Case {
        const char* what;
        std::vector<MiniGame> catalogue;
        int mathGames;  // -1: not stored
        const char* learnt;
        const char* rejected;  // this game's tutorial was abandoned twice
        const char* chosen;
        bool mathAlert;
    };
    // Shortens the rows below and fills in the category, which matters only for the number games.
    auto R = [](const char* key, int pick, const char* category = "logic") {
        return Record(key, pick, category);
    };
    // The lowest pick order wins among games not yet learnt, after abandoned tutorials have pushed
    // a game back: two of them are enough to move "first" from 1 to behind 2. Number games are
    // passed over while switched off, unless nothing else is left, and then an alert says so. In
    // the last row, adding the push-back to INT_MAX in a plain int would overflow and could put
    // "big" in front.
    const std::vector<Case> cases = {
        {"lowest pick order", {R("b", 5), R("a", 2), R("c", 9)}, -1, nullptr, nullptr, "a", false},
        {"rejections push back", {R("first", 1), R("second", 2)}, -1, nullptr, "first", "second", false},
        {"learnt games are left out", {R("a", 1), R("b", 2)}, -1, "a,", nullptr, "b", false},
        {"numbers off", {R("num", 1, "numbers"), R("logic", 90)}, 0, nullptr, nullptr, "logic", false},
        {"numbers on", {R("num", 1, "numbers"), R("logic", 90)}, 1, nullptr, nullptr, "num", false},
        {"only numbers left", {R("num", 1, "numbers"), R("logic", 2)}, 0, "logic,", nullptr, "num", true},
        {"pick order at the int limit",
         {R("big", INT_MAX), R("small", 5)},
         -1,
         nullptr,
         "big",
         "small",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // LoadList takes a pointer to a list it may change, so it gets a copy of the constant row.
        auto catalogue = c.catalogue;
        // Without a registered template a game is not offered at all, so this has to come before
        // any pick.
        Build(catalogue);
        MiniGames::LoadList(&catalogue);
        // Repeats each row under five random seeds: the choice has to follow from the stored state
        // and not from chance.
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            h.prefs().DeleteAll();
            h.log().Clear();
            engine().random().Seed(seed);
            if (c.mathGames >= 0) QuorvelPrefs::SetInt("EnableMathGames", c.mathGames);
            if (c.learnt) QuorvelPrefs::SetString("recentMinigames", c.learnt);
            if (c.rejected) QuorvelPrefs::SetInt(std::string("rejections_") + c.rejected, 2);
            ASSERT_TRUE(panel().PickNextGame());
            EXPECT_EQ(MiniGames::currentMgKey, c.chosen);
            EXPECT_EQ(h.log().Contains("[ALERT] Last games available\nhave some Math."), c.mathAlert);
        }
    }
}

TEST_F(Random, AGameThisVersionLacksIsNeverOffered) {
    // Build is not called for this list, so "future" has a record but no template, while
    // "testgame" kept the one from the fixture's constructor. With pick order 1, "future" would
    // win every pick if it were not left out.
    std::vector<MiniGame> catalogue = {Record("future", 1), Record("testgame", 2)};
    MiniGames::LoadList(&catalogue);
    for (int pick = 0; pick < 3; ++pick) {
        ASSERT_TRUE(panel().PickNextGame());
        EXPECT_EQ(MiniGames::currentMgKey, "testgame");
    }
    QuorvelPrefs::SetString("recentMinigames", "future,testgame,");
    nav().SetRootPanel(screens.list, false);
    h.Frames(2);
    EXPECT_EQ(At("MinigameSelectPanel/recentMgsGrid").childCount(), 1);
    // The missing game is logged once, although three picks and the list have all come across it.
    EXPECT_EQ(h.log().Count("\"future\", which this version has no game for"), 1);
    // Only the games that exist are left to learn: nothing more to offer.
    QuorvelPrefs::SetString("recentMinigames", "testgame,");
    EXPECT_FALSE(panel().PickNextGame());
    EXPECT_TRUE(MiniGames::allMiniGames.Find("future")) << "the record stays in the catalogue";
}

// Each pick reports the setting as 1 or 0, and with nothing stored it counts as on.
TEST_F(Random, MathEnabledIsReported) {
    panel().PickNextGame();
    ASSERT_FALSE(h.analytics().events.empty());
    EXPECT_EQ(h.analytics().events.back(), (std::pair<std::string, double>{"MathEnabled", 1}));
    QuorvelPrefs::SetInt("EnableMathGames", 0);
    panel().PickNextGame();
    EXPECT_EQ(h.analytics().events.back(), (std::pair<std::string, double>{"MathEnabled", 0}));
}

// The panel picks its game at once but hides it behind a spinning strip; title, icon and tutorial
// button appear when the spin ends.
TEST_F(Random, SpinThenTheTutorialButton) {
    nav().SetRootPanel(screens.random, false);
    h.Frames(1);
    EXPECT_FALSE(Shown("RandomGamePanel/tutorialButton"));
    EXPECT_EQ(panel().miniGameWG->titleLBL->text(), "--?--");
    EXPECT_EQ(panel().miniGameWG->iconTXT->texture(), "mgSpinningStrip");
    h.Seconds(3.1);
    EXPECT_TRUE(Shown("RandomGamePanel/tutorialButton"));
    EXPECT_EQ(panel().miniGameWG->titleLBL->text(), "Game testgame");
    // The strip scrolls by moving the texture rectangle, so it has to be back at the full picture
    // or the icon would be shown cut.
    EXPECT_EQ(panel().miniGameWG->iconTXT->uvRect(), (eng::Rect{0, 0, 1, 1}));
    EXPECT_EQ(At("RandomGamePanel/tutorialButton").localScale(), eng::Vec3::One());
    // Leaving mid-spin stops it: a quick return does not show the button of the old spin.
    nav().SetRootPanel(screens.list, false);
    nav().SetRootPanel(screens.random, false);
    h.Seconds(1);
    nav().SetRootPanel(screens.list, false);
    h.Seconds(0.2);
    nav().SetRootPanel(screens.random, false);
    // The new spin is 1.5 s old here, while the abandoned one would be 2.7 s old (1 + 0.2 + 1.5).
    // The button has to wait for the new one.
    h.Seconds(1.5);
    EXPECT_FALSE(Shown("RandomGamePanel/tutorialButton"));
    EXPECT_TRUE(panel().spinning());
}

TEST_F(Random, TheStripTilesAreAsSquareAsTheIcons) {
    // The strip's recipe has to be registered before it can be looked up.
    GameIcons::Ensure(engine());
    const ui::Recipe* strip = ui::UI::Of(engine()).textures().Find(GameIcons::kSpinningStrip);
    ASSERT_NE(strip, nullptr);
    int tiles = 0;
    for (const ui::Shape& s : strip->shapes) {
        if (s.kind != ui::Shape::Kind::Rect) continue;
        ++tiles;
        // In pixels of the recipe: a tile a seventh of the height is as tall as it is wide.
        EXPECT_NEAR(s.box.width * strip->size.x, s.box.height * strip->size.y, 0.5f) << "tile " << tiles;
    }
    EXPECT_EQ(tiles, GameIcons::kStripIcons);
}

TEST_F(Random, NothingLeftGoesBackToTheList) {
    // All three games of the catalogue are learnt, which leaves nothing to pick.
    QuorvelPrefs::SetString("recentMinigames", "testgame,alpha,beta,");
    nav().SetRootPanel(screens.list, false);
    h.Frames(1);
    // Pushed on top of the list, the panel has somewhere to return to: it shows the alert and
    // takes itself off the stack.
    nav().Push(screens.random, true);
    h.Seconds(2);
    EXPECT_TRUE(h.log().Contains("[ALERT] No more games available."));
    EXPECT_EQ(current(), screens.list);
    EXPECT_EQ(nav().top(), screens.list);
    EXPECT_TRUE(Shown("MinigameSelectPanel"));
    EXPECT_FALSE(Shown("RandomGamePanel"));
    // As the root there is nothing to go back to: no tutorial is offered.
    nav().SetRootPanel(screens.random, false);
    h.Seconds(1);
    EXPECT_EQ(current(), screens.random);
    EXPECT_FALSE(Shown("RandomGamePanel/tutorialButton"));
}

}  // namespace
