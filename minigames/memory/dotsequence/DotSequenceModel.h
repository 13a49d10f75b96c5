// Dot Sequence without its widgets: where the dots appear on the 7 x 7 field, the order in which
// they must be tapped, and the count that grows after a right answer and shrinks otherwise.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

class DotSequenceModel {
  public:
    static constexpr std::string_view kKey = "dotsequence";
    static constexpr int kSide = 7, kSlots = kSide * kSide, kMinDots = 2;
    static constexpr float kCorrectAnswerDelay = 0.1f;
    static constexpr float kBeforeSeconds = 1, kPerDotSeconds = 0.4f, kAfterSeconds = 0.5f,
                           kBeforeTimeSeconds = 0.2f, kFlipSeconds = 0.1f;

    static eng::Vec2 SlotPosition(int slot);
    // Slots for `count` dots (at most 49): a draw in [0, 49) per dot, probing on (wrapping) to a
    // free slot.
    static std::vector<int> Place(int count, const std::function<int(int slots)>& draw);

    // The count of the first question: the catalogue's, within [2, 49].
    void StartRun(int firstCount);
    // A new sequence; nothing tapped yet and no outcome.
    void Prepare(eng::Random& random);

    enum class Tap { Ignored, Due, Completed, Wrong };
    Tap Press(int k);
    // Right only when every dot was tapped in order; then one dot more, else one fewer (floor 2).
    bool Judge();

    int numberOfDots() const { return static_cast<int>(numberOfDots_); }
    const std::vector<int>& slots() const { return slots_; }
    int nextDotIndex() const { return next_; }
    bool isCorrect() const { return isCorrect_; }
    bool open() const { return open_; }

  private:
    float numberOfDots_ = kMinDots;
    std::vector<int> slots_;
    int next_ = 0;
    bool isCorrect_ = false;
    bool open_ = false;
};
