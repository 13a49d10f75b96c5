// A component that keeps its object turning about z while it is enabled: at a steady speed, or
// swinging between two angles and back. Widgets use it for their looping rotation.
#pragma once

#include "platform/engine/Object.h"

namespace tw {

class SpinComponent : public eng::Component {
  public:
    explicit SpinComponent(float degreesPerSecond = 90) : speed_(degreesPerSecond) {}

    // Degrees per second, counter-clockwise when positive; ends any swing.
    void SetSpeed(float degreesPerSecond);
    float speed() const { return speed_; }
    // From one angle to the other and back once per period (seconds), easing at the turns.
    void SetSwing(float fromDegrees, float toDegrees, float period);
    bool swinging() const { return period_ > 0; }

    Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnEnable() override { phase_ = 0; }
    void Update() override;

  private:
    float speed_;
    float from_ = 0, to_ = 0, period_ = 0;
    double phase_ = 0;
};

}  // namespace tw
