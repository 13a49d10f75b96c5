// The deal of Pair Memory and Pair Finder: which pictures a question uses, which card shows
// which, and the shuffle. Pictures are card indices of the current collection.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

class PairCardsModel {
  public:
    static constexpr std::string_view kMemoryKey = "pairmemory", kFinderKey = "pairfinder";
    // No collection serves more distinct pictures than this.
    static constexpr int kMostPictures = 100;
    static constexpr float kCorrectAnswerDelay = 0.1f, kFinderWrongAnswerDelay = 2;
    static constexpr float kDealSeconds = 0.3f, kPreviewSeconds = 3, kLookSeconds = 1;
    static constexpr float kCardScale = 0.5f, kCellSize = 80;

    struct Grid {
        int cols, rows;
    };
    // Columns and rows of at least 1 with cols x rows in [2, maxCards], each change logged.
    static Grid ClampGrid(std::string_view key, int cols, int rows, int maxCards);
    static float GridScale(int cols, int rows);

    // n distinct pictures of a collection of `size` for t cards: (offset + d k) mod size.
    static std::vector<int> Pictures(int size, int n, int t, int offset);
    // Pair Memory's cards before the shuffle: card i shows picture i / 2.
    static std::vector<int> MemoryDeal(int size, int t, int offset);
    // Pair Finder's: t - 1 pictures, the first of them twice (on the last card).
    static std::vector<int> FinderDeal(int size, int t, int offset);
    // Position j swaps with (j + r) mod t in turn, r = draw(t) in [1, t).
    static void Shuffle(std::vector<int>& cards, const std::function<int(int t)>& draw);
    // The shuffle of a tutorial: r = 1 throughout (P0 P1 P1 P2 ... P0).
    static void TutorialShuffle(std::vector<int>& cards);
};
