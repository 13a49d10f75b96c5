// Buy / Sell without its widgets: the share price curve, the all-in trades, the portfolio
// texts and the price graph's columns. Cash is counted in whole cents; shares and price
// stay fractional. The controller ticks it every 0.2 s of game time and shows View().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

// The device's currency format: symbol and digit grouping.
struct CurrencyFormat {
    std::string symbol = "$";
    std::string group = ",";
};

class BuySellModel {
  public:
    static constexpr std::string_view kKey = "buysell";
    static constexpr std::string_view kTutorialText = "Buy low, Sell high!\nGoal: $1 Million!";
    static constexpr std::string_view kTooExpensiveText = "Wait!\nStock is too expensive now!";
    static constexpr std::string_view kTooCheapText = "Wait!\nStock is too cheap now!";
    static constexpr std::array<std::string_view, 3> kLabelsContent = {"Shares", "Market Value", "Cash"};
    static constexpr float kCorrectAnswerDelay = 3;
    static constexpr float kWrongAnswerDelay = 0.6f;
    static constexpr float kTickSeconds = 0.2f;
    static constexpr int kSegmentDx = 12;

    enum class SegmentStatus { none = 0, current = 1, cash = 2, stocks = 3, buy = 4, sell = 5 };

    struct Settings {
        int64_t startCashCents = 100000 * 100LL;  // MG_x dollars
        int64_t goalCents = 1000000 * 100LL;      // MG_y dollars
    };
    // MG_x and MG_y at least 1 dollar, one log line per change.
    static Settings FromCatalogue(int x, int y);

    using MoneyFormat = CurrencyFormat;
    // "C0" with decimals 0, "C" and "C02" with 2.
    static std::string FormatCurrency(double value, int decimals, const MoneyFormat& format = {});
    static std::string FormatCents(int64_t cents, int decimals, const MoneyFormat& format = {});
    // "0" and "0.00": no grouping, no symbol.
    static std::string FormatFixed(double value, int decimals);

    struct Column {
        SegmentStatus status = SegmentStatus::none;
        float yValue = 0;
        std::string label;  // shown only for buy and sell
    };

    enum class Bar { Unchanged, BuyColor, GoalFlash };
    struct View {
        std::string stocksText, cashText;
        std::array<std::string, 3> valueTexts;  // the rows of kLabelsContent
        std::string priceText, balanceText;
        float meterScale = 0;  // y scale of both meter bars
        Bar cashBar = Bar::Unchanged;
        float flash = 0;  // GoalFlash: weight of buyColor against goalColor
        bool playGoalStockSound = false;
        bool goalReached = false;  // this update answered the question
    };

    enum class TradeResult { Ignored, Impossible, TooExpensive, TooCheap, Bought, Sold };
    enum class Hand { None, Buy, Sell };

    void SetMoneyFormat(const MoneyFormat& format) { format_ = format; }

    // Once per controller: the first price.
    void Awake(eng::Random& random);
    // Every play: the goal, a graph of `columns` columns (at least one) and its first reset.
    void StartRun(const Settings& settings, bool isTutorial, int columns, eng::Random& random);
    // The one question: cash back to the start, no shares, graph reset. Input opens.
    void Prepare(eng::Random& random);
    // One price step at game time `clock`; false when the question is over and the routine ends.
    // The routine's first tick runs inside MG_prepareQuestion, so the first price is for t = 0.1.
    bool Tick(eng::Random& random, float clock);

    TradeResult Buy();
    TradeResult Sell(float clock);
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }
    bool GoalReached() const { return goalReached_; }

    // In a tutorial, after a tick: the button the hand points at; the price stands still while
    // HandHolds(hand) is true.
    Hand TutorialHand() const;
    bool HandHolds(Hand hand) const;

    const View& view() const { return view_; }
    const std::vector<Column>& graph() const { return graph_; }
    std::string GoalText() const;

    int64_t cashCents() const { return cashCents_; }
    double stockQuantity() const { return stockQuantity_; }
    // Where the price curve stands: the time of the last tick.
    float curveTime() const { return t_; }
    bool isTutorial() const { return isTutorial_; }
    float stockPrice() const { return stockPrice_; }
    double stockTotalValue() const { return stockTotalValue_; }

    // The tick's price for clock t, before its noise.
    static float PriceCurve(float t, bool isTutorial);

  private:
    void UpdatePortfolio(float clock);
    void ResetGraph(eng::Random& random);
    void DrawGraph();

    Settings settings_;
    MoneyFormat format_;
    bool isTutorial_ = false;
    int64_t cashCents_ = 0;
    double stockQuantity_ = 0;
    float stockPrice_ = 0;
    double stockTotalValue_ = 0;
    double balance_ = 0;
    float t_ = 0;
    float goalSoundStart_ = 0;
    bool open_ = false;
    bool goalReached_ = false;
    std::vector<Column> graph_;
    View view_;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
