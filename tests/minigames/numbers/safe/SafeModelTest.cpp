/*
 * Checks SafeModel alone, with the time passed in by hand. A lock has three wheels: the first is
 * turned by circular drags or horizontal swipes and carries the other two along, and the end of a
 * drag snaps the angles and compares the dots with the codes. Finger feeds DragStart, DragStep and
 * DragEnd in that order and keeps its own angle, clock and sound count. OpenLock gives the tests a
 * fresh lock with known codes and all wheels at 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/numbers/safe/SafeModel.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::SafeModel;

// A finger that circles the centre; angles are reported in (-180, 180] like atan2.
struct Finger {
    // Held by reference, so the model must outlive the finger and both see the same lock.
    SafeModel& model;
    float angle = 0;
    float now = 0;
    int sounds = 0;

    void Start() { sounds += model.DragStart(Wrap(angle), now); }
    void Turn(float degrees) {
        // Splits a turn into steps of at most 30 degrees, 1/64 s apart. The last step takes the
        // exact rest, so the loop ends at zero: 50 becomes 30 and 20.
        while (std::fabs(degrees) > 0) {
            const float step = std::fabs(degrees) > 30 ? std::copysign(30.0f, degrees) : degrees;
            angle += step;
            degrees -= step;
            now += 1.0f / 64;
            sounds += model.DragStep(Wrap(angle), now);
        }
    }
    SafeModel::DragEndResult End() { return model.DragEnd(now); }
    // Brings an angle into the range atan2 reports: 190 becomes -170, and -180 becomes 180.
    static float Wrap(float a) {
        a = std::fmod(a, 360.0f);
        if (a > 180) a -= 360;
        if (a <= -180) a += 360;
        return a;
    }
};

float Mod360(float a) {
    return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
}

SafeModel OpenLock(int c1, int c2, int c3) {
    SafeModel model;
    eng::Random random(1);
    model.Prepare(random);
    // Follows Prepare, so that the wanted codes replace those of the prepared lock.
    model.SetCodes(c1, c2, c3);
    return model;
}

TEST(SafeModelTest, TheFirstWheelPushesBackwardAndPullsAfterAFullTurn) {
    struct Case {
        std::vector<float> turns;  // wheel-1 turns in one drag, in order
        float a1, a2, a3;
    };
    // The second wheel stays between the first wheel's angle and one turn below it, and the third
    // follows the second by the same rule. At 800 the second is pulled to 440 and the third to 80;
    // going from 400 back to 20 pushes the second from 40 to 20 and leaves the third at 0.
    const Case cases[] = {
        {{-90}, -90, -90, -90},   {{90}, 90, 0, 0},
        {{350}, 350, 0, 0},       {{400}, 400, 40, 0},
        {{800}, 800, 440, 80},    {{400, -100}, 300, 40, 0},
        {{400, -380}, 20, 20, 0}, {{-90, 300}, 210, -90, -90},
    };
    for (const Case& c : cases) {
        auto model = OpenLock(1, 1, 1);
        Finger finger{model, 170};  // starts near the ±180 line and crosses it
        finger.Start();
        for (float t : c.turns) finger.Turn(t);
        const auto a = model.angles();
        EXPECT_NEAR(a[0], c.a1, 1e-3) << c.turns[0];
        EXPECT_NEAR(a[1], c.a2, 1e-3) << c.turns[0];
        EXPECT_NEAR(a[2], c.a3, 1e-3) << c.turns[0];
    }
}

TEST(SafeModelTest, HorizontalSwipesTurnTheFirstWheelWithTheSameCarries) {
    struct Case {
        std::vector<float> dx;  // horizontal movements of the drag's steps
        float a1, a2, a3;
    };
    // Each movement is an angle in degrees, and a single step may exceed a full turn: 400 twice
    // ends at 800, 440, 80 as with the finger.
    const Case cases[] = {
        {{-30, -60}, -90, -90, -90}, {{45, 45}, 90, 0, 0},     {{200, 200}, 400, 40, 0},
        {{400, 400}, 800, 440, 80},  {{400, -380}, 20, 20, 0}, {{0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto model = OpenLock(1, 1, 1);
        float now = 0;
        for (float dx : c.dx) model.DragStepHorizontal(dx, now += 1.0f / 64);
        const auto a = model.angles();
        EXPECT_NEAR(a[0], c.a1, 1e-3) << c.dx[0];
        EXPECT_NEAR(a[1], c.a2, 1e-3) << c.dx[0];
        EXPECT_NEAR(a[2], c.a3, 1e-3) << c.dx[0];
    }

    // Closed: nothing turns and no sound.
    auto closed = OpenLock(1, 1, 1);
    closed.Close();
    EXPECT_FALSE(closed.DragStepHorizontal(100, 1));
    EXPECT_EQ(closed.angles(), (std::array<float, 3>{0, 0, 0}));

    // The drag end checks the lock as after a circular drag: back 216 and forward 180 aligns the
    // third dot (codes 1, 2, 3), not the second.
    auto lock = OpenLock(1, 2, 3);
    int sounds = 0;
    float now = 0;
    // Steps lie 0.3 s apart, so a gap of half a second lets no two neighbouring steps sound: two
    // of the four do.
    for (float dx : {-100.0f, -116.0f, 100.0f, 80.0f}) sounds += lock.DragStepHorizontal(dx, now += 0.3f);
    EXPECT_EQ(sounds, 2) << "the turning sound at most every half second";
    const auto end = lock.DragEnd(now);
    EXPECT_EQ(lock.angles(), (std::array<float, 3>{-36, -216, -216}));
    EXPECT_TRUE(end.codeChanged);
    // The first wheel at -36 is aligned too, but digits appear from the third wheel on and stop at
    // the first wheel that is off, here the second.
    EXPECT_EQ(lock.CodeText(), "Code: 4-");
    EXPECT_FALSE(end.unlocked);
}

TEST(SafeModelTest, SnapsToTenthsOfATurnHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // Angles round to multiples of 36, with ties going to the even multiple: 54 / 36 = 1.5 gives
    // 2, so 72, and 90 / 36 = 2.5 also gives 72. A huge angle is limited to a multiple that still
    // fits an int.
    for (Case c : {Case{17, 0}, Case{18, 0}, Case{19, 36}, Case{54, 72}, Case{-18, 0}, Case{-54, -72},
                   Case{90, 72}, Case{-1e20f, -1800000000}}) {
        EXPECT_EQ(SafeModel::SnapAngle(c.in), c.out) << c.in;
    }
}

TEST(SafeModelTest, AlignedDotsRevealTheCodeFromTheThirdWheel) {
    auto model = OpenLock(1, 2, 3);
    // A wheel is aligned when its tenths and the codes up to it add up to a multiple of ten: 1 -
    // 1, 1 + 2 - 3 and 1 + 2 + 3 - 6 are all 0.
    model.SetAngles(-36, -108, -216);
    const auto result = model.DragEnd(1);
    EXPECT_TRUE(result.unlocked);
    EXPECT_TRUE(result.codeChanged);
    EXPECT_EQ(model.CodeText(), "Code: 4-7-9");
    EXPECT_TRUE(model.Success());

    // Only the third wheel aligned shows its digit; moving the second off keeps one digit.
    auto partial = OpenLock(1, 2, 3);
    partial.SetAngles(0, 0, -216);
    EXPECT_TRUE(partial.DragEnd(1).codeChanged);
    EXPECT_EQ(partial.CodeText(), "Code: 4-");
    partial.SetAngles(0, -108, -216);
    EXPECT_EQ(partial.DragEnd(2).codeChanged, true);
    EXPECT_EQ(partial.CodeText(), "Code: 4-7-");
    partial.SetAngles(0, 0, -216);
    partial.DragEnd(3);
    EXPECT_EQ(partial.CodeText(), "Code: 4-");
    // Ending another drag with the same wheels aligned reports no change.
    EXPECT_FALSE(partial.DragEnd(4).codeChanged);
}

TEST(SafeModelTest, EveryLockOpensByTheDialingRoutine) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        SafeModel model;
        // Start positions vary with the seed but keep the first wheel highest and the third
        // lowest, the order the carries maintain.
        model.SetAngles(36.0f * (seed % 7), -36.0f * (seed % 5), -36.0f * (seed % 5) - 72);
        model.Prepare(random);
        const auto c = model.codes();
        for (int code : c) {
            ASSERT_GE(code, 1);
            ASSERT_LE(code, 9);
        }
        // Aligned positions within one turn: codes 1, 2, 3 give 324, 252 and 144.
        const float t1 = Mod360(-36.0f * c[0]), t2 = Mod360(-36.0f * (c[0] + c[1])),
                    t3 = Mod360(-36.0f * (c[0] + c[1] + c[2]));
        Finger finger{model, 0};
        finger.Start();
        // Push all three down to the third wheel's place, pull the second up, then turn back to the first's.
        const float a3 = model.angles()[2] - 720 + Mod360(t3 - (model.angles()[2] - 720));
        finger.Turn(a3 - model.angles()[0]);
        const float a2 = a3 + Mod360(t2 - a3);
        // One turn ahead of its target, the first wheel has pulled the second exactly there. In
        // the example the second is at -468 and the first at -108; turning back to -396 then
        // leaves the second alone.
        finger.Turn(a2 + 360 - model.angles()[0]);
        const float a1 = a2 + Mod360(t1 - a2);
        finger.Turn(a1 - model.angles()[0]);
        const auto result = finger.End();
        EXPECT_TRUE(result.unlocked);
        EXPECT_EQ(model.Misalignment(), (std::array<int, 3>{0, 0, 0}));
        const std::string expected = "Code: " + std::to_string((40 - c[0] - c[1] - c[2]) % 10) + "-" +
                                     std::to_string((40 - c[0] - c[1]) % 10) + "-" +
                                     std::to_string((40 - c[0]) % 10);
        EXPECT_EQ(model.CodeText(), expected);
    }
}

TEST(SafeModelTest, NothingTurnsOnceTheQuestionIsOver) {
    // Time-out: drags leave every angle as it was.
    auto model = OpenLock(5, 5, 5);
    model.Close();
    Finger finger{model, 0};
    finger.Start();
    finger.Turn(-200);
    EXPECT_EQ(model.angles(), (std::array<float, 3>{0, 0, 0}));
    EXPECT_FALSE(finger.End().unlocked);

    // After the unlock a drag in the pause snaps but does not unlock again.
    auto opened = OpenLock(1, 2, 3);
    opened.SetAngles(-36, -108, -216);
    ASSERT_TRUE(opened.DragEnd(1).unlocked);
    Finger late{opened, 0};
    late.Start();
    // The lock is already open, so the wheel keeps its -36 although the finger moves on.
    late.Turn(50);
    EXPECT_FLOAT_EQ(opened.angles()[0], -36);
    const auto again = late.End();
    EXPECT_FALSE(again.unlocked);
    EXPECT_FALSE(again.codeChanged);

    // A drag that lasts into the next lock turns it only by the movement made there.
    eng::Random random(3);
    // Prepare opens the model for turning again and keeps the wheel at -36. Adding just the 20
    // degrees made afterwards gives -16; counting the earlier 50 as well would give 34.
    opened.Prepare(random);
    late.Turn(20);
    EXPECT_FLOAT_EQ(opened.angles()[0], -16);
}

TEST(SafeModelTest, WindingSoundAtMostEveryHalfSecondAndCoverFlicker) {
    auto model = OpenLock(1, 1, 1);
    EXPECT_FLOAT_EQ(model.CoverAlpha(5), 1);
    // The finger's clock starts at 10 s, after CoverAlpha was read with no drag made.
    Finger finger{model, 0, 10};
    finger.Start();
    EXPECT_EQ(finger.sounds, 1);
    const float noise = eng::Random::PerlinNoise(6 * 10.1f, 0) * 0.3f;
    // A tenth of a second into the drag the base has dropped from 1 to 0.7, with noise of up to
    // about 0.3 on top.
    EXPECT_NEAR(model.CoverAlpha(10.1f), noise + 1 - 0.3f, 1e-4);
    finger.Turn(30 * 128);  // 128 steps of 1/64 s
    // The 128 steps last 2 s, giving four sounds after the one at the start. 1/64 is exact in
    // binary, so the clock gathers no rounding error at the half-second marks.
    EXPECT_EQ(finger.sounds, 1 + 4);
    const float end = finger.now;
    finger.End();
    // Half a second after the release the base is at 0.5, still with noise; after 1.5 s the cover
    // rests at exactly 1.
    EXPECT_NEAR(model.CoverAlpha(end + 0.5f), eng::Random::PerlinNoise(6 * (end + 0.5f), 0) * 0.3f + 0.5f,
                1e-4);
    EXPECT_FLOAT_EQ(model.CoverAlpha(end + 1.5f), 1);

    const auto shown = model.WheelRotations();
    const auto snap = model.SnapTargets();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(snap[i], std::fmod(shown[i], 360.0f), 1e-3);
    EXPECT_NEAR(SafeModel::FingerAngle(0, 1), 90, 0.01);
}

}  // namespace
