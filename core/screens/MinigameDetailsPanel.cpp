/*
 * Shows the current game and starts its tutorial, practice or hot-seat play. OnEnable copies the
 * shared current key, arranges the screen by whether an Easy time exists, settles the difficulty
 * and then calls ShowBestTime. A difficulty tap changes the shared difficulty and runs
 * ShowBestTime again. The play buttons push the game's panel through the navigator and start the
 * run from the push's callback. Favourites live in stored preferences, so they are read afresh at
 * each showing.
 */
#include "core/screens/MinigameDetailsPanel.h"

#include <algorithm>
#include <chrono>

#include "core/play/GamesController.h"
#include "core/play/MiniGames.h"
#include "core/screens/MiniGameWidget.h"
#include "core/screens/MinigameSelectPanel.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Popup.h"
#include "core/screens/TavolinPanel.h"
#include "core/widgets/AnimatedTextLabel.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/Analytics.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Label.h"

void MinigameDetailsPanel::Awake() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<MinigameDetailsPanel> self(this);
    for (auto& marker : difficultyButtons) {
        if (!marker || !marker->parent()) continue;
        // Taps are bound to the parent because the marker itself is switched off while its
        // difficulty isn't the chosen one.
        eng::Ref<eng::Object> button(marker->parent());
        kit::OnClick(*button, [self, button] {
            if (self && button) self->DifficultyClicked(button.get());
        });
    }
    auto bind = [&](eng::Ref<eng::Object>& b, void (MinigameDetailsPanel::*act)()) {
        if (b)
            kit::OnClick(*b, [self, act] {
                if (self) (self.get()->*act)();
            });
    };
    bind(tutorialButton, &MinigameDetailsPanel::TutorialClicked);
    bind(practiceButton, &MinigameDetailsPanel::PracticeClicked);
    bind(vokButton, &MinigameDetailsPanel::VokClicked);
    bind(favoriteButton, &MinigameDetailsPanel::FavoriteClicked);
    bind(backButton, &MinigameDetailsPanel::BackClicked);
}

void MinigameDetailsPanel::OnEnable() {
    keyShown_ = MiniGames::currentMgKey;
    const std::string& key = keyShown_;
    if (miniGameWG) miniGameWG->SetGameKey(key);
    // The favourite button is offered just for games in the stored recent list.
    if (favoriteButton)
        favoriteButton->SetActive(ArrayUtilities::PrefsStringArrayContains("recentMinigames", key));
    if (favoriteOnSPT)
        favoriteOnSPT->SetActive(ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", key));

    const int easyBest = MiniGames::BestTimeFor(key, MiniGameDifficulty::Easy);
    // An Easy time above 0 counts as having practised. It brings up the difficulty selector, and
    // the buttons move down from -200 to -340 and the tile up from 300 to 400 to make room.
    const bool practised = easyBest > 0;
    if (buttonsGRP) buttonsGRP->SetLocalPosition({0, practised ? -340.0f : -200.0f, 0});
    if (miniGameWG) miniGameWG->object().SetLocalPosition({0, practised ? 400.0f : 300.0f, 0});
    if (difficultyGRP) difficultyGRP->SetActive(practised);
    // The time group follows the Easy button even while the selector is hidden: its labels then
    // stand off by that button's place, so they show in the middle of the screen.
    const float shift =
        practised || difficultyButtons.empty() || !difficultyButtons[0] || !difficultyButtons[0]->parent()
            ? 0.0f
            : -difficultyButtons[0]->parent()->localPosition().x;
    // With the Easy button at x = -200 and the selector hidden, the shift is 200, which cancels
    // the group's move to -200. Once practised, the shift is 0 and the labels follow the chosen
    // button.
    for (ui::Label* label : {bestTimeLBL.get(), bestPlayerLBL.get()})
        if (label) label->object().SetLocalPosition({shift, label->object().localPosition().y, 0});

    // Steps down to a difficulty that has a best time. Hard with no Hard or Medium time ends at
    // Easy, which needs no time. The order matters: the Medium check must also see a value just
    // lowered from Hard.
    MiniGameDifficulty d = MiniGames::currentDifficulty();
    if (d == MiniGameDifficulty::Hard && MiniGames::BestTimeFor(key, MiniGameDifficulty::Hard) <= 0)
        d = MiniGameDifficulty::Medium;
    if (d == MiniGameDifficulty::Medium && MiniGames::BestTimeFor(key, MiniGameDifficulty::Medium) <= 0)
        d = MiniGameDifficulty::Easy;
    // Tutorial has no marker in the selector, so the screen opens on Easy instead.
    if (d == MiniGameDifficulty::Tutorial) d = MiniGameDifficulty::Easy;
    // Must come before ShowBestTime, which reads the shared difficulty rather than taking it as an
    // argument.
    MiniGames::SetCurrentDifficulty(d);

    ShowBestTime();
    kit::ShowBanner(engine());
}

void MinigameDetailsPanel::OnDisable() {
    // Reported on leaving, by what is stored then: a game added and removed again during one
    // showing sends no FavoriteOn.
    if (!keyShown_.empty() && ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", keyShown_))
        Quorvel::Cloud::Analytics::TrackEventForFirstTime("FavoriteOn:" + keyShown_, 1);
}

void MinigameDetailsPanel::ShowBestTime() {
    const int d = static_cast<int>(MiniGames::currentDifficulty());
    // Difficulties count from 1 and markers from 0, so 2 uses index 1. A value of 0 is clamped to
    // index 0 to keep the cast from wrapping to a huge size.
    const size_t markerI = static_cast<size_t>(std::max(0, d - 1));
    if (bestTimeGRP && markerI < difficultyButtons.size() && difficultyButtons[markerI] &&
        difficultyButtons[markerI]->parent())
        tw::LocalMove(*bestTimeGRP, difficultyButtons[markerI]->parent()->localPosition(), 0.5f);
    for (size_t i = 0; i < difficultyButtons.size(); ++i)
        if (difficultyButtons[i]) difficultyButtons[i]->SetActive(d == static_cast<int>(i) + 1);

    const int best = MiniGames::BestTimeForCurrentGameDiff();
    // A best time of 0 or less means none is recorded: the holder is cleared and the time runs to
    // a grey 0:00.000.
    if (best <= 0) {
        if (bestPlayerLBL) bestPlayerLBL->SetText("");
        if (bestTimeLBL) {
            bestTimeLBL->SetColor(QuorvelPrefs::colorLightGrey());
            StartRoutine(TextAnimation(bestTimeLBL, "x:xx.xxx", "0:00.000"));
        }
        return;
    }
    if (bestTimeLBL) bestTimeLBL->SetColor(QuorvelPrefs::colorDarkGrey());
    if (bestPlayerLBL) bestPlayerLBL->SetText(MiniGames::BestPlayerForCurrentGameDiff());
    if (bestTimeLBL)
        StartRoutine(TextAnimation(bestTimeLBL, "x:xx.xxx", QuorvelPrefs::FormattedMiliSeconds(best)));
}

// Parameters are taken by value because the coroutine goes on after its caller has returned, when
// references to the caller's temporaries would dangle.
eng::Routine MinigameDetailsPanel::TextAnimation(eng::Ref<ui::Label> label, std::string pattern,
                                                 std::string endText) {
    using namespace std::chrono;
    // 0.4 * 1s is a floating-point duration, so it needs the cast to the clock's own ticks.
    const auto end = engine().wallNow() + duration_cast<system_clock::duration>(0.4 * 1s);
    while (engine().wallNow() < end) {
        // The label can go away between frames, so it is checked again after each wait.
        if (!label) co_return;
        label->SetText(AnimatedTextLabel::Scramble(pattern, engine()));
        co_await eng::wait::NextFrame{};
    }
    if (label) label->SetText(endText);
}

void MinigameDetailsPanel::DifficultyClicked(eng::Object* button) {
    const std::string& name = button->name();
    // The difficulty is read from the last character of the button's name: a name ending in "2"
    // gives 2. Names without a final digit are ignored.
    if (name.empty() || name.back() < '0' || name.back() > '9') return;
    MiniGames::SetCurrentDifficulty(static_cast<MiniGameDifficulty>(name.back() - '0'));
    ShowBestTime();
}

void MinigameDetailsPanel::TutorialClicked() {
    if (!panelMgr || !panelMgr->gamesController) return;
    eng::Ref<GamesController> gc = panelMgr->gamesController;
    // The key is copied so that the callback runs the game that was tapped, even if the shared key
    // has changed by then.
    const std::string key = MiniGames::currentMgKey;
    panelMgr->Push(PanelManager::AsPanel(gc.get()), false, [gc, key] {
        if (gc) gc->RunTutorial(key, {});
    });
}

void MinigameDetailsPanel::PracticeClicked() {
    if (!panelMgr || !panelMgr->gamesController) return;
    // Set before the push so that the name is in place when practice starts; "Me" stands in until
    // a name is stored.
    MiniGames::currentPlayerName = QuorvelPrefs::GetString("LastPracticePlayer", "Me");
    eng::Ref<GamesController> gc = panelMgr->gamesController;
    const std::string key = MiniGames::currentMgKey;
    const MiniGameDifficulty d = MiniGames::currentDifficulty();
    panelMgr->Push(PanelManager::AsPanel(gc.get()), false, [gc, key, d] {
        if (gc) gc->RunPractice(key, d);
    });
}

void MinigameDetailsPanel::VokClicked() {
    if (panelMgr) panelMgr->Push(panelMgr->tavolinPanel.get(), false);
}

void MinigameDetailsPanel::FavoriteClicked() {
    // Uses the key of this showing, so the toggle and the report in OnDisable concern the same
    // game.
    const std::string& key = keyShown_;
    if (ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", key)) {
        ArrayUtilities::RemoveFromPrefsStringArray("favoriteMinigames", key);
        if (favoriteOnSPT) favoriteOnSPT->SetActive(false);
        Popup::Timed::Alert(std::string("Removed from") + "\nFavorites", 2, {});
        Quorvel::Cloud::Analytics::TrackEventForFirstTime("FavoriteOff:" + key, 1);
    } else {
        ArrayUtilities::AddToPrefsStringArray("favoriteMinigames", key);
        if (favoriteOnSPT) favoriteOnSPT->SetActive(true);
        Popup::Timed::Alert(std::string("Added to") + "\nFavorites", 2, {});
    }
}

void MinigameDetailsPanel::BackClicked() {
    MiniGames::currentMgKey.clear();
    if (panelMgr) panelMgr->SetRootPanel(panelMgr->minigameSelectPanel.get(), true);
}
