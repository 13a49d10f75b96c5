/*
 * Checks how the odd-one-out grid is filled and how catalogue values are limited to fit it.
 * CreateItems is run over many seeds, and its items are counted by colour and sprite together,
 * since both make up a symbol. Exactly one item may be the valid answer, and its symbol must occur
 * once. The limits are tested separately, with extreme integers included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "minigames/speed/dontbelong/DontBelongModel.h"

using namespace Mindolo::MiniGamesCollection::DontBelong;

namespace {

// Allows one colour more than there are twin items, so even a single sprite type leaves enough
// different symbols.
DontBelongConfig Config(int perLine, int lines, int same, int types = 9) {
    DontBelongConfig c;
    c.GridWidth = perLine;
    c.GridHeight = lines;
    c.SameItemCount = same;
    c.ItemTypeMaxCount = types;
    c.ItemColorMaxCount = same + 1;
    return c;
}

}  // namespace

TEST(DontBelongItems, EverySymbolHasATwinButTheOddOneOnItsOwnCell) {
    struct Case {
        int perLine, lines, same, types;
        std::vector<int> counts;  // occurrences per symbol, largest first
    };
    // Items other than the odd one come in pairs, and a leftover joins a pair: 7 splits into 3, 2
    // and 2, and the odd one adds the final 1.
    const Case cases[] = {
        {3, 3, 6, 9, {2, 2, 2, 1}},
        {4, 3, 7, 9, {3, 2, 2, 1}},
        {4, 4, 8, 9, {2, 2, 2, 2, 1}},
        {3, 3, 2, 1, {2, 1}},  // one sprite: the odd symbol differs by colour alone
    };
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            eng::Random random(seed);
            DontBelongController controller(static_cast<int>(seed));
            const auto items = controller.CreateItems(Config(c.perLine, c.lines, c.same, c.types), random);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " z " << c.same);
            ASSERT_EQ(static_cast<int>(items.size()), c.same + 1);
            std::map<std::pair<int, int>, int> counts;
            std::set<std::pair<int, int>> cells;
            int odd = 0;
            for (const auto& i : items) {
                ++counts[{i->Color, i->Type}];
                // insert reports false for a cell that is already taken, so two items on one cell
                // fail here.
                EXPECT_TRUE(
                    cells.insert({static_cast<int>(i->Position.x), static_cast<int>(i->Position.y)}).second);
                EXPECT_LT(i->Position.x, c.perLine);
                EXPECT_LT(i->Position.y, c.lines);
                odd += i->IsValidAnswer;
            }
            EXPECT_EQ(odd, 1);
            std::vector<int> got;
            for (const auto& [symbol, n] : counts) got.push_back(n);
            // Sorting through reverse iterators puts the largest count first, as in the expected
            // lists.
            std::sort(got.rbegin(), got.rend());
            EXPECT_EQ(got, c.counts);
            const auto oddItem =
                std::find_if(items.begin(), items.end(), [](auto& i) { return i->IsValidAnswer; });
            // The marked item itself must be the unique symbol, not merely some item in the grid.
            EXPECT_EQ((counts[{(*oddItem)->Color, (*oddItem)->Type}]), 1);
        }
    }
}

TEST(DontBelongItems, TooFewSymbolsStillGiveOneOddSymbol) {
    eng::Random random(3);
    DontBelongController controller(3);
    // 2 colours x 1 sprite: one twin symbol and the one left for the odd one.
    DontBelongConfig c = Config(3, 3, 2, 1);
    // Replaces the 3 colours set by the helper, leaving just two possible symbols for three items.
    c.ItemColorMaxCount = 2;
    const auto items = controller.CreateItems(c, random);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](auto& i) { return i->IsValidAnswer; }), 1);
    // With one sprite, only colour can tell the first and last items apart.
    EXPECT_NE(items[0]->Color, items[2]->Color);
}

TEST(DontBelongLimits, CatalogueValuesAreBroughtIntoAGridThatHoldsTheSymbols) {
    struct Case {
        int x, y, z, lines, perLine, same;
    };
    // The twins and the odd one must fit the grid, so `same` is at most lines * perLine - 1: 3 by
    // 3 turns 9 into 8, and 6 by 6 gives 35. For 2, 1, 5 the line grows to 2 cells, and 4 cells
    // leave room for 3. One line needs at least 3 cells, for two twins and the odd one.
    const Case cases[] = {
        {3, 3, 6, 3, 3, 6},
        {3, 4, 7, 3, 4, 7},
        {4, 4, 8, 4, 4, 8},
        {0, 0, 0, 1, 3, 2},
        {1, 1, 1, 1, 3, 2},
        {2, 1, 5, 2, 2, 3},
        {3, 3, 9, 3, 3, 8},
        {-1, -1, -1, 1, 3, 2},
        {INT_MAX, INT_MAX, INT_MAX, 6, 6, 35},
        {INT_MIN, 6, INT_MAX, 1, 6, 5},
    };
    for (const auto& c : cases) {
        const DontBelongLimits l = DontBelongLimits::Clamp(c.x, c.y, c.z);
        EXPECT_EQ(l.lines, c.lines) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(l.perLine, c.perLine) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(l.same, c.same) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(DontBelongItems, TheTextFormNamesEveryField) {
    DontBelongItem item{2, 5, {1, 0}, true};
    EXPECT_EQ(item.ToString(), "Color=2, Type=5, Position:(1, 0), IsValidAnswer=True");
}
