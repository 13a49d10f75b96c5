/*
 * Writes the object's local z angle on each update, either adding speed or placing it on a cosine
 * swing; a period_ above 0 selects the swing.
 */
#include "platform/tween/Spin.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

namespace tw {

void SpinComponent::SetSpeed(float degreesPerSecond) {
    speed_ = std::isfinite(degreesPerSecond) ? degreesPerSecond : 0;
    period_ = 0;
}

void SpinComponent::SetSwing(float fromDegrees, float toDegrees, float period) {
    from_ = fromDegrees;
    to_ = toDegrees;
    // An unusable period becomes 0, which leaves the component turning at speed_.
    period_ = std::isfinite(period) && period > 0 ? period : 0;
    phase_ = 0;
}

void SpinComponent::Update() {
    const float dt = engine().deltaTime();
    eng::Vec3 e = object().localEuler();
    if (period_ > 0) {
        phase_ = std::fmod(phase_ + dt, static_cast<double>(period_));
        // Goes 0, 1, 0 over a period: swinging from -10 to 10 in 4 s, phase 1 gives 0 and phase 2
        // gives 10.
        const double w = (1 - std::cos(2 * std::numbers::pi * phase_ / period_)) / 2;
        e.z = from_ + (to_ - from_) * static_cast<float>(w);
    } else {
        // Kept within a turn, so a long spin doesn't lose precision.
        e.z = std::fmod(e.z + speed_ * dt, 360.0f);
    }
    object().SetLocalEuler(e);
}

eng::Component* SpinComponent::CloneOnto(eng::Object& target) const {
    // phase_ isn't copied, so the copy swings from its first angle.
    auto* copy = target.AddComponent<SpinComponent>(speed_);
    copy->from_ = from_;
    copy->to_ = to_;
    copy->period_ = period_;
    copy->SetEnabled(enabled());
    return copy;
}

}  // namespace tw
