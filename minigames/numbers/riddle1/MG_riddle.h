// Riddle: one to three picture symbols stand for hidden whole numbers; every line but the last
// gives a weighted sum and its total, the last asks for a total, and four consecutive numbers
// are offered. The equations, the choices and the judging are RiddleModel's; this controller
// tests the font, fades the buttons in and colours them at judging.
#pragma once

#include <array>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/riddle1/RiddleModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
}

namespace Mindolo::MiniGamesCollection::Numbers {

class MG_riddle : public MiniGameController {
  public:
    static constexpr int kAnswers = RiddleModel::kAnswerCount;

    // Template parts. Each answer button is a label with its background sprite as first child.
    eng::Ref<ui::Label> questionLBL;
    std::array<eng::Ref<ui::Label>, kAnswers> answerButtons;
    eng::Ref<ui::Label> fontTestLBL;
    eng::Color buttonColor = eng::Color::White();
    std::vector<eng::Color> dotColors;

    std::array<int, kAnswers> answers{0, 1, 2, 3};
    int userAnswerButtonIndex = -1;

    std::string MG_key() const override { return std::string(RiddleModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // The click handler of answer button j.
    void AnswerClicked(int j);
    const RiddleModel& model() const { return model_; }
    // Whether the font test found the suits (else the symbols are A to D).
    bool showsSuits() const { return suits_; }

  protected:
    void Awake() override;

  private:
    RiddleModel model_;
    bool suits_ = true;
    std::array<tw::Tween, kAnswers> fades_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_riddle1".
eng::Object* BuildRiddleTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
