/*
 * Builds tweens for alpha, scale, fill and size, and sets colours, texts and activity on UI
 * elements. The alpha, fill and size tweens share one shape: a getter gives the start and a setter
 * writes each step, and whatever touches the element goes through an eng::Ref, so one destroyed
 * midway is skipped. The scale effects use tw::Scale and draw their delays from the engine's
 * random source. Nothing is remembered here between calls.
 */
#include "foundation/GUIUtilities.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// start is passed on as the tween's getter and not called here, so the caller decides whether the
// fade begins at a fixed value or at the alpha found later.
tw::Tween AlphaTween(ui::Visual& wgt, std::function<float()> start, float endValue, float duration) {
    eng::Ref<ui::Visual> w(&wgt);
    return tw::To(
        wgt.engine(), tw::Target(wgt), [start] { return start(); },
        [w](float a) {
            if (w) w->SetAlpha(a);
        },
        endValue, duration);
}

float DrawDelay(eng::Engine& engine, float maxDelay) {
    return engine.random().Range(0.0f, maxDelay);
}

// Sets no starting scale, unlike RevealElement. Null entries are skipped, and each element draws
// its own delay, so a list does not move in step.
void Punch(const std::vector<eng::Object*>& elements, eng::Vec3 to, float duration, float maxDelay) {
    for (eng::Object* e : elements) {
        if (!e) continue;
        const float delay = DrawDelay(e->engine(), maxDelay);
        tw::Scale(*e, to, duration).SetEase(tw::Ease::OutElastic, 0.5f, 0.1f).SetDelay(delay);
    }
}

}  // namespace

tw::Tween GUIUtilities::DOFadeWidget(ui::Visual& wgt, float startValue, float endValue, float duration) {
    return AlphaTween(
        wgt, [startValue] { return startValue; }, endValue, duration);
}

tw::Tween GUIUtilities::DOFadeWidget(ui::Visual& wgt, float target, float duration) {
    eng::Ref<ui::Visual> w(&wgt);
    return AlphaTween(
        wgt, [w] { return w ? w->alpha() : 0.0f; }, target, duration);
}

void GUIUtilities::RevealElement(eng::Object& element, float duration, float maxDelay) {
    // Zeroed before the delayed tween is made; otherwise the element would show at its old size
    // until the delay ran out.
    element.SetLocalScale({0, 0, 0});
    const float delay = DrawDelay(element.engine(), maxDelay);
    tw::Scale(element, eng::Vec3::One(), duration).SetDelay(delay);
}

void GUIUtilities::RevealList(const std::vector<eng::Object*>& elements, float duration, float maxDelay) {
    for (eng::Object* e : elements)
        if (e) RevealElement(*e, duration, maxDelay);
}

void GUIUtilities::PunchRevealList(const std::vector<eng::Object*>& elements, float duration,
                                   float maxDelay) {
    Punch(elements, eng::Vec3::One(), duration, maxDelay);
}

// Only the scale changes. The objects are neither deactivated nor destroyed here.
void GUIUtilities::VanishElements(const std::vector<eng::Object*>& elements, float duration, float maxDelay) {
    Punch(elements, eng::Vec3{0, 0, 0}, duration, maxDelay);
}

void GUIUtilities::SafeSetActive(eng::Object* object, bool active) {
    if (object && !object->destroyed()) object->SetActive(active);
}

void GUIUtilities::SafeSetLabelText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void GUIUtilities::SafeSetTexture(ui::TextureWidget* widget, const std::string& texture) {
    if (widget) widget->SetTexture(texture);
}

void GUIUtilities::SetButtonColor(ui::Button& button, eng::Color mainColor, bool disabledMatchesEnabled) {
    button.SetHoverColor(mainColor);
    button.SetNormalColor(mainColor);
    // Reads back the normal colour, so it must follow SetNormalColor; earlier it would copy the
    // previous one.
    if (disabledMatchesEnabled) button.SetDisabledColor(button.normalColor());
    button.SetPressedColor({mainColor.r * 0.6f, mainColor.g * 0.6f, mainColor.b * 0.6f, mainColor.a});
}

// percentageDarker is the share of each channel that is kept: 80 turns 0.5 into 0.4, and 100
// changes nothing. Results are not clamped.
eng::Color GUIUtilities::Darker(eng::Color color, float percentageDarker, bool preserveAlpha) {
    const float k = percentageDarker / 100.0f;
    eng::Color out{color.r * k, color.g * k, color.b * k, color.a * k};
    if (preserveAlpha) out.a = color.a;
    return out;
}

namespace Quorvel::Cloud {

tw::Tween TweenExtensions::DOFillAmount(ui::Sprite& sprite, float endValue, float duration) {
    eng::Ref<ui::Sprite> s(&sprite);
    return tw::To(
        sprite.engine(), tw::Target(sprite), [s] { return s ? s->fillAmount() : 0.0f; },
        [s](float f) {
            if (s) s->SetFillAmount(f);
        },
        endValue, duration);
}

tw::Tween TweenExtensions::DOSize(ui::Sprite& sprite, eng::Vec2 endValue, float duration) {
    eng::Ref<ui::Sprite> s(&sprite);
    return tw::To(
        sprite.engine(), tw::Target(sprite), [s] { return s ? s->size() : eng::Vec2{}; },
        [s](eng::Vec2 v) {
            // Rounding happens only on writing, so the tween's own values stay fractional: 10.4 is
            // set as 10 and 10.5 as 11.
            if (s) s->SetSize(std::round(v.x), std::round(v.y));
        },
        endValue, duration);
}

}  // namespace Quorvel::Cloud
