// A float-to-float curve drawn through keys: straight between neighbouring keys and level
// before the first and after the last. Games use it for shapes no named ease gives.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace tw {

class Curve {
  public:
    Curve() = default;
    // Keys as (time, value); they are sorted by time.
    Curve(std::initializer_list<std::pair<float, float>> keys);
    void AddKey(float time, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<std::pair<float, float>> keys_;
};

}  // namespace tw
