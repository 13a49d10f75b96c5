/*
 * Keeps the rules of the dot grid: an adaptive level fixes the grid and lit count in Prepare,
 * Press consumes the marks, and Judge moves the level for the next Prepare.
 */
#include "minigames/memory/dotmemory/DotMemoryModel.h"

#include <algorithm>

DotMemoryModel::Level DotMemoryModel::LevelFor(int level) {
    level = std::max(0, std::min(level, 1000));
    Level l;
    // Lit dots, rows and columns grow in turn: level 0 is 3 x 3 with 2 lit, level 1 lights 3,
    // level 2 has 4 rows, level 3 has 4 columns.
    l.cols = std::min(level / 3 + 3, 7);
    l.rows = std::min((level + 1) / 3 + 3, 8);
    l.lit = std::min((level + 2) / 3 + 2, l.cols);
    return l;
}

std::vector<int> DotMemoryModel::Light(int total, int lit, const std::function<int(int)>& draw) {
    std::vector<int> chosen;
    if (total <= 0) return chosen;
    std::vector<bool> taken(static_cast<size_t>(total), false);
    // Without this cap the probe below would never end once every dot was taken.
    lit = std::min(lit, total);
    for (int n = 0; n < lit; ++n) {
        int at = draw(total);
        at = ((at % total) + total) % total;
        while (taken[at]) at = (at + 1) % total;
        taken[at] = true;
        chosen.push_back(at);
    }
    return chosen;
}

void DotMemoryModel::StartRun(int difficulty) {
    adaptive_ = std::max(0, 2 * difficulty);
}

void DotMemoryModel::Prepare(eng::Random& random) {
    level_ = LevelFor(adaptive_);
    marked_.assign(static_cast<size_t>(total()), false);
    found_by_.assign(static_cast<size_t>(total()), false);
    found_ = 0;
    for (int k : Light(total(), level_.lit, [&random](int t) { return random.Range(0, t); }))
        marked_[k] = true;
}

DotMemoryModel::Tap DotMemoryModel::Press(int k) {
    if (k < 0 || k >= total() || found_by_[k] || Right()) return Tap::Ignored;
    if (!marked_[k]) return Tap::Wrong;
    // Marked now means still missing. Press must test found_by_ first, or a second tap on a found
    // dot would count as wrong.
    marked_[k] = false;
    found_by_[k] = true;
    ++found_;
    return Right() ? Tap::Completed : Tap::Found;
}

void DotMemoryModel::Judge(bool right) {
    adaptive_ = right ? adaptive_ + 1 : std::max(0, adaptive_ - 1);
}
