// Swipe Me: one arrow per question; a blue arrow is swiped the way it points, a red one the
// opposite way. One swipe per drag and per question.
#pragma once

#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/kit/SwipeReader.h"
#include "minigames/speed/swipeme/SwipeMeModel.h"

namespace ui {
class Sprite;
}

class MG_swipeMe : public MiniGameController {
  public:
    // Template parts.
    eng::Color blueColor = eng::Color::White(), redColor = eng::Color::White();
    eng::Ref<eng::Object> gestureCollider;
    eng::Ref<ui::Sprite> arrowSPT;  // its picture points left at zero rotation
    eng::Ref<eng::Object> tutorialHandPosition;

    int arrowDir = 0;
    int swipeDir = SwipeMe::kNone;
    int angle = 0;

    static constexpr float kAppearSeconds = 0.2f, kStartScale = 0.8f;

    std::string MG_key() const override { return std::string(SwipeMe::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // The gesture area's drag handlers; steps are screen pixels, y up.
    void DragBegan();
    void DragStep(float dx, float dy);
    bool validSwiping() const { return reader_.used(); }
    const SwipeMe::Arrow& arrow() const { return arrow_; }

  private:
    void ArrowDirection(const SwipeMe::Arrow& arrow);

    SwipeMe::Arrow arrow_;
    gamekit::SwipeReader reader_{SwipeMe::kSwipeThreshold};
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_swipeme".
eng::Object* BuildSwipeMeTemplate(eng::Object* parent);
