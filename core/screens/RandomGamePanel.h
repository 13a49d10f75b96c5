// Chooses the next game to learn (lowest pick order first, pushed back by abandoned tutorials
// and, when number games are off, by the number category), shows it with a slot spin and then
// offers its tutorial.
#pragma once

#include <string>

#include "core/widgets/Panel.h"
#include "platform/tween/Tweens.h"

class PanelManager;
class MiniGameWidget;
class GamesController;

class RandomGamePanel : public Panel {
  public:
    eng::Ref<MiniGameWidget> miniGameWG;
    eng::Ref<eng::Object> tutorialButton;
    eng::Ref<eng::Object> backBT;
    std::string slotMachineSFX = "slotMachine";
    std::string slotMachineEndSFX = "slotMachineEnd";
    eng::Ref<GamesController> gamesController;
    eng::Ref<PanelManager> panelMgr;

    static bool EnableMathGames();
    // The candidate's score; lower comes first.
    float pickOrder(const std::string& mgKey);
    // Sets the current key to the chosen game; false when no game is left to learn.
    bool PickNextGame();
    bool spinning() const { return spinning_; }

    void TutorialClicked();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Routine SlotMachineAnimation();
    void StopSpin();

    bool bound_ = false;
    bool spinning_ = false;
    tw::Tween strip_, settle_, grow_;
};
