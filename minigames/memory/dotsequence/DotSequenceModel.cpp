/*
 * Draws distinct slots for a sequence, accepts taps only in the order drawn, and adjusts the count
 * for the next Prepare; a wrong tap, the last right one or Judge closes the question.
 */
#include "minigames/memory/dotsequence/DotSequenceModel.h"

#include <algorithm>

eng::Vec2 DotSequenceModel::SlotPosition(int slot) {
    // Slot 24 is the centre; slot 10 is column 3, row 1, so (0, -240).
    return {static_cast<float>((slot % kSide - 3) * 100), static_cast<float>((slot / kSide - 3) * 120)};
}

std::vector<int> DotSequenceModel::Place(int count, const std::function<int(int)>& draw) {
    std::vector<bool> taken(kSlots, false);
    std::vector<int> slots;
    // At most 49 dots, or the search for a free slot would never end.
    count = std::clamp(count, 0, kSlots);
    for (int n = 0; n < count; ++n) {
        int at = ((draw(kSlots) % kSlots) + kSlots) % kSlots;
        while (taken[at]) at = (at + 1) % kSlots;
        taken[at] = true;
        slots.push_back(at);
    }
    return slots;
}

void DotSequenceModel::StartRun(int firstCount) {
    numberOfDots_ = static_cast<float>(std::clamp(firstCount, kMinDots, kSlots));
}

void DotSequenceModel::Prepare(eng::Random& random) {
    slots_ = Place(numberOfDots(), [&random](int n) { return random.Range(0, n); });
    next_ = 0;
    isCorrect_ = false;
    open_ = true;
}

DotSequenceModel::Tap DotSequenceModel::Press(int k) {
    // Dots below next_ were already tapped, so tapping them again is no mistake.
    if (!open_ || k < 0 || k >= static_cast<int>(slots_.size()) || k < next_) return Tap::Ignored;
    if (k != next_) {
        open_ = false;
        return Tap::Wrong;
    }
    if (++next_ < static_cast<int>(slots_.size())) return Tap::Due;
    isCorrect_ = true;
    open_ = false;
    return Tap::Completed;
}

bool DotSequenceModel::Judge() {
    // An unfinished sequence is closed here and counts as wrong, because isCorrect_ is still
    // false.
    open_ = false;
    // Capped well above the field so a long run of right answers cannot overflow the count.
    numberOfDots_ = isCorrect_ ? std::min(numberOfDots_ + 1, 1000.0f) : std::max(numberOfDots_ - 1, 2.0f);
    return isCorrect_;
}
