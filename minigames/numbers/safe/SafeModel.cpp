/*
 * Models the lock as three running angles in degrees, where only the first is turned directly and
 * the other two are pulled along. A drag runs as DragStart, any number of DragSteps, then DragEnd,
 * which snaps the angles and compares them with the code digits. Prepare must have opened the lock
 * before a step turns anything, and success shuts it until the next Prepare. The caller passes the
 * time in, and the sound gap and the cover's fade both rely on it.
 */
#include "minigames/numbers/safe/SafeModel.h"

#include <algorithm>
#include <cmath>

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// Whole tenths of a turn in an angle, truncated toward zero; bounded so the cast stays defined.
int Tenths(float angle) {
    const float t = std::trunc(angle / 36);
    return static_cast<int>(std::clamp(t, -1.0e9f, 1.0e9f));
}

// Keeps driven between driver - 360 and driver. Turning back pushes the driven wheel at once,
// while turning forward pulls it only after a full turn: driver 370 with driven 0 gives 10.
void Carry(float driver, float& driven) {
    if (driver < driven) driven = driver;
    if (driver > driven + 360) driven = driver - 360;
}

}  // namespace

float SafeModel::FingerAngle(float dx, float dy) {
    return std::atan2(dy, dx) * 180 / 3.1415f;
}

int SafeModel::SnapAngle(float a) {
    const float n = std::nearbyint(a / 36);
    return 36 * static_cast<int>(std::clamp(n, -5.0e7f, 5.0e7f));
}

void SafeModel::Prepare(eng::Random& random) {
    code1_ = random.Range(1, 10);
    code2_ = random.Range(1, 10);
    code3_ = random.Range(1, 10);
    code_ = std::string(kCodePrefix);
    success_ = false;
    swiping_ = false;
    // Zero means no fade is running, so CoverAlpha returns 1 until a drag starts.
    fadeInStartTime_ = fadeOutStartTime_ = 0;
    open_ = true;
}

bool SafeModel::PlayWindingSound(bool force, float now) {
    if (!force && now - windingSoundTime_ < kWindingSoundGap) return false;
    windingSoundTime_ = now;
    return true;
}

bool SafeModel::DragStart(float fingerAngle, float now) {
    prevAngle_ = fingerAngle;
    swiping_ = true;
    fadeInStartTime_ = now;
    fadeOutStartTime_ = 0;
    return PlayWindingSound(true, now);
}

bool SafeModel::DragStep(float fingerAngle, float now) {
    if (!IsOpen()) {
        // Followed while closed, so a drag that lasts into the next lock turns it from here.
        prevAngle_ = fingerAngle;
        return false;
    }
    swiping_ = true;
    const bool sound = PlayWindingSound(false, now);
    float e = fingerAngle - prevAngle_;
    // Takes the short way across the jump at 180 degrees: from 170 to -170 the difference is -340,
    // which becomes 20.
    if (e < -180) e += 360;
    if (e > 180) e -= 360;
    TurnFirstWheel(e);
    prevAngle_ = fingerAngle;
    return sound;
}

bool SafeModel::DragStepHorizontal(float dx, float now) {
    if (!IsOpen()) return false;
    swiping_ = true;
    const bool sound = PlayWindingSound(false, now);
    TurnFirstWheel(dx);
    return sound;
}

void SafeModel::TurnFirstWheel(float degrees) {
    angle1_ += degrees;
    // The second wheel must settle first, because it drives the third.
    Carry(angle1_, angle2_);
    Carry(angle2_, angle3_);
}

// Each sum is a dot's total rotation in tenths of a turn, so 0 means straight up. With code1_ 3,
// an angle of 252 gives 3 + 7 = 10, hence 0; -108 gives 0 too.
std::array<int, 3> SafeModel::Misalignment() const {
    return {(code1_ + Tenths(angle1_)) % 10, (code1_ + code2_ + Tenths(angle2_)) % 10,
            (code1_ + code2_ + code3_ + Tenths(angle3_)) % 10};
}

SafeModel::DragEndResult SafeModel::DragEnd(float now) {
    DragEndResult result;
    // Snapping comes before the check because Tenths truncates: 107.9 would count as 2 tenths
    // instead of 3.
    angle1_ = static_cast<float>(SnapAngle(angle1_));
    angle2_ = static_cast<float>(SnapAngle(angle2_));
    angle3_ = static_cast<float>(SnapAngle(angle3_));
    if (IsOpen()) {
        const auto d = Misalignment();
        if (d[2] == 0) {
            // Digits appear from the third wheel inward. Codes 3, 5 and 9 give 23, 32 and 37
            // modulo 10, so the full text ends in 3-2-7. The 40 keeps the dividend positive.
            std::string text =
                std::string(kCodePrefix) + std::to_string((40 - code1_ - code2_ - code3_) % 10) + "-";
            if (d[1] == 0) {
                text += std::to_string((40 - code1_ - code2_) % 10) + "-";
                if (d[0] == 0) text += std::to_string((40 - code1_) % 10);
            }
            if (text != code_) {
                code_ = text;
                result.codeChanged = true;
            }
        }
        if (d[0] == 0 && d[1] == 0 && d[2] == 0) {
            result.unlocked = true;
            success_ = true;
        }
    }
    swiping_ = false;
    fadeInStartTime_ = 0;
    fadeOutStartTime_ = now;
    return result;
}

std::array<float, 3> SafeModel::WheelRotations() const {
    return {angle1_, angle2_ + 36.0f * code1_, angle3_ + 36.0f * (code1_ + code2_)};
}

std::array<float, 3> SafeModel::DotRotations() const {
    return {36.0f * code1_, 36.0f * code2_, 36.0f * code3_};
}

std::array<float, 3> SafeModel::SnapTargets() const {
    auto r = WheelRotations();
    // fmod keeps the sign, so -396 becomes -36.
    for (float& a : r) a = std::fmod(a, 360.0f);
    return r;
}

float SafeModel::CoverAlpha(float now) const {
    const bool ending = !swiping_ && fadeOutStartTime_ > 0 && now - fadeOutStartTime_ < 1;
    if (!swiping_ && !ending) return 1;
    const float n = eng::Random::PerlinNoise(6 * now, 0) * 0.3f;
    // After release the cover returns over one second; while dragging it fades to bare noise
    // within a third of a second.
    if (ending) return n + (now - fadeOutStartTime_);
    const float sinceStart = now - fadeInStartTime_;
    return sinceStart < 1.0f / 3 ? n + 1 - 3 * sinceStart : n;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
