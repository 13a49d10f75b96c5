// Swipe Me without its widgets: the arrow of a question (the way to swipe, and whether it is the
// red arrow that points the other way), its turn on screen, and the reading of a swipe.
#pragma once

#include <optional>
#include <string_view>

#include "minigames/kit/SwipeReader.h"
#include "platform/engine/Random.h"

namespace SwipeMe {

inline constexpr std::string_view kKey = "swipeme";
inline constexpr std::string_view kTitle = "Swipe Me";
// Squared step length (pixels) at which a drag step counts as a swipe.
inline constexpr float kSwipeThreshold = 25;

// Directions as the question stores them; kNone before any swipe.
enum Direction { up = 0, right = 1, down = 2, left = 3 };
inline constexpr int kNone = -1;

struct Arrow {
    int dir = up;  // the way the player must swipe
    bool reversed = false;

    // Clockwise turn on screen of the left-pointing picture: a plain arrow then points along dir,
    // a reversed one the opposite way.
    int angle() const { return 90 * dir + 90 + (reversed ? 180 : 0); }
    // The platform turns counter-clockwise for positive z.
    float eulerZ() const { return -static_cast<float>(angle()); }
};

// Question i: in a tutorial up blue, right red, down blue, left red; else random.
Arrow Make(eng::Random& random, int i, bool tutorial);
int DirectionOf(gamekit::Swipe swipe);
// A step long enough to be heard, straight or not.
bool Audible(float dx, float dy);

}  // namespace SwipeMe
