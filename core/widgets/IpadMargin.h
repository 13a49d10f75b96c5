// The side margin shown on wide screens: two number sliders (1 to 20) and a calculator that
// shows the sum, difference, product and quotient of the two numbers.
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace ui {
class Label;
class Sprite;
class UIPanel;
}  // namespace ui

class IpadMargin : public eng::Component {
  public:
    eng::Ref<ui::Label> sliderThumbLeftLBL, sliderThumbRightLBL, formulaLeftLBL, formulaRightLBL;
    eng::Ref<eng::Object> sliderLeft, sliderRight;
    eng::Ref<ui::UIPanel> calculatorPanel;
    eng::Ref<ui::UIPanel> placeHolderPanel;
    eng::Ref<ui::Sprite> thumBgL, thumBgR;

    int operandLeft = 1;
    int operandRight = 1;
    static constexpr float alfaOff = 0.1f;
    static constexpr float alfaOn = 1.0f;

    // The slider value for a touch at height y in the margin's parent: 1 to 20.
    static int OperandFor(float y);
    // A touch at (x, y) in the margin's parent's units.
    void Touch(eng::Vec2 local, bool pressed);
    void UpdateDisplay();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void TouchHandler(bool pressed);
    bool bound_ = false;
};
