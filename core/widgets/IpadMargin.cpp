/*
 * Turns touches on two vertical sliders into two whole numbers and writes worked sums with them
 * onto the calculator's labels. Press and drag events both end in Touch, which picks the side,
 * stores the operand and calls UpdateDisplay to move the thumbs and rebuild the text. A release
 * keeps both operands, dims the calculator and brings the placeholder back.
 */
#include "core/widgets/IpadMargin.h"

#include <algorithm>
#include <cmath>

#include "foundation/PLGUIHelper.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

// A step is 50 units high, counted from -666, and the added 0.5 makes the floor round to the
// nearest step: y = 0 gives 13.82, so 13. The clamp holds touches beyond either end at 1 or 20.
int IpadMargin::OperandFor(float y) {
    const float v = std::clamp((y + 666) / 50 + 0.5f, 1.0f, 20.0f);
    return static_cast<int>(std::floor(v));
}

void IpadMargin::Start() {
    // Without this flag a second call would add the listeners again and handle each touch twice.
    if (bound_) return;
    bound_ = true;
    eng::Ref<IpadMargin> self(this);
    for (auto& slider : {sliderLeft, sliderRight}) {
        if (!slider) continue;
        auto& events = ui::Events::Of(*slider);
        events.press.Add([self](eng::Object*, bool down) {
            if (self) self->TouchHandler(down);
        });
        events.drag.Add([self](eng::Object*, eng::Vec2) {
            if (self) self->TouchHandler(true);
        });
    }
}

void IpadMargin::OnEnable() {
    auto& u = ui::UI::Of(engine());
    // The width is tested first so that a zero width never reaches the division.
    if (u.screenWidth() > 0 && u.screenHeight() / u.screenWidth() > 1.77f)
        Pellum::PLGUIHelper::FadeOutPanel(object());
    else if (calculatorPanel)
        calculatorPanel->object().SetActive(false);
}

void IpadMargin::TouchHandler(bool pressed) {
    auto& u = ui::UI::Of(engine());
    eng::Vec2 local{};
    if (auto* cam = u.camera()) {
        eng::Vec2 screen = u.lastTouchPosition();
        eng::Vec3 world = cam->ScreenToWorld({screen.x, screen.y, 0});
        eng::Object* parent = object().parent();
        local = (parent ? parent->WorldToLocal().MultiplyPoint(world) : world).xy();
    }
    Touch(local, pressed);
}

void IpadMargin::Touch(eng::Vec2 local, bool pressed) {
    if (pressed) {
        const int n = OperandFor(local.y);
        // The parent's origin divides the sliders; x = 0 counts as right.
        if (local.x < 0)
            operandLeft = n;
        else
            operandRight = n;
        UpdateDisplay();
        return;
    }
    if (calculatorPanel) calculatorPanel->SetAlpha(alfaOff);
    if (placeHolderPanel) placeHolderPanel->object().SetActive(true);
}

void IpadMargin::UpdateDisplay() {
    const int l = operandLeft, r = operandRight;
    if (thumBgL) thumBgL->object().SetLocalPosition({0, 50.0f * l - 10, 0});
    if (thumBgR) thumBgR->object().SetLocalPosition({0, 50.0f * r - 10, 0});
    if (sliderThumbLeftLBL) sliderThumbLeftLBL->SetText(std::to_string(l));
    if (sliderThumbRightLBL) sliderThumbRightLBL->SetText(std::to_string(r));
    if (placeHolderPanel) placeHolderPanel->object().SetActive(false);
    if (calculatorPanel) {
        // Shown again here: the enable hook may have switched it off.
        calculatorPanel->object().SetActive(true);
        calculatorPanel->SetAlpha(alfaOn);
    }
    // With 3 and 4 the left label reads 3+4 = 7, then 7-3 = 4. The second half undoes the first,
    // so its result is simply r and no division runs.
    auto s = [](int v) { return std::to_string(v); };
    if (formulaLeftLBL)
        formulaLeftLBL->SetText(s(l) + "+" + s(r) + "\n= " + s(l + r) + "\n\n" + s(l + r) + "-" + s(l) +
                                "\n= " + s(r));
    if (formulaRightLBL)
        formulaRightLBL->SetText(s(l) + "x" + s(r) + "\n= " + s(l * r) + "\n\n" + s(l * r) + "/" + s(l) +
                                 "\n= " + s(r));
}
