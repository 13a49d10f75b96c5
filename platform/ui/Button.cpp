/*
 * Turns touch events into state changes and a click signal. Each event passes through Go, which
 * records the state and sets up a blend from the widget's present colour; Update then advances it
 * each frame until t_ reaches 1, which means that no blend is running. Both look the target up
 * anew, so it may disappear at any time.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {
eng::Color Times(eng::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

Widget* Button::target() const {
    // A copy holds only a path at first. It is resolved on demand and kept; if nothing is found,
    // the button's own widget serves.
    if (!target_ && targetPath_)
        if (eng::Object* o = object().Find(*targetPath_)) target_ = o->GetComponent<Widget>();
    if (Widget* w = target_.get()) return w;
    if (auto* w = object().GetComponent<Widget>()) return w;
    return object().GetComponentInChildren<Widget>(true);
}

void Button::SetColors(eng::Color normal, eng::Color hover, eng::Color pressed, eng::Color disabled) {
    normal_ = normal, hover_ = hover, pressed_ = pressed, disabled_ = disabled;
    Go(state_, true);
}

eng::Color Button::normalColor() const {
    if (normal_) return *normal_;
    Widget* w = target();
    return w ? w->color() : eng::Color::White();
}

eng::Color Button::pressedColor() const {
    return pressed_.value_or(Times(normalColor(), 0.8f));
}

eng::Color Button::disabledColor() const {
    return disabled_.value_or(Times(normalColor(), 0.5f));
}

eng::Color Button::StateColor(State s) const {
    switch (s) {
        case State::Hover:
            return hoverColor();
        case State::Pressed:
            return pressedColor();
        case State::Disabled:
            return disabledColor();
        default:
            return normalColor();
    }
}

void Button::Go(State s, bool instant) {
    // Fixed before the first tint. Read later, the normal colour would be the tinted one, and
    // pressing twice would darken to 0.8 x 0.8 = 0.64.
    if (!normal_) normal_ = normalColor();
    state_ = s;
    Widget* w = target();
    if (!w) return;
    from_ = w->color();
    to_ = StateColor(s);
    t_ = (instant || duration <= 0) ? 1 : 0;
    if (t_ >= 1) w->SetColor({to_.r, to_.g, to_.b, w->color().a});
}

void Button::Update() {
    if (t_ >= 1) return;
    Widget* w = target();
    if (!w) {
        t_ = 1;
        return;
    }
    // With a duration of 0.2, a frame of 0.05 s adds 0.25, so the blend takes four frames.
    t_ = std::min(1.0f, t_ + engine().deltaTime() / duration);
    const eng::Color c = eng::Color::Lerp(from_, to_, t_);
    w->SetColor({c.r, c.g, c.b, w->color().a});
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (auto* area = object().GetComponent<TouchArea>()) area->SetEnabled(on);
    Go(on ? State::Normal : State::Disabled, true);
}

void Button::OnPress(bool down) {
    if (!interactable_) return;
    Go(down ? State::Pressed : State::Normal);
}

void Button::OnHover(bool over) {
    // Hover changes during a press are ignored, so the pressed colour holds until the release.
    if (!interactable_ || state_ == State::Pressed) return;
    Go(over ? State::Hover : State::Normal);
}

void Button::OnClick() {
    if (interactable_) clicked(&object());
}

void Button::OnDisable() {
    // Disabled is kept, as it follows from interactable_ and not from the touch.
    if (state_ != State::Normal && state_ != State::Disabled) Go(State::Normal, true);
}

eng::Component* Button::CloneOnto(eng::Object& target) const {
    auto* b = target.AddComponent<Button>();
    b->normal_ = normal_, b->hover_ = hover_, b->pressed_ = pressed_, b->disabled_ = disabled_;
    b->duration = duration;
    b->interactable_ = interactable_;
    if (Widget* w = target_.get()) {
        // A target below this object is stored as a path, so the copy colours its own child; one
        // elsewhere is shared.
        if (auto path = PathBelow(object(), w->object()))
            b->targetPath_ = path;
        else
            b->target_ = w;
    }
    b->SetEnabled(enabled());
    return b;
}

}  // namespace ui
