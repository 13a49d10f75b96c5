// The fades, colour changes and punches the mini-games play, on the tween service: each is bound
// to its widget or object (it ends silently when that goes) and replaces a running one of the same
// kind on it. Pass the result to MG_scope().Keep when it must not outlive its question.
#pragma once

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Visual;
class Widget;
}  // namespace ui

namespace gamekit {

// The alpha to `to`, linearly, after the delay.
tw::Tween FadeTo(ui::Visual& visual, float to, float seconds, float delay = 0);
// Shows the object, then fades its widget (or panel) in from its current alpha.
tw::Tween FadeIn(eng::Object& object, float seconds, float delay = 0);
// Fades the object's widget (or panel) out and then hides the object.
tw::Tween FadeOut(eng::Object& object, float seconds, float delay = 0);
// The widget's colour to `to`, linearly.
tw::Tween ColorTo(ui::Widget& widget, eng::Color to, float seconds, float delay = 0);
// A flash: the colour at once, then back to `rest` over the seconds.
tw::Tween Flash(ui::Widget& widget, eng::Color flash, eng::Color rest, float seconds);
// The object's scale punched by amplitude on every axis (one swing, no elasticity).
tw::Tween PunchScale(eng::Object& object, float amplitude, float seconds);

}  // namespace gamekit
