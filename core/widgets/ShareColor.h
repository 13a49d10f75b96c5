// Colour copying between widgets. ShareColor spreads the colour of its own object (sprite over
// label over defaultColor) to other objects; SameColorAs takes the colour of one reference.
#pragma once

#include <vector>

#include "core/widgets/ClonedRefs.h"
#include "platform/engine/Object.h"

class ShareColor : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Object>> toObjects;
    eng::Color defaultColor = eng::Color::White();

    void UpdateObjects();
    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnEnable() override;

  private:
    ClonedRefs cloned_;
};

class SameColorAs : public eng::Component {
  public:
    eng::Ref<eng::Object> referenceObject;
    eng::Color defaultColor = eng::Color::White();

    void UpdateColor();
    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnEnable() override;

  private:
    ClonedRefs cloned_;
};

namespace screen_colors {
// defaultColor, replaced by the object's label colour, replaced by its sprite colour.
eng::Color ColorOf(const eng::Object& object, eng::Color defaultColor);
// The object's label and sprite, each if present, take the colour.
void Paint(eng::Object& object, eng::Color color);
}  // namespace screen_colors
