/*
 * Computes scale and alpha afresh from engine time on each update, so no phase is stored and
 * objects with the same settings move in step.
 */
#include "core/widgets/Breathe.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

void Breathe::Start() {
    label_ = object().GetComponent<ui::Label>();
    sprite_ = object().GetComponent<ui::Sprite>();
    lookedUp_ = true;
}

void Breathe::Update() {
    if (!lookedUp_) Start();
    const float t = engine().time();
    if (zoom) {
        // The absolute sine gives a swell about every 1.57 s; amplitude 0.2 peaks at 1.2.
        const float s = 1 + amplitude * std::fabs(std::sin(2 * t));
        object().SetLocalScale({s, s, s});
    }
    if (blink) {
        // Uses the fraction of the current second: 3.2 gives alpha 0.2, 3.7 gives 1.
        const float a = t - std::floor(t) > 0.5f ? 1.0f : 0.2f;
        if (label_) label_->SetAlpha(a);
        if (sprite_) sprite_->SetAlpha(a);
    }
}

eng::Component* Breathe::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<Breathe>();
    copy->amplitude = amplitude;
    copy->zoom = zoom;
    copy->blink = blink;
    copy->SetEnabled(enabled());
    return copy;
}
