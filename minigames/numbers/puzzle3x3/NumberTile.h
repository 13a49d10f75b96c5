// A tile of the number board: one number that moves between slots. Its own sprite carries the
// board's colour; the plain face (simpleFormBg with its label) is what blinks and what is sized
// to the slot it lands in.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/numbers/math/QuorvelMath.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Quorvel {

class NumberSlot;

class NumberTile : public eng::Component {
  public:
    static constexpr float kGlideSeconds = 0.25f;

    eng::Ref<ui::Label> simpleFormLabel;
    eng::Ref<ui::Label> complicatedFormLabel;
    eng::Ref<ui::Sprite> complicatedFormBg;
    eng::Ref<ui::Sprite> simpleFormBg;
    int selectionSlotIndex = 0;
    int index = 0;
    QuorvelMath::DisplayMode displayMode = QuorvelMath::DisplayMode::Number;
    bool isOnEquationSlot = false;
    std::vector<eng::Color> tileColors;
    int simpleColorIndex = -1;
    eng::Color blinkColor = eng::Color::White();

    int32_t Number() const { return number_; }
    // Also writes the decimal text and makes the tile a plain one.
    void SetNumber(int32_t number);
    NumberSlot* occupyingSlot() const { return occupyingSlot_.get(); }

    // colorIndex >= 0 becomes the tile's colour index; a negative one applies the kept index again.
    void ShowSimpleForm(int colorIndex, bool animated);
    void ShowComplicatedForm(int colorIndex, bool animated);
    // After delay, the plain face's colour goes to blinkColor and back, numberOfBlinks times.
    void Blink(int numberOfBlinks, float flashDuration, float delay);

    // Leaves the current slot, takes the new one and glides there. `animate` changes nothing.
    void SetSlot(NumberSlot* slot, bool animate);
    void SetSelectionSlot(NumberSlot* slot, bool animate);
    bool gliding() const { return glide_.IsActive(); }

  private:
    void Flip(eng::Object& face, float toAlpha);

    int32_t number_ = 0;
    eng::Ref<NumberSlot> occupyingSlot_;
    tw::Tween glide_;
    tw::Tween blink_;
};

}  // namespace Quorvel
