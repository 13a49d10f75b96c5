// Reverse RPS: a hand shape in a ring; in a blue ring the player taps the tile that beats it, in
// a red ring the one that loses to it. A wrong answer or a time-out lights the right tile, and
// the next question waits for that.
#pragma once

#include <array>
#include <string>

#include "core/play/MiniGameController.h"
#include "minigames/speed/reverserps/ReverseRPSModel.h"

class Breathe;
namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::ReverseRPS {

class MG_reverseRPS : public MiniGameController {
  public:
    // Template parts; the tiles in the order Scissor, Paper, Rock, each named after its shape.
    eng::Ref<ui::Sprite> mainRPSShape, mainRPSCircle;
    std::array<eng::Ref<eng::Object>, 3> RPSBtns;
    std::array<eng::Ref<ui::Sprite>, 3> RPSRings;
    std::array<eng::Ref<Breathe>, 3> RPSBtnsBreath;
    std::array<eng::Vec3, 3> answerSwapPositions{};

    RPS currentRPS = RPS::Rock;
    bool isReversed = false;
    eng::Ref<eng::Object> currentSelectedAnswer;
    bool inEvaluationProcess = false;
    bool wrongAnswerDelay = false;
    bool isNewGame = true;
    bool m_isInitialized = false;

    std::string MG_key() const override { return std::string(kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int index) override;
    bool MG_processAnswer() override;

    void OnCellClicked(eng::Object* cellGo);
    int correctIndex() const { return CorrectAnswerIndex(currentRPS, isReversed); }

  private:
    eng::Routine generateQuestion(int index);
    eng::Routine animateBtn(bool right);
    eng::Routine showCorrentAnswer();
    void StopBreathing();
    RPS ValueOf(const eng::Object& tile) const;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_reverserps".
eng::Object* BuildReverseRPSTemplate(eng::Object* parent);

}  // namespace Mindolo::MiniGamesCollection::ReverseRPS
