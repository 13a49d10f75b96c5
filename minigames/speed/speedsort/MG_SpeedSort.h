// Rivuv Uzad: a stack of fruit cards sorted from the bottom up onto a left and a right pile by
// two buttons; the whole stack sorted is a right answer, one wrong tap scatters what is left.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/speed/speedsort/SpeedSortModel.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::SpeedSort {

class MG_SpeedSort : public MiniGameController {
  public:
    // Template parts.
    std::array<eng::Ref<eng::Object>, 2> answerButtons;  // left, right
    eng::Ref<ui::Sprite> leftSprite, rightSprite;        // the pile markers, in the cards' space
    eng::Ref<eng::Object> cardsGRP;
    eng::Ref<eng::Object> cardTemplate;  // a card sprite with its fruit sprite as first child
    eng::Ref<eng::Object> crashPositionTF;
    std::vector<std::string> spriteList;
    std::string atlas;

    static constexpr int maxNumCards = kMaxNumCards;
    static constexpr float animationDelay = 0.15f;

    std::vector<eng::Ref<eng::Object>> cards;
    int numCards = 0;
    std::array<std::string, 2> currentPair;
    float offset_y = 0;
    bool completedStack = false;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    void clickHandler(int answer);
    const Stack& stack() const { return stack_; }
    int currentIndex() const { return stack_.currentIndex(); }

  private:
    void createSprites();
    void PointHand();

    Stack stack_;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_speedsort".
eng::Object* BuildSpeedSortTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::SpeedSort
