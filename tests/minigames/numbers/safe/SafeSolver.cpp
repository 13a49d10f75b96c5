/*
 * Opens the safe by touch for the contract table: it reads angles and codes from the model,
 * computes a notch for each wheel and circles the finger up to three times. The third wheel is
 * placed first, then the second, then the first, since turning the first wheel moves the others.
 */
#include "tests/minigames/numbers/safe/SafeSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "minigames/numbers/safe/MG_safe.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using Mindolo::MiniGamesCollection::Numbers::MG_safe;

namespace {

// The first multiple of 36 at or below (down) or at or above `from` whose tenths t satisfy
// (sum + t) % 10 == 0.
float Notch(float from, int sum, bool down) {
    // Starts at the nearest tenth and walks one way; the side test skips a start that was rounded
    // past the given angle.
    int t = static_cast<int>(std::lround(from / 36));
    for (int i = 0; i < 20; ++i, t += down ? -1 : 1)
        if (((sum + t) % 10 + 10) % 10 == 0 && (down ? 36.0f * t <= from : 36.0f * t >= from))
            return 36.0f * t;
    return from;
}

// One finger circling the wheels' centre by `degrees` (counter-clockwise positive) from the rim.
void Circle(minigame_test::PlayFixture& play, MG_safe& safe, float degrees) {
    ui::Camera& cam = *play.ui().camera();
    const eng::Vec3 c = cam.WorldToScreen(safe.wheel1SPT->object().position());
    const eng::Vec3 s = cam.WorldToScreen(safe.gestureCollider->FindChild("rimRight")->position());
    const float r = std::hypot(s.x - c.x, s.y - c.y), a0 = std::atan2(s.y - c.y, s.x - c.x);
    // Steps of at most 20 degrees let the turn's direction be read from neighbouring points.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 20)));
    std::vector<eng::Vec2> path;
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + degrees * 3.14159265f / 180 * static_cast<float>(i) / static_cast<float>(steps);
        path.push_back(cam.ScreenToWindow({c.x + r * std::cos(a), c.y + r * std::sin(a)}));
    }
    play.Drag(cam.ScreenToWindow({s.x, s.y}), path);
}

}  // namespace

bool AnswerSafe(minigame_test::PlayFixture& play, bool right) {
    MG_safe* safe = play.game<MG_safe>();
    // A wrong answer cannot be given by dragging, so that request returns false before any touch.
    if (!safe || !right) return false;
    play.Seconds(0.3);  // the padlock scales in
    const auto a = safe->model().angles();
    const auto c = safe->model().codes();
    const float x = Notch(a[2], c[0] + c[1] + c[2], true);
    if (x != a[0]) Circle(play, *safe, x - a[0]);
    const float second = Notch(x, c[0] + c[1], false);
    float first = x;
    if (second != x) {
        // The extra 360 makes the first wheel pull the second up to its notch.
        Circle(play, *safe, second + 360 - x);
        first = second + 360;
    }
    const float target = Notch(second, c[0], false);
    // Turns back by less than a full turn, so the second wheel is not pushed off its notch.
    if (target != first) Circle(play, *safe, target - first);
    return true;
}

}  // namespace contract
