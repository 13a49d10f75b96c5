/*
 * Tests the share-trading rules on the model alone: prices, buying and selling, the goal, the
 * tutorial's refusals and hand, and the texts shown. A small helper owns the model, its random
 * source and a clock, and moves them forward one tick at a time. Prices change on a tick, so
 * trades made between two ticks share one price. Money is kept in whole cents, while the view
 * holds the ready-made texts and bars that the tests compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/numbers/buysell/BuySellModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::BuySellModel;
using Trade = BuySellModel::TradeResult;
using Status = BuySellModel::SegmentStatus;

// One started question with its own clock. The random source is seeded, so the same seed and
// settings give the same prices.
struct Play {
    eng::Random random;
    BuySellModel model;
    float clock = 0;

    explicit Play(BuySellModel::Settings settings, bool tutorial = false, uint64_t seed = 1) : random(seed) {
        // Awake, StartRun and Prepare run in this order once per play; after that a price exists
        // and trades are possible even before the first tick.
        model.Awake(random);
        model.StartRun(settings, tutorial, 40, random);
        model.Prepare(random);
    }
    bool Tick() {
        // The clock moves first, so the model is given the time at the end of the tick.
        clock += BuySellModel::kTickSeconds;
        return model.Tick(random, clock);
    }
    // Ticks until the price passes the test; false if it never does within a long play.
    template <class Test>
    bool TickUntil(Test test) {
        // The test sees the price after each tick, never the one the play started with. A question
        // that ends makes Tick false, and the search gives up then too.
        for (int i = 0; i < 2000; ++i) {
            if (!Tick()) return false;
            if (test(model.stockPrice())) return true;
        }
        return false;
    }
};

// Settings are in cents, so $1,000 becomes 100000.
BuySellModel::Settings Dollars(int64_t cash, int64_t goal) {
    return {cash * 100, goal * 100};
}

TEST(BuySellModelTest, SellRightAfterBuyKeepsTheMoney) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play play(Dollars(1000, 1000000), false, seed);
        ASSERT_TRUE(play.Tick());
        ASSERT_EQ(play.model.Buy(), Trade::Bought);
        EXPECT_EQ(play.model.cashCents(), 0);
        ASSERT_EQ(play.model.Sell(play.clock), Trade::Sold);
        // Shares are worked out from the price and turned back into cents, so one cent of rounding
        // is allowed on $1,000.
        EXPECT_NEAR(static_cast<double>(play.model.cashCents()), 100000.0, 1.0);
        EXPECT_EQ(play.model.stockQuantity(), 0);
        // Both trades are still possible afterwards.
        EXPECT_EQ(play.model.Buy(), Trade::Bought);
    }
}

TEST(BuySellModelTest, OnlyCashAboveTheGoalEndsTheQuestion) {
    struct Case {
        int64_t cashCents;
        bool ends;
    };
    // These amounts are in cents. The goal is $1,000,000: having exactly that plays on, and one
    // cent more ends the question.
    for (Case c : {Case{100000000, false}, Case{100000001, true}, Case{500000000, true}}) {
        Play play({c.cashCents, 100000000});
        ASSERT_TRUE(play.Tick());
        EXPECT_EQ(play.model.view().goalReached, c.ends) << c.cashCents;
        EXPECT_EQ(play.model.GoalReached(), c.ends);
        // The tick that finds the goal reached still returns true; only the next one reports that
        // the question is over.
        EXPECT_EQ(play.Tick(), !c.ends);
        if (c.ends) {
            EXPECT_EQ(play.model.Buy(), Trade::Ignored);
            EXPECT_EQ(play.model.Sell(play.clock), Trade::Ignored);
        }
    }
}

TEST(BuySellModelTest, HoldingsWorthTheGoalFlashAndSoundAtMostOncePerSecond) {
    // The goal is $1 and all $1,000 go into shares, so the holdings are worth more than the goal
    // while the cash is 0.
    Play play(Dollars(1000, 1));
    ASSERT_EQ(play.model.Buy(), Trade::Bought);
    // Far enough back that the first sound passes the one-second check.
    float lastSound = -10;
    int sounds = 0;
    for (int i = 0; i < 40; ++i) {
        // Must stay true throughout, as only cash can end a question, however much the shares are
        // worth.
        ASSERT_TRUE(play.Tick());
        const auto& v = play.model.view();
        EXPECT_EQ(v.cashBar, BuySellModel::Bar::GoalFlash);
        EXPECT_GE(v.flash, 0.0f);
        EXPECT_LT(v.flash, 0.5f);
        if (v.playGoalStockSound) {
            EXPECT_GT(play.clock - lastSound, 1.0f);
            lastSound = play.clock;
            ++sounds;
        }
    }
    EXPECT_GE(sounds, 3);
    EXPECT_FALSE(play.model.GoalReached());
}

TEST(BuySellModelTest, BuyWaitsForTheTickButSellUpdatesAtOnce) {
    Play play(Dollars(100000, 1000000));
    ASSERT_TRUE(play.Tick());
    const std::string cashBefore = play.model.view().cashText;
    EXPECT_EQ(cashBefore, "Cash\n$100,000");
    ASSERT_EQ(play.model.Buy(), Trade::Bought);
    // The cash itself is already spent, but its text is rewritten on the next tick.
    EXPECT_EQ(play.model.view().cashText, cashBefore);
    EXPECT_EQ(play.model.graph()[0].status, Status::buy);
    EXPECT_EQ(play.model.graph()[0].label, BuySellModel::FormatCurrency(play.model.stockPrice(), 2));

    ASSERT_TRUE(play.Tick());
    EXPECT_EQ(play.model.view().cashText, "Cash\n$0");
    // Index 0 is the newest segment, so one tick pushes the buy mark from 0 to 1 and puts a fresh
    // current segment in front.
    EXPECT_EQ(play.model.graph()[1].status, Status::buy);
    EXPECT_EQ(play.model.graph()[0].status, Status::current);

    ASSERT_EQ(play.model.Sell(play.clock), Trade::Sold);
    EXPECT_NE(play.model.view().cashText, "Cash\n$0");
    // A sale adds a segment by itself, without a tick: the buy mark moves on to 2, and the segment
    // that was current becomes the sell mark at 1.
    EXPECT_EQ(play.model.graph()[2].status, Status::buy);
    EXPECT_EQ(play.model.graph()[1].status, Status::sell);
    EXPECT_EQ(play.model.view().valueTexts[0], "0.00");
}

TEST(BuySellModelTest, ImpossibleTradesCostNothing) {
    Play play(Dollars(1000, 1000000));
    // Nothing is held yet, so there is nothing to sell; the second Buy below fails because the
    // first one spent all the cash.
    EXPECT_EQ(play.model.Sell(play.clock), Trade::Impossible);
    ASSERT_EQ(play.model.Buy(), Trade::Bought);
    EXPECT_EQ(play.model.Buy(), Trade::Impossible);
    EXPECT_GT(play.model.stockQuantity(), 0);
}

TEST(BuySellModelTest, TutorialRefusesDearBuysAndCheapSalesUnderTheGoal) {
    // Goal and starting cash are both $100,000. Having exactly the goal does not end the question,
    // so any sale at a profit is enough to win.
    Play play(Dollars(100000, 100000), true, 7);
    ASSERT_TRUE(play.TickUntil([](float p) { return p > 50; }));
    EXPECT_EQ(play.model.Buy(), Trade::TooExpensive);
    // A refused buy leaves all $100,000 in place, here in cents.
    EXPECT_EQ(play.model.cashCents(), 10000000);
    ASSERT_TRUE(play.TickUntil([](float p) { return p < 40; }));
    const float bought = play.model.stockPrice();
    ASSERT_EQ(play.model.Buy(), Trade::Bought);
    // Below the buying price the shares are worth less than the goal, so the exception for
    // reaching the goal cannot apply.
    ASSERT_TRUE(play.TickUntil([&](float p) { return p < 60 && p < bought; }));
    EXPECT_EQ(play.model.Sell(play.clock), Trade::TooCheap);
    EXPECT_EQ(play.model.cashCents(), 0);
    // Worth the goal: a sale under 60 is allowed.
    ASSERT_TRUE(play.TickUntil([&](float p) { return p < 60 && p > bought + 1; }));
    EXPECT_EQ(play.model.Sell(play.clock), Trade::Sold);
    EXPECT_TRUE(play.model.GoalReached());
}

TEST(BuySellModelTest, TutorialHandPointsAtBuyWhileCashWaitsAtALowPrice) {
    Play play(Dollars(100000, 1000000), true, 3);
    ASSERT_TRUE(play.TickUntil([](float p) { return p < 25; }));
    EXPECT_EQ(play.model.TutorialHand(), BuySellModel::Hand::Buy);
    EXPECT_TRUE(play.model.HandHolds(BuySellModel::Hand::Buy));
    ASSERT_EQ(play.model.Buy(), Trade::Bought);
    // The hand lets go as soon as the cash is spent, with no tick in between; it turns to Sell
    // once the price is high.
    EXPECT_FALSE(play.model.HandHolds(BuySellModel::Hand::Buy));
    ASSERT_TRUE(play.TickUntil([](float p) { return p > 85; }));
    EXPECT_EQ(play.model.TutorialHand(), BuySellModel::Hand::Sell);
    EXPECT_TRUE(play.model.HandHolds(BuySellModel::Hand::Sell));
}

TEST(BuySellModelTest, PricesStayBetweenTenAndAHundred) {
    for (bool tutorial : {false, true}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            // No trade is made and the cash is far below the goal, so the question stays open for
            // all 1500 ticks.
            Play play(Dollars(1000, 1000000), tutorial, seed);
            for (int i = 0; i < 1500; ++i) {
                ASSERT_TRUE(play.Tick());
                ASSERT_GE(play.model.stockPrice(), 10.0f);
                ASSERT_LE(play.model.stockPrice(), 100.0f);
            }
        }
    }
}

TEST(BuySellModelTest, CatalogueAndTexts) {
    // Collects the two warnings, one per value; 0 and -3 both become $1, which is 100 cents.
    eng::LogCapture log;
    const auto s = BuySellModel::FromCatalogue(0, -3);
    EXPECT_EQ(s.startCashCents, 100);
    EXPECT_EQ(s.goalCents, 100);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("[VESK] buysell: catalogue y -3 is out of range; 1 is used"));

    EXPECT_EQ(BuySellModel::FormatCurrency(1000000, 0), "$1,000,000");
    // Rounding comes before the commas are set, so 999.5 turns into a four-digit number and gains
    // one.
    EXPECT_EQ(BuySellModel::FormatCurrency(999.5, 0), "$1,000");
    EXPECT_EQ(BuySellModel::FormatCurrency(12.5, 2), "$12.50");
    EXPECT_EQ(BuySellModel::FormatCurrency(0, 2), "$0.00");
    EXPECT_EQ(BuySellModel::FormatCents(123456789, 2), "$1,234,567.89");
    // $1.49 without decimals rounds down to $1.
    EXPECT_EQ(BuySellModel::FormatCents(149, 0), "$1");
    // FormatFixed rounds the same way but adds neither a dollar sign nor commas.
    EXPECT_EQ(BuySellModel::FormatFixed(1234.5678, 2), "1234.57");
    EXPECT_EQ(BuySellModel::FormatFixed(1234.4, 0), "1234");

    Play play(Dollars(100000, 1000000));
    EXPECT_EQ(play.model.GoalText(), "Goal\n$1,000,000");
    // The view's texts and bars are read after a tick has filled them in.
    ASSERT_TRUE(play.Tick());
    const auto& v = play.model.view();
    EXPECT_EQ(v.stocksText, "0 Shares\n\nTotal\n$0");
    EXPECT_EQ(v.balanceText, "$100,000");
    EXPECT_EQ(v.priceText, "Share Price: " + BuySellModel::FormatCurrency(play.model.stockPrice(), 2));
    // With a goal of $1,000,000 the full meter stands for $1,200,000, so $100,000 fills about
    // 0.083 of it and reaching the goal does not fill it.
    EXPECT_FLOAT_EQ(v.meterScale, 100000.0f / 1200000.0f);
}

}  // namespace
