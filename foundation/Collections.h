// Array and list helpers the mini-games share: a time-seeded shuffle and a reversal, a
// random order and a uniform pick, an integer sequence, and query helpers over lists, arrays
// and dictionaries. Arrays and lists are both std::vector here.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace Utilities {

class ArrayUtilities {
  public:
    // Advanced by 12123 on every Shuffle; 0 when the app starts.
    static inline int seed = 0;

    template <class T>
    static std::vector<T> Reverse(const std::vector<T>& arr) {
        return std::vector<T>(arr.rbegin(), arr.rend());
    }

    // A new array in an order drawn from a generator seeded with seed x whole seconds of game
    // time, so equal seeds give equal orders.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& t) {
        seed = static_cast<int>(static_cast<uint32_t>(seed) + 12123u);
        const int seconds = static_cast<int>(eng::Engine::Current().time());
        eng::SeededGenerator generator(
            static_cast<int>(static_cast<uint32_t>(seed) * static_cast<uint32_t>(seconds)));
        return ShuffleWith(t, [&generator](int n) { return generator.Next(n); });
    }

    // The shuffle itself, with draw(n) giving an index in [0, n).
    template <class T, class Draw>
    static std::vector<T> ShuffleWith(const std::vector<T>& t, Draw&& draw) {
        std::vector<T> a = Reverse(t);
        for (size_t n = a.size(); n >= 2; --n) {
            const size_t j = static_cast<size_t>(draw(static_cast<int>(n)));
            if (j >= n) throw std::out_of_range("Shuffle: a draw fell outside the array");
            std::iter_swap(a.begin() + static_cast<std::ptrdiff_t>(n - 1),
                           a.begin() + static_cast<std::ptrdiff_t>(j));
        }
        return a;
    }

    // Draws up to 101 times for an element other than notEqual; null takes the first draw.
    template <class T>
    static T RandomDifferent(const std::vector<T>& array, const T* notEqual,
                             eng::Random& random = eng::Engine::Current().random()) {
        const int n = static_cast<int>(array.size());
        T pick = array.at(static_cast<size_t>(random.Range(0, n)));
        if (!notEqual) return pick;
        for (int i = 1; i < 101 && pick == *notEqual; ++i)
            pick = array.at(static_cast<size_t>(random.Range(0, n)));
        return pick;
    }

    // The largest of the first range elements.
    static int GetMax(const std::vector<int>& arr, int range) {
        if (range <= 0 || range > static_cast<int>(arr.size()))
            throw std::invalid_argument("range was zero or exceeded array length. array was length " +
                                        std::to_string(arr.size()) +
                                        ", range requested was: " + std::to_string(range));
        return *std::max_element(arr.begin(), arr.begin() + range);
    }
};

template <class T>
using Predicate = std::function<bool(const T&)>;

// Iteration without allocation; MoveNext and Current as well as range-for.
template <class T>
struct GCFreeEnumerator {
    const std::vector<T>* list = nullptr;
    size_t next = 0;  // one past the current element; 0 before the first

    GCFreeEnumerator GetEnumerator() const { return *this; }
    bool MoveNext() {
        if (next > list->size()) return false;
        ++next;
        return next <= list->size();
    }
    const T& Current() const { return list->at(next - 1); }

    typename std::vector<T>::const_iterator begin() const { return list->begin(); }
    typename std::vector<T>::const_iterator end() const { return list->end(); }
};

class ListExtensions {
  public:
    template <class T>
    static GCFreeEnumerator<T> Each(const std::vector<T>& collection) {
        return {&collection, 0};
    }
    template <class T>
    static int Count(const std::vector<T>& list, const Predicate<T>& predicate) {
        if (!predicate) return 0;
        return static_cast<int>(std::count_if(list.begin(), list.end(), predicate));
    }
    template <class T>
    static bool All(const std::vector<T>& list, const Predicate<T>& predicate) {
        return predicate && std::all_of(list.begin(), list.end(), predicate);
    }
    template <class T>
    static bool Any(const std::vector<T>& list, const Predicate<T>& predicate) {
        return predicate && std::any_of(list.begin(), list.end(), predicate);
    }
    template <class T>
    static T FirstOrDefault(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <class T>
    static T FirstOrDefault(const std::vector<T>& list, const Predicate<T>& predicate) {
        if (!predicate) return T{};
        for (const T& e : list)
            if (predicate(e)) return e;
        return T{};
    }
};

// Arrays are vectors too, so they share the list queries.
using ArrayExtensions = ListExtensions;

class DictionaryExtensions {
  public:
    template <class Map>
    using Pair = std::pair<typename Map::key_type, typename Map::mapped_type>;
    template <class Map>
    using PairPredicate = std::function<bool(const Pair<Map>&)>;

    template <class Map>
    static const Map& Each(const Map& dict) {
        return dict;
    }
    template <class Map>
    static int Count(const Map& dict, const PairPredicate<Map>& predicate) {
        if (!predicate) return 0;
        int n = 0;
        for (const auto& kv : dict) n += predicate(Pair<Map>(kv.first, kv.second)) ? 1 : 0;
        return n;
    }
    template <class Map>
    static bool All(const Map& dict, const PairPredicate<Map>& predicate) {
        if (!predicate) return false;
        for (const auto& kv : dict)
            if (!predicate(Pair<Map>(kv.first, kv.second))) return false;
        return true;
    }
    template <class Map>
    static bool Any(const Map& dict, const PairPredicate<Map>& predicate) {
        if (!predicate) return false;
        for (const auto& kv : dict)
            if (predicate(Pair<Map>(kv.first, kv.second))) return true;
        return false;
    }
    template <class Map>
    static Pair<Map> FirstOrDefault(const Map& dict) {
        if (dict.empty()) return {};
        return Pair<Map>(dict.begin()->first, dict.begin()->second);
    }
    template <class Map>
    static Pair<Map> FirstOrDefault(const Map& dict, const PairPredicate<Map>& predicate) {
        if (!predicate) return {};
        for (const auto& kv : dict) {
            Pair<Map> p(kv.first, kv.second);
            if (predicate(p)) return p;
        }
        return {};
    }
    template <class Map, class K, class V>
    static Map& AddField(Map& dict, K&& key, V&& value) {
        dict[std::forward<K>(key)] = std::forward<V>(value);
        return dict;
    }
    // Sets the entry only when a value is given.
    template <class Map, class K, class V>
    static Map& AddOptionalField(Map& dict, K&& key, const std::optional<V>& value) {
        if (value) dict[std::forward<K>(key)] = *value;
        return dict;
    }
};

class ListUtilities {
  public:
    // Grows the list with generator() to at least toSize elements, never removing any, then calls
    // populator(element, index, index < toSize) for each.
    template <class T, class Generator, class Populator>
    static std::vector<T>& SizeList(std::vector<T>& list, int toSize, Generator&& generator,
                                    Populator&& populator) {
        while (static_cast<int>(list.size()) < toSize) list.push_back(generator());
        for (size_t i = 0; i < list.size(); ++i)
            populator(list[i], static_cast<int>(i), static_cast<int>(i) < toSize);
        return list;
    }
    // The same for a missing list: starts from a new empty one.
    template <class T, class Generator, class Populator>
    static std::vector<T> SizeList(int toSize, Generator&& generator, Populator&& populator) {
        std::vector<T> list;
        SizeList(list, toSize, std::forward<Generator>(generator), std::forward<Populator>(populator));
        return list;
    }
};

}  // namespace Utilities

namespace Mindolo::MiniGamesCollection::Shared {

class Utils {
  public:
    static std::vector<int> GetSequenceIntList(int max) {
        std::vector<int> list;
        for (int i = 0; i < max; ++i) list.push_back(i);
        return list;
    }

    // A new list in an order drawn from a generator seeded from the clock; equal keys keep the
    // input order.
    template <class T>
    static std::vector<T> RandomizeList(const std::vector<T>& items) {
        eng::SeededGenerator generator(eng::Engine::Current().ClockSeed());
        return RandomizeListWith(items, [&generator] { return generator.Next(); });
    }

    // The ordering itself, with nextKey() giving each item's key in list order.
    template <class T, class NextKey>
    static std::vector<T> RandomizeListWith(const std::vector<T>& items, NextKey&& nextKey) {
        std::vector<std::pair<int, size_t>> keys;
        keys.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) keys.push_back({nextKey(), i});
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(items.size());
        for (auto& k : keys) out.push_back(items[k.second]);
        return out;
    }

    // One element drawn uniformly; an empty collection raises std::out_of_range.
    template <class T>
    static T GetRandomFormList(const std::vector<T>& values,
                               eng::Random& random = eng::Engine::Current().random()) {
        return values.at(static_cast<size_t>(random.Range(0, static_cast<int>(values.size()))));
    }
};

}  // namespace Mindolo::MiniGamesCollection::Shared

namespace Pellum {

class EnumerableExtensions {
  public:
    // The first element with the greatest key; T's default for an empty source.
    template <class T, class Selector>
    static T Highest(const std::vector<T>& source, Selector&& selector) {
        if (source.empty()) return T{};
        size_t best = 0;
        int bestKey = selector(source[0]);
        for (size_t i = 1; i < source.size(); ++i) {
            const int key = selector(source[i]);
            if (key > bestKey) best = i, bestKey = key;
        }
        return source[best];
    }
    // The first element with the smallest key; T's default for an empty source.
    template <class T, class Selector>
    static T Lowest(const std::vector<T>& source, Selector&& selector) {
        if (source.empty()) return T{};
        size_t best = 0;
        int bestKey = selector(source[0]);
        for (size_t i = 1; i < source.size(); ++i) {
            const int key = selector(source[i]);
            if (key < bestKey) best = i, bestKey = key;
        }
        return source[best];
    }
};

}  // namespace Pellum
