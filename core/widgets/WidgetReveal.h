// A staggered entrance: each time it is enabled its widgets arrive one after another, sliding,
// fading or growing into place.
#pragma once

#include <vector>

#include "platform/engine/Object.h"

class WidgetReveal : public eng::Component {
  public:
    enum class RevealType {
        slideFromLeft = 0,
        slideFromRight = 1,
        slideFromTop = 2,
        slideFromBottom = 3,
        fadeIn = 4,
        scaleIn = 5
    };

    std::vector<eng::Ref<eng::Object>> widgets;
    float delay = 0.2f;
    float duration = 0.5f;
    RevealType revealType = RevealType::slideFromLeft;

    std::vector<eng::Vec3> destinationPositions;

  protected:
    void Awake() override;
    void OnEnable() override;
};
