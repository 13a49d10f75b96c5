/*
 * Deals the colours of a question and follows the taps that place its dots. Make lists palette
 * indices, cuts the list to the number of boxes and derives the dots from those boxes, so both
 * rows hold the same colours in the same amounts. A Placing then takes the question over and
 * spends one box and one dot on each accepted tap, right or wrong. The palette must not be empty,
 * since ColorIndices takes remainders by its size.
 */
#include "minigames/memory/tapthecolor/TapTheColorModel.h"

#include <algorithm>
#include <utility>

#include "minigames/kit/Catalogue.h"

TapTheColorModel::Counts TapTheColorModel::Clamp(int x, int z, int paletteSize, bool tutorial) {
    Counts c;
    c.colors = gamekit::ClampValue(kKey, "x", x, 1, std::max(paletteSize, 1));
    // The list Make cuts from holds each colour twice, so more boxes than that could not be
    // filled; 8 colours would allow 16, but kMaxBoxes stops at 12.
    c.boxes =
        tutorial ? kTutorialBoxes : gamekit::ClampValue(kKey, "z", z, 1, std::min(2 * c.colors, kMaxBoxes));
    return c;
}

std::vector<int> TapTheColorModel::ColorIndices(int question, int colors, int paletteSize) {
    std::vector<int> list;
    // Question 7 with 3 colours from a palette of 8 gives 7, 0, 1, 7, 0, 1.
    for (int n = 0; n < 2 * colors; ++n) list.push_back((question % paletteSize + n % colors) % paletteSize);
    return list;
}

std::vector<int> TapTheColorModel::Shuffled(std::vector<int> list, eng::Random& random) {
    std::vector<std::pair<float, int>> keyed;
    for (int v : list) keyed.emplace_back(random.Value(), v);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
    return list;
}

TapTheColorModel::Question TapTheColorModel::Make(int question, const Counts& counts, int paletteSize,
                                                  bool tutorial, eng::Random& random) {
    std::vector<int> list = ColorIndices(question, counts.colors, paletteSize);
    if (!tutorial) list = Shuffled(std::move(list), random);
    Question q;
    q.boxes.assign(list.begin(),
                   list.begin() + std::min<size_t>(list.size(), static_cast<size_t>(counts.boxes)));
    if (tutorial && q.boxes.size() == 2) {
        // The dots come in reverse box order on even questions and in box order on odd ones.
        q.dots = {q.boxes[static_cast<size_t>((question + 1) % 2)],
                  q.boxes[static_cast<size_t>(question % 2)]};
    } else {
        q.dots = Shuffled(q.boxes, random);
    }
    return q;
}

TapTheColorModel::Placing::Placing(Question q) : question(std::move(q)), live(question.boxes.size(), true) {}

TapTheColorModel::Placing::Tap TapTheColorModel::Placing::TapBox(int box) {
    if (box < 0 || box >= static_cast<int>(live.size()) || !live[static_cast<size_t>(box)] || Done())
        return Tap::Ignored;
    live[static_cast<size_t>(box)] = false;
    currentCellGoIndex = box;
    const bool match =
        question.boxes[static_cast<size_t>(box)] == question.dots[static_cast<size_t>(totalCorrectColors)];
    ++totalCorrectColors;
    // The index survives only the last tap, so Right stays false until every dot is placed.
    if (!Done()) currentCellGoIndex = -1;
    return match ? Tap::Placed : Tap::Wrong;
}

bool TapTheColorModel::Placing::Right() const {
    return currentCellGoIndex >= 0 && totalCorrectColors > 0 &&
           question.dots[static_cast<size_t>(totalCorrectColors - 1)] ==
               question.boxes[static_cast<size_t>(currentCellGoIndex)];
}

int TapTheColorModel::Placing::NextCorrectBox(int except) const {
    if (Done()) return -1;
    const int want = question.dots[static_cast<size_t>(totalCorrectColors)];
    for (size_t k = 0; k < live.size(); ++k)
        if (static_cast<int>(k) != except && live[k] && question.boxes[k] == want) return static_cast<int>(k);
    return -1;
}
