// A click guard and click reporting for a button: after a click its touch area is off for one
// second, so a double tap reaches the button once; clicks can be sent as analytic events.
#pragma once

#include <string>

#include "platform/ui/Element.h"

class TrackClick : public ui::Element {
  public:
    std::string eventName;
    bool forceSingleClick = true;
    bool sendToAnalytics = false;

    bool colliderInitiallyEnabled = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnClick() override;

  private:
    eng::Routine Guard();
};
