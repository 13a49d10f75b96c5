// The screen of the current game: its tile, the best time and its holder at the chosen
// difficulty, the difficulty selector, the favourite toggle, and tutorial, practice, hot-seat
// and back buttons.
#pragma once

#include <string>
#include <vector>

#include "core/widgets/Panel.h"

class PanelManager;
class MiniGameWidget;
namespace ui {
class Label;
}

class MinigameDetailsPanel : public Panel {
  public:
    eng::Ref<eng::Object> tutorialButton, practiceButton, vokButton, backButton;
    // The markers of Easy, Medium and Hard; each one's parent is its difficulty button, whose
    // name ends with the difficulty's digit.
    std::vector<eng::Ref<eng::Object>> difficultyButtons;
    eng::Ref<eng::Object> favoriteButton;
    eng::Ref<eng::Object> favoriteOnSPT;
    eng::Ref<MiniGameWidget> miniGameWG;
    eng::Ref<ui::Label> bestTimeLBL;
    eng::Ref<ui::Label> bestPlayerLBL;
    eng::Ref<eng::Object> bestTimeGRP;
    eng::Ref<eng::Object> difficultyGRP;
    eng::Ref<eng::Object> buttonsGRP;
    eng::Ref<PanelManager> panelMgr;

    void ShowBestTime();
    void DifficultyClicked(eng::Object* button);
    void TutorialClicked();
    void PracticeClicked();
    void VokClicked();
    void FavoriteClicked();
    void BackClicked();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Routine TextAnimation(eng::Ref<ui::Label> label, std::string pattern, std::string endText);
    bool bound_ = false;
    // The key this showing is about; Back clears the current key before the panel hides.
    std::string keyShown_;
};
