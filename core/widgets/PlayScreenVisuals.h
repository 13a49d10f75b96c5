// The few widget operations the play screen's logic needs, on plain objects: a missing widget
// or label is skipped, as a template without that piece asks.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

namespace eng {
class Object;
}

namespace visuals {

void SetText(eng::Object* label, std::string_view text);
std::string Text(const eng::Object* label);
void SetAlpha(eng::Object* widget, float alpha);
float Alpha(const eng::Object* widget);
void SetColor(eng::Object* widget, eng::Color color);
eng::Color GetColor(const eng::Object* widget);
void SetActive(eng::Object* object, bool active);
void SetTexture(eng::Object* texture, std::string_view name);
void SetSprite(eng::Object* sprite, std::string_view atlas, std::string_view name);
bool TouchEnabled(const eng::Object* object);
void SetTouchEnabled(eng::Object* object, bool on);
// A new punch or shake of the same property completes the running one first.
void PunchScale(eng::Object* object, eng::Vec3 punch, float duration, int vibrato, float elasticity);
void PunchPosition(eng::Object* object, eng::Vec3 punch, float duration, int vibrato, float elasticity,
                   bool snapping);
void PunchRotation(eng::Object* object, eng::Vec3 punch, float duration, int vibrato, float elasticity);
void ShakePosition(eng::Object* object, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut);
// legs tweens of the colour towards flash and back, 'duration' each.
void FlashColor(eng::Object* widget, eng::Color flash, float duration, int legs);
// The grid's cell width, then a new layout of its children.
void LayoutGrid(eng::Object* grid, float cellWidth);
// Unnamed curves ease out quadratically.
void TweenAlpha(eng::Object* widget, float to, float duration, float delay = 0,
                tw::Ease ease = tw::Ease::OutQuad);
void TweenScale(eng::Object* object, eng::Vec3 to, float duration, float delay = 0,
                tw::Ease ease = tw::Ease::OutQuad);
void TweenColor(eng::Object* widget, eng::Color from, eng::Color to, float duration);
// Stops every tween bound to the object, where it is.
void KillTweens(eng::Object* object);

}  // namespace visuals
