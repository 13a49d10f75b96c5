// Zavidiz: a combination padlock of three stacked wheels turned by one circular drag; the lock
// opens when the three white dots stand above the centre. The wheels' carries, the snap, the
// code digits and the cover's flicker are SafeModel's; this controller turns the sprites, snaps
// them with tweens, and plays the unlock, scale-in and drop animations.
#pragma once

#include <array>
#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/safe/SafeModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Numbers {

class MG_safe : public MiniGameController {
  public:
    static constexpr float kScaleInSeconds = 0.2f, kShackleSeconds = 0.2f, kSlideSeconds = 0.3f;
    static constexpr float kSlideX = -700, kDropY = -1200, kDropSeconds = 0.6f;

    // Template parts.
    eng::Ref<eng::Object> gestureCollider;
    eng::Ref<ui::Sprite> wheel1SPT, wheel2SPT, wheel3SPT;
    eng::Ref<eng::Object> peg1, peg2, peg3;
    eng::Ref<ui::Label> codeLBL;
    eng::Ref<ui::Sprite> wheelCoverSPT;
    eng::Ref<eng::Object> chackleTF, chackleOpenPos, chackleClosedPos;
    eng::Ref<eng::Object> lockpadTF;
    eng::Ref<eng::Object> tutorialHandPosition;
    std::string windingSound = "tick", unlockSound = "chime", digitFoundSound = "beepHigh";

    // The screen position of the wheels' centre, taken at each drag start.
    eng::Vec3 originPoint;

    std::string MG_key() const override { return std::string(SafeModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    // The drag handlers of the gesture area; positions are the last touch's, in screen pixels.
    void DragStarted();
    void swipe(eng::Object* go, eng::Vec2 delta);
    void DragEnded();
    // Turns the first wheel by a drag's horizontal movement instead; not wired to the gesture area.
    void swipe_Horizontal(eng::Object* go, eng::Vec2 delta);

    const SafeModel& model() const { return model_; }
    bool unlocking() const;
    // Whether the wheels take the drag now: the question is open and the lock still closed.
    bool TakesDrags();

  protected:
    void Update() override;

  private:
    float FingerAngleNow(eng::Vec2 screen) const;
    void ShowWheels();
    void SnapWheels();
    void FinishSnaps();
    eng::Routine UnlockAnimation_routine();
    std::array<ui::Sprite*, 3> Wheels() const;

    SafeModel model_;
    eng::Vec2 pressAt_;
    bool pressed_ = false;
    std::array<tw::Tween, 3> snaps_;
    eng::RoutineHandle unlock_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_safe".
eng::Object* BuildSafeTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
