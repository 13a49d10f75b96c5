/*
 * Keeps the money of an exact-change question in whole cents and works out the grid that shows the
 * collected coins. SetTray() and StartRun() supply the coins and the amount given; each Prepare()
 * then sets a price and opens input, Collect() adds coins, and Confirm() closes input so that
 * IsCorrect() can compare the sum with the change due. CoinBoxLayout is independent of that state
 * and works from item counts alone.
 */
#include "minigames/numbers/exactchange/ExactChangeModel.h"

#include <algorithm>
#include <cmath>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::Numbers {

ExactChangeModel::Settings ExactChangeModel::FromCatalogue(int x, bool isTutorial, bool tutorialMode) {
    Settings s;
    s.moneyGiven = gamekit::CatalogueValue(kKey, "x", x, std::max(x, 1));
    s.isTutorial = isTutorial;
    s.hints = tutorialMode;
    return s;
}

void ExactChangeModel::SetTray(const std::vector<double>& coinValues) {
    tray_.clear();
    byValue_.clear();
    for (size_t i = 0; i < coinValues.size(); ++i) {
        const double v = std::isfinite(coinValues[i]) ? std::clamp(coinValues[i], 0.0, 1.0e9) : 0.0;
        // Rounding matters because 0.01f times 100 is slightly below 1 and would be cut to 0
        // cents. The clamp above keeps the product well inside 64 bits.
        tray_.push_back(std::llround(v * 100));
        byValue_.push_back({static_cast<int>(i), tray_.back()});
    }
    std::stable_sort(byValue_.begin(), byValue_.end(),
                     [](const TrayCoin& a, const TrayCoin& b) { return a.cents > b.cents; });
}

int ExactChangeModel::trayCents(int coin) const {
    return coin >= 0 && coin < static_cast<int>(tray_.size()) ? static_cast<int>(tray_[coin]) : 0;
}

// A draw of 2.625 gives 262 cents, or 26 tens and so 260 cents in a tutorial. A negative or
// non-finite draw gives 0, and the cap keeps the cast within range.
int64_t ExactChangeModel::PriceCents(float r, bool isTutorial) {
    const float units = isTutorial ? std::floor(10.0f * r) : std::floor(100.0f * r);
    if (!std::isfinite(units) || units < 0) return 0;
    const int64_t whole = static_cast<int64_t>(std::min(units, 9.0e15f));
    return isTutorial ? whole * 10 : whole;
}

void ExactChangeModel::Prepare(eng::Random& random, float now) {
    const float r = random.Range(0.1f, static_cast<float>(settings_.moneyGiven) - 0.1f);
    Prepare(PriceCents(r, settings_.isTutorial), now);
}

void ExactChangeModel::Prepare(int64_t priceCents, float now) {
    priceCents_ = std::clamp<int64_t>(priceCents, 0, givenCents());
    collected_.clear();
    collectedCents_ = 0;
    lastHintTime_ = now;
    answered_ = false;
    open_ = true;
}

// Tray items don't run out, so the same index may be collected repeatedly, and a coin that
// overshoots the change is accepted too. Each coin restarts the wait for a hint.
bool ExactChangeModel::Collect(int coin, float now) {
    if (!open_ || coin < 0 || coin >= static_cast<int>(tray_.size())) return false;
    collected_.push_back(coin);
    collectedCents_ += tray_[coin];
    lastHintTime_ = now;
    return true;
}

bool ExactChangeModel::Confirm() {
    if (!open_) return false;
    open_ = false;
    answered_ = true;
    return true;
}

bool ExactChangeModel::IsCorrect() const {
    // Closing without a confirm leaves answered_ false, so even the right coins in the box don't
    // count after a timeout.
    return answered_ && collectedCents_ == givenCents() - priceCents_;
}

// With 500 given, a price of 327 and 100 collected, 73 cents are missing and the 50 cent coin is
// chosen. The result is a template-order index, although the search runs by value.
int ExactChangeModel::BiggestSuitableCoin() const {
    const int64_t remaining = givenCents() - priceCents_ - collectedCents_;
    if (remaining <= 0) return -1;
    for (const TrayCoin& c : byValue_)
        if (c.cents > 0 && c.cents <= remaining) return c.index;
    return -1;
}

int ExactChangeModel::HintStep(float now) {
    if (!settings_.hints || !open_ || !(now > lastHintTime_ + kHintSeconds)) return -1;
    // The clock restarts even when no coin fits, so the next attempt is again kHintSeconds away.
    lastHintTime_ = now;
    return BiggestSuitableCoin();
}

std::string ExactChangeModel::PriceText() const {
    // The remainder is padded to two digits: 305 cents read 3.05.
    const std::string cents = std::to_string(priceCents_ % 100);
    return std::to_string(priceCents_ / 100) + "." + (cents.size() < 2 ? "0" : "") + cents + "€";
}

std::string ExactChangeModel::GivenText() const {
    return std::to_string(settings_.moneyGiven) + "€";
}

std::string ExactChangeModel::GivenSpriteName() const {
    return std::to_string(settings_.moneyGiven) + "euro given";
}

CoinBoxLayout::CoinBoxLayout(float cellWidth, float cellHeight, int initialColumns, float boxWidth,
                             float boxHeight, float boxX, float boxY)
    : cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      initialColumns_(std::max(initialColumns, 1)),
      boxWidth_(boxWidth - 20),
      boxHeight_(boxHeight - 20),
      boxX_(boxX),
      boxY_(boxY),
      columns_(initialColumns_) {
    Setup(0);
}

void CoinBoxLayout::GridSize(int columns, int count, float& width, float& height) const {
    const int c = std::max(columns, 1);
    width = c * cellWidth_;
    // A full last row already counts the next one, since a coin is about to join: 5 items in 5
    // columns make 2 rows.
    height = (count / c + 1) * cellHeight_;
}

void CoinBoxLayout::Clear() {
    columns_ = initialColumns_;
    Setup(0);
}

void CoinBoxLayout::Add(int countBefore) {
    float w = 0, h = 0;
    GridSize(columns_, countBefore, w, h);
    // Tested at the old scale. For 140 x 120 cells in a 640 x 300 box, 5 columns scale by about
    // 0.886; with 10 coins present, 3 rows would be about 319 high against 280, so a sixth column
    // is added.
    if (h * scale_ > boxHeight_) ++columns_;
    Setup(countBefore);
}

void CoinBoxLayout::Setup(int count) {
    float w = 0, h = 0;
    GridSize(columns_, count, w, h);
    const float s = w > 0 ? boxWidth_ / w : 1;
    scale_ = s;
    // x_ and y_ give the centre of the top-left cell, half a scaled cell in from the edges of a
    // grid centred on the box.
    x_ = boxX_ + s * cellWidth_ / 2 - w * s / 2;
    y_ = boxY_ + h * s / 2 - s * cellHeight_ / 2;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
