/*
 * Picks a game whenever the panel is enabled, stores its key in MiniGames::currentMgKey and plays
 * a slot animation that ends by revealing the tutorial button. PickNextGame makes the choice
 * before the animation starts, so the spin is only for show and never affects the result. The
 * three tweens and spinning_ are shared between the coroutine and StopSpin, which ends them when
 * the panel is disabled or a new spin begins. The tutorial button then starts the game named by
 * the current key.
 */
#include "core/screens/RandomGamePanel.h"

#include <algorithm>
#include <cstdint>

#include "core/play/GamesController.h"
#include "core/play/MiniGames.h"
#include "core/screens/GameIcons.h"
#include "core/screens/MiniGameWidget.h"
#include "core/screens/MinigameSelectPanel.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Popup.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/Analytics.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

bool RandomGamePanel::EnableMathGames() {
    return QuorvelPrefs::GetInt("EnableMathGames", 1) == 1;
}

// Adds the catalogue order, the rejection count and, for a number game while those are off, 100; a
// random fraction then shuffles games with equal sums. With number games off, one with order 3 and
// 2 rejections scores 105 to 106, behind a word game with the same counts at 5 to 6. An unknown
// key scores 0.
float RandomGamePanel::pickOrder(const std::string& mgKey) {
    auto g = MiniGames::allMiniGames.Find(mgKey);
    if (!g) return 0;
    const int p = !EnableMathGames() && g->category == MiniGameCategory::Numbers ? 100 : 0;
    // Catalogue and stored counts may be anything an int holds.
    const int64_t sum = int64_t{p} + g->pickOrder + g->rejections();
    return static_cast<float>(sum) + engine().random().Range(0.0f, 1.0f);
}

bool RandomGamePanel::PickNextGame() {
    if (miniGameWG && miniGameWG->titleLBL) miniGameWG->titleLBL->SetText("--?--");
    // Games whose keys are in this stored list are left out, as are those that IsOffered turns
    // down.
    const auto learnt = ArrayUtilities::SplitStoredList(QuorvelPrefs::GetString("recentMinigames", ""));
    std::vector<std::pair<std::string, float>> candidates;
    for (auto& g : MiniGames::allMiniGames)
        if (std::find(learnt.begin(), learnt.end(), g->key) == learnt.end() && MiniGames::IsOffered(g->key))
            candidates.emplace_back(g->key, 0.0f);
    if (candidates.empty()) {
        Popup::Timed::Alert("No more games available.", 2, {});
        // Nothing to learn: no tutorial to offer, also when there is no screen to go back to.
        if (tutorialButton) tutorialButton->SetActive(false);
        if (panelMgr) panelMgr->Pop();
        return false;
    }
    // Scores are drawn once, before sorting. Calling pickOrder inside the comparison would give a
    // new random value each time, and the sort needs a consistent order.
    for (auto& c : candidates) c.second = pickOrder(c.first);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    MiniGames::currentMgKey = candidates.front().first;
    auto chosen = MiniGames::allMiniGames.Find(MiniGames::currentMgKey);
    // The 100 is a penalty, not a ban, so a number game can still come first, for instance when
    // only number games are left. The player is told why.
    if (!EnableMathGames() && chosen && chosen->category == MiniGameCategory::Numbers)
        Popup::Timed::Alert("Last games available\nhave some Math.", 2, {});
    Quorvel::Cloud::Analytics::TrackEvent("MathEnabled",
                                          static_cast<float>(QuorvelPrefs::GetInt("EnableMathGames", 1)));
    return true;
}

void RandomGamePanel::Awake() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<RandomGamePanel> self(this);
    if (tutorialButton)
        kit::OnClick(*tutorialButton, [self] {
            if (self) self->TutorialClicked();
        });
    if (backBT)
        kit::OnClick(*backBT, [self] {
            if (self && self->panelMgr) self->panelMgr->Pop();
        });
}

void RandomGamePanel::OnEnable() {
    if (PickNextGame()) StartRoutine(SlotMachineAnimation());
    kit::ShowBanner(engine());
}

void RandomGamePanel::OnDisable() {
    StopSpin();
}

void RandomGamePanel::StopSpin() {
    strip_.Kill();
    settle_.Kill();
    grow_.Kill();
    spinning_ = false;
}

void RandomGamePanel::TutorialClicked() {
    if (!panelMgr || !gamesController || MiniGames::currentMgKey.empty()) return;
    eng::Ref<GamesController> gc = gamesController;
    // The key is copied at the click, so the tutorial that runs is the one offered even if the
    // current key changes before the callback.
    const std::string key = MiniGames::currentMgKey;
    panelMgr->Push(PanelManager::AsPanel(gc.get()), false, [gc, key] {
        if (gc) gc->RunTutorial(key, {});
    });
}

eng::Routine RandomGamePanel::SlotMachineAnimation() {
    StopSpin();
    spinning_ = true;
    kit::Play(slotMachineSFX);
    if (tutorialButton) tutorialButton->SetActive(false);
    ui::TextureWidget* icon = miniGameWG ? miniGameWG->iconTXT.get() : nullptr;
    // Without an icon there is nothing to spin, so the game and its tutorial button appear at
    // once.
    if (!icon) {
        if (miniGameWG) miniGameWG->SetGameKey(MiniGames::currentMgKey);
        if (tutorialButton) tutorialButton->SetActive(true);
        spinning_ = false;
        co_return;
    }
    eng::Ref<ui::TextureWidget> iconRef(icon);
    GameIcons::Ensure(engine());
    icon->SetTexture(GameIcons::kSpinningStrip);
    const float y0 = engine().random().Range(0.0f, 1.0f);
    // About one seventh of the texture's height is visible at a time. Starting at 0.3, say, the
    // window slides to 2.1 in two seconds.
    constexpr float kShown = 0.1428f;
    icon->SetUVRect({0, y0, 1, kShown});
    auto getY = [iconRef] { return iconRef ? iconRef->uvRect().y : 0.0f; };
    auto setY = [iconRef](float y) {
        if (!iconRef) return;
        // Only y changes; reading the rect back keeps its current width and height, so the same
        // setter serves both the strip and the settle.
        eng::Rect r = iconRef->uvRect();
        r.y = y;
        iconRef->SetUVRect(r);
    };
    strip_ = tw::To(engine(), tw::Target(*icon), getY, setY, y0 + 1.8f, 2.0f).SetEase(tw::Ease::Linear);
    co_await tw::WaitFor(strip_);
    // The icon may have been destroyed during the wait, and the raw pointer below is usable only
    // while this reference holds.
    if (!iconRef) co_return;

    icon->SetUVRect({0, 0.5f, 1, 1});
    eng::Ref<RandomGamePanel> self(this);
    settle_ = tw::To(engine(), tw::Target(*icon), getY, setY, 0.0f, 0.5f).SetEase(tw::Ease::OutElastic);
    settle_.OnComplete([self] {
        if (!self) return;
        self->spinning_ = false;
        if (eng::Object* b = self->tutorialButton.get()) {
            // Scaled to zero before it is activated, so the button does not flash at full size
            // before growing.
            b->SetLocalScale({0, 0, 0});
            b->SetActive(true);
            self->grow_ = tw::Scale(*b, 1.0f, 0.5f).SetEase(tw::Ease::InOutElastic, 0.2f);
        }
    });
    kit::Play(slotMachineEndSFX);
    if (miniGameWG) miniGameWG->SetGameKey(MiniGames::currentMgKey);
}
