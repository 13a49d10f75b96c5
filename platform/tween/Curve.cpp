/*
 * Keeps keys sorted by time and interpolates linearly between the two around the asked time.
 */
#include "platform/tween/Curve.h"

#include <algorithm>

namespace tw {

Curve::Curve(std::initializer_list<std::pair<float, float>> keys) {
    for (const auto& [t, v] : keys) AddKey(t, v);
}

void Curve::AddKey(float time, float value) {
    // upper_bound places a key after those of equal time, so equal keys stay in the order they
    // were added.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const std::pair<float, float>& k) { return t < k.first; });
    keys_.insert(at, {time, value});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Negated so that NaN takes the first key's value too. With the next check it leaves a key on
    // each side of time.
    if (!(time > keys_.front().first)) return keys_.front().second;
    if (time >= keys_.back().first) return keys_.back().second;
    const auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const std::pair<float, float>& k) { return t < k.first; });
    const auto lo = hi - 1;
    const float span = hi->first - lo->first;
    if (span <= 0) return hi->second;
    return lo->second + (hi->second - lo->second) * (time - lo->first) / span;
}

}  // namespace tw
