// Hides its object as soon as it is made: guides seen while laying screens out never show.
#pragma once

#include "platform/engine/Object.h"

class HideMe : public eng::Component {
  protected:
    void Awake() override { object().SetActive(false); }
};
