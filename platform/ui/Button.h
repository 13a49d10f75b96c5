// A button: a click signal and state colours (normal, hover, pressed, disabled) blended over
// duration onto a target widget's red, green and blue (its alpha is left to fades). A button
// that is not interactable switches its object's touch area off and shows the disabled colour.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Events.h"

namespace ui {

class Widget;

class Button : public Element {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The widget coloured by the state: set, else the widget on this object, else the first below.
    Widget* target() const;
    void SetTarget(Widget* w) {
        target_ = w;
        targetPath_.reset();
    }

    // Unset colours follow the normal one, which is the target's colour at the first change:
    // hover = normal, pressed = normal x 0.8, disabled = normal x 0.5 (red, green, blue).
    void SetColors(eng::Color normal, eng::Color hover, eng::Color pressed, eng::Color disabled);
    eng::Color normalColor() const;
    eng::Color hoverColor() const { return hover_.value_or(normalColor()); }
    eng::Color pressedColor() const;
    eng::Color disabledColor() const;
    void SetNormalColor(eng::Color c) { normal_ = c; }
    void SetHoverColor(eng::Color c) { hover_ = c; }
    void SetPressedColor(eng::Color c) { pressed_ = c; }
    void SetDisabledColor(eng::Color c) { disabled_ = c; }
    float duration = 0.2f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    State state() const { return state_; }

    Signal<eng::Object*> clicked;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnClick() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Go(State s, bool instant = false);
    eng::Color StateColor(State s) const;

    mutable eng::Ref<Widget> target_;
    std::optional<std::string> targetPath_;  // a copy's target, below its object
    std::optional<eng::Color> normal_, hover_, pressed_, disabled_;
    bool interactable_ = true;
    State state_ = State::Normal;
    eng::Color from_, to_;
    float t_ = 1;
};

}  // namespace ui
