/*
 * Draws a stacked disc question as plain numbers: a colour order, side widths, one matching top
 * view and z - 1 wrong ones. ClampCounts must come first, since Draw indexes by y and z unchecked.
 * Wrong views differ from the stack in colour order, and their sizes may differ too.
 */
#include "minigames/memory/stackeddiscs/StackedDiscsModel.h"

#include <algorithm>
#include <numeric>

#include "minigames/kit/Catalogue.h"

void StackedDiscsModel::ClampCounts(int& y, int& z, int sideDiscs) {
    y = gamekit::ClampValue(kKey, "y", y, 2, sideDiscs - 1);
    z = gamekit::ClampValue(kKey, "z", z, 2, 4);
}

std::vector<int> StackedDiscsModel::Order(int count, eng::Random& random) {
    std::vector<int> o(static_cast<size_t>(std::max(0, count)));
    std::iota(o.begin(), o.end(), 0);
    // Each place swaps with itself or an earlier one, which makes every order equally likely.
    for (int k = count - 1; k > 0; --k)
        std::swap(o[static_cast<size_t>(k)], o[static_cast<size_t>(random.Range(0, k + 1))]);
    return o;
}

void StackedDiscsModel::Draw(int i, int y, int z, int sideDiscs, eng::Random& random) {
    order = Order(z, random);
    colorOrder = Order(sideDiscs, random);
    n = i < 3 ? y - 1 : y;
    widths.clear();
    int narrowed = 0;
    for (int j = 0; j <= n; ++j) {
        float w = 100.0f + 120.0f * static_cast<float>(j);
        // At most two discs are narrowed by 40, never the top one or the last side disc. Disc 1 at
        // 180 instead of 220 gets diameter 66 instead of 80.
        if (j > 0 && j != sideDiscs - 1 && narrowed < 2 && random.Range(0, 2) == 1) {
            w = 60.0f + 120.0f * static_cast<float>(j);
            ++narrowed;
        }
        widths.push_back(w);
    }
    views.assign(static_cast<size_t>(z), View{});
    View& rightView = views[static_cast<size_t>(order[0])];
    for (int j = 0; j <= n; ++j) {
        rightView.colors.push_back(colorOrder[static_cast<size_t>(j)]);
        rightView.diameters.push_back(Diameter(widths[static_cast<size_t>(j)]));
    }
    auto samePrefix = [&](const std::vector<int>& o) {
        // Only the first n of the n + 1 drawn colours are compared, so a wrong view already
        // differs above the lowest disc.
        return std::equal(o.begin(), o.begin() + n, colorOrder.begin());
    };
    for (int p = 1; p < z; ++p) {
        View& v = views[static_cast<size_t>(order[static_cast<size_t>(p)])];
        std::vector<int> o = Order(sideDiscs, random);
        for (int tries = 0; samePrefix(o) && tries < 100; ++tries) o = Order(sideDiscs, random);
        if (samePrefix(o)) {
            o = colorOrder;
            // n is at least 1 and colours do not repeat, so this swap always changes the top
            // colour.
            std::swap(o[0], o[static_cast<size_t>(n)]);
        }
        int shrunk = 0;
        for (int j = 0; j <= n; ++j) {
            v.colors.push_back(o[static_cast<size_t>(j)]);
            int d = 40 + 40 * j;
            if (p == 1) {
                // The first wrong view copies the right one's smallest and largest circles, so its
                // outline gives nothing away.
                if (j == 0 || j == n) d = rightView.diameters[static_cast<size_t>(j)];
            } else if (shrunk < 2 && random.Range(0, 4) > 0) {
                d = 25 + 40 * j;
                ++shrunk;
            }
            v.diameters.push_back(d);
        }
    }
}
