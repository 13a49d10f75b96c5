/*
 * Keeps one run of share trading as plain state that a caller steps and reads back. Each accepted
 * tick advances the curve, adds noise to the price, values the holdings, rebuilds the view and
 * shifts the graph by one column. Trades move all the cash or all the shares at the current price
 * and mark graph column 0. Calls go Awake, StartRun, Prepare, then ticks and trades; open_ gates
 * those last two and falls when cash passes the goal or Close is called.
 */
#include "minigames/numbers/buysell/BuySellModel.h"

#include <algorithm>
#include <cmath>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// Past this many units a double no longer holds whole cents; no play comes near it.
constexpr double kMaxUnits = 9.0e15;

int64_t ScaledRound(double value, int decimals) {
    if (!std::isfinite(value)) return 0;
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    return static_cast<int64_t>(std::llround(std::min(scaled, kMaxUnits)));
}

std::string Grouped(int64_t whole, const std::string& group) {
    std::string digits = std::to_string(whole);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        // A separator follows a digit when a nonzero multiple of three digits remains: 1234567 has
        // six after the 1 and three after the 4, giving 1,234,567.
        if ((n - 1 - i) % 3 == 0 && i != n - 1) out += group;
    }
    return out;
}

// `units` are value x 10^decimals, already rounded and non-negative.
std::string Compose(bool negative, int64_t units, int decimals, bool currency,
                    const BuySellModel::MoneyFormat& f) {
    int64_t divisor = 1;
    for (int i = 0; i < decimals; ++i) divisor *= 10;
    // The sign goes by the rounded units, so -0.4 at 0 decimals prints without a minus.
    std::string text = negative && units > 0 ? "-" : "";
    if (currency) text += f.symbol;
    text += currency ? Grouped(units / divisor, f.group) : std::to_string(units / divisor);
    if (decimals > 0) {
        std::string fraction = std::to_string(units % divisor);
        // As a number the remainder loses its leading zeros: 1205 units at 2 decimals leave 5,
        // padded to 05 for 12.05.
        text += "." + std::string(decimals - fraction.size(), '0') + fraction;
    }
    return text;
}

}  // namespace

BuySellModel::Settings BuySellModel::FromCatalogue(int x, int y) {
    Settings s;
    const int cash = gamekit::CatalogueValue(kKey, "x", x, std::max(x, 1));
    const int goal = gamekit::CatalogueValue(kKey, "y", y, std::max(y, 1));
    s.startCashCents = cash * 100LL;
    s.goalCents = goal * 100LL;
    return s;
}

std::string BuySellModel::FormatCurrency(double value, int decimals, const MoneyFormat& format) {
    return Compose(value < 0, ScaledRound(value, decimals), decimals, true, format);
}

std::string BuySellModel::FormatCents(int64_t cents, int decimals, const MoneyFormat& format) {
    const int64_t magnitude = cents < 0 ? -cents : cents;
    // Rounding stays in integers: 149 cents show as 1 and 150 as 2.
    const int64_t units = decimals >= 2 ? magnitude : (magnitude + 50) / 100;
    return Compose(cents < 0, units, decimals >= 2 ? 2 : 0, true, format);
}

std::string BuySellModel::FormatFixed(double value, int decimals) {
    return Compose(value < 0, ScaledRound(value, decimals), decimals, false, {});
}

// Both curves stay between 15 and 95: the tutorial swings 40 about 55, the other at most 15 plus
// 25. With the tick's noise of up to 5 the price remains positive.
float BuySellModel::PriceCurve(float t, bool isTutorial) {
    if (isTutorial) return 55 + 40 * std::cos(t);
    return 15 * std::cos(t / 3.1f) + 55 +
           (5 * std::cos(t / 2.34f) + 20) * std::cos(t * (0.3f * std::cos(t) + 1.7f));
}

void BuySellModel::Awake(eng::Random& random) {
    stockPrice_ = random.Range(60.0f, 99.0f);
}

void BuySellModel::StartRun(const Settings& settings, bool isTutorial, int columns, eng::Random& random) {
    settings_ = settings;
    isTutorial_ = isTutorial;
    open_ = false;
    // At least one column, because DrawGraph writes index 0 and would wrap size() - 1 on an empty
    // graph.
    graph_.assign(std::max(columns, 1), Column{});
    for (size_t i = 0; i < graph_.size(); ++i)
        graph_[i].yValue = eng::Random::PerlinNoise(0.5f * static_cast<float>(i), 0) * 100;
    ResetGraph(random);
}

// stockPrice_ is left alone, so the graph starts from the price of Awake or the last one of an
// earlier play.
void BuySellModel::Prepare(eng::Random& random) {
    cashCents_ = settings_.startCashCents;
    stockQuantity_ = 0;
    t_ = 0;
    goalReached_ = false;
    ResetGraph(random);
    open_ = true;
}

void BuySellModel::ResetGraph(eng::Random& random) {
    for (size_t i = 0; i < graph_.size(); ++i) {
        graph_[i].yValue = (std::sin(0.1f * static_cast<float>(i)) + random.Value()) * 30 + 40;
        graph_[i].status = SegmentStatus::none;
    }
    DrawGraph();
}

void BuySellModel::DrawGraph() {
    // Runs from the oldest column down so that each takes its neighbour's value before that is
    // overwritten. The former current column turns to none, while a buy or sell mark travels on
    // with its label.
    for (size_t i = graph_.size() - 1; i >= 1; --i) {
        graph_[i] = graph_[i - 1];
        if (i == 1 && graph_[i].status < SegmentStatus::cash) graph_[i].status = SegmentStatus::none;
    }
    graph_[0].status = SegmentStatus::current;
    graph_[0].yValue = stockPrice_;
}

bool BuySellModel::Tick(eng::Random& random, float clock) {
    if (!open_) return false;
    t_ += 0.1f;
    stockPrice_ = PriceCurve(t_, isTutorial_) + random.Range(-5.0f, 5.0f);
    UpdatePortfolio(clock);
    return true;
}

void BuySellModel::UpdatePortfolio(float clock) {
    const double goal = static_cast<double>(settings_.goalCents) / 100;
    stockTotalValue_ = stockQuantity_ * stockPrice_;
    balance_ = stockTotalValue_ + static_cast<double>(cashCents_) / 100;

    // Built afresh, so the sound and goal flags hold for one update only.
    View v;
    v.stocksText =
        FormatFixed(stockQuantity_, 0) + " Shares\n\nTotal\n" + FormatCurrency(stockTotalValue_, 0, format_);
    v.cashText = "Cash\n" + FormatCents(cashCents_, 0, format_);
    // The goal stands at five sixths of the full bar: with a goal of 1000000, a balance of 100000
    // gives about 0.083.
    v.meterScale = static_cast<float>(std::min(1.0, balance_ / (1.2 * goal)));
    if (stockTotalValue_ > 0) {
        if (stockTotalValue_ >= goal) {
            v.cashBar = Bar::GoalFlash;
            v.flash = std::fmod(clock, 0.5f);
            if (clock > goalSoundStart_ + 1) {
                v.playGoalStockSound = true;
                goalSoundStart_ = clock;
            }
        } else {
            v.cashBar = Bar::BuyColor;
        }
    }
    v.valueTexts = {FormatFixed(stockQuantity_, 2), FormatCurrency(stockTotalValue_, 0, format_),
                    FormatCents(cashCents_, 0, format_)};
    v.priceText = "Share Price: " + FormatCurrency(stockPrice_, 2, format_);
    v.balanceText = FormatCurrency(balance_, 0, format_);
    // Only cash wins, and it must exceed the goal; shares worth that much merely flash until sold.
    if (open_ && cashCents_ > settings_.goalCents) {
        v.goalReached = true;
        goalReached_ = true;
        open_ = false;
    }
    view_ = v;
    DrawGraph();
}

// Spends all the cash, fractions of a share included: 100000 at a price of 40 buys 2500. The view
// keeps its old figures until the next update.
BuySellModel::TradeResult BuySellModel::Buy() {
    if (!open_) return TradeResult::Ignored;
    if (cashCents_ <= 0 || stockPrice_ <= 0) return TradeResult::Impossible;
    if (isTutorial_ && stockPrice_ > 50) return TradeResult::TooExpensive;
    stockQuantity_ = static_cast<double>(cashCents_) / 100 / stockPrice_;
    cashCents_ = 0;
    graph_[0].status = SegmentStatus::buy;
    graph_[0].label = FormatCurrency(stockPrice_, 2, format_);
    return TradeResult::Bought;
}

BuySellModel::TradeResult BuySellModel::Sell(float clock) {
    if (!open_) return TradeResult::Ignored;
    if (stockQuantity_ <= 0) return TradeResult::Impossible;
    // The holdings' worth at this price, not at the last tick's: a Buy since then left it stale.
    stockTotalValue_ = stockQuantity_ * stockPrice_;
    const double goal = static_cast<double>(settings_.goalCents) / 100;
    if (isTutorial_ && stockPrice_ < 60 && stockTotalValue_ < goal) return TradeResult::TooCheap;
    cashCents_ = ScaledRound(stockTotalValue_, 2);
    stockQuantity_ = 0;
    // Marked before UpdatePortfolio, whose DrawGraph moves the mark to column 1; set afterwards it
    // would land on the new current column.
    graph_[0].status = SegmentStatus::sell;
    graph_[0].label = FormatCurrency(stockPrice_, 2, format_);
    UpdatePortfolio(clock);
    return TradeResult::Sold;
}

// The hand's limits are tighter than the trades' own, 25 against 50 to buy and 85 against 60 to
// sell, so the trade it points at is not refused while the price stands still.
BuySellModel::Hand BuySellModel::TutorialHand() const {
    if (cashCents_ > 0) return stockPrice_ < 25 ? Hand::Buy : Hand::None;
    const double goal = static_cast<double>(settings_.goalCents) / 100;
    return stockPrice_ > 85 || stockTotalValue_ >= goal ? Hand::Sell : Hand::None;
}

bool BuySellModel::HandHolds(Hand hand) const {
    if (!open_) return false;
    if (hand == Hand::Buy) return cashCents_ > 0;
    if (hand == Hand::Sell) return cashCents_ <= 0;
    return false;
}

std::string BuySellModel::GoalText() const {
    return "Goal\n" + FormatCents(settings_.goalCents, 0, format_);
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
