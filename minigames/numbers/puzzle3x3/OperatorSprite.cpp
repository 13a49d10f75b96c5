/*
 * Draws the signs of one row and, for an open row, works out the operator from the placed numbers.
 * Start subscribes to the row's three slots; each occupant change then leads through SlotChanged
 * to SetOperatorDisplay. The row's own operator in `op` is kept apart from the picture on show, so
 * an open row stays open after a picture was found. The slots must be assigned before Start runs.
 */
#include "minigames/numbers/puzzle3x3/OperatorSprite.h"

#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "platform/ui/Grid.h"

namespace Quorvel {

namespace {

using Op = Equation::Operator;

void Show(const eng::Ref<eng::Object>& picture, bool on) {
    if (auto* o = picture.get()) o->SetActive(on);
}

}  // namespace

// Without a parent grid the width is 0, and the operator and the equal sign then share one
// position.
float OperatorSprite::CellWidth() const {
    eng::Object* parent = object().parent();
    auto* grid = parent ? parent->GetComponent<ui::Grid>() : nullptr;
    return grid ? grid->cellWidth : 0;
}

void OperatorSprite::SetOperatorDisplay(Op shown) {
    shown_ = shown;
    Show(plus, shown == Op::Addition);
    Show(minus, shown == Op::Subtraction);
    Show(multiply, shown == Op::Multiplication);
    Show(divide, shown == Op::Division);
    Show(questionMark, shown == Op::Any);
    const float w = CellWidth();
    eng::Object* anchor = operatorPos.get();
    eng::Object* equal = equalSign.get();
    // With cells 190 wide the operator sits at 0 and the equal sign at 190; equalSignFirst swaps
    // the two.
    if (anchor) anchor->SetLocalPosition(equalSignFirst ? eng::Vec3{w, 0, 0} : eng::Vec3{0, 0, 0});
    if (equal) equal->SetLocalPosition(equalSignFirst ? eng::Vec3{0, 0, 0} : eng::Vec3{w, 0, 0});
    Show(unequalSign, false);
}

void OperatorSprite::Start() {
    eng::Ref<OperatorSprite> self(this);
    const eng::Ref<NumberSlot>* slots[3] = {&op1Slot, &op2Slot, &resultSlot};
    for (int i = 0; i < 3; ++i)
        if (NumberSlot* slot = slots[i]->get())
            tokens_[i] = slot->OnOccupantChanged.Add([self](NumberTile* occupant) {
                if (self) self->SlotChanged(occupant);
            });
}

void OperatorSprite::OnDestroy() {
    const eng::Ref<NumberSlot>* slots[3] = {&op1Slot, &op2Slot, &resultSlot};
    for (int i = 0; i < 3; ++i)
        if (NumberSlot* slot = slots[i]->get()) slot->OnOccupantChanged.Remove(tokens_[i]);
}

void OperatorSprite::SlotChanged(NumberTile* occupant) {
    if (op != Op::Any) return;
    NumberSlot* result = resultSlot.get();
    // While a row fills, the first two tiles end here and the question mark stays on show.
    if (!result || !result->Occupied()) return;
    // An operand taken away while the result still stands makes the found operator void.
    if (!occupant) {
        SetOperatorDisplay(Op::Any);
        return;
    }
    NumberSlot* first = op1Slot.get();
    NumberSlot* second = op2Slot.get();
    NumberTile* a = first ? first->occupant() : nullptr;
    NumberTile* b = second ? second->occupant() : nullptr;
    // Rows fill from their first slot, so both are there whenever the result is.
    if (!a || !b) {
        SetOperatorDisplay(Op::Any);
        return;
    }
    const auto real = Equation::RealOperatorForNumbers(a->Number(), b->Number(), result->occupant()->Number(),
                                                       equalSignFirst);
    // Numbers that no operator fits give an empty result, which is shown as the question mark.
    SetOperatorDisplay(real ? *real : Op::Any);
}

}  // namespace Quorvel
