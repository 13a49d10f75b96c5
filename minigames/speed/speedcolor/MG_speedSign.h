// Speed Sign: an equation with its operator hidden behind a question mark, and the four
// operator tiles; one tap answers.
#pragma once

#include <array>
#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/speed/speedcolor/SpeedColorModel.h"

namespace ui {
class Label;
}

class MG_speedSign : public MiniGameController {
  public:
    // Template parts: the operator tiles in the order plus, minus, times, divide; each a label
    // taking the taps with its background sprite as first child.
    eng::Ref<ui::Label> questionLBL;
    std::array<eng::Ref<ui::Label>, 4> answerButtons;
    eng::Color buttonColor = eng::Color::White();

    int maxNumberRange = 0;
    int userAnswerButtonIndex = -1;
    int signIndex = 0;

    static constexpr float kDropFromY = 600, kRestY = 200, kDropSeconds = 0.3f;

    std::string MG_key() const override { return std::string(SpeedSign::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void TileClicked(int k);
    const SpeedSign::Question& question() const { return question_; }

  private:
    SpeedSign::Question question_;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_whichsign".
eng::Object* BuildSpeedSignTemplate(eng::Object* parent);
