// One row of the hot-seat scoreboard: a player's name, rank, state and turn time, the winner
// and up-next marks, the name button and the delete and play buttons revealed by a swipe.
#pragma once

#include <memory>
#include <string>

#include "core/screens/TavolinMatch.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

class AnimatedTextLabel;
class NameEditorPanel;
class TavolinPanel;
namespace ui {
class Label;
}

class VokPlayerWG : public eng::Component {
  public:
    eng::Ref<ui::Label> rankLBL, playerNameLBL, winnerNameLBL, currentPlayerNameLBL;
    eng::Ref<AnimatedTextLabel> msTakenLBL;
    eng::Ref<eng::Object> winnerGRP, upNextGRP;
    eng::Ref<eng::Object> playBT, deleteBT;
    eng::Ref<eng::Object> buttonsGRP;
    eng::Ref<eng::Object> editNameBT;
    eng::Ref<eng::Object> dragArea;
    eng::Ref<NameEditorPanel> _nameEditorPopup;
    eng::Ref<eng::Object> offsetTF;
    eng::Ref<TavolinPanel> _tavolinPanel;
    std::string revealSound = "reveal";
    float delay = 0.1f;
    float duration = 0.4f;

    // The player this row shows; the match owns it.
    std::shared_ptr<VokPlayer> player;

    int index() const { return player ? player->index : 0; }
    VokPlayerStatus status() const { return player ? player->status : VokPlayerStatus::notStarted; }
    std::string playerName() const { return player ? player->playerName : std::string(); }
    int msTaken() const { return player ? player->msTaken : 0; }
    int rank() const { return player ? player->rank : 0; }
    std::string shownName() const { return player ? player->shownName() : std::string(); }

    void UpdateUI();
    void EditName(bool animated);
    void ShowButtons();
    void HideButtons();
    void AnimateReveal(int delayI);
    void AnimateResult();
    // A drag step over the row, in UI units.
    void swipeForDelete(eng::Object* go, eng::Vec2 delta);

  protected:
    void Awake() override;

  private:
    bool bound_ = false;
    tw::Tween buttonsSlide_;
};
