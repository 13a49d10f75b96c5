/*
 * Makes the arrow of a question and turns raw drag data into the model's directions and a length
 * test.
 */
#include "minigames/speed/swipeme/SwipeMeModel.h"

#include <cmath>

namespace SwipeMe {

Arrow Make(eng::Random& random, int i, bool tutorial) {
    Arrow a;
    a.dir = random.Range(0, 4);
    a.reversed = random.Range(0, 2) > 0;
    if (tutorial) {
        // Replaces the random draw in a tutorial: question 5 gives right, reversed.
        a.dir = i % 4;
        a.reversed = i % 2 == 1;
    }
    return a;
}

int DirectionOf(gamekit::Swipe swipe) {
    switch (swipe) {
        case gamekit::Swipe::up:
            return up;
        case gamekit::Swipe::right:
            return right;
        case gamekit::Swipe::down:
            return down;
        case gamekit::Swipe::left:
            return left;
    }
    return kNone;
}

bool Audible(float dx, float dy) {
    // An infinite step would pass the length test, so it is ruled out first.
    return std::isfinite(dx) && std::isfinite(dy) && dx * dx + dy * dy >= kSwipeThreshold;
}

}  // namespace SwipeMe
