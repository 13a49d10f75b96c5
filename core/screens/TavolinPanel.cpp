/*
 * Shows the hot-seat match and turns clicks into calls on match_, which owns the rules. rows_ runs
 * parallel to the match's players, row i showing player i, so whatever adds or removes one must do
 * the same to the other. Most actions change the match and then call UpdateGameUI, which applies a
 * waiting turn result or redraws the rows and buttons. A turn is played on another panel; when
 * this one is enabled again, the result is picked up and a delayed step moves on to the next
 * player.
 */
#include "core/screens/TavolinPanel.h"

#include "core/play/GamesController.h"
#include "core/play/MiniGames.h"
#include "core/screens/MiniGameWidget.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Popup.h"
#include "core/screens/VokPlayerWG.h"
#include "core/widgets/ConfettiPanel.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/Analytics.h"
#include "foundation/PLGUIHelper.h"
#include "foundation/PLHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

void Show(eng::Ref<eng::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Null while editing, after the last turn, or when the pointer has no row.
VokPlayerWG* TavolinPanel::currentPlayerWG() const {
    const int i = match_.currentPlayerI;
    if (i < 0 || i >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(i)].get();
}

void TavolinPanel::Awake() {
    if (created_) return;
    created_ = true;
    // The handlers hold this reference and test it, so a click arriving after the panel is gone
    // does nothing.
    eng::Ref<TavolinPanel> self(this);
    if (numberTemplateBT && numberGrid) {
        // The template is only a pattern: it stays hidden and each count from 2 to maxPlayers gets
        // an activated clone named after its number.
        numberTemplateBT->SetActive(false);
        for (int n = 2; n <= maxPlayers; ++n) {
            eng::Object* b = numberTemplateBT->Clone(numberGrid.get());
            b->SetName(std::to_string(n));
            if (ui::Label* l = kit::ButtonLabel(*b)) l->SetText(std::to_string(n));
            b->SetActive(true);
            eng::Ref<eng::Object> ref(b);
            kit::OnClick(*b, [self, ref] {
                if (!self || !ref) return;
                // The count is read back from the button's name.
                const int count = std::atoi(ref->name().c_str());
                if (count >= 2 && count <= maxPlayers) self->CountChosen(count);
            });
        }
        if (auto* g = numberGrid->GetComponent<ui::Grid>()) g->Reposition();
    }
    UpdateGameUI();
    auto bind = [&](eng::Ref<eng::Object>& b, void (TavolinPanel::*act)()) {
        if (b)
            kit::OnClick(*b, [self, act] {
                if (self) (self.get()->*act)();
            });
    };
    bind(addPlayerBT, &TavolinPanel::AddPlayerClicked);
    bind(deletePlayersBT, &TavolinPanel::DeletePlayersClicked);
    bind(resetResultsBT, &TavolinPanel::ResetResultsClicked);
    bind(startBT, &TavolinPanel::StartClicked);
    bind(newGameBT, &TavolinPanel::NewGameClicked);
    bind(playBT, &TavolinPanel::PlayClicked);
    bind(backBT, &TavolinPanel::BackClicked);
    bind(tutorialBT, &TavolinPanel::TutorialClicked);
}

void TavolinPanel::OnEnable() {
    if (_minigameWG) {
        _minigameWG->SetGameKey(MiniGames::currentMgKey);
        _minigameWG->SetDifficulty(static_cast<int>(MiniGames::currentDifficulty()));
    }
    // Players exist, so this is a return to a running or finished list. If the game or difficulty
    // has changed since the last refresh, old times no longer compare and the results are cleared,
    // including one still waiting. Otherwise the refresh applies it.
    if (numberOfPlayers() > 0) {
        if (_key_diff != MiniGames::currentKeyDiff())
            ResetGame();
        else
            UpdateGameUI();
        return;
    }
    if (NumberOfPlayerPopup) {
        eng::Object& popup = NumberOfPlayerPopup->object();
        popup.SetActive(true);
        NumberOfPlayerPopup->SetAlpha(1);
        // The popup starts 750 to the right and slides to the centre in 0.3 seconds.
        popup.SetLocalPosition({750, 0, 0});
        tw::LocalMoveX(popup, 0, 0.3f).SetOverwrite();
    }
    Show(leaderboardGRP, false);
    kit::ShowBanner(engine());
}

void TavolinPanel::OnDisable() {
    SetConfetti(false);
}

void TavolinPanel::SetConfetti(bool on) {
    if (confettiPanel) confettiPanel->object().SetActive(on);
}

void TavolinPanel::UpdateGameUI() {
    // When a result was just applied, the redraw waits for the delayed step, which calls this
    // method again. By then the result is consumed, so that call gets past this line.
    if (NextTurnAnimationNeeded()) return;
    _key_diff = MiniGames::currentKeyDiff();
    // Confetti goes off before the grid is updated, because that update may start a celebration
    // and turn it on again.
    SetConfetti(false);
    UpdatePlayerGrid();
    const int n = numberOfPlayers();
    if (n == 0 && NumberOfPlayerPopup) Pellum::PLGUIHelper::FadeInPanel(NumberOfPlayerPopup->object());
    // Read after the grid update: a celebration there moves the match on to ended, and the buttons
    // must follow the new state.
    const VokStatus s = status();
    Show(newGameBT, s == VokStatus::celebrating || s == VokStatus::ended);
    Show(startBT, s == VokStatus::editing);
    Show(playBT, s == VokStatus::playing && n >= 2);
    Show(resetBT, n >= 2);
    Show(addPlayerBT, n < maxPlayers && s == VokStatus::editing);
    kit::HideBanner(engine());
}

bool TavolinPanel::NextTurnAnimationNeeded() {
    VokPlayerWG* row = currentPlayerWG();
    if (!match_.ApplyPendingResult()) return false;
    // Comes after the result is applied, so the row's player already holds the new time and status
    // when the animation starts.
    if (row) row->AnimateResult();
    Show(playBT, false);
    // Captured now and compared a second later in NextTurn.
    const uint64_t generation = match_.generation();
    eng::Ref<TavolinPanel> self(this);
    Pellum::PLHelper::SafeWait(1, this, [self, generation] {
        // A match reset, re-created or emptied meanwhile makes this step stale.
        if (!self || !self->match_.NextTurn(generation)) return;
        self->UpdateGameUI();
        kit::Play(self->nextPlayerUpSound);
    });
    return true;
}

void TavolinPanel::UpdatePlayerGrid() {
    if (numberOfPlayers() == 0) return;
    // Ranks are worked out before the rows redraw, so they show the new ones. The celebration
    // waits until all rows are up to date.
    const bool celebrate = match_.UpdateRanks();
    for (size_t i = 0; i < rows_.size(); ++i) {
        VokPlayerWG* row = rows_[i].get();
        if (!row) continue;
        // Rows stack downwards by index, which also closes the gap after a deletion.
        row->object().SetLocalPosition({0, -static_cast<float>(rowH) * static_cast<float>(i), 0});
        row->UpdateUI();
    }
    if (celebrate) Celebrate();
}

void TavolinPanel::Celebrate() {
    const std::string key = MiniGames::currentMgKey;
    MiniGame stored;
    stored.key = key;
    auto record = MiniGames::allMiniGames.Find(key);
    // A game missing from the catalogue is counted through a local record carrying just its key.
    MiniGame& game = record ? *record : stored;
    game.SetVokCount(game.vokCount() + 1);
    const std::string diff = MiniGames::DifficultyName(static_cast<int>(MiniGames::currentDifficulty()));
    // The count has already been raised, so a first completion gives 1 and sends no replay event,
    // while a second gives 2 and does.
    if (game.vokCount() > 1)
        Quorvel::Cloud::Analytics::TrackEvent("Vok:replay:" + key + ":" + diff,
                                              static_cast<float>(game.vokCount()));
    Quorvel::Cloud::Analytics::TrackEvent("Vok:completed:" + key + ":" + diff,
                                          static_cast<float>(numberOfPlayers()));
    kit::Play(gameEndSound);
    SetConfetti(true);
    // Moves the pointer past the player count. Without it, every later refresh would find the
    // match celebrating and count it again.
    match_.EndCelebration();
}

void TavolinPanel::DestroyRows() {
    for (auto& r : rows_)
        if (r) engine().Destroy(&r->object());
    rows_.clear();
}

void TavolinPanel::CreateNewPlayers(int nb) {
    DestroyRows();
    // The match starts with an empty list because CreatePlayer below adds each player together
    // with its row. Asking for nb players here would double them.
    match_.CreateNewPlayers(0, {});
    for (int i = 0; i < nb; ++i)
        if (VokPlayerWG* row = CreatePlayer()) row->AnimateReveal(i);
    UpdateGameUI();
}

void TavolinPanel::AnimatePlayersReveal() {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]) rows_[i]->AnimateReveal(static_cast<int>(i));
}

VokPlayerWG* TavolinPanel::CreatePlayer() {
    if (!playersGrid) return nullptr;
    eng::Object* made = engine().Instantiate(playerRowWgTemplate, playersGrid.get());
    VokPlayerWG* row = made ? made->GetComponent<VokPlayerWG>() : nullptr;
    // The row is checked before the match gets a player, so a faulty template cannot leave a
    // player without a row.
    if (!row) {
        eng::Log::Error("[VESK] The player row template \"" + playerRowWgTemplate + "\" has no VokPlayerWG");
        if (made) engine().Destroy(made);
        return nullptr;
    }
    // The stored name, or "Me" if there is none, goes to the first player only; the match leaves
    // later ones unnamed. Row and match share the same player object.
    row->player = match_.CreatePlayer(QuorvelPrefs::GetString("LastPracticePlayer", "Me"));
    row->_tavolinPanel = this;
    if (nameEditorPopup) row->_nameEditorPopup = nameEditorPopup;
    rows_.emplace_back(row);
    made->SetActive(true);
    row->ShowButtons();
    eng::Ref<TavolinPanel> self(this);
    if (row->deleteBT) {
        eng::Ref<eng::Object> button = row->deleteBT;
        kit::OnClick(*row->deleteBT, [self, button] {
            if (self && button) self->RowDeleteClicked(button.get());
        });
    }
    if (row->playBT)
        kit::OnClick(*row->playBT, [self] {
            if (self) self->RowPlayClicked();
        });
    return row;
}

void TavolinPanel::ResetGame() {
    match_.ResetGame();
    UpdateGameUI();
}

void TavolinPanel::CountChosen(int n) {
    if (NumberOfPlayerPopup) NumberOfPlayerPopup->object().SetActive(false);
    Show(leaderboardGRP, true);
    CreateNewPlayers(n);
}

void TavolinPanel::AddPlayerClicked() {
    // Players join only before the match starts, and up to the limit.
    if (status() != VokStatus::editing || numberOfPlayers() >= maxPlayers) return;
    VokPlayerWG* row = CreatePlayer();
    if (row) row->EditName(true);
    UpdateGameUI();
}

void TavolinPanel::DeletePlayersClicked() {
    DestroyRows();
    match_.DeleteAll();
    if (NumberOfPlayerPopup) {
        // A fade may still be running from an earlier refresh, so it is stopped before alpha and
        // position are set.
        Pellum::PLGUIHelper::StopFade(*NumberOfPlayerPopup);
        NumberOfPlayerPopup->object().SetActive(true);
        NumberOfPlayerPopup->SetAlpha(1);
        NumberOfPlayerPopup->object().SetLocalPosition({0, 0, 0});
    }
    Show(leaderboardGRP, false);
    kit::ShowBanner(engine());
}

void TavolinPanel::StartClicked() {
    if (status() != VokStatus::editing || numberOfPlayers() < 2) return;
    match_.Start();
    UpdateGameUI();
}

// Names are kept and the first player is up at once, without going back through editing.
void TavolinPanel::NewGameClicked() {
    match_.NewGame();
    UpdateGameUI();
}

void TavolinPanel::StartTurn() {
    if (!panelMgr || !gamesController) return;
    eng::Ref<GamesController> gc = gamesController;
    // Game and difficulty are read when the callback runs, not at the click. Callers set the
    // current player's name beforehand.
    panelMgr->Push(PanelManager::AsPanel(gc.get()), false, [gc] {
        if (gc) gc->RunTavolin(MiniGames::currentMgKey, MiniGames::currentDifficulty());
    });
}

void TavolinPanel::PlayClicked() {
    VokPlayerWG* row = currentPlayerWG();
    if (!match_.CanStartTurn() || !row || numberOfPlayers() < 2) return;
    // The name shown in the row's label wins; the player's own name serves only when there is no
    // label.
    MiniGames::currentPlayerName = row->playerNameLBL ? row->playerNameLBL->text() : row->shownName();
    StartTurn();
}

void TavolinPanel::RowPlayClicked() {
    // Only the current player's turn, and not between a result and the next player.
    VokPlayerWG* row = currentPlayerWG();
    if (!match_.CanStartTurn() || !row) return;
    MiniGames::currentPlayerName = row->playerName();
    StartTurn();
}

void TavolinPanel::RowDeleteClicked(eng::Object* button) {
    if (numberOfPlayers() < 3) {
        Popup::Timed::Alert("2 Players minimum", 2, {});
        return;
    }
    VokPlayerWG* row = nullptr;
    eng::Object* o = button;
    // Climbs from the clicked button to the nearest object with a row component, trying the button
    // itself and at most ten ancestors.
    for (int level = 0; o && level <= 10 && !row; ++level, o = o->parent())
        row = o->GetComponent<VokPlayerWG>();
    if (!row || !row->player) return;
    const int index = row->player->index;
    // The match has the final say, for example refusing a player who has already had a turn. Only
    // after it agrees does the row at the same index go, which keeps both lists aligned.
    if (match_.DeletePlayer(index) != TavolinMatch::DeleteResult::deleted) return;
    rows_.erase(rows_.begin() + index);
    engine().Destroy(&row->object());
    UpdateGameUI();
}

void TavolinPanel::BackClicked() {
    if (status() == VokStatus::playing) {
        eng::Ref<TavolinPanel> self(this);
        Popup* popup = Popup::QueryOne("Quit?\nOn-going game will be lost", "Yes, Quit", [self](int answer) {
            // Index 0 is "Yes, Quit". Dismissing the popup gives -1 and leaves the match as it
            // was.
            if (!self || answer != 0) return;
            self->ResetGame();
            if (self->panelMgr) self->panelMgr->Pop();
        });
        if (popup) popup->SetDismissable(true);
        return;
    }
    // Outside a running match there is nothing to lose, so no question is asked and the players
    // stay in the list.
    if (panelMgr) panelMgr->Pop();
}

// Open in every match state, as a tutorial takes no turn and sets no player name.
void TavolinPanel::TutorialClicked() {
    if (!panelMgr || !gamesController) return;
    eng::Ref<GamesController> gc = gamesController;
    panelMgr->Push(PanelManager::AsPanel(gc.get()), true, [gc] {
        if (gc) gc->RunTutorial(MiniGames::currentMgKey, {});
    });
}
