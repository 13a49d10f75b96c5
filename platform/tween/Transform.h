// Tweens of an object's transform: position (local or world, whole or one axis), scale and
// Euler rotation, plus punch, shake and vibrate of each. Every one is bound to the object and
// named for the overwrite rule: "position" (local and world alike), "scale" or "rotation".
#pragma once

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace tw {

Tween LocalMove(eng::Object& object, eng::Vec3 to, float duration);
Tween LocalMoveX(eng::Object& object, float to, float duration);
Tween LocalMoveY(eng::Object& object, float to, float duration);
Tween LocalMoveZ(eng::Object& object, float to, float duration);
Tween Move(eng::Object& object, eng::Vec3 to, float duration);  // world position
Tween MoveX(eng::Object& object, float to, float duration);
Tween MoveY(eng::Object& object, float to, float duration);
Tween MoveZ(eng::Object& object, float to, float duration);

Tween Scale(eng::Object& object, eng::Vec3 to, float duration);
Tween Scale(eng::Object& object, float to, float duration);  // all three axes

// Local Euler angles in degrees, interpolated as numbers: with SetRelative, (0, 0, 360) turns
// once round and (0, 0, -90) a quarter clockwise.
Tween Rotate(eng::Object& object, eng::Vec3 euler, float duration);
Tween RotateZ(eng::Object& object, float degrees, float duration);

// See tw::Punch, tw::Shake and tw::Vibrate. Rotation strengths are Euler degrees.
Tween PunchPosition(eng::Object& object, eng::Vec3 strength, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(eng::Object& object, eng::Vec3 strength, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(eng::Object& object, eng::Vec3 strength, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween ShakePosition(eng::Object& object, eng::Vec3 strength, float duration, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(eng::Object& object, eng::Vec3 strength, float duration, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(eng::Object& object, eng::Vec3 strength, float duration, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween VibratePosition(eng::Object& object, eng::Vec3 amplitude, float period, float duration);
Tween VibrateRotation(eng::Object& object, eng::Vec3 amplitude, float period, float duration);

}  // namespace tw
