// Small tweened animations the mini-games share: an alpha fade from a given value and the reveal
// of elements growing from nothing, each after its own random delay. They run on the tween
// service and return at once; tweens do not cancel each other.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Visual;
class Label;
class Sprite;
class TextureWidget;
class Button;
}  // namespace ui

class GUIUtilities {
  public:
    static tw::Tween DOFadeWidget(ui::Visual& wgt, float startValue, float endValue, float duration);
    // From the alpha the widget has when the tween takes effect.
    static tw::Tween DOFadeWidget(ui::Visual& wgt, float target, float duration);

    // Scale 0 at once, then a tween to (1, 1, 1) after a delay drawn from 0 to maxDelay.
    static void RevealElement(eng::Object& element, float duration, float maxDelay);
    static void RevealList(const std::vector<eng::Object*>& elements, float duration, float maxDelay);
    // An elastic scale punch towards (1, 1, 1), each after its own delay.
    static void PunchRevealList(const std::vector<eng::Object*>& elements, float duration, float maxDelay);
    // The same towards (0, 0, 0).
    static void VanishElements(const std::vector<eng::Object*>& elements, float duration, float maxDelay);

    static void SafeSetActive(eng::Object* object, bool active);
    static void SafeSetLabelText(ui::Label* label, const std::string& text);
    static void SafeSetTexture(ui::TextureWidget* widget, const std::string& texture);
    // Hover and normal become mainColor (disabled too when asked); pressed is mainColor x 0.6.
    static void SetButtonColor(ui::Button& button, eng::Color mainColor, bool disabledMatchesEnabled);
    static eng::Color Darker(eng::Color color, float percentageDarker, bool preserveAlpha);
};

namespace Quorvel::Cloud {

class TweenExtensions {
  public:
    static tw::Tween DOFillAmount(ui::Sprite& sprite, float endValue, float duration);
    // Width and height together, in whole units.
    static tw::Tween DOSize(ui::Sprite& sprite, eng::Vec2 endValue, float duration);
};

}  // namespace Quorvel::Cloud
