/*
 * Plays punch, shake and vibrate tweens on engine objects frame by frame and checks the path as
 * well as the end. Most tests collect the value after each frame with Record, then test its bounds
 * and require the object to be exactly where it started. Frames last 1/64 s, which is where the
 * expected sample counts come from. Shakes draw on the engine's seeded randomness, so a fresh
 * engine with the same seed must repeat them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/testing/Headless.h"
#include "platform/tween/Transform.h"

namespace {

using testing_support::Headless;

// Steps frame by frame until the tween ends, recording the value after each frame.
template <class F>
std::vector<eng::Vec3> Record(Headless& h, tw::Tween t, F read) {
    // The limit of 1000 frames keeps a tween that never ends from hanging the test. The last entry
    // is the value after the frame in which the tween finished.
    std::vector<eng::Vec3> seen;
    for (int i = 0; i < 1000 && t.IsActive(); ++i) {
        h.Frames(1);
        seen.push_back(read());
    }
    return seen;
}

// Given an ease, a punch runs its course at the ease's pace and still ends where it began.
TEST(PunchTest, AnEasedPunchKeepsItsShapeAtTheEasesPace) {
    Headless h;
    eng::Object* plain = h.engine().CreateObject("plain");
    eng::Object* eased = h.engine().CreateObject("eased");
    tw::PunchScale(*plain, {0.2f, 0.2f, 0.2f}, 1, 1, 0);
    tw::Tween t = tw::PunchScale(*eased, {0.2f, 0.2f, 0.2f}, 1, 1, 0).SetEase(tw::Ease::InCubic);
    // After 16 of 64 frames the plain punch is at 0.25 of its course, while InCubic puts the eased
    // one at 0.25 cubed, about 0.016.
    h.Frames(16);  // a quarter of the way: the eased one has barely begun
    EXPECT_LT(eased->localScale().x - 1, (plain->localScale().x - 1) / 2);
    Record(h, t, [eased] { return eased->localScale(); });
    EXPECT_EQ(eased->localScale(), eng::Vec3::One());
}

TEST(PunchTest, AOneSwingPunchSwellsAndReturnsExactly) {
    Headless h;
    eng::Object* o = h.engine().CreateObject("button");
    int completes = 0;
    tw::Tween t = tw::PunchScale(*o, {0.2f, 0.2f, 0.2f}, 0.2f, 1, 0).OnComplete([&] { ++completes; });
    auto seen = Record(h, t, [o] { return o->localScale(); });
    // The tween ends in the first frame that reaches its duration, so 12.8 rounds up to 13.
    ASSERT_EQ(seen.size(), 13u) << "0.2 s is 12.8 frames";
    float peak = 0;
    for (auto& s : seen) {
        EXPECT_GE(s.x, 1.0f) << "no elasticity: never below the start";
        EXPECT_LE(s.x, 1.2f + 1e-6f);
        EXPECT_EQ(s.x, s.y);
        peak = std::max(peak, s.x);
    }
    EXPECT_GT(peak, 1.19f);
    EXPECT_EQ(o->localScale(), eng::Vec3::One());
    EXPECT_EQ(completes, 1);
}

TEST(PunchTest, AnElasticPunchSwingsBothWaysAndSnaps) {
    Headless h;
    eng::Object* o = h.engine().CreateObject("button");
    // The start is not a whole number, so a snapped position can be told from the exact one.
    o->SetLocalPosition({3.4f, 2, 0});
    tw::Tween t = tw::PunchPosition(*o, {-20, 0, 0}, 0.5f, 10, 100).SetSnapping();
    auto seen = Record(h, t, [o] { return o->localPosition(); });
    ASSERT_EQ(seen.size(), 32u);
    float lo = 1e9f, hi = -1e9f;
    // Leaves out the last sample, which is the exact start and therefore not a whole number.
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].x, std::round(seen[i].x)) << "snapped to whole units";
        EXPECT_EQ(seen[i].y, 2.0f);
        lo = std::min(lo, seen[i].x);
        hi = std::max(hi, seen[i].x);
    }
    // A full swing would reach 3.4 - 20 = -16.6; sampling by frames and the decay may miss some of
    // that, so 15 of the 20 units are enough.
    EXPECT_LE(lo, 3.4f - 15) << "first swing to the left";
    EXPECT_GE(hi, 3.4f + 10) << "elasticity above 1 acts as 1: it swings back past the start";
    EXPECT_EQ(o->localPosition(), (eng::Vec3{3.4f, 2, 0})) << "ends on the exact start, not a snapped one";
}

TEST(PunchTest, RotationPunchOfTheScreenAxis) {
    Headless h;
    eng::Object* o = h.engine().CreateObject("card");
    o->SetLocalEuler({0, 0, 30});
    auto seen = Record(h, tw::PunchRotation(*o, {0, 0, 5}, 0.4f, 10, 1), [o] { return o->localEuler(); });
    float hi = 0;
    for (auto& e : seen) {
        EXPECT_EQ(e.x, 0.0f);
        hi = std::max(hi, e.z);
    }
    EXPECT_GT(hi, 34.0f);
    // The punch is added to the starting angle, so it can reach at most 30 + 5.
    EXPECT_LE(hi, 35.0f);
    EXPECT_EQ(o->localEuler(), (eng::Vec3{0, 0, 30}));
}

// Returns the offsets from the start for a half-second shake, 32 samples in all. Each call builds
// its own engine, so two calls share nothing but their arguments.
std::vector<eng::Vec3> ShakeSamples(uint64_t seed, eng::Vec3 strength, bool fadeOut) {
    Headless h({seed});
    eng::Object* o = h.engine().CreateObject("card");
    o->SetLocalPosition({100, 50, 7});
    auto seen =
        Record(h, tw::ShakePosition(*o, strength, 0.5f, 20, 90, fadeOut), [o] { return o->localPosition(); });
    EXPECT_EQ(o->localPosition(), (eng::Vec3{100, 50, 7}));
    for (auto& p : seen) p = p - eng::Vec3{100, 50, 7};
    return seen;
}

TEST(ShakeTest, ReturnsExactlyToTheStartWithinItsStrength) {
    for (uint64_t seed : {1u, 2u, 77u}) {
        auto seen = ShakeSamples(seed, {10, 10, 0}, false);
        ASSERT_EQ(seen.size(), 32u);
        float biggest = 0;
        for (auto& d : seen) {
            EXPECT_EQ(d.z, 0.0f) << "z untouched";
            // The strength bounds the length of the offset in the plane, not each axis alone; 10
            // on both axes at once would be about 14.1 and fail. The extra 0.001 absorbs rounding.
            EXPECT_LE(d.xy().Magnitude(), 10.0f + 1e-3f);
            biggest = std::max(biggest, d.xy().Magnitude());
        }
        EXPECT_GT(biggest, 8.0f) << seed;
    }
    EXPECT_EQ(ShakeSamples(5, {10, 10, 0}, false), ShakeSamples(5, {10, 10, 0}, false))
        << "the seed replays it";
    EXPECT_NE(ShakeSamples(5, {10, 10, 0}, false), ShakeSamples(6, {10, 10, 0}, false));
}

TEST(ShakeTest, FadingOutShrinksTheJolts) {
    auto seen = ShakeSamples(3, {3, 3, 3}, true);
    // Largest offset in the half-open range from one sample up to but not including another; the
    // ranges used below rely on there being 32 samples.
    auto biggest = [&](size_t from, size_t to) {
        float m = 0;
        for (size_t i = from; i < to; ++i) m = std::max(m, seen[i].Magnitude());
        return m;
    };
    // Compares the first ten frames with the last ten. Single jolts are random, so only the peaks
    // of the two groups are compared.
    EXPECT_GT(biggest(0, 10), 2 * biggest(22, 32));
    EXPECT_GT(biggest(0, 32), 0.0f);
}

TEST(ShakeTest, ScaleAndRotationShakesEndOnTheStart) {
    Headless h;
    eng::Object* o = h.engine().CreateObject("symbol");
    o->SetLocalScale({1.2f, 1.2f, 1});
    // Both shakes run on the same object at once and must not disturb each other's property.
    tw::ShakeScale(*o, {0.3f, 0.3f, 0.3f}, 0.4f, 10, 90);
    tw::ShakeRotation(*o, {0, 0, 0.25f}, 0.4f, 2, 25);
    bool moved = false;
    // 0.4 s is 25.6 frames, so both shakes have ended after 26.
    for (int i = 0; i < 26; ++i) {
        h.Frames(1);
        moved = moved || o->localScale().x != 1.2f;
        // The rotation shake has strength only around z, so x must not move at all.
        EXPECT_EQ(o->localEuler().x, 0.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(o->localScale(), (eng::Vec3{1.2f, 1.2f, 1}));
    EXPECT_EQ(o->localEuler(), (eng::Vec3{0, 0, 0}));
}

TEST(VibrateTest, AWobbleOfAValueDiesAwayOntoTheStart) {
    Headless h;
    eng::Engine& e = h.engine();
    float size = 1;
    std::vector<float> seen;
    // The tween reads and writes the value through these two callbacks, so it works on a plain
    // variable as well as on an object. The local must outlive the tween.
    tw::Tween t = tw::Vibrate(
        e, {}, [&] { return size; },
        [&](float v) {
            size = v;
            seen.push_back(v);
        },
        0.1f, 0.12f, 1.0f);
    // 64 frames are exactly the one second the wobble lasts.
    h.Frames(64);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(size, 1.0f);
    int turns = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(std::fabs(seen[i] - 1), 0.1f);
        // The product is negative only when two neighbouring samples lie on opposite sides of the
        // start; a sample exactly on it is not counted.
        if ((seen[i] - 1) * (seen[i - 1] - 1) < 0) ++turns;
    }
    // 1 s holds 8.3 periods, which makes about 16 crossings; 14 leaves room for any that the
    // sampling misses.
    EXPECT_GE(turns, 14) << "about 8 periods of 0.12 s cross the start twice each";

    eng::Object* cam = e.CreateObject("camera");
    tw::VibrateRotation(*cam, {0, 0, 2}, 0.1f, 0.3f);
    float hi = 0;
    // 0.3 s is 19.2 frames, so the rotation is over, and back at zero, after 20.
    for (int i = 0; i < 20; ++i) {
        h.Frames(1);
        hi = std::max(hi, cam->localEuler().z);
    }
    EXPECT_GT(hi, 1.0f);
    EXPECT_LE(hi, 2.0f);
    EXPECT_EQ(cam->localEuler(), (eng::Vec3{0, 0, 0}));
}

}  // namespace
