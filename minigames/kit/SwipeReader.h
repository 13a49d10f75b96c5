// Turns a drag's steps into at most one swipe: a step counts when its squared length reaches the
// game's threshold and one axis is more than twice the other; a diagonal step is ignored and does
// not use up the drag. Steps are in screen pixels with y up, so dy > 0 is a swipe up.
#pragma once

#include <optional>

namespace gamekit {

enum class Swipe { left, right, up, down };

class SwipeReader {
  public:
    // thresholdSquared: the squared step length that counts (50 in Tile Swipe, 25 in Quantum).
    explicit SwipeReader(float thresholdSquared) : threshold_(thresholdSquared) {}

    // A new drag: the next straight step may count again.
    void Begin() { used_ = false; }
    // One drag step; the swipe it makes, if it is the drag's first straight step at the threshold.
    std::optional<Swipe> Step(float dx, float dy);
    // What a step would read as, whether or not the drag was used up.
    std::optional<Swipe> Read(float dx, float dy) const;
    bool used() const { return used_; }

  private:
    float threshold_;
    bool used_ = false;
};

}  // namespace gamekit
