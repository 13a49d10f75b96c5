/*
 * Reads, sets and animates the look of plain engine objects, finding the needed component on each
 * call and doing nothing when the object or component is absent. The setters act at once, while
 * the tween functions hand the change to the engine's tween system and return. Punches and shakes
 * carry an id per object and property, so a new one can find and finish its predecessor; the
 * colour, alpha and scale tweens carry none and leave earlier tweens running.
 */
#include "core/widgets/PlayScreenVisuals.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace visuals {

namespace {

// One id per object and property, so a new punch or shake can complete the running one.
std::string EffectId(const eng::Object* object, const char* property) {
    // The object's address makes the id unique among live objects, and the property keeps effects
    // apart: a scale punch does not end a rotation punch on the same object.
    return std::string("core.") + property + "." + std::to_string(reinterpret_cast<uintptr_t>(object));
}

}  // namespace

void SetText(eng::Object* label, std::string_view text) {
    if (!label) return;
    if (auto* l = label->GetComponent<ui::Label>()) l->SetText(std::string(text));
}

// A missing label and an empty one both give an empty string, so callers cannot tell them apart
// here.
std::string Text(const eng::Object* label) {
    if (!label) return {};
    auto* l = label->GetComponent<ui::Label>();
    return l ? l->text() : std::string();
}

void SetAlpha(eng::Object* widget, float alpha) {
    if (!widget) return;
    if (ui::Visual* v = ui::Visual::Of(*widget)) v->SetAlpha(alpha);
}

// No object reads as 0, fully transparent, but an object without a visual reads as 1, since
// nothing on it lowers the alpha.
float Alpha(const eng::Object* widget) {
    if (!widget) return 0;
    ui::Visual* v = ui::Visual::Of(*widget);
    return v ? v->alpha() : 1;
}

void SetColor(eng::Object* widget, eng::Color color) {
    if (!widget) return;
    if (auto* w = widget->GetComponent<ui::Widget>()) w->SetColor(color);
}

// White stands in for a missing object or widget.
eng::Color GetColor(const eng::Object* widget) {
    if (!widget) return eng::Color::White();
    auto* w = widget->GetComponent<ui::Widget>();
    return w ? w->color() : eng::Color::White();
}

void SetActive(eng::Object* object, bool active) {
    if (object) object->SetActive(active);
}

void SetTexture(eng::Object* texture, std::string_view name) {
    if (!texture) return;
    if (auto* t = texture->GetComponent<ui::TextureWidget>()) t->SetTexture(std::string(name));
}

void SetSprite(eng::Object* sprite, std::string_view atlas, std::string_view name) {
    if (!sprite) return;
    auto* s = sprite->GetComponent<ui::Sprite>();
    if (!s) return;
    // An empty atlas name keeps the sprite's present atlas, so a caller can change the picture
    // alone. The atlas is set before the name that belongs to it.
    if (!atlas.empty()) s->SetAtlas(std::string(atlas));
    s->SetSpriteName(std::string(name));
}

// False covers three cases: no object, no touch area, or an area that is switched off.
bool TouchEnabled(const eng::Object* object) {
    if (!object) return false;
    auto* area = object->GetComponent<ui::TouchArea>();
    return area && area->enabled();
}

void SetTouchEnabled(eng::Object* object, bool on) {
    if (!object) return;
    if (auto* area = object->GetComponent<ui::TouchArea>()) area->SetEnabled(on);
}

void PunchScale(eng::Object* object, eng::Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!object) return;
    const std::string id = EffectId(object, "scale");
    // Passing true completes the old punch instead of dropping it halfway, so the new one does not
    // start from a half-punched scale.
    tw::Tweens::Of(object->engine()).Kill(id, true);
    tw::PunchScale(*object, punch, duration, vibrato, elasticity).SetId(id);
}

void PunchPosition(eng::Object* object, eng::Vec3 punch, float duration, int vibrato, float elasticity,
                   bool snapping) {
    if (!object) return;
    const std::string id = EffectId(object, "position");
    // The id is shared with ShakePosition, so a punch also completes a running shake of the same
    // object, and the other way round.
    tw::Tweens::Of(object->engine()).Kill(id, true);
    // Elasticity is capped at 1 here, unlike in the scale and rotation punches, which pass it on
    // unchanged.
    tw::PunchPosition(*object, punch, duration, vibrato, std::min(elasticity, 1.0f))
        .SetSnapping(snapping)
        .SetId(id);
}

void PunchRotation(eng::Object* object, eng::Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!object) return;
    const std::string id = EffectId(object, "rotation");
    tw::Tweens::Of(object->engine()).Kill(id, true);
    tw::PunchRotation(*object, punch, duration, vibrato, elasticity).SetId(id);
}

void ShakePosition(eng::Object* object, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    if (!object) return;
    const std::string id = EffectId(object, "position");
    tw::Tweens::Of(object->engine()).Kill(id, true);
    // The strength applies to x and y alike; z stays 0, which keeps the shake in the screen plane.
    tw::ShakePosition(*object, {strength, strength, 0}, duration, vibrato, randomness, fadeOut).SetId(id);
}

void FlashColor(eng::Object* widget, eng::Color flash, float duration, int legs) {
    // Zero or negative leg counts start no tween at all.
    if (!widget || legs <= 0) return;
    auto* w = widget->GetComponent<ui::Widget>();
    if (!w) return;
    // The tween's callbacks run later, perhaps after the widget is gone, so they hold a Ref and
    // test it on each use.
    eng::Ref<ui::Widget> ref(w);
    tw::To(
        widget->engine(), tw::Target(*w), [ref] { return ref ? ref->color() : eng::Color::White(); },
        [ref](eng::Color c) {
            if (ref) ref->SetColor(c);
        },
        flash, duration)
        .SetLoops(legs, tw::LoopType::Yoyo);
}

void TweenColor(eng::Object* widget, eng::Color from, eng::Color to, float duration) {
    if (!widget) return;
    auto* w = widget->GetComponent<ui::Widget>();
    if (!w) return;
    // The start colour is applied before the tween is made, so the widget shows it at once and the
    // getter reads it as the starting point.
    w->SetColor(from);
    eng::Ref<ui::Widget> ref(w);
    tw::To(
        widget->engine(), tw::Target(*w), [ref] { return ref ? ref->color() : eng::Color::White(); },
        [ref](eng::Color c) {
            if (ref) ref->SetColor(c);
        },
        to, duration);
}

void LayoutGrid(eng::Object* grid, float cellWidth) {
    if (!grid) return;
    if (auto* g = grid->GetComponent<ui::Grid>()) {
        // The width must be in place before Reposition, which lays the children out with it.
        g->cellWidth = cellWidth;
        g->Reposition();
    }
}

// There is no start value: the fade runs from the alpha the visual has, read through the getter.
void TweenAlpha(eng::Object* widget, float to, float duration, float delay, tw::Ease ease) {
    if (!widget) return;
    ui::Visual* v = ui::Visual::Of(*widget);
    if (!v) return;
    eng::Ref<ui::Visual> ref(v);
    tw::To(
        widget->engine(), tw::Target(*v), [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float a) {
            if (ref) ref->SetAlpha(a);
        },
        to, duration)
        .SetDelay(delay)
        .SetEase(ease);
}

void TweenScale(eng::Object* object, eng::Vec3 to, float duration, float delay, tw::Ease ease) {
    if (!object) return;
    tw::Scale(*object, to, duration).SetDelay(delay).SetEase(ease);
}

void KillTweens(eng::Object* object) {
    // This selects by target and not by effect id, so it is not limited to one property.
    if (object) tw::Tweens::Of(object->engine()).Kill(tw::Target(*object));
}

}  // namespace visuals
