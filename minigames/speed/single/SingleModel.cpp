/*
 * Works out how many cards a deal has, which picture each carries and which places stay empty.
 * ClampSetup brings the parameters into range and settles an odd card count; Deal turns that count
 * into values, Shuffle mixes them in place, and UniquePlaces independently spreads the cards over
 * the grid.
 */
#include "minigames/speed/single/SingleModel.h"

#include <algorithm>
#include <utility>

#include "minigames/kit/Catalogue.h"

namespace SingleCards {

long long CardsFor(Variant v, long long x, long long y, long long z) {
    const long long set = v == Variant::Single ? 2 * z + 1 : (z % 2 != 0 ? z : z + 1);
    return std::min(x * y, set);
}

Setup ClampSetup(Variant v, int x, int y, int z, bool onShapes) {
    const std::string_view key = v == Variant::Single ? kSingleKey : kUniqueKey;
    const int most = onShapes ? kMostShapeCards : kMostCards;
    Setup s;
    s.cols = gamekit::ClampValue(key, "x", x, 1, kMostColumns);
    s.rows = gamekit::ClampValue(key, "y", y, 1, kMostRows);
    // Single shows 2z + 1 cards, so its z counts pairs: a limit of 199 cards allows 99 of them.
    z = gamekit::ClampValue(key, "z", z, 1, v == Variant::Single ? (most - 1) / 2 : most);
    // The card set is odd for both variants, so n is even only when an even grid cuts it short: 2
    // x 2 places with z = 5 give 4, which becomes 3.
    int n = static_cast<int>(CardsFor(v, s.cols, s.rows, z));
    // An even deal has no single card; one card fewer (for Unique one more empty place) has.
    if (n % 2 == 0) n = gamekit::CatalogueValue(key, "cards", n, n - 1);
    s.cards = n;
    return s;
}

float GridScale(int cols, int rows) {
    return std::min(6.0f / static_cast<float>(std::max(cols, 1)),
                    8.0f / static_cast<float>(std::max(rows, 1)));
}

std::vector<int> Deal(int n) {
    std::vector<int> values;
    for (int k = 0; k < n; ++k) values.push_back(k / 2);
    return values;
}

// Since r is at least 1 and below n, no position swaps with itself, except in a deal of one card,
// where the modulo leads back to 0.
void Shuffle(std::vector<int>& values, eng::Random& random) {
    const int n = static_cast<int>(values.size());
    for (int k = 0; k < n; ++k) {
        const int r = random.Range(1, n);
        std::swap(values[static_cast<size_t>(k)], values[static_cast<size_t>((k + r) % n)]);
    }
}

std::vector<bool> UniquePlaces(int places, int cards, eng::Random& random) {
    const int empty = std::max(places - cards, 0);
    std::vector<bool> takesCard;
    int made = 0, dealt = 0;
    for (int p = 0; p < places; ++p) {
        // Both totals come out exact while cards fit the places: once all empties are made the
        // rest take cards, and once all cards are dealt the rest stay empty. With 12 places and 7
        // cards, empty is 5 and draws of 5 to 11 take a card.
        const bool card = made == empty || (random.Range(0, places) >= empty && dealt < cards);
        takesCard.push_back(card);
        if (card) {
            ++dealt;
        } else {
            ++made;
        }
    }
    return takesCard;
}

}  // namespace SingleCards
