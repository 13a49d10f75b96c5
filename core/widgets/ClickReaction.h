// Press feedback for a button: a quick swell of its scale on click, and a tinted or lightened
// sprite while pressed.
#pragma once

#include "core/widgets/ClonedRefs.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Events;
class Sprite;
}  // namespace ui

class ClickReaction : public eng::Component {
  public:
    eng::Ref<eng::Object> buttonEventListener;
    eng::Ref<eng::Object> buttonTF;
    eng::Ref<ui::Sprite> buttonSPT;
    bool pulseOnClick = true;
    bool tintOnClick = false;
    eng::Color tintColor = eng::Color::White();
    float lightenOnClick = -1;

    eng::Color originalColor;
    eng::Color colorTinted;
    bool grabbedOriginalColor = false;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void Clicked();
    void Pressed(bool down);

    tw::Tween pulse_;
    bool bound_ = false;
    ClonedRefs cloned_;
};
