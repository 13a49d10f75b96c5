/*
 * Draws the screens into an offscreen image and checks how they look: the colour between two
 * screens, the place of the best time, and the contrast of texts against what lies behind them. A
 * test brings a panel up through the navigation, lets the headless clock run until it has settled,
 * then draws and inspects pixels or the collected draw list. The name editor is the exception, as
 * it is opened directly over the hot seat screen. Saving the images is optional and depends on an
 * environment variable.
 */
#include <gtest/gtest.h>

#include "core/screens/NameEditorPanel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "GameFixture.h"
#include "core/screens/MinigameDetailsPanel.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/render/Renderer.h"
#include "tests/core/play/Contrast.h"
#include "tests/core/play/DrawnText.h"

using screens_test::GameTest;

namespace {

class ScreenLooks : public GameTest {
  protected:
    // True as soon as one of the listed panels is active together with its parents. Null panels
    // are skipped. A screen missing from this list would count as not shown, and its pixels would
    // then be held against the plain background.
    bool AnyScreenShown() {
        for (IPanel* p :
             std::initializer_list<IPanel*>{screens.landing, screens.list, screens.details, screens.random,
                                            screens.result, screens.tavolin, screens.play})
            if (p && p->screenObject()->activeInHierarchy()) return true;
        return false;
    }
    // Sampled pixels of a drawn frame that are not the screens' own background colour.
    int PixelsOffBackground() {
        shot.Draw(engine());
        const eng::Color b = kit::Hex(kit::kBackground);
        // The float channel is rounded to a byte and may differ by up to 6. A background channel
        // of 0.5 becomes 128, so 122 to 134 still count as background.
        const auto near = [](Uint8 a, float v) { return std::abs(int(a) - int(v * 255 + 0.5f)) <= 6; };
        // Inside the scene's place only (no letter-box, no advert strip).
        const render::Layout layout =
            render::Layout::For(shot.width(), shot.height(), render::BannerShown(engine()));
        // The smaller of the two ratios lets the whole scene fit, and the scene is then centred in
        // the space above or beside the bars.
        const float fit =
            std::min(float(layout.width) / ui::Root::kWidth, float(layout.sceneHeight()) / ui::Root::kHeight);
        const int w = int(ui::Root::kWidth * fit), hgt = int(ui::Root::kHeight * fit);
        const int left = (layout.width - w) / 2, top = (layout.sceneHeight() - hgt) / 2;
        int n = 0;
        // Sampling every 40 pixels keeps the check quick over many frames, and the margin of 10
        // keeps it off the blended edges of the scene.
        for (int y = top + 10; y < top + hgt - 10; y += 40)
            for (int x = left + 10; x < left + w - 10; x += 40) {
                const SDL_Color c = shot.Pixel(x, y);
                // One channel out of tolerance is enough to count the pixel.
                n += near(c.r, b.r) && near(c.g, b.g) && near(c.b, b.b) ? 0 : 1;
            }
        return n;
    }

    render::Offscreen shot{750, 1334};
};

TEST_F(ScreenLooks, BetweenTwoScreensOfAFadedSwitchTheScreensColourShows) {
    ASSERT_TRUE(shot.ok()) << shot.error();
    h.Seconds(1);
    // The list comes twice so that the switch is tested away from it and back to it.
    for (IPanel* to : std::initializer_list<IPanel*>{screens.list, screens.random, screens.list}) {
        nav().SetRootPanel(to, true);
        int between = 0;
        for (int frame = 0; frame < 48; ++frame) {
            h.Frames(1);
            if (AnyScreenShown()) continue;
            ++between;
            ASSERT_EQ(PixelsOffBackground(), 0) << "frame " << frame << " of the switch";
        }
        // Without a frame between the screens the pixel check above would never have run, and the
        // test would pass for nothing.
        EXPECT_GT(between, 0) << "the old screen is hidden before the new one shows";
        EXPECT_EQ(current(), to);
    }
}

TEST_F(ScreenLooks, TheBestTimeStandsUnderItsDifficultyOrInTheMiddle) {
    struct Case {
        const char* what;
        int easyBest;
        float expectX;  // window pixels (the screen is 750 wide)
    };
    // With no stored time (-1) the label is centred at 375. With 5000 ms it stands under Easy, 230
    // to the left, at 145, and the tolerance of 20 accepts 125 to 165.
    for (const Case& c : {Case{"never practised", -1, 375}, Case{"practised at Easy", 5000, 375 - 230}}) {
        SCOPED_TRACE(c.what);
        QuorvelPrefs::SetInt("BestTime_alpha.1", c.easyBest);
        MiniGames::currentMgKey = "alpha";
        MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
        // Going by way of the list makes the details panel show afresh. In the second round it is
        // already the root and has to pick up the changed best time.
        nav().SetRootPanel(screens.list, false);
        nav().SetRootPanel(screens.details, false);
        h.Seconds(1);
        shot.Draw(engine());
        ui::DrawList list;
        ui::CollectDrawList(engine(), list);
        bool found = false;
        for (const drawn_text::Piece& p : drawn_text::Pieces(list))
            if (p.path.find("bestTimeLBL") != std::string::npos) {
                found = true;
                EXPECT_NEAR(p.box.x + p.box.width / 2, c.expectX, 20) << p.text;
            }
        // Guards the loop above, which checks nothing if no drawn text has the label in its path.
        EXPECT_TRUE(found);
        EXPECT_TRUE(drawn_text::Overlaps(drawn_text::Pieces(list)).empty());
    }
}

TEST_F(ScreenLooks, EveryScreenReadsAgainstWhatLiesBehindItsTexts) {
    ASSERT_TRUE(shot.ok()) << shot.error();
    // The details screen's time before a first practice is light grey, as its rules ask.
    const std::vector<contrast::KeptPair> kept = {{QuorvelPrefs::hexLightGrey, kit::kBackground}};
    struct Case {
        const char* what;
        IPanel* screen;
        int easyBest;
    };
    for (const Case& c :
         {Case{"landing", screens.landing, -1}, Case{"list", screens.list, -1},
          Case{"details", screens.details, -1}, Case{"details practised", screens.details, 5000},
          Case{"random", screens.random, -1}, Case{"hot seat", screens.tavolin, -1}}) {
        SCOPED_TRACE(c.what);
        QuorvelPrefs::SetInt("BestTime_alpha.1", c.easyBest);
        MiniGames::currentMgKey = "alpha";
        MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
        nav().SetRootPanel(c.screen, false);
        h.Seconds(1.5);
        for (const contrast::Finding& f : contrast::Check(engine(), shot, kept)) ADD_FAILURE() << f.Line();
        // Images are written only when the variable is set and not empty. The case name becomes
        // part of the file name, for example "screen_landing.png".
        if (const char* dir = std::getenv("QUORVEL_SHOTS"); dir && *dir) {
            std::string error;
            EXPECT_TRUE(shot.Save(engine(), std::string(dir) + "/screen_" + c.what + ".png", error)) << error;
        }
    }
}

TEST_F(ScreenLooks, TheNameEditorReadsWithItsPromptAndWithATypedName) {
    ASSERT_TRUE(shot.ok()) << shot.error();
    nav().SetRootPanel(screens.tavolin, false);
    h.Seconds(1);
    // The editor's object is activated before it is opened for a name. The callback does nothing,
    // since only the look matters here.
    screens.nameEditor->object().SetActive(true);
    screens.nameEditor->OpenForName("Player 1", nullptr, [](const std::string&) {});
    // Typing "" leaves the prompt in view for the first check. "Ann" is then typed into the same
    // open editor.
    for (const char* typed : {"", "Ann"}) {
        SCOPED_TRACE(typed);
        ui.TypeText(typed);
        h.Seconds(0.6);
        // The screen under the editor is dimmed on purpose; the editor's own texts must read.
        for (const contrast::Finding& f : contrast::Check(engine(), shot))
            if (f.Line().find("NameEditorPanel") != std::string::npos) ADD_FAILURE() << f.Line();
        if (const char* dir = std::getenv("QUORVEL_SHOTS"); dir && *dir) {
            std::string error;
            EXPECT_TRUE(shot.Save(engine(), std::string(dir) + "/screen_name_" + typed + ".png", error))
                << error;
        }
    }
}

}  // namespace
