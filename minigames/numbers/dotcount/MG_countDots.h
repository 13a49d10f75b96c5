// Zozir Idi Dize: a pattern of dots and four consecutive numbers; the player taps the count.
// The pattern, the answers and the judging are CountDotsModel's; this controller makes the
// dots, fades the buttons in and colours them at judging.
#pragma once

#include <array>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/dotcount/CountDotsModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::Numbers {

class MG_countDots : public MiniGameController {
  public:
    // Template parts. Each answer button is a label with its background sprite as a child.
    std::array<eng::Ref<ui::Label>, CountDotsModel::kAnswerCount> answerButtons;
    eng::Color buttonColor = eng::Color::White();
    eng::Ref<ui::Sprite> dotTemplateSPT;
    std::vector<eng::Ref<eng::Object>> hintAxis;
    eng::Ref<ui::Label> hintLBL;

    std::vector<eng::Ref<eng::Object>> dots;
    int userAnswerButtonIndex = -1;

    std::string MG_key() const override { return std::string(CountDotsModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // Bound to no control by default: colours the groups and shows the count as a sum.
    void ShowColorHint();
    void ShowColorHintABC(int a, int b, int c);

    const CountDotsModel& model() const { return model_; }
    // The press handler of answer button j (what a tap on it runs).
    void AnswerPressed(int j);

  protected:
    void Awake() override;

  private:
    void MakeDots(const CountDotsModel::Question& q);
    void ColorDots(int firstCount, eng::Color firstColor, int extrasFrom, eng::Color extrasColor);
    ui::Sprite* ButtonBackground(int j) const;

    CountDotsModel model_;
    std::array<tw::Tween, CountDotsModel::kAnswerCount> buttonFades_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_dotcount".
eng::Object* BuildCountDotsTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
