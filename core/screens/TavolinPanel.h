// The hot-seat match screen: two to six players play the current game at the current
// difficulty in turn, with a running ranking by time and a celebration after the last turn.
// The rules live in TavolinMatch; this screen shows them and drives the turns.
#pragma once

#include <string>
#include <vector>

#include "core/screens/TavolinMatch.h"
#include "core/widgets/Panel.h"

class PanelManager;
class GamesController;
class ConfettiPanel;
class MiniGameWidget;
class VokPlayerWG;
class NameEditorPanel;
namespace ui {
class UIPanel;
}

class TavolinPanel : public Panel {
  public:
    static constexpr const char* kRowTemplate = "Screens/VokPlayerWG";

    eng::Ref<eng::Object> addPlayerBT, deletePlayersBT, resetResultsBT, resetBT, tutorialBT, newGameBT,
        startBT, playBT, backBT;
    eng::Ref<eng::Object> leaderboardGRP;
    eng::Ref<eng::Object> playersGrid;
    std::string playerRowWgTemplate = kRowTemplate;
    std::string gameEndSound = "gameEnd";
    std::string nextPlayerUpSound = "nextPlayerUp";
    eng::Ref<MiniGameWidget> _minigameWG;
    eng::Ref<PanelManager> panelMgr;
    eng::Ref<GamesController> gamesController;
    eng::Ref<ConfettiPanel> confettiPanel;
    eng::Ref<ui::UIPanel> NumberOfPlayerPopup;
    eng::Ref<eng::Object> numberTemplateBT;
    eng::Ref<eng::Object> numberGrid;
    eng::Ref<NameEditorPanel> nameEditorPopup;

    static constexpr int maxPlayers = TavolinMatch::maxPlayers;
    static constexpr int rowH = 110;

    TavolinMatch& match() { return match_; }
    const TavolinMatch& match() const { return match_; }
    int numberOfPlayers() const { return match_.numberOfPlayers(); }
    VokStatus status() const { return match_.status(); }
    int currentPlayerI() const { return match_.currentPlayerI; }
    VokPlayerWG* currentPlayerWG() const;
    std::vector<std::string> PlayerNames() const { return match_.PlayerNames(); }
    const std::vector<eng::Ref<VokPlayerWG>>& playersList() const { return rows_; }
    const std::string& keyDiff() const { return _key_diff; }

    // The play screen hands the turn's time (below 0: surrendered) before this screen shows again.
    void TurnCompleted(int msTaken) { match_.TurnCompleted(msTaken); }

    void CountChosen(int n);
    void AddPlayerClicked();
    void DeletePlayersClicked();
    void ResetResultsClicked() { ResetGame(); }
    void StartClicked();
    void NewGameClicked();
    void PlayClicked();
    void RowPlayClicked();
    void RowDeleteClicked(eng::Object* button);
    void BackClicked();
    void TutorialClicked();

    void CreateNewPlayers(int nb);
    // Every row slides in again, one after another in turn order.
    void AnimatePlayersReveal();
    VokPlayerWG* CreatePlayer();
    void ResetGame();
    void UpdateGameUI();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool NextTurnAnimationNeeded();
    void UpdatePlayerGrid();
    void Celebrate();
    void StartTurn();
    void DestroyRows();
    void SetConfetti(bool on);

    TavolinMatch match_;
    std::vector<eng::Ref<VokPlayerWG>> rows_;
    std::string _key_diff;
    bool created_ = false;
};
