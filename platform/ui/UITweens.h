// Tween shortcuts for toolkit values: alpha (a widget's or a UI panel's), a widget's colour, a
// label's font size (whole sizes), a texture's uv rectangle, a camera's size, a sprite's fill
// and a widget's size (whole units). Each is bound to its component, so it ends silently when
// that goes, and named for the overwrite rule: a widget's "color" (alpha is its fourth part),
// a panel's "alpha", "fontSize", "uvRect", "cameraSize", "fill", "size".
#pragma once

#include "platform/tween/Tweens.h"

namespace ui {

class Visual;
class Widget;
class Label;
class TextureWidget;
class Camera;
class Sprite;

tw::Tween TweenAlpha(Visual& visual, float to, float duration);
// The panel on the object, else its widget; an empty tween and a log line when it has neither.
tw::Tween TweenAlpha(eng::Object& object, float to, float duration);
tw::Tween TweenColor(Widget& widget, eng::Color to, float duration);
tw::Tween TweenFontSize(Label& label, int to, float duration);
tw::Tween TweenUVRect(TextureWidget& texture, eng::Rect to, float duration);
tw::Tween TweenCameraSize(Camera& camera, float to, float duration);
tw::Tween TweenFill(Sprite& sprite, float to, float duration);
tw::Tween TweenSize(Widget& widget, eng::Vec2 to, float duration);

}  // namespace ui
