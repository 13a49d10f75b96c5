/*
 * Answers the click and press events of one object by pulsing the scale of another and recolouring
 * a sprite; references left unset fall back to this component's own object. Start fills them in
 * and subscribes once. The resting colour is read at the first press that needs it, and release
 * and re-enabling restore it. In a clone the references point at the source's objects until they
 * are resolved, so Start and OnEnable do that before anything else.
 */
#include "core/widgets/ClickReaction.h"

#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace {

eng::Color Times(eng::Color a, eng::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

eng::Component* ClickReaction::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<ClickReaction>();
    // The paths are kept in the copy's own list, because the copy resolves them later and they
    // write into its fields.
    copy->cloned_.Copy(object(), buttonEventListener, copy->buttonEventListener);
    copy->cloned_.Copy(object(), buttonTF, copy->buttonTF);
    copy->cloned_.Copy(object(), buttonSPT, copy->buttonSPT);
    copy->pulseOnClick = pulseOnClick;
    copy->tintOnClick = tintOnClick;
    copy->tintColor = tintColor;
    copy->lightenOnClick = lightenOnClick;
    copy->SetEnabled(enabled());
    return copy;
}

void ClickReaction::Start() {
    cloned_.Resolve(object());
    if (!buttonEventListener) buttonEventListener = &object();
    if (!buttonTF) buttonTF = &object();
    if (!buttonSPT) buttonSPT = object().GetComponent<ui::Sprite>();
    if (bound_ || !buttonEventListener) return;
    bound_ = true;
    eng::Ref<ClickReaction> self(this);
    auto& events = ui::Events::Of(*buttonEventListener);
    events.click.Add([self](eng::Object*) {
        if (self) self->Clicked();
    });
    events.press.Add([self](eng::Object*, bool down) {
        if (self) self->Pressed(down);
    });
}

void ClickReaction::OnEnable() {
    cloned_.Resolve(object());
    if (buttonTF) tw::Kill(engine(), tw::Target(*buttonTF));
    // A button disabled while held may not get its release, so the resting colour is put back
    // here, once one has been read.
    if (buttonSPT && grabbedOriginalColor) buttonSPT->SetColor(originalColor);
}

void ClickReaction::Clicked() {
    if (!pulseOnClick || !buttonTF) return;
    // A second swell starts from the rest scale, not from the middle of the first.
    pulse_.Complete();
    eng::Object* tf = buttonTF.get();
    pulse_ = tw::Punch(
        engine(), tw::Target(*tf), [tf] { return tf->localScale(); },
        [tf](eng::Vec3 s) { tf->SetLocalScale(s); }, eng::Vec3{0.2f, 0.2f, 0.2f}, 0.2f, 1, 0);
}

void ClickReaction::Pressed(bool down) {
    if (!buttonSPT) return;
    if (tintOnClick) {
        if (!grabbedOriginalColor) {
            originalColor = buttonSPT->color();
            colorTinted = Times(originalColor, tintColor);
            grabbedOriginalColor = true;
        }
        buttonSPT->SetColor(down ? colorTinted : originalColor);
    }
    // A factor of 0 or less turns this off. Both effects start from the resting colour, so with
    // both on this one, set last, is what shows. A factor of 0.5 turns a red of 0.8 into 0.4 and
    // scales alpha too.
    if (lightenOnClick > 0) {
        if (!grabbedOriginalColor) {
            originalColor = buttonSPT->color();
            grabbedOriginalColor = true;
        }
        const float k = lightenOnClick;
        buttonSPT->SetColor(down ? eng::Color{originalColor.r * k, originalColor.g * k, originalColor.b * k,
                                              originalColor.a * k}
                                 : originalColor);
    }
}
