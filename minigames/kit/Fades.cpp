/*
 * Builds linear, overwriting alpha and colour tweens in FadeTo and ColorTo, on which the object
 * fades and the flash rest.
 */
#include "minigames/kit/Fades.h"

#include "platform/tween/Transform.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/Widget.h"

namespace gamekit {

tw::Tween FadeTo(ui::Visual& visual, float to, float seconds, float delay) {
    return ui::TweenAlpha(visual, to, seconds).SetEase(tw::Ease::Linear).SetDelay(delay).SetOverwrite();
}

tw::Tween FadeIn(eng::Object& object, float seconds, float delay) {
    // Without a Visual the object still becomes active, and the returned tween is empty.
    object.SetActive(true);
    ui::Visual* visual = ui::Visual::Of(object);
    if (!visual) return {};
    return FadeTo(*visual, 1, seconds, delay);
}

tw::Tween FadeOut(eng::Object& object, float seconds, float delay) {
    ui::Visual* visual = ui::Visual::Of(object);
    if (!visual) {
        // Nothing can fade here, so the object hides at once, without waiting for the delay.
        object.SetActive(false);
        return {};
    }
    // The object may be gone when the fade completes, so the callback checks a reference instead
    // of keeping a bare pointer.
    eng::Ref<eng::Object> ref(&object);
    return FadeTo(*visual, 0, seconds, delay).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

tw::Tween ColorTo(ui::Widget& widget, eng::Color to, float seconds, float delay) {
    return ui::TweenColor(widget, to, seconds).SetEase(tw::Ease::Linear).SetDelay(delay).SetOverwrite();
}

tw::Tween Flash(ui::Widget& widget, eng::Color flash, eng::Color rest, float seconds) {
    widget.SetColor(flash);
    return ColorTo(widget, rest, seconds);
}

tw::Tween PunchScale(eng::Object& object, float amplitude, float seconds) {
    return tw::PunchScale(object, eng::Vec3::One() * amplitude, seconds, 1, 0);
}

}  // namespace gamekit
