/*
 * Builds answer buttons and later recolours their cards, finding each card only by its place as
 * the label's first child, so building and judging both depend on that order.
 */
#include "minigames/kit/AnswerButtons.h"

#include <string>

#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace gamekit {

ui::Label* BuildAnswerButton(eng::Object* parent, int j, eng::Vec2 pos, eng::Vec2 size, eng::Color color) {
    ui::Label* label =
        kit::Label(parent, "answerBT" + std::to_string(j), "0", pos, 56, eng::Color::White(), 3);
    eng::Object& o = label->object();
    ui::Sprite* bg = kit::Card(&o, "bg", {0, 0}, size, color, 2);
    bg->object().SetAsFirstSibling();
    // The box starts half a size to the left of and below the label's centre: a 200 x 100 button
    // gets (-100, -50, 200, 100).
    o.AddComponent<ui::TouchArea>()->SetBox({-size.x / 2, -size.y / 2, size.x, size.y});
    return label;
}

eng::Object* AnswerButtonBackground(const ui::Label* button) {
    return button && button->object().childCount() > 0 ? button->object().child(0) : nullptr;
}

tw::Tween FadeAlpha(ui::Widget& w, float to, float duration, float delay) {
    // Both callbacks test this reference on each call, so a widget that goes during the delay or
    // the fade is neither read nor written.
    eng::Ref<ui::Widget> ref(&w);
    return tw::To(
               w.engine(), w.object(), [ref] { return ref ? ref->alpha() : 0.0f; },
               [ref](float a) {
                   if (ref) ref->SetAlpha(a);
               },
               to, duration)
        .SetDelay(delay)
        .SetEase(tw::Ease::Linear);
}

void ShowJudgedButtons(std::span<const eng::Ref<ui::Label>> buttons, int green, int red) {
    for (int j = 0; j < static_cast<int>(buttons.size()); ++j) {
        ui::Label* button = buttons[j].get();
        if (!button) continue;
        if (auto* area = button->object().GetComponent<ui::TouchArea>()) area->SetEnabled(false);
        auto* bg = AnswerButtonBackground(button);
        auto* w = bg ? bg->GetComponent<ui::Widget>() : nullptr;
        if (!w) continue;
        // Green is tested first and wins when both numbers are equal; a number outside the span,
        // such as -1, colours nothing.
        if (j == green)
            w->SetColor(QuorvelPrefs::colorGreen());
        else if (j == red)
            w->SetColor(QuorvelPrefs::colorRed());
    }
}

}  // namespace gamekit
