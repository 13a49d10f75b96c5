// The numbered answer buttons of the number games that offer four choices: each is a label that
// carries its background card as first child and takes taps on a fixed box; it fades in when its
// question opens and its card shows the judging.
#pragma once

#include <span>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace gamekit {

// Answer button j ("answerBT<j>") at pos, its card of the size in the colour.
ui::Label* BuildAnswerButton(eng::Object* parent, int j, eng::Vec2 pos, eng::Vec2 size, eng::Color color);
// The button's card, or null.
eng::Object* AnswerButtonBackground(const ui::Label* button);
// A linear tween of the widget's alpha to `to`, starting after the delay.
tw::Tween FadeAlpha(ui::Widget& w, float to, float duration, float delay = 0);
// Takes the taps off every button and colours the card of button `green` green and, when it is
// another one, of button `red` red.
void ShowJudgedButtons(std::span<const eng::Ref<ui::Label>> buttons, int green, int red);

}  // namespace gamekit
