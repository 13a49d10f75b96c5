// The result panel that closes a play: the time (or "TUTORIAL COMPLETED") revealed, record
// decorations for a beaten best time, the game's tile and difficulty, and the player's name.
// Continue stores the record holder and leaves, to the details or back to the hot-seat match.
#pragma once

#include <string>

#include "core/widgets/Panel.h"
#include "core/play/ResultMode.h"

class PanelManager;
class MiniGameWidget;
class AnimatedTextLabel;
namespace ui {
class Label;
}

class NewRecordPanel : public Panel {
  public:
    ResultMode mode = ResultMode::Tutorial;
    std::string playerName;
    eng::Ref<eng::Object> shareBT, editNameBT, continueBT;
    eng::Ref<ui::Label> playerNameLBL;
    eng::Ref<MiniGameWidget> miniGameWG;
    eng::Ref<ui::Label> difficultyLBL;
    eng::Ref<AnimatedTextLabel> bestTimeLBL;
    eng::Ref<eng::Object> revealTF;
    eng::Ref<eng::Object> recordRibbonGRP, laserBeamsGRP;
    std::string revealSFX = "reveal";
    std::string recordMusic = "recordMusic";
    eng::Ref<PanelManager> panelMgr;

    bool isRecordMode() const {
        return mode == ResultMode::NewRecordSolo || mode == ResultMode::NewRecordVOK;
    }
    void EditNameClicked();
    void ContinueClicked();
    void ShareClicked();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void ShowName();
    bool bound_ = false;
};
