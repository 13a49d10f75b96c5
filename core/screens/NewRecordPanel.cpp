/*
 * Fills the result view from the mode and the MiniGames state each time it is enabled, then acts
 * on the player's choice. The mode has to be set before the panel is activated, because OnEnable
 * picks the name, the decorations and the reveal by it. A name from the editor changes only
 * playerName and its label; ContinueClicked is what stores it.
 */
#include "core/screens/NewRecordPanel.h"

#include "core/widgets/AnimatedTextLabel.h"
#include "core/widgets/Breathe.h"
#include "core/screens/GameIcons.h"
#include "core/screens/MiniGameWidget.h"
#include "core/play/MiniGames.h"
#include "core/screens/MinigameDetailsPanel.h"
#include "core/screens/NameEditorPanel.h"
#include "core/screens/PanelManager.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Label.h"

void NewRecordPanel::Awake() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<NewRecordPanel> self(this);
    // The click handlers outlive this local helper, so they capture self and act by value.
    auto bind = [&](eng::Ref<eng::Object>& b, void (NewRecordPanel::*act)()) {
        if (b)
            kit::OnClick(*b, [self, act] {
                if (self) (self.get()->*act)();
            });
    };
    bind(editNameBT, &NewRecordPanel::EditNameClicked);
    bind(continueBT, &NewRecordPanel::ContinueClicked);
    bind(shareBT, &NewRecordPanel::ShareClicked);
}

void NewRecordPanel::OnEnable() {
    const bool record = isRecordMode();
    // A hot-seat record belongs to the match's current player. The other modes start from the name
    // last stored by ContinueClicked, which may be empty.
    playerName = mode == ResultMode::NewRecordVOK ? MiniGames::currentPlayerName
                                                  : QuorvelPrefs::GetString("LastPracticePlayer", "");
    if (recordRibbonGRP) recordRibbonGRP->SetActive(record);
    if (laserBeamsGRP) laserBeamsGRP->SetActive(record);
    if (bestTimeLBL) {
        bestTimeLBL->object().SetLocalScale(eng::Vec3::One());
        if (auto* breathe = bestTimeLBL->object().GetComponent<Breathe>()) breathe->SetEnabled(record);
    }
    if (miniGameWG) miniGameWG->SetGameKey(MiniGames::currentMgKey);
    GameIcons::SetDifficultyLabel(static_cast<int>(MiniGames::currentDifficulty()), difficultyLBL.get(),
                                  false);
    if (bestTimeLBL)
        bestTimeLBL->SetText(mode == ResultMode::Tutorial
                                 ? std::string("TUTORIAL COMPLETED")
                                 : QuorvelPrefs::FormattedMiliSeconds(MiniGames::latestMsTakenForCurrentMG));
    if (revealTF) {
        revealTF->SetLocalScale({0, 0, 0});
        tw::Scale(*revealTF, 1.0f, 0.8f).SetEase(record ? tw::Ease::OutBack : tw::Ease::OutSine);
    }
    kit::Play(record ? recordMusic : revealSFX);
    // The tutorial mask has 18 characters, as many as "TUTORIAL COMPLETED"; the other has the
    // shape of a time.
    if (bestTimeLBL)
        bestTimeLBL->TextRevealRandom(
            mode == ResultMode::Tutorial ? std::string(18, 'x') : std::string("x:xx.xxx"), std::nullopt, 0.8f,
            0);
    ShowName();
    kit::ShowBanner(engine());
}

void NewRecordPanel::ShowName() {
    // The prompt goes to the label only; playerName stays empty, and that is what Continue would
    // store.
    if (playerNameLBL) playerNameLBL->SetText(playerName.empty() ? std::string("Enter Name") : playerName);
}

void NewRecordPanel::EditNameClicked() {
    // In a hot-seat match the name comes from the match and is not editable here.
    if (mode == ResultMode::NewRecordVOK) return;
    if (!panelMgr || !panelMgr->nameEditorPopup) return;
    NameEditorPanel* editor = panelMgr->nameEditorPopup.get();
    editor->object().SetActive(true);
    eng::Ref<NewRecordPanel> self(this);
    editor->OpenForName("Record holder", nullptr, [self](const std::string& name) {
        if (!self) return;
        self->playerName = name;
        self->ShowName();
    });
}

// A solo record stores both the record holder and the practice name, a tutorial only the practice
// name. A hot-seat record stores the holder and pops back to the match, leaving the practice name
// untouched.
void NewRecordPanel::ContinueClicked() {
    if (isRecordMode()) {
        MiniGames::SetBestPlayerForCurrentGameDiff(playerName);
        if (mode == ResultMode::NewRecordVOK) {
            if (panelMgr) panelMgr->Pop();
            return;
        }
    }
    QuorvelPrefs::SetString("LastPracticePlayer", playerName);
    if (panelMgr) panelMgr->SetRootPanel(panelMgr->minigameDetailsPanel.get(), true);
}

void NewRecordPanel::ShareClicked() {
    kit::Share(engine(), "Great game on Tavolin!", "Tavolin, fun app to play with friends!", true);
}
