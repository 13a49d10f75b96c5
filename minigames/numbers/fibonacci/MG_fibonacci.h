// Fibonacci: each question asks for the sum of the series' last two members among four
// consecutive numbers; the series then moves on by one member, which joins a spiral of number
// labels. The series, the choices and the judging are FibonacciModel's; this controller builds
// the spiral, fades the buttons in and colours them at judging.
#pragma once

#include <array>

#include "core/play/MiniGameController.h"
#include "minigames/numbers/fibonacci/FibonacciModel.h"

namespace ui {
class Label;
}

namespace Mindolo::MiniGamesCollection::Numbers {

class MG_fibonacci : public MiniGameController {
  public:
    static constexpr int kAnswers = FibonacciModel::kAnswerCount;
    // The spiral's nesting: where the older elements go, and how long they and the fades take.
    static constexpr float kSpiralRise = 150, kSpiralTurn = 90, kNestSeconds = 1;

    // Template parts. Each answer button is a label with its background sprite as first child.
    eng::Ref<ui::Label> questionLBL;
    std::array<eng::Ref<ui::Label>, kAnswers> answerButtons;
    eng::Color buttonColor = eng::Color::White();
    eng::Ref<ui::Label> fibTemplateLBL;
    eng::Ref<ui::Label> fibSeriesLBL;

    std::array<int, kAnswers> answers{0, 1, 2, 3};
    int userAnswerButtonIndex = -1;
    // The spiral so far (its newest element holds the older ones) and the current element.
    eng::Ref<ui::Label> fibSpiral;
    eng::Ref<ui::Label> newFibElement;

    std::string MG_key() const override { return std::string(FibonacciModel::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    // The click handler of answer button j.
    void AnswerClicked(int j);
    const FibonacciModel& model() const { return model_; }

  protected:
    void Awake() override;

  private:
    void generateNextFibElement(const FibonacciModel::Question& q);
    void DestroySpiral();

    FibonacciModel model_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_fibonacci".
eng::Object* BuildFibonacciTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::Numbers
