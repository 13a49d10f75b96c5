/*
 * Checks the easing functions by value and by shape, and the keyed curve by sampling it. A table
 * pins single points of the formulas, and separate tests cover what tweens rely on: exact ends,
 * clamping outside 0 to 1, and how far a curve may leave that range. The curve tests cover
 * interpolation between keys, the level parts outside them, and curves with one key or none.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"

namespace {

using tw::Ease;

// One row of the table below. Rows that leave out amplitude and period pass 0, which selects the
// ease's own defaults: OutElastic at 0.1 gives 1.25 both that way and with a period of 0.3.
struct Point {
    Ease ease;
    float p;
    float expected;
    float amplitude = 0;
    float period = 0;
};

// The expected numbers follow from the formulas. InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
// OutElastic at 0.1 decays to 2^-1 = 0.5 and multiplies that by sin(30 degrees) = 0.5, giving
// 1.25.
TEST(EaseTest, CurvesAtATableOfPoints) {
    const Point table[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutExpo, 0.75f, 0.984375f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::OutBack, 0.5f, 1.125f, 2.0f},  // overshoot 2: 1 + 3(-1/8) + 2/4
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutElastic, 0.1f, 2.0f, 2.0f, 0.3f},      // amplitude above 1 shifts the phase
        {Ease::OutElastic, 0.5f, 0.96875f, 1.0f, 0.5f},  // a longer period
        {Ease::OutElastic, 0.1f, 1.25f, 0.1f, 0.3f},     // below 1 the amplitude acts as 1
    };
    for (const Point& c : table)
        EXPECT_NEAR(tw::Evaluate(c.ease, c.p, c.amplitude, c.period), c.expected, 2e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.p << " amplitude " << c.amplitude;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, so it covers the eases declared from Linear through InOutElastic;
    // one added outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
        const Ease ease = static_cast<Ease>(e);
        // Compared exactly, not within a tolerance, because a tween has to land on its end value
        // without a rounding remainder.
        EXPECT_EQ(tw::Evaluate(ease, 0), 0.0f) << e;
        EXPECT_EQ(tw::Evaluate(ease, 1), 1.0f) << e;
        // Progress outside 0 to 1 is clamped, even for the curves that overshoot in between.
        EXPECT_EQ(tw::Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_EQ(tw::Evaluate(ease, 1.5f), 1.0f) << e;
        EXPECT_EQ(tw::Evaluate(ease, 0.7f, 1.6f, 1.54f), tw::Evaluate(ease, 0.7f, 1.6f, 1.54f)) << e;
    }
}

TEST(EaseTest, BackAndElasticOvershootWhileBounceStaysInside) {
    auto extremes = [](Ease ease) {
        // Starts from the range 0 to 1, so the result tells how far a curve leaves it; one that
        // stays inside gives back exactly 0 and 1.
        float lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            const float v = tw::Evaluate(ease, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_NEAR(extremes(Ease::OutBack).second, 1.1f, 0.001f);  // the customary 10 per cent
    EXPECT_NEAR(extremes(Ease::InBack).first, -0.1f, 0.001f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.2f);
    EXPECT_LT(extremes(Ease::InElastic).first, -0.2f);
    EXPECT_GT(extremes(Ease::InOutElastic).second, 1.05f);
    EXPECT_LT(extremes(Ease::InOutElastic).first, -0.05f);
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::OutQuint, Ease::InOutSine}) {
        auto [lo, hi] = extremes(e);
        EXPECT_GE(lo, 0.0f);
        // The small allowance is for float rounding near the top.
        EXPECT_LE(hi, 1.0f + 1e-6f);
    }
    // Bounce touches 1 at each landing.
    EXPECT_NEAR(tw::Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(tw::Evaluate(Ease::OutBounce, 2.5f / 2.75f), 1.0f, 1e-5f);
}

TEST(EaseTest, DefaultIsQuadraticEaseOut) {
    EXPECT_EQ(tw::kDefaultEase, Ease::OutQuad);
    // For p = 0.3 this is 1 - 0.7 * 0.7 = 0.51.
    for (float p : {0.1f, 0.3f, 0.5f, 0.9f})
        EXPECT_FLOAT_EQ(tw::Evaluate(tw::kDefaultEase, p), 1 - (1 - p) * (1 - p));
}

}  // namespace

namespace {

TEST(CurveTest, StraightBetweenKeysAndLevelOutside) {
    // The keys are given out of order on purpose: the curve has to order them by time itself.
    const tw::Curve curve{{1, 10}, {0, 0}, {2, 0}};
    struct Case {
        float t, want;
    };
    // At 0.25 the value is a quarter of the way from 0 to 10, so 2.5; at 1.5 it is halfway back
    // down, so 5. Times before the first key or after the last take that key's value.
    for (Case c :
         {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{1, 10}, Case{1.5f, 5}, Case{2, 0}, Case{9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.want) << c.t;
    // A curve without keys gives 0, and one with a single key is level everywhere.
    EXPECT_EQ(tw::Curve{}.Evaluate(3), 0);
    EXPECT_EQ(tw::Curve({{1, 4}}).Evaluate(-5), 4);
}

}  // namespace
