// Blue / Pink: the word "Blue" or "Pink" grows to full size and the player taps the button of
// that colour. The question's countdown starts once the word is grown; a tap during the growth
// counts for the question.
#pragma once

#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/speed/bluepink/BluePinkModel.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_BluePink {

class MG_BluePink : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<ui::Label> myQuestionLabel;
    eng::Ref<ui::Sprite> myBlueButton, myPinkButton;

    int _userAnswerValue = none;
    int _correctAnswerValue = blue;

    static constexpr float kOpeningSeconds = 1.5f, kGrowSeconds = 0.5f;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    void RetrieveAnswer_OnClick(eng::Object* clickedButton);
    eng::Color restColor(int answer) const { return answer == pink ? pinkColor_ : blueColor_; }

  private:
    ui::Sprite* Button(int answer) const;

    eng::Color blueColor_, pinkColor_;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_bluepink".
eng::Object* BuildBluePinkTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::MG_BluePink
