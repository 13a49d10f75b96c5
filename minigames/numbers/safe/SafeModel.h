// Zavidiz without its widgets: three wheels turned by one circular drag, the first driving
// the second and the second the third like a combination lock, the snap to tenths of a turn,
// the code digits the aligned dots reveal, and the cover's flicker. Angles are degrees.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class SafeModel {
  public:
    static constexpr std::string_view kKey = "safe";
    static constexpr std::string_view kTitle = "Zavidiz";
    static constexpr std::string_view kTutorialText = "Line up the 3 white dots\nvertically to unlock";
    static constexpr std::string_view kCodePrefix = "Code: ";
    static constexpr float kCorrectAnswerDelay = 1.2f;
    static constexpr float kWrongAnswerDelay = 0.8f;
    static constexpr float kWindingSoundGap = 0.5f;
    static constexpr float kSnapSeconds = 0.2f;

    // The finger's angle about the wheels' centre, for an offset from that centre.
    static float FingerAngle(float dx, float dy);
    // 36 x n with n = a / 36 rounded to the nearest integer, halves to the even one.
    static int SnapAngle(float a);

    // New dot places; the wheels keep their turns. Input opens.
    void Prepare(eng::Random& random);

    // Each returns whether the turning sound plays now.
    bool DragStart(float fingerAngle, float now);
    bool DragStep(float fingerAngle, float now);
    // The straight-swipe variant: wheel 1 turns by the drag's horizontal movement, one degree a
    // unit, with the same carries.
    bool DragStepHorizontal(float dx, float now);

    struct DragEndResult {
        bool codeChanged = false;  // the label takes CodeText(): digit sound and pulse
        bool unlocked = false;     // all three dots stand aligned: unlock animation, answered
    };
    // Snaps the wheels (also when the question is over), then checks the lock while open.
    DragEndResult DragEnd(float now);

    void Close() { open_ = false; }
    bool IsOpen() const { return open_ && !success_; }
    bool Success() const { return success_; }

    // Local rotations of the three wheels and of the three dots.
    std::array<float, 3> WheelRotations() const;
    std::array<float, 3> DotRotations() const;
    // Where each wheel snaps to: its rotation modulo 360.
    std::array<float, 3> SnapTargets() const;
    // The dots' misalignments; all 0 when the lock opens.
    std::array<int, 3> Misalignment() const;

    const std::string& CodeText() const { return code_; }
    float CoverAlpha(float now) const;
    bool PlayWindingSound(bool force, float now);

    std::array<float, 3> angles() const { return {angle1_, angle2_, angle3_}; }
    std::array<int, 3> codes() const { return {code1_, code2_, code3_}; }
    void SetAngles(float a1, float a2, float a3) { angle1_ = a1, angle2_ = a2, angle3_ = a3; }
    void SetCodes(int c1, int c2, int c3) { code1_ = c1, code2_ = c2, code3_ = c3; }

  private:
    void TurnFirstWheel(float degrees);

    float angle1_ = 0, angle2_ = 0, angle3_ = 0;
    float prevAngle_ = 0;
    int code1_ = 1, code2_ = 1, code3_ = 1;
    std::string code_{kCodePrefix};
    bool success_ = false;
    bool swiping_ = false;
    bool open_ = false;
    float fadeInStartTime_ = 0, fadeOutStartTime_ = 0;
    float windingSoundTime_ = -1000;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
