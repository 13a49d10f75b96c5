/*
 * Turns a stored solution into a playable square and judges it as it is filled. Both constructors
 * end in one builder, which reads the digits into cells, turns and flips them, then indexes them
 * by final position; blanking and checking work on that finished list. Validation clears the
 * conflict marks once and then passes each column, row and region through a group check that only
 * adds marks, so they describe the board as of the last validation.
 */
#include "minigames/grid/latinsquares/LatinSquaresModel.h"

#include <algorithm>
#include <map>

namespace Mindolo::MiniGamesCollection::LatinSquares {

namespace {

// Each pair: numbers and regions, row by row from the top, columns from the left.
struct Pair {
    const char* numbers;
    const char* colors;
};

// In every stored pair each number stands once in each row, column and region, so a square with
// nothing blanked passes isValid; a new pair must keep this. In the first one, region 0 covers 1,
// 2 and 3.
constexpr Pair kPairs3[] = {
    {"123231312", "002102112"},
    {"321213132", "220120110"},
    {"321132213", "001021221"},
};

constexpr Pair kPairs4[] = {
    {"4321143221433214", "0003013311321222"}, {"3214432114322143", "0001011122232333"},
    {"4123234134121234", "3322312231110000"}, {"3142142342312314", "3333112201120002"},
    {"4132231434211243", "1122112200330033"}, {"1432321443212143", "0022102210331133"},
    {"2431132442133142", "0000113311332222"},
};

}  // namespace

int LGrid::PairCount(int size) {
    return size == 3 ? static_cast<int>(std::size(kPairs3)) : static_cast<int>(std::size(kPairs4));
}

LGrid::LGrid(int size, eng::Random& random) : n_(size == 3 ? 3 : 4) {
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be unspecified.
    const int pair = random.Range(0, PairCount(n_));
    const int turns = random.Range(0, 4);
    const int a = random.Range(0, 2);
    const int b = random.Range(0, 2);
    Build(pair, turns, a == 0, b == 0);
}

LGrid::LGrid(int size, int pair, int turns, bool flipTopBottom, bool flipLeftRight) : n_(size == 3 ? 3 : 4) {
    Build(std::clamp(pair, 0, PairCount(n_) - 1), turns, flipTopBottom, flipLeftRight);
}

void LGrid::Build(int pair, int turns, bool flipTopBottom, bool flipLeftRight) {
    const Pair& p = n_ == 3 ? kPairs3[pair] : kPairs4[pair];
    const int n = n_;
    std::vector<LCell> grid(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            LCell& c = grid[y * n + x];
            c.x = x;
            c.y = y;
            c.number = p.numbers[y * n + x] - '0';
            c.color = p.colors[y * n + x] - '0';
            c.value = c.number;
        }
    // from maps a target position to the source that fills it. Whole cells move, so number, region
    // and stored x and y stay together.
    auto remap = [&](auto from) {
        std::vector<LCell> next(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const auto [ox, oy] = from(x, y);
                next[y * n + x] = grid[oy * n + ox];
            }
        grid = std::move(next);
    };
    // Negative counts wrap, so -1 becomes 3. One turn is counter-clockwise: 123/231/312 becomes
    // 312/231/123.
    for (int t = 0; t < ((turns % 4) + 4) % 4; ++t)
        remap([n](int x, int y) { return std::pair{n - 1 - y, x}; });
    if (flipTopBottom) remap([n](int x, int y) { return std::pair{x, n - 1 - y}; });
    if (flipLeftRight) remap([n](int x, int y) { return std::pair{n - 1 - x, y}; });
    // Set only after the moves, because CheckGroup uses i to index cells_.
    for (int k = 0; k < n * n; ++k) grid[k].i = k;
    cells_ = std::move(grid);
}

void LGrid::hideNumbers(int numHidden, eng::Random& random) {
    for (int k = 0; k < numHidden; ++k) cells_[random.Range(0, n_ * n_)].value = -1;
}

bool LGrid::CheckGroup(const std::vector<LCell*>& group) {
    bool pass = true;
    std::map<int, int> firstSeen;
    for (LCell* c : group) {
        if (c->value == -1) {
            pass = false;
            continue;
        }
        const auto seen = firstSeen.find(c->value);
        if (seen == firstSeen.end()) {
            firstSeen[c->value] = c->i;
            continue;
        }
        // The map keeps the first holder of a value, so with three equal values all three end up
        // marked.
        c->conflict = true;
        cells_[seen->second].conflict = true;
        pass = false;
    }
    return pass;
}

bool LGrid::isValid() {
    for (LCell& c : cells_) c.conflict = false;
    bool valid = true;
    for (int k = 0; k < n_; ++k) {
        // Each result goes into a local first: calls inside the && chain would be skipped after a
        // failure and leave later repeats unmarked.
        const bool column = CheckGroup(getColumn(k));
        const bool row = CheckGroup(getRow(k));
        const bool region = CheckGroup(getColor(k));
        valid = valid && column && row && region;
    }
    return valid;
}

std::vector<LCell*> LGrid::getRow(int k) {
    std::vector<LCell*> out;
    for (int y = 0; y < n_; ++y) out.push_back(&cell(k, y));
    return out;
}

std::vector<LCell*> LGrid::getColumn(int k) {
    std::vector<LCell*> out;
    for (int x = 0; x < n_; ++x) out.push_back(&cell(x, k));
    return out;
}

std::vector<LCell*> LGrid::getColor(int k) {
    std::vector<LCell*> out;
    for (LCell& c : cells_)
        if (c.color == k) out.push_back(&c);
    return out;
}

}  // namespace Mindolo::MiniGamesCollection::LatinSquares
