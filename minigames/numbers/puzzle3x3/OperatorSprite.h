// The operator sign and equal sign of one board row. A row whose operator is open (Any) shows
// the operator that the numbers placed in it satisfy, or the question mark.
#pragma once

#include "minigames/numbers/puzzle3x3/Equation.h"
#include "platform/engine/Object.h"

namespace Quorvel {

class NumberSlot;
class NumberTile;

class OperatorSprite : public eng::Component {
  public:
    eng::Ref<eng::Object> plus, multiply, minus, divide, questionMark;
    eng::Ref<eng::Object> equalSign, unequalSign;
    // Carries the operator pictures.
    eng::Ref<eng::Object> operatorPos;
    eng::Ref<NumberSlot> op1Slot, op2Slot, resultSlot;
    bool equalSignFirst = false;
    Equation::Operator op = Equation::Operator::Addition;

    // Shows exactly one operator picture and places it and the equal sign one grid cell apart;
    // `op` stays as it is.
    void SetOperatorDisplay(Equation::Operator shown);
    // The picture on show; Any for the question mark.
    Equation::Operator shownOperator() const { return shown_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SlotChanged(NumberTile* occupant);
    float CellWidth() const;

    Equation::Operator shown_ = Equation::Operator::Addition;
    int tokens_[3] = {0, 0, 0};
};

}  // namespace Quorvel
