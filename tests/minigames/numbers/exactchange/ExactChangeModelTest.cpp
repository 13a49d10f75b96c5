/*
 * Checks the money arithmetic, the hint and the coin box without a screen. The Model helper builds
 * a ready run; a test then sets a price itself or lets a random source draw one, collects coins by
 * tray index and confirms. Amounts are compared in whole cents, and the time is passed in as a
 * number of seconds, so idle periods need no waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "minigames/numbers/exactchange/ExactChangeModel.h"
#include "platform/engine/Log.h"

namespace {

using Mindolo::MiniGamesCollection::Numbers::CoinBoxLayout;
using Mindolo::MiniGamesCollection::Numbers::ExactChangeModel;

// Tray in template order: small coins first, as a tray is laid out.
const std::vector<double> kTray = {0.01, 0.02, 0.05, 0.10, 0.20, 0.50, 1.00, 2.00, 5.00, 10.00};

int CoinOf(double euro) {
    // The exact comparison works because callers pass the same literals as the tray holds; a
    // computed amount such as 0.1 + 0.2 would find nothing and give -1.
    for (size_t i = 0; i < kTray.size(); ++i)
        if (kTray[i] == euro) return static_cast<int>(i);
    return -1;
}

// tutorial selects the tutorial's prices and tutorialMode turns the hint on; they are separate
// because a tutorial can also open a practice run.
ExactChangeModel Model(int given, bool tutorial = false, bool tutorialMode = false) {
    ExactChangeModel model;
    model.SetTray(kTray);
    model.StartRun(ExactChangeModel::FromCatalogue(given, tutorial, tutorialMode));
    return model;
}

TEST(ExactChangeModelTest, ChangeIsRightToTheCent) {
    struct Case {
        int given;
        int64_t price;
        std::vector<double> coins;
        int extraCents;
        bool right;
    };
    // 5.00 less 3.27 is 1.73, which the first row pays exactly; the next two are one cent over and
    // one cent short. The fourth pays 19.90 in single cents, where rounding errors would add up if
    // euros were summed.
    const Case cases[] = {
        {5, 327, {1.00, 0.50, 0.20, 0.02, 0.01}, 0, true},
        {5, 327, {1.00, 0.50, 0.20, 0.02, 0.01}, 1, false},
        {5, 327, {1.00, 0.50, 0.20, 0.02}, 0, false},
        {20, 10, {}, 1990, true},
        {2, 190, {0.10}, 0, true},
    };
    for (const Case& c : cases) {
        auto model = Model(c.given);
        model.Prepare(c.price, 0);
        for (double coin : c.coins) ASSERT_TRUE(model.Collect(CoinOf(coin), 0));
        for (int i = 0; i < c.extraCents; ++i) ASSERT_TRUE(model.Collect(CoinOf(0.01), 0));
        EXPECT_FALSE(model.IsCorrect());  // not before the confirm
        ASSERT_TRUE(model.Confirm());
        EXPECT_EQ(model.IsCorrect(), c.right) << c.given << " " << c.price << " +" << c.extraCents;
        // A confirmed question is closed: more coins and a second confirm are refused.
        EXPECT_FALSE(model.Collect(CoinOf(0.01), 0));
        EXPECT_FALSE(model.Confirm());
    }
}

TEST(ExactChangeModelTest, PricesLieBelowTheMoneyGiven) {
    std::set<int64_t> tutorialPrices;
    bool sawCents = false;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        auto tutorial = Model(2, true, true);
        tutorial.Prepare(random, 0);
        // The tutorial price is a multiple of 10 cents and leaves at least 10 cents of change from
        // 2 euros.
        const int64_t p = tutorial.priceCents();
        EXPECT_EQ(p % 10, 0);
        EXPECT_GE(p, 10);
        EXPECT_LE(p, 190);
        tutorialPrices.insert(p);

        for (int given : {1, 5, 10, 20}) {
            auto model = Model(given);
            model.Prepare(random, 0);
            EXPECT_GE(model.priceCents(), 10);
            EXPECT_LT(model.priceCents(), given * 100);
            // Shows that prices outside the tutorial are not held to multiples of 10 cents.
            sawCents |= model.priceCents() % 10 != 0;
        }
    }
    // The set is sorted, so its two ends are the lowest and highest price drawn. The upper check
    // allows 180, as the draws need not hit the very top.
    EXPECT_EQ(*tutorialPrices.begin(), 10);
    EXPECT_GE(*tutorialPrices.rbegin(), 180);
    EXPECT_TRUE(sawCents);
}

TEST(ExactChangeModelTest, HintHopsTheLargestCoinThatFitsOnlyInTheTutorialMode) {
    auto model = Model(5, true, true);
    model.Prepare(327, 10);
    // The question was prepared at 10, so at 12 only two idle seconds have passed and there is no
    // hint yet; 13.5 lies beyond the three.
    EXPECT_EQ(model.HintStep(12), -1);
    float now = 13.5f;
    int hops = 0;
    while (model.collectedCents() < 173) {
        const int coin = model.HintStep(now);
        ASSERT_NE(coin, -1);
        // The coin must fit what is still missing: of 173 cents the hint takes 100, then 50 of 73,
        // 20 of 23, 2 of 3 and the last 1.
        EXPECT_LE(model.trayCents(coin), 173 - model.collectedCents());
        ASSERT_TRUE(model.Collect(coin, now));
        EXPECT_EQ(model.HintStep(now + 2.9f), -1);  // a tap restarts the 3 s
        now += 3.5f;
        ++hops;
    }
    EXPECT_EQ(hops, 5);  // 1.00, 0.50, 0.20, 0.02, 0.01
    EXPECT_EQ(model.HintStep(now + 10), -1);
    model.Collect(CoinOf(0.01), now);
    EXPECT_EQ(model.BiggestSuitableCoin(), -1);  // too much collected

    // A first tutorial inside a practice run gives tutorial prices but no hint.
    auto practice = Model(2, true, false);
    practice.Prepare(50, 0);
    EXPECT_EQ(practice.HintStep(100), -1);
    // Confirmed: the hint stops.
    auto confirmed = Model(5, false, true);
    confirmed.Prepare(327, 0);
    confirmed.Confirm();
    EXPECT_EQ(confirmed.HintStep(100), -1);
}

TEST(ExactChangeModelTest, TextsAndCatalogue) {
    auto model = Model(5);
    model.Prepare(327, 0);
    EXPECT_EQ(model.PriceText(), "3.27€");
    model.Prepare(5, 0);
    // Cents are padded to two digits, so 5 cents do not read as 0.5.
    EXPECT_EQ(model.PriceText(), "0.05€");
    EXPECT_EQ(model.GivenText(), "5€");
    EXPECT_EQ(model.GivenSpriteName(), "5euro given");
    EXPECT_FALSE(model.GivenIsCoin());
    EXPECT_TRUE(Model(2).GivenIsCoin());

    // The capture must exist before the model, because the message is logged while the helper
    // starts the run.
    eng::LogCapture log;
    auto broken = Model(0);
    EXPECT_TRUE(log.Contains("[VESK] exactchange: catalogue x 0 is out of range; 1 is used"));
    eng::Random random(1);
    broken.Prepare(random, 0);
    EXPECT_GE(broken.priceCents(), 0);
    EXPECT_LT(broken.priceCents(), 100);
}

TEST(ExactChangeModelTest, BoxGetsAColumnWhenTheRowsWouldOutgrowIt) {
    CoinBoxLayout box(100, 100, 4, 420, 420, 0, 0);
    int columns = box.columns();
    // 1990 is the most coins a play can need: 19.90 of change paid in single cents.
    for (int n = 0; n < 1990; ++n) {
        box.Add(n);
        EXPECT_GE(box.columns(), columns);
        columns = box.columns();
        // Sixteen coins fill 4 by 4 cells, 400 high. The seventeenth would need a fifth row, so a
        // fifth column comes instead and the scale falls to 0.8: four rows of 80 are 320 high.
        if (n == 15 || n == 16) {
            EXPECT_EQ(box.columns(), n == 15 ? 4 : 5);
        }
        EXPECT_NEAR(box.columns() * 100 * box.scale(), 400, 1e-3);
        // Division rounded up: 17 coins in 5 columns give (17 + 4) / 5 = 4 rows.
        const int rows = (n + 1 + box.columns() - 1) / box.columns();
        EXPECT_LE(rows * 100 * box.scale(), 400 + 1e-3) << n;
    }
    box.Clear();
    EXPECT_EQ(box.columns(), 4);
    EXPECT_FLOAT_EQ(box.scale(), 1);
    // The first cell's centre is half a cell in from the left edge of a 400 wide row centred on 0,
    // which is -150.
    EXPECT_FLOAT_EQ(box.x(), 50 - 200);
    EXPECT_FLOAT_EQ(box.y(), 0);
}

}  // namespace
