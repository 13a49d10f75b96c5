// Rivuv Uzad without its widgets: a stack of cards of two fruits, sorted from the bottom up by
// left and right taps, and where each card of the stack stands.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::SpeedSort {

inline constexpr std::string_view kKey = "speedsort";
inline constexpr std::string_view kTitle = "Rivuv Uzad";
inline constexpr std::string_view kTutorialText = "Sort the fruits!";
inline constexpr int kMaxNumCards = 12;

class Stack {
  public:
    enum class Tap { Ignored, Right, Wrong, Completed };

    // numCards fruits from the bottom, i mod 2 (an odd stack has one more left fruit), shuffled.
    void Deal(eng::Random& random, int numCards);
    // The two fruits of the question out of `fruits`: [0] left, [1] right, always different.
    static std::pair<int, int> DrawPair(eng::Random& random, int fruits);

    Tap Sort(int answer);
    int currentIndex() const { return currentIndex_; }
    int pile(int side) const { return side == 0 ? leftI_ : rightI_; }
    bool completed() const { return currentIndex_ >= static_cast<int>(list_.size()); }
    const std::vector<int>& list() const { return list_; }
    void SetList(std::vector<int> list);
    // Where stack card i comes to rest while currentIndex cards are sorted.
    float RestY(int i, float offsetY) const { return static_cast<float>(i - currentIndex_) * offsetY; }

  private:
    std::vector<int> list_;
    int currentIndex_ = 0, leftI_ = 0, rightI_ = 0;
};

}  // namespace Mindolo::MiniGamesCollection::SpeedSort
