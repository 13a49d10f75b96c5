/*
 * Builds tweens of an object's transform from small getter and setter lambdas handed to To, Punch,
 * Shake or Vibrate. Each result passes through Named, which attaches the property name and the
 * mask of axes that the overwrite rule compares. The lambdas hold a plain pointer to the object;
 * the object is also passed as the tween's target, and the service checks that target's lifetime
 * before it reads or writes. Nothing is read here when a tween is made: the getter first runs when
 * the tween starts.
 */
#include "platform/tween/Transform.h"

namespace tw {

namespace {

constexpr uint32_t kXYZ = kPartX | kPartY | kPartZ;

// Tags the tween and returns its handle. Two tweens compete only if they share target, name and at
// least one part, so the mask must cover the axes the setter really changes.
Tween Named(Tween t, const char* property, uint32_t parts) {
    return t.SetProperty(property, parts);
}

// The getters and setters below capture the pointer by value, so the lambdas don't depend on the
// caller's reference variable, but they do need the object itself to be alive when called.
auto LocalPosition(eng::Object* o) {
    return [o] { return o->localPosition(); };
}
auto SetLocalPosition(eng::Object* o) {
    return [o](eng::Vec3 p) { o->SetLocalPosition(p); };
}
// World and local variants differ only in these accessors; both carry the name "position", since
// they move the same thing.
auto WorldPosition(eng::Object* o) {
    return [o] { return o->position(); };
}
auto SetWorldPosition(eng::Object* o) {
    return [o](eng::Vec3 p) { o->SetPosition(p); };
}
auto LocalScale(eng::Object* o) {
    return [o] { return o->localScale(); };
}
auto SetLocalScale(eng::Object* o) {
    return [o](eng::Vec3 s) { o->SetLocalScale(s); };
}
auto LocalEuler(eng::Object* o) {
    return [o] { return o->localEuler(); };
}
auto SetLocalEuler(eng::Object* o) {
    return [o](eng::Vec3 e) { o->SetLocalEuler(e); };
}

// One axis of the local (world = false) or world position; the other axes stay free for other tweens.
Tween MoveAxis(eng::Object& object, bool world, int axis, float to, float duration) {
    eng::Object* o = &object;
    auto get = [o, world, axis] {
        const eng::Vec3 p = world ? o->position() : o->localPosition();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    // Reads the whole vector afresh on each write and replaces one component. Keeping a vector
    // from the start instead would undo what tweens of the other axes wrote in the meantime.
    auto set = [o, world, axis](float v) {
        eng::Vec3 p = world ? o->position() : o->localPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (world)
            o->SetPosition(p);
        else
            o->SetLocalPosition(p);
    };
    // The shift gives 1, 2 or 4 for x, y or z and must agree with kPartX, kPartY and kPartZ. An x
    // tween thus overlaps a whole-position tween but not a y tween.
    return Named(To(object.engine(), object, get, set, to, duration), "position", 1u << axis);
}

}  // namespace

Tween LocalMove(eng::Object& object, eng::Vec3 to, float duration) {
    return Named(To(object.engine(), object, LocalPosition(&object), SetLocalPosition(&object), to, duration),
                 "position", kXYZ);
}
Tween LocalMoveX(eng::Object& object, float to, float duration) {
    return MoveAxis(object, false, 0, to, duration);
}
Tween LocalMoveY(eng::Object& object, float to, float duration) {
    return MoveAxis(object, false, 1, to, duration);
}
Tween LocalMoveZ(eng::Object& object, float to, float duration) {
    return MoveAxis(object, false, 2, to, duration);
}
Tween Move(eng::Object& object, eng::Vec3 to, float duration) {
    return Named(To(object.engine(), object, WorldPosition(&object), SetWorldPosition(&object), to, duration),
                 "position", kXYZ);
}
Tween MoveX(eng::Object& object, float to, float duration) {
    return MoveAxis(object, true, 0, to, duration);
}
Tween MoveY(eng::Object& object, float to, float duration) {
    return MoveAxis(object, true, 1, to, duration);
}
Tween MoveZ(eng::Object& object, float to, float duration) {
    return MoveAxis(object, true, 2, to, duration);
}

Tween Scale(eng::Object& object, eng::Vec3 to, float duration) {
    return Named(To(object.engine(), object, LocalScale(&object), SetLocalScale(&object), to, duration),
                 "scale", kXYZ);
}
// Goes through the vector overload, so it carries all three parts and competes with any other
// scale tween of the object.
Tween Scale(eng::Object& object, float to, float duration) {
    return Scale(object, eng::Vec3{to, to, to}, duration);
}

// The numbers are interpolated as they stand, with no search for the shorter way: from 350 to 10
// the angle falls by 340 instead of rising by 20.
Tween Rotate(eng::Object& object, eng::Vec3 euler, float duration) {
    return Named(To(object.engine(), object, LocalEuler(&object), SetLocalEuler(&object), euler, duration),
                 "rotation", kXYZ);
}
Tween RotateZ(eng::Object& object, float degrees, float duration) {
    eng::Object* o = &object;
    auto get = [o] { return o->localEuler().z; };
    // As in MoveAxis, x and y are read again at each write so that they stay free for others.
    auto set = [o](float z) {
        eng::Vec3 e = o->localEuler();
        e.z = z;
        o->SetLocalEuler(e);
    };
    return Named(To(object.engine(), object, get, set, degrees, duration), "rotation", kPartZ);
}

// The punches offset the value from what it is at the start and settle back there, so strength is
// a distance from that value and not a destination.
Tween PunchPosition(eng::Object& object, eng::Vec3 strength, float duration, int vibrato, float elasticity) {
    return Named(Punch(object.engine(), object, LocalPosition(&object), SetLocalPosition(&object), strength,
                       duration, vibrato, elasticity),
                 "position", kXYZ);
}
Tween PunchScale(eng::Object& object, eng::Vec3 strength, float duration, int vibrato, float elasticity) {
    return Named(Punch(object.engine(), object, LocalScale(&object), SetLocalScale(&object), strength,
                       duration, vibrato, elasticity),
                 "scale", kXYZ);
}
Tween PunchRotation(eng::Object& object, eng::Vec3 strength, float duration, int vibrato, float elasticity) {
    return Named(Punch(object.engine(), object, LocalEuler(&object), SetLocalEuler(&object), strength,
                       duration, vibrato, elasticity),
                 "rotation", kXYZ);
}

// The shakes likewise end on the start value. They claim all three parts even when a strength
// component is 0, because the setter writes the whole vector.
Tween ShakePosition(eng::Object& object, eng::Vec3 strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    return Named(Shake(object.engine(), object, LocalPosition(&object), SetLocalPosition(&object), strength,
                       duration, vibrato, randomness, fadeOut),
                 "position", kXYZ);
}
Tween ShakeScale(eng::Object& object, eng::Vec3 strength, float duration, int vibrato, float randomness,
                 bool fadeOut) {
    return Named(Shake(object.engine(), object, LocalScale(&object), SetLocalScale(&object), strength,
                       duration, vibrato, randomness, fadeOut),
                 "scale", kXYZ);
}
Tween ShakeRotation(eng::Object& object, eng::Vec3 strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    return Named(Shake(object.engine(), object, LocalEuler(&object), SetLocalEuler(&object), strength,
                       duration, vibrato, randomness, fadeOut),
                 "rotation", kXYZ);
}

// period is the length of one oscillation in seconds, while duration is how long the fading
// vibration lasts.
Tween VibratePosition(eng::Object& object, eng::Vec3 amplitude, float period, float duration) {
    return Named(Vibrate(object.engine(), object, LocalPosition(&object), SetLocalPosition(&object),
                         amplitude, period, duration),
                 "position", kXYZ);
}
Tween VibrateRotation(eng::Object& object, eng::Vec3 amplitude, float period, float duration) {
    return Named(Vibrate(object.engine(), object, LocalEuler(&object), SetLocalEuler(&object), amplitude,
                         period, duration),
                 "rotation", kXYZ);
}

}  // namespace tw
