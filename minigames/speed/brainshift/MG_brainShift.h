// Brain Shift: a digit-and-letter pair in one of two panels; in the number panel the player says
// whether the digit is even, in the letter panel whether the letter is a vowel. The next pair is
// built while the last answer is judged.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/speed/brainshift/BrainShiftModel.h"

namespace ui {
class Label;
class UIPanel;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::BrainShift {

class MG_brainShift : public MiniGameController {
  public:
    enum class State { None = 0, Win = 1, Lose = 2 };

    // Template parts.
    eng::Ref<eng::Object> yesListener, noListener;
    eng::Ref<ui::Label> numberLabel, letterLabel;
    std::vector<eng::Ref<ui::Label>> hintsGRP;  // the hint texts, faded together
    eng::Ref<eng::Object> successMark;

    ButtonState currentButtonState = ButtonState::Yes;
    State currentGameState = State::None;
    int questionCounter = 0;
    bool isInitialized = false;

    static constexpr float kMarkSeconds = 0.5f;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void Tapped(ButtonState button);
    const Pair& pair() const { return pair_; }
    float hintAlpha() const { return hintAlpha_; }

  private:
    void GenerateQuestion();

    Pair pair_;
    float hintAlpha_ = 1;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_brainshift".
eng::Object* BuildBrainShiftTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::BrainShift
