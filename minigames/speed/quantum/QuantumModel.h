// Quantum without its widgets: the directions, which arrows show, where the path arrow is, how
// a swipe reads as a direction, and the draws that place the next platforms.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "minigames/kit/SwipeReader.h"
#include "platform/engine/Random.h"

namespace quantum {

inline constexpr std::string_view kKey = "quantum";
// Directions: left, straight ahead, right; a swipe down and no swipe never match one.
inline constexpr int kLeft = -1, kUp = 0, kRight = 1, kDown = -3, kNoSwipe = -100;
inline constexpr float PlatformWidth = 270, kRowGap = 300, kBottomRowY = -435, kTopRowY = 465,
                       kRecycleBelowY = -500;

// The first and last arrow key shown for MG_y arrows: 3 gives 2 to 4, 5 gives 1 to 5, else 0 to 6.
std::pair<int, int> ArrowRange(int y);
// The path arrow's key: the middle one (3) when z is 0, else any shown key.
int PathArrowKey(int z, int arrowMin, int arrowMax, eng::Random& random);
// The turn of an arrow sprite that points right at 0 degrees.
float ArrowAngle(int direction);
// What a recognised swipe answers.
int DirectionOf(gamekit::Swipe swipe);

// The next path platform's offset from the one below it: 270 x direction plus a jitter of at
// most 30 across and 20 along, each drawn with probability 4/10.
struct StepOffset {
    float x = 0, y = 0;
};
StepOffset NextPathOffset(int direction, eng::Random& random);

}  // namespace quantum
