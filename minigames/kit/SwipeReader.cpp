/*
 * Read judges one step without changing anything, and Step adds the once-per-drag latch that Begin
 * clears.
 */
#include "minigames/kit/SwipeReader.h"

#include <cmath>

namespace gamekit {

std::optional<Swipe> SwipeReader::Read(float dx, float dy) const {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    if (dx * dx + dy * dy < threshold_) return std::nullopt;
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    // With a threshold of 50, a step of (8, 3) has squared length 73 and 8 > 6, so it reads as
    // right; (8, 4) is long enough but diagonal.
    if (ax > 2 * ay) return dx > 0 ? Swipe::right : Swipe::left;
    if (ay > 2 * ax) return dy > 0 ? Swipe::up : Swipe::down;
    return std::nullopt;
}

std::optional<Swipe> SwipeReader::Step(float dx, float dy) {
    if (used_) return std::nullopt;
    const auto swipe = Read(dx, dy);
    if (swipe) used_ = true;
    return swipe;
}

}  // namespace gamekit
