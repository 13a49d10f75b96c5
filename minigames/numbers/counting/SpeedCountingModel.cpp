/*
 * Deals the numbers 1 to N onto shuffled tiles and judges taps against a single counter,
 * nextSheepIndex_. StartRun must come before Prepare, which reads the settings, deals the tiles
 * and opens the question. Tap advances the counter until the last tile closes it.
 */
#include "minigames/numbers/counting/SpeedCountingModel.h"

#include <algorithm>
#include <numeric>

#include "minigames/kit/Catalogue.h"
#include "minigames/numbers/math/QuorvelMath.h"
#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Numbers {

SpeedCountingModel::Settings SpeedCountingModel::FromCatalogue(int z, std::string_view b) {
    Settings s;
    const int tiles = gamekit::ClampValue(kKey, "z", z, 3, kMaxTiles);
    // Integer division drops the remainder, so 20 gives 18; the lower limit of 3 keeps at least
    // three tiles.
    s.tileCount = tiles / 3 * 3;
    if (b.empty()) {
        eng::Log::Warning("[VESK] " + std::string(kKey) + ": catalogue b is empty; \"n\" is used");
        s.codes = "n";
    } else {
        s.codes = std::string(b);
    }
    return s;
}

std::string SpeedCountingModel::TileText(int number, char code, eng::Random& random) {
    std::string text = Quorvel::QuorvelMath::ToComplicatedForm(number, code, false, true, random);
    return text.empty() ? std::to_string(number) : text;
}

// The returned reference is to the model's own list, which the next call overwrites.
const std::vector<SpeedCountingModel::Tile>& SpeedCountingModel::Prepare(eng::Random& random) {
    const int n = settings_.tileCount;
    nextSheepIndex_ = 0;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (int j = 0; j < n; ++j) {
        // The upper end is exclusive, so r is 1 to n - 1 and a place is never swapped with itself.
        // With n = 6, j = 4 and r = 3 the partner is place 1.
        const int r = random.Range(1, n);
        std::swap(order[j], order[(j + r) % n]);
    }
    tiles_.assign(n, Tile{});
    tileOfNumber_.assign(n, -1);
    const int codeCount = static_cast<int>(settings_.codes.size());
    for (int j = 0; j < n; ++j) {
        const int v = order[j];
        const char code = codeCount > 0 ? settings_.codes[random.Range(0, codeCount)] : 'n';
        tiles_[j].number = v + 1;
        tiles_[j].text = TileText(v + 1, code, random);
        // The inverse of the deal, kept for TileOf.
        tileOfNumber_[v] = j;
    }
    open_ = true;
    return tiles_;
}

SpeedCountingModel::TapResult SpeedCountingModel::Tap(int tile) {
    // The range tests come before the lookup of `tapped`, which would otherwise read outside the
    // list.
    if (!open_ || tile < 0 || tile >= static_cast<int>(tiles_.size()) || tiles_[tile].tapped)
        return TapResult::Ignored;
    // Returns before any change, so a wrong tile can still be tapped when its turn comes.
    if (tiles_[tile].number != nextSheepIndex_ + 1) return TapResult::Wrong;
    tiles_[tile].tapped = true;
    ++nextSheepIndex_;
    if (nextSheepIndex_ < static_cast<int>(tiles_.size())) return TapResult::Right;
    open_ = false;
    return TapResult::Completed;
}

std::string SpeedCountingModel::HintText() const {
    return "Next: " + std::to_string(nextSheepIndex_ + 1);
}

int SpeedCountingModel::TileOf(int number) const {
    return number >= 1 && number <= static_cast<int>(tileOfNumber_.size()) ? tileOfNumber_[number - 1] : -1;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
