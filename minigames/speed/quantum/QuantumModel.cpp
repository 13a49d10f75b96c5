/*
 * Turns question values and swipes into arrow keys, angles, directions and platform offsets; no
 * state is kept between calls, and the random draws come from the caller's generator.
 */
#include "minigames/speed/quantum/QuantumModel.h"

namespace quantum {

std::pair<int, int> ArrowRange(int y) {
    if (y == 3) return {2, 4};
    if (y == 5) return {1, 5};
    return {0, 6};
}

int PathArrowKey(int z, int arrowMin, int arrowMax, eng::Random& random) {
    // Range leaves out its upper bound, hence the + 1: keys 2 to 4 are drawn as Range(2, 5).
    return z != 0 ? random.Range(arrowMin, arrowMax + 1) : 3;
}

float ArrowAngle(int direction) {
    return direction == kLeft ? 180.0f : direction == kUp ? 90.0f : 0.0f;
}

int DirectionOf(gamekit::Swipe swipe) {
    switch (swipe) {
        case gamekit::Swipe::left:
            return kLeft;
        case gamekit::Swipe::right:
            return kRight;
        case gamekit::Swipe::up:
            return kUp;
        case gamekit::Swipe::down:
            return kDown;
    }
    return kNoSwipe;
}

StepOffset NextPathOffset(int direction, eng::Random& random) {
    const int jx = random.Range(0, 10) <= 3 ? random.Range(-30, 31) : 0;
    const int jy = random.Range(0, 10) <= 3 ? random.Range(-20, 21) : 0;
    return {PlatformWidth * direction + jx, static_cast<float>(jy)};
}

}  // namespace quantum
