// Easing curves: each maps the elapsed fraction p in [0, 1] to the eased fraction, exactly 0
// at p = 0 and exactly 1 at p = 1. Back and elastic overshoot in between; bounce stays inside.
#pragma once

namespace tw {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

// What a tween eases with unless told otherwise or the service is given another default.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;  // in-out uses 1.5 times this

// amplitude is the overshoot for back curves and the amplitude for elastic ones (below 1 it
// acts as 1); period is the elastic period as a fraction of the duration. 0 picks the default.
float Evaluate(Ease ease, float p, float amplitude = 0, float period = 0);

}  // namespace tw
