/*
 * Answers the screen code's visual calls without drawing: activity and scale reach the object,
 * while text, colour and alpha are not stored. The getters therefore return fixed values.
 */
#include "core/PlayScreenVisuals.h"

#include "platform/engine/Object.h"

namespace visuals {

void SetText(eng::Object*, std::string_view) {}

std::string Text(const eng::Object*) {
    return {};
}

void SetAlpha(eng::Object*, float) {}

// Gives 1 whatever SetAlpha received, so a fade that starts from this value starts at full
// strength.
float Alpha(const eng::Object*) {
    return 1;
}

void SetColor(eng::Object*, eng::Color) {}

eng::Color GetColor(const eng::Object*) {
    return eng::Color::White();
}

void SetActive(eng::Object* object, bool active) {
    if (object) object->SetActive(active);
}

void TweenAlpha(eng::Object* widget, float to, float, float) {
    SetAlpha(widget, to);
}

// The duration and delay are ignored: the final scale is set at once, and a null object is
// skipped.
void TweenScale(eng::Object* object, eng::Vec3 to, float, float) {
    if (object) object->SetLocalScale(to);
}

void SetTexture(eng::Object*, std::string_view) {}
void SetSprite(eng::Object*, std::string_view, std::string_view) {}
bool TouchEnabled(const eng::Object*) {
    return true;
}
void SetTouchEnabled(eng::Object*, bool) {}
void PunchScale(eng::Object*, eng::Vec3, float, int, float) {}
void PunchPosition(eng::Object*, eng::Vec3, float, int, float, bool) {}
void PunchRotation(eng::Object*, eng::Vec3, float, int, float) {}
void ShakePosition(eng::Object*, float, float, int, float, bool) {}
void FlashColor(eng::Object*, eng::Color, float, int) {}

void LayoutGrid(eng::Object*, float) {}

}  // namespace visuals
