/*
 * Deals picture indices onto a grid of cards for two pair games. ClampGrid settles the board;
 * MemoryDeal or FinderDeal then asks Pictures for distinct indices and lays the doubles side by
 * side or at the two ends, so Shuffle has to run afterwards to hide them. Nothing is stored
 * between calls: the offset and the draw function are the sources of variation.
 */
#include "minigames/memory/pairmemory/PairCardsModel.h"

#include <algorithm>
#include <utility>

#include "minigames/kit/Catalogue.h"

PairCardsModel::Grid PairCardsModel::ClampGrid(std::string_view key, int cols, int rows, int maxCards) {
    cols = gamekit::ClampValue(key, "x", cols, 1, maxCards);
    rows = gamekit::ClampValue(key, "y", rows, 1, maxCards);
    int fitRows = rows;
    // Rows give way, not columns: 7 x 6 with maxCards 30 becomes 7 x 4. The wide product keeps the
    // test from overflowing.
    if (static_cast<long long>(cols) * rows > maxCards) fitRows = std::max(1, maxCards / cols);
    if (cols * fitRows < 2) fitRows = 2;
    rows = gamekit::CatalogueValue(key, "y", rows, fitRows);
    return {cols, rows};
}

float PairCardsModel::GridScale(int cols, int rows) {
    return std::min(6.0f / static_cast<float>(cols), 8.0f / static_cast<float>(rows));
}

std::vector<int> PairCardsModel::Pictures(int size, int n, int t, int offset) {
    std::vector<int> pictures;
    if (size <= 0 || t <= 0) return pictures;
    // A step of 1 to 3 that never wraps onto a used picture while t fits in size: size 20, t 8
    // gives step 2.
    const int d = std::min(size / t, 4) / 2 + 1;
    for (int k = 0; k < n; ++k)
        pictures.push_back(static_cast<int>((offset + static_cast<long long>(d) * k) % size));
    return pictures;
}

std::vector<int> PairCardsModel::MemoryDeal(int size, int t, int offset) {
    const std::vector<int> pictures = Pictures(size, t / 2 + 1, t, offset);
    std::vector<int> cards;
    for (int i = 0; i < t; ++i) cards.push_back(pictures[static_cast<size_t>(i / 2)]);
    return cards;
}

std::vector<int> PairCardsModel::FinderDeal(int size, int t, int offset) {
    std::vector<int> cards = Pictures(size, t - 1, t, offset);
    if (!cards.empty()) cards.push_back(cards.front());
    return cards;
}

void PairCardsModel::Shuffle(std::vector<int>& cards, const std::function<int(int)>& draw) {
    const int t = static_cast<int>(cards.size());
    if (t < 2) return;
    for (int j = 0; j < t; ++j) {
        // r is never 0 or t, so no card swaps with itself.
        const int r = std::clamp(draw(t), 1, t - 1);
        std::swap(cards[static_cast<size_t>(j)], cards[static_cast<size_t>((j + r) % t)]);
    }
}

void PairCardsModel::TutorialShuffle(std::vector<int>& cards) {
    Shuffle(cards, [](int) { return 1; });
}
