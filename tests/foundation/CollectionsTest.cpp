/*
 * Pins down helpers for arrays, lists, maps and observable values by calling them on small inputs
 * and comparing the results. Shuffling is tested at two levels: with a supplied draw function,
 * where the order can be worked out by hand, and with the shared static seed, where the result
 * also depends on the elapsed time. Tests that need that clock or a random source create their own
 * Headless first; the others run without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "foundation/Collections.h"
#include "foundation/Observable.h"
#include "platform/testing/Headless.h"

namespace {

using Mindolo::MiniGamesCollection::Shared::Utils;
using testing_support::Headless;
using Utilities::ArrayUtilities;
using Utilities::ListExtensions;

TEST(ShuffleTest, TheDrawForTwoDecidesTheOrderOfTwo) {
    const std::vector<std::string> ab = {"a", "b"};
    // With two items the draw decides alone: 1 swaps them and 0 leaves them.
    EXPECT_EQ(ArrayUtilities::ShuffleWith(ab, [](int) { return 1; }), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(ArrayUtilities::ShuffleWith(ab, [](int) { return 0; }), (std::vector<std::string>{"a", "b"}));
}

TEST(ShuffleTest, GivesAPermutationAndLeavesItsInput) {
    Headless h;
    // Moves past the first second, within which shuffles of equal length come out alike.
    h.Seconds(3);
    for (int n = 0; n <= 9; ++n) {
        std::vector<int> input;
        for (int i = 0; i < n; ++i) input.push_back(i % 3);  // repeats included
        const std::vector<int> copy = input;
        std::vector<int> out = ArrayUtilities::Shuffle(input);
        EXPECT_EQ(input, copy);
        // Sorting both sides compares the contents with their repeats, so a lost or doubled
        // element shows; n = 5 gives 0, 1, 2, 0, 1.
        std::sort(out.begin(), out.end());
        std::vector<int> sorted = copy;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(out, sorted) << n;
    }
}

TEST(ShuffleTest, EveryCallAdvancesTheSeed) {
    Headless h;
    const int before = ArrayUtilities::seed;
    EXPECT_TRUE(ArrayUtilities::Shuffle(std::vector<int>{}).empty());
    // The seed is static and moves on by 12123 even for an empty input, hence the comparison with
    // the value read before. The sum is formed unsigned because signed overflow would be
    // undefined.
    EXPECT_EQ(ArrayUtilities::seed, static_cast<int>(static_cast<unsigned>(before) + 12123u));
    EXPECT_EQ(ArrayUtilities::Shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(ShuffleTest, WithinTheFirstSecondEqualLengthsShuffleAlike) {
    Headless h;
    h.Seconds(0.5);
    std::vector<int> ten = Utils::GetSequenceIntList(10);
    // The seed moves on between these two calls, yet the orders must match while less than a
    // second has passed.
    EXPECT_EQ(ArrayUtilities::Shuffle(ten), ArrayUtilities::Shuffle(ten));
}

TEST(ShuffleTest, LaterCallsDiffer) {
    Headless h;
    h.Seconds(5);
    std::vector<int> twenty = Utils::GetSequenceIntList(20);
    EXPECT_NE(ArrayUtilities::Shuffle(twenty), ArrayUtilities::Shuffle(twenty));
}

TEST(ReverseTest, ReturnsANewReversedArray) {
    const std::vector<std::vector<int>> rows = {{1, 2}, {3}};
    EXPECT_EQ(ArrayUtilities::Reverse(rows), (std::vector<std::vector<int>>{{3}, {1, 2}}));
    EXPECT_TRUE(ArrayUtilities::Reverse(std::vector<int>{}).empty());
}

TEST(UtilsTest, SequenceList) {
    EXPECT_TRUE(Utils::GetSequenceIntList(0).empty());
    EXPECT_TRUE(Utils::GetSequenceIntList(-3).empty());
    EXPECT_EQ(Utils::GetSequenceIntList(4), (std::vector<int>{0, 1, 2, 3}));
}

TEST(UtilsTest, RandomizeListWithEqualKeysKeepsTheInputOrder) {
    Headless h;
    // A constant clock seed makes both calls draw the same keys, so their orders can be compared.
    h.engine().SetClockSeedSource([] { return 42; });
    const std::vector<int> items = Utils::GetSequenceIntList(30);
    const std::vector<int> once = Utils::RandomizeList(items);
    EXPECT_EQ(Utils::RandomizeList(items), once);  // the same clock seed, the same order
    EXPECT_NE(once, items);
    std::vector<int> sorted = once;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items);
    EXPECT_TRUE(Utils::RandomizeList(std::vector<int>{}).empty());
}

TEST(UtilsTest, RandomizeListSortsByKeyAndKeepsTheOrderOfEqualKeys) {
    const std::vector<std::string> items = {"a", "b", "c", "d"};
    // Keys are taken one per item in item order: a=5, b=1, c=5, d=0. Sorting gives d, b, then a
    // before c, since equal keys keep their order. A further draw would read past the end of keys.
    std::vector<int> keys = {5, 1, 5, 0};
    size_t next = 0;
    EXPECT_EQ(Utils::RandomizeListWith(items, [&] { return keys[next++]; }),
              (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(Utils::RandomizeListWith(items, [] { return 7; }), items);
}

TEST(UtilsTest, GetRandomFormListDrawsUniformlyAndRefusesEmpty) {
    Headless h;
    const std::vector<int> values = {10, 20, 30};
    std::map<int, int> seen;
    // Each value is expected about 200 times with a standard deviation of about 11.5, so a uniform
    // draw practically never falls to the bound of 120.
    for (int i = 0; i < 600; ++i) ++seen[Utils::GetRandomFormList(values)];
    EXPECT_EQ(seen.size(), 3u);
    for (auto& [v, n] : seen) EXPECT_GT(n, 120) << v;
    EXPECT_THROW(Utils::GetRandomFormList(std::vector<int>{}), std::out_of_range);
}

TEST(ObservableTest, EveryWriteNotifiesEveryListener) {
    Observable<int> moves(5);
    std::vector<int> a, b;
    moves.OnChanged.Add([&](int v) { a.push_back(v); });
    moves.OnChanged.Add([&](int v) { b.push_back(v); });
    moves.Value(3);
    // Writing the value it already holds still notifies, so each listener sees 3 twice.
    moves = 3;
    EXPECT_EQ(a, (std::vector<int>{3, 3}));
    EXPECT_EQ(b, (std::vector<int>{3, 3}));
    EXPECT_EQ(static_cast<int>(moves), 3);
    EXPECT_EQ(moves.ToString(), "3");
    EXPECT_EQ(Pellum::Observable<int>().Value(), 0);
}

TEST(ObservableTest, AListenerMayUnsubscribeDuringTheCall) {
    Observable<int> value;
    std::vector<std::string> calls;
    int self = 0;
    // The listener captures self by reference because its id is known only once Add has returned.
    // Removing itself during a notification must not skip the listener after it: the first write
    // still reaches both, the second only the remaining one.
    self = value.OnChanged.Add([&](int) {
        calls.push_back("once");
        value.OnChanged.Remove(self);
    });
    value.OnChanged.Add([&](int) { calls.push_back("always"); });
    value = 1;
    value = 2;
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
    EXPECT_EQ(value.OnChanged.size(), 1);
}

TEST(ListExtensionsTest, EachVisitsInIndexOrder) {
    const std::vector<int> list = {4, 5, 6};
    std::vector<int> seen;
    auto it = ListExtensions::Each(list).GetEnumerator();
    while (it.MoveNext()) seen.push_back(it.Current());
    EXPECT_FALSE(it.MoveNext());
    for (int v : ListExtensions::Each(list)) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 4, 5, 6}));
}

TEST(ListExtensionsTest, Queries) {
    const std::vector<int> list = {1, 2, 3, 4};
    const std::vector<int> none;
    Utilities::Predicate<int> even = [](const int& v) { return v % 2 == 0; };
    // A predicate left empty matches nothing: Count gives 0 and All gives false, whereas a real
    // predicate makes All true for an empty list.
    Utilities::Predicate<int> missing;
    EXPECT_EQ(ListExtensions::Count(list, even), 2);
    EXPECT_EQ(ListExtensions::Count(list, missing), 0);
    EXPECT_FALSE(ListExtensions::All(list, even));
    EXPECT_TRUE(ListExtensions::All(none, even));
    EXPECT_FALSE(ListExtensions::All(list, missing));
    EXPECT_TRUE(ListExtensions::Any(list, even));
    EXPECT_FALSE(ListExtensions::Any(none, even));
    EXPECT_EQ(ListExtensions::FirstOrDefault(list), 1);
    EXPECT_EQ(ListExtensions::FirstOrDefault(none), 0);
    EXPECT_EQ(ListExtensions::FirstOrDefault(list, even), 2);
    // No element exceeds 10, so the result is the default 0, which a caller can't tell from a
    // stored 0.
    EXPECT_EQ(Utilities::ArrayExtensions::FirstOrDefault(
                  list, Utilities::Predicate<int>([](const int& v) { return v > 10; })),
              0);
}

TEST(DictionaryExtensionsTest, Queries) {
    using D = Utilities::DictionaryExtensions;
    std::map<std::string, int> dict;
    D::AddField(dict, "a", 1);
    D::AddField(dict, "b", 2);
    // An empty optional adds no entry, so the map ends up with a, b and d.
    D::AddOptionalField(dict, "c", std::optional<int>());
    D::AddOptionalField(dict, "d", std::optional<int>(4));
    EXPECT_EQ(dict.size(), 3u);
    D::PairPredicate<std::map<std::string, int>> big = [](auto& kv) { return kv.second > 1; };
    EXPECT_EQ(D::Count(dict, big), 2);
    EXPECT_TRUE(D::Any(dict, big));
    EXPECT_FALSE(D::All(dict, big));
    // First means first in key order, as std::map iterates: b=2 is the first pair above 1.
    EXPECT_EQ(D::FirstOrDefault(dict, big).first, "b");
    EXPECT_EQ(D::FirstOrDefault(dict).first, "a");
    EXPECT_EQ(D::FirstOrDefault(std::map<std::string, int>()), (std::pair<std::string, int>{"", 0}));
}

TEST(ListUtilitiesTest, SizeListGrowsButNeverShrinks) {
    std::vector<int> list = {9, 9, 9, 9};
    std::vector<std::string> seen;
    // The list keeps its four elements when asked for two. The callback still visits all of them
    // by reference, with inSize false from index 2 on, so its assignment rewrites the whole list.
    Utilities::ListUtilities::SizeList(
        list, 2, [] { return 0; },
        [&](int& e, int i, bool inSize) {
            seen.push_back(std::to_string(i) + (inSize ? "+" : "-"));
            e = i;
        });
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(seen, (std::vector<std::string>{"0+", "1+", "2-", "3-"}));
    auto made = Utilities::ListUtilities::SizeList<int>(
        3, [] { return 7; }, [](int&, int, bool) {});
    EXPECT_EQ(made, (std::vector<int>{7, 7, 7}));
}

TEST(UnusedHelpersTest, HighestAndLowestTakeExtremeKeys) {
    // A search that starts from INT_MIN and needs a strictly greater key would find nothing here
    // and return a default. The first element has to count whatever its key is.
    const std::vector<int> keys = {INT_MIN, INT_MIN};
    auto self = [](int v) { return v; };
    EXPECT_EQ(Pellum::EnumerableExtensions::Highest(keys, self), INT_MIN);
    EXPECT_EQ(Pellum::EnumerableExtensions::Lowest(std::vector<int>{INT_MAX}, self), INT_MAX);
    struct Named {
        std::string name;
        int key;
    };
    const std::vector<Named> named = {{"first", 3}, {"second", 3}, {"low", -1}};
    auto key = [](const Named& n) { return n.key; };
    // Of equal keys the earlier element wins.
    EXPECT_EQ(Pellum::EnumerableExtensions::Highest(named, key).name, "first");
    EXPECT_EQ(Pellum::EnumerableExtensions::Lowest(named, key).name, "low");
    EXPECT_EQ(Pellum::EnumerableExtensions::Highest(std::vector<Named>{}, key).name, "");
}

TEST(UnusedHelpersTest, GetMaxOfTheFirstElements) {
    // Both numbers are negative, so a maximum that started at 0 would come out wrong.
    EXPECT_EQ(ArrayUtilities::GetMax({-5, -3}, 2), -3);
    EXPECT_EQ(ArrayUtilities::GetMax({1, 9, 4}, 1), 1);
    for (int range : {0, -1, 3}) {
        try {
            ArrayUtilities::GetMax({-5, -3}, range);
            ADD_FAILURE() << range;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "range was zero or exceeded array length. array was length 2, range "
                      "requested was: " +
                          std::to_string(range));
        }
    }
}

TEST(UnusedHelpersTest, RandomDifferentAvoidsTheValueWhileItCan) {
    Headless h;
    const std::vector<int> values = {1, 2};
    const int one = 1;
    // Fifty draws, so that a pick ignoring the excluded value would almost surely give 1 at least
    // once.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ArrayUtilities::RandomDifferent(values, &one), 2);
    // With no other value to choose, the excluded one is returned; the null pointer below excludes
    // nothing.
    EXPECT_EQ(ArrayUtilities::RandomDifferent(std::vector<int>{1}, &one), 1);
    const int any = ArrayUtilities::RandomDifferent(values, static_cast<const int*>(nullptr));
    EXPECT_TRUE(any == 1 || any == 2);
}

}  // namespace
