// The equation-board mini-game "Quorvel" (key "puzzle3x3"): one board per run, two fixed
// multiplication rows in the tutorial, three rows of one drawn operator otherwise; the question
// ends when the board reports every row right.
#pragma once

#include <cstdint>
#include <string>

#include "core/play/MiniGameController.h"
#include "foundation/Observable.h"

namespace Quorvel {

class QuorvelGridController;

class MG_puzzle3x3 : public MiniGameController {
  public:
    static constexpr const char* kKey = "puzzle3x3";
    static constexpr const char* kTutorialText = "Tap the Numbers\nto solve the equations above!";

    eng::Ref<QuorvelGridController> numberGrid;
    int32_t rangeOfNumbers = 0;
    Observable<int> remainingMoves;

    std::string MG_key() const override { return kKey; }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    void MG_showHint() override;

    // Empties the board and stops the play screen's stopwatch.
    void Clear();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Routine WaitForGridStarted();
    bool TakesInput() const;

    int completedToken_ = 0;
    int startedToken_ = 0;
    eng::RoutineHandle gridStartedWait_;
};

}  // namespace Quorvel
