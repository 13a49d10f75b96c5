/*
 * Turns an elapsed fraction into an eased one with closed-form formulas and no stored state.
 * Evaluate first pins both ends, then replaces missing amplitude and period by defaults, and only
 * then picks the formula. The helpers therefore see p strictly between 0 and 1 and a positive
 * period, and needn't handle the ends themselves.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal steepness, each lifted so that neighbours meet at 1: at p = 1 / 2.75 the
// first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

// The phase shift that makes an elastic curve start at 0 for the given amplitude.
float ElasticShift(float& amplitude, float period) {
    // asin needs an argument of at most 1, so a smaller amplitude is raised for the caller too,
    // through the reference. asin(1) is a quarter turn, hence period / 4.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float p, float a, float period) {
    const float s = ElasticShift(a, period);
    const float q = p - 1;
    return -(a * std::exp2(10 * q) * std::sin((q - s) * kTwoPi / period));
}

float OutElastic(float p, float a, float period) {
    const float s = ElasticShift(a, period);
    return a * std::exp2(-10 * p) * std::sin((p - s) * kTwoPi / period) + 1;
}

// q runs from -1 to 1. At q = 0 the wave is -1 / a, so both halves give 0.5 and join without a
// jump.
float InOutElastic(float p, float a, float period) {
    const float s = ElasticShift(a, period);
    const float q = 2 * p - 1;
    const float wave = std::sin((q - s) * kTwoPi / period);
    if (q < 0) return -0.5f * a * std::exp2(10 * q) * wave;
    return 0.5f * a * std::exp2(-10 * q) * wave + 1;
}

float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

float InPower(float p, int n) {
    return Pow(p, n);
}
float OutPower(float p, int n) {
    return 1 - Pow(1 - p, n);
}
// The factors make the halves meet at 0.5. For n = 2, p = 0.25 gives 2 * 0.0625 = 0.125 and p =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float p, int n) {
    if (p < 0.5f) return Pow(2.0f, n - 1) * Pow(p, n);
    return 1 - Pow(2 - 2 * p, n) / 2;
}

}  // namespace

float Evaluate(Ease ease, float p, float amplitude, float period) {
    if (!(p > 0)) return 0;  // also NaN
    // Exponential and elastic formulas only come near their ends (InExpo tends to 2^-10 at 0), so
    // the exact 0 and 1 come from these two checks.
    if (p >= 1) return 1;
    // The same parameter serves as overshoot for the back curves (s) and as amplitude for the
    // elastic ones (a), with different defaults.
    const float s = amplitude > 0 ? amplitude : kDefaultOvershoot;
    const float a = amplitude > 0 ? amplitude : 1;
    const float per = period > 0 ? period : kDefaultElasticPeriod;
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InQuad:
            return InPower(p, 2);
        case Ease::OutQuad:
            return OutPower(p, 2);
        case Ease::InOutQuad:
            return InOutPower(p, 2);
        case Ease::InCubic:
            return InPower(p, 3);
        case Ease::OutCubic:
            return OutPower(p, 3);
        case Ease::InOutCubic:
            return InOutPower(p, 3);
        case Ease::InQuart:
            return InPower(p, 4);
        case Ease::OutQuart:
            return OutPower(p, 4);
        case Ease::InOutQuart:
            return InOutPower(p, 4);
        case Ease::InQuint:
            return InPower(p, 5);
        case Ease::OutQuint:
            return OutPower(p, 5);
        case Ease::InOutQuint:
            return InOutPower(p, 5);
        case Ease::InSine:
            return 1 - std::cos(p * kPi / 2);
        case Ease::OutSine:
            return std::sin(p * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(p * kPi)) / 2;
        case Ease::InExpo:
            return std::exp2(10 * p - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * p);
        case Ease::InOutExpo:
            return p < 0.5f ? std::exp2(20 * p - 10) / 2 : (2 - std::exp2(10 - 20 * p)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - p * p);
        case Ease::OutCirc:
            return std::sqrt(1 - (p - 1) * (p - 1));
        case Ease::InOutCirc:
            return p < 0.5f ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                            : (std::sqrt(1 - (2 - 2 * p) * (2 - 2 * p)) + 1) / 2;
        case Ease::InBack:
            // Negative while p < s / (s + 1), about 0.63 with the default overshoot: this is the
            // pull backwards.
            return p * p * ((s + 1) * p - s);
        case Ease::OutBack: {
            const float q = p - 1;
            return q * q * ((s + 1) * q + s) + 1;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (p < 0.5f) {
                const float q = 2 * p;
                return q * q * ((k + 1) * q - k) / 2;
            }
            const float q = 2 * p - 2;
            return (q * q * ((k + 1) * q + k) + 2) / 2;
        }
        case Ease::InBounce:
            // An ease-in bounce is the ease-out one turned about the middle.
            return 1 - OutBounce(1 - p);
        case Ease::OutBounce:
            return OutBounce(p);
        case Ease::InOutBounce:
            return p < 0.5f ? (1 - OutBounce(1 - 2 * p)) / 2 : (1 + OutBounce(2 * p - 1)) / 2;
        case Ease::InElastic:
            return InElastic(p, a, per);
        case Ease::OutElastic:
            return OutElastic(p, a, per);
        case Ease::InOutElastic:
            // Looks at the raw period, not per, because the default here is longer: 0.3 * 1.5 =
            // 0.45.
            return InOutElastic(p, a, period > 0 ? period : kDefaultElasticPeriod * 1.5f);
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return p;
}

}  // namespace tw
