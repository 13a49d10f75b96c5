// Speed Color: four tiles, each a colour word on a background of another colour; the prompt
// asks for a word or for a background, and one tap answers.
#pragma once

#include <array>
#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/speed/speedcolor/SpeedColorModel.h"

namespace ui {
class Label;
}

class MG_speedColor : public MiniGameController {
  public:
    // Template parts: each tile is a label taking the taps, its parent the background sprite.
    eng::Ref<ui::Label> questionLBL;
    std::array<eng::Ref<ui::Label>, SpeedColor::kTiles> answerButtons;
    std::array<eng::Color, 4> colors{};

    int userAnswerButtonIndex = SpeedColor::kNoTile;
    int correctButtonIndex = 0;
    int prevNumber = -999;
    int newNumber = 0;

    std::string MG_key() const override { return std::string(SpeedColor::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    void TileClicked(int k);
    const SpeedColor::Question& question() const { return question_; }

  private:
    SpeedColor::Question question_;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_speedcolor".
eng::Object* BuildSpeedColorTemplate(eng::Object* parent);
