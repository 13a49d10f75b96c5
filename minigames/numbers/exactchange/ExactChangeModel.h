// Exact change without its widgets: the price below the money given, the coins collected
// from the tray, the confirm that answers, the tutorial hint's coin and the layout of the
// box that holds the collected copies. Money is counted in whole cents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class ExactChangeModel {
  public:
    static constexpr std::string_view kKey = "exactchange";
    static constexpr std::string_view kTutorialText = "Insert exact change";
    static constexpr float kHintSeconds = 3;

    struct Settings {
        int moneyGiven = 5;       // MG_x euro
        bool isTutorial = false;  // MG_isTutorial: prices in whole tens of cents
        bool hints = false;       // the run's mode is Tutorial
    };
    // MG_x at least 1, with a log line.
    static Settings FromCatalogue(int x, bool isTutorial, bool tutorialMode);

    // Values of the tray items in euro, in the template's order; kept in cents.
    void SetTray(const std::vector<double>& coinValues);
    int trayCents(int coin) const;

    void StartRun(const Settings& settings) { settings_ = settings; }
    // Draws the price, empties the box and opens input; `now` starts the hint clock.
    void Prepare(eng::Random& random, float now);
    // The same for a known price.
    void Prepare(int64_t priceCents, float now);
    // floor(100 r) cents, or floor(10 r) tens of cents in a tutorial, for the draw r.
    static int64_t PriceCents(float r, bool isTutorial);

    // A tap on tray item `coin`; false when the question is not open.
    bool Collect(int coin, float now);
    // The confirm control: answers the question.
    bool Confirm();
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }
    bool IsCorrect() const;

    // The tray item (largest first) that still fits into what is missing; -1 when none.
    int BiggestSuitableCoin() const;
    // Once per frame: the tray item to hop now, or -1. Hints run only in the tutorial mode
    // and stop once the change is right.
    int HintStep(float now);

    int64_t givenCents() const { return static_cast<int64_t>(settings_.moneyGiven) * 100; }
    int64_t priceCents() const { return priceCents_; }
    int64_t collectedCents() const { return collectedCents_; }
    const std::vector<int>& collected() const { return collected_; }

    std::string PriceText() const;        // "3.27€"
    std::string GivenText() const;        // "5€"
    std::string GivenSpriteName() const;  // "5euro given"
    // Below 5 euro the given money is a coin and its picture a square.
    bool GivenIsCoin() const { return settings_.moneyGiven < 5; }

  private:
    struct TrayCoin {
        int index;
        int64_t cents;
    };
    Settings settings_;
    std::vector<int64_t> tray_;      // template order
    std::vector<TrayCoin> byValue_;  // largest first, equal values in template order
    std::vector<int> collected_;
    int64_t priceCents_ = 0;
    int64_t collectedCents_ = 0;
    float lastHintTime_ = 0;
    bool open_ = false;
    bool answered_ = false;
};

// The box of collected copies: a grid that gets one more column whenever its rows would
// outgrow the box's height, scaled to the box's width and centred in it.
class CoinBoxLayout {
  public:
    // The box's own size; the grid keeps 10 units clear on each side.
    CoinBoxLayout(float cellWidth, float cellHeight, int initialColumns, float boxWidth, float boxHeight,
                  float boxX, float boxY);

    void Clear();
    // Before a copy joins the `countBefore` already in the box.
    void Add(int countBefore);

    int columns() const { return columns_; }
    float scale() const { return scale_; }
    float x() const { return x_; }
    float y() const { return y_; }
    // GetGridSize: width and height of `columns` columns for `count` items, unscaled.
    void GridSize(int columns, int count, float& width, float& height) const;

  private:
    void Setup(int count);

    float cellWidth_, cellHeight_;
    int initialColumns_;
    float boxWidth_, boxHeight_, boxX_, boxY_;
    int columns_;
    float scale_ = 1, x_ = 0, y_ = 0;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
