/*
 * Deals the two-fruit stack, draws the fruit pair and judges each tap against the lowest unsorted
 * card.
 */
#include "minigames/speed/speedsort/SpeedSortModel.h"

#include <utility>

namespace Mindolo::MiniGamesCollection::SpeedSort {

void Stack::Deal(eng::Random& random, int numCards) {
    list_.assign(numCards > 0 ? numCards : 0, 0);
    for (int i = 0; i < numCards; ++i) list_[i] = i % 2;
    // The offset of at least 1 swaps each place with another one; swapping keeps the left and
    // right counts.
    for (int j = 0; j < numCards; ++j) std::swap(list_[j], list_[(j + random.Range(1, numCards)) % numCards]);
    currentIndex_ = leftI_ = rightI_ = 0;
}

void Stack::SetList(std::vector<int> list) {
    list_ = std::move(list);
    currentIndex_ = leftI_ = rightI_ = 0;
}

std::pair<int, int> Stack::DrawPair(eng::Random& random, int fruits) {
    const int e = random.Range(0, fruits);
    // Stepping on from e and wrapping avoids e itself: of 4 fruits, e = 3 and step 2 give 1.
    const int f = fruits > 1 ? (e + random.Range(1, fruits)) % fruits : e;
    return {e, f};
}

Stack::Tap Stack::Sort(int answer) {
    if (completed()) return Tap::Ignored;
    if (answer != list_[currentIndex_]) return Tap::Wrong;
    ++(answer == 0 ? leftI_ : rightI_);
    ++currentIndex_;
    return completed() ? Tap::Completed : Tap::Right;
}

}  // namespace Mindolo::MiniGamesCollection::SpeedSort
