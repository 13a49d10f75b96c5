// A breathing or blinking effect while the component is enabled: the scale swings between 1 and
// 1 + amplitude, and with blink the label's and sprite's alpha switch every half second.
#pragma once

#include "platform/engine/Object.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Breathe : public eng::Component {
  public:
    float amplitude = 0.2f;
    bool zoom = true;
    bool blink = false;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    eng::Ref<ui::Label> label_;
    eng::Ref<ui::Sprite> sprite_;
    bool lookedUp_ = false;
};
