// A curve given by keys (x, value), read between keys by straight lines and constant before
// the first key and past the last, as an editor's animation curve is used for the scale tilt.
#pragma once

#include <utility>
#include <vector>

namespace Mindolo::MiniGamesCollection::Numbers {

class KeyframeCurve {
  public:
    KeyframeCurve() = default;
    // Keys in increasing x.
    explicit KeyframeCurve(std::vector<std::pair<float, float>> keys) : keys_(std::move(keys)) {}

    float Evaluate(float x) const {
        if (keys_.empty()) return 0;
        if (x <= keys_.front().first) return keys_.front().second;
        for (size_t i = 1; i < keys_.size(); ++i) {
            const auto& [x1, v1] = keys_[i];
            if (x <= x1) {
                const auto& [x0, v0] = keys_[i - 1];
                return x1 > x0 ? v0 + (v1 - v0) * (x - x0) / (x1 - x0) : v1;
            }
        }
        return keys_.back().second;
    }
    const std::vector<std::pair<float, float>>& keys() const { return keys_; }

  private:
    std::vector<std::pair<float, float>> keys_;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
