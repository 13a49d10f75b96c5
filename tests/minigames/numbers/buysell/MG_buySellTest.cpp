/*
 * Plays the buy-and-sell game through a PlayFixture and checks both its numbers and what it draws.
 * A test sets a custom record first if it needs one, then starts a mode, waits for question 0, and
 * alternates button taps with stretches of game time. After each step it compares the model's
 * cash, shares and price with the sounds, meters, graph columns, alerts and filed results. Prices
 * move in ticks of 0.2 s, so how long a test waits decides whether two readings share one price.
 * The geometry helpers turn widgets into world boxes, so layout can be tested as plain overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "minigames/numbers/buysell/MG_buySell.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::MG_buySell::BuildBuySellTemplate;
using Mindolo::MiniGamesCollection::MG_buySell::BuySellModel;
using Mindolo::MiniGamesCollection::MG_buySell::GraphSegmentWG;
using Mindolo::MiniGamesCollection::MG_buySell::MG_buySell;
using Mindolo::MiniGamesCollection::MG_buySell::SegmentStatus;
using Status = MiniGameController::QuestionStatus;

namespace {

// World boxes as x0, y0, x1, y1.
using Box = std::array<float, 4>;

// The box starts inside out, so the first corner replaces all four bounds and later corners only
// widen it. Without corners it stays inside out, and Overlap then reports no contact with it.
Box BoxOf(const ui::Widget& w) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::Vec3& c : w.worldCorners())
        b = {std::min(b[0], c.x), std::min(b[1], c.y), std::max(b[2], c.x), std::max(b[3], c.y)};
    return b;
}
// A label's printed text, about its pivot.
Box TextBoxOf(const ui::Label& l) {
    // Measures the printed glyph area, not the label's own rectangle, which may be larger than its
    // text. With the position at 0, a pivot of 0.5, a printed width of 100 and a scale of 2, x
    // runs from -100 to 100. Rotation is not taken into account.
    const eng::Vec3 at = l.object().position(), s = l.object().lossyScale();
    const eng::Vec2 size = l.printedSize();
    const float x0 = at.x - l.pivot().x * size.x * s.x, y0 = at.y - l.pivot().y * size.y * s.y;
    return {x0, y0, x0 + size.x * s.x, y0 + size.y * s.y};
}
// The comparisons are strict, so boxes that merely share an edge do not overlap: x ranges 0 to 10
// and 10 to 20 give false.
bool Overlap(const Box& a, const Box& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

class BuySellPlay : public ::testing::Test {
  protected:
    BuySellPlay() : f("buysell", &BuildBuySellTemplate, MG_buySell().MG_basicConfig()) {}

    // Looked up anew on each call rather than stored, because the tests start the play after the
    // fixture is built. model() dereferences the result unchecked, so use it only once a game
    // exists.
    MG_buySell* game() { return f.game<MG_buySell>(); }
    const BuySellModel& model() { return game()->model(); }
    bool HandShown() { return f.gc->tutorialHand && f.gc->tutorialHand->activeSelf(); }
    // Counts exact name matches over everything the audio has recorded, so the number is
    // cumulative: a second buzz in the same test gives 2, not 1.
    int Count(const std::string& clip) {
        const auto& s = f.h.audio().oneShots;
        return static_cast<int>(std::count(s.begin(), s.end(), clip));
    }
    // Replaces the starting cash, in whole units rather than cents, and the timer, leaving the
    // rest of the default record alone. Call it before starting a mode, so that the play is set up
    // from the new record.
    void WithRecord(std::vector<int> x, std::vector<int> timer = {-1, 300}) {
        MiniGame record = MG_buySell().MG_basicConfig();
        record.x = std::move(x);
        record.timer = std::move(timer);
        f.SetRecord(record);
    }

    minigame_test::PlayFixture f;
};

// Trading both ways at one price must be neutral. The price is compared again after the second
// tap, because a tick in between would make a gain or loss legitimate and the cash check
// meaningless.
TEST_F(BuySellPlay, ABuyAndASellBeforeTheNextTickKeepTheMoney) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);
    const int64_t start = model().cashCents();
    ASSERT_EQ(start, 100000 * 100LL);
    // Press Buy and Sell within one 0.2 s tick.
    const float price = model().stockPrice();
    ASSERT_TRUE(f.Tap(game()->buyBT.get()));
    ASSERT_TRUE(f.Tap(game()->sellBT.get()));
    ASSERT_EQ(model().stockPrice(), price) << "a tick came between the taps";
    EXPECT_EQ(model().stockQuantity(), 0);
    // One cent of slack leaves room for rounding when cash is turned into shares and back.
    EXPECT_NEAR(static_cast<double>(model().cashCents()), static_cast<double>(start), 1);
    EXPECT_EQ(Count("correct"), 2);
    // The sale shows at once: texts, and the trade's column moved one place left.
    EXPECT_EQ(game()->cashLBL->text(), "Cash\n" + BuySellModel::FormatCents(model().cashCents(), 0));
    // Index 0 is the newest column and higher indexes are older. The finished trade therefore sits
    // at 1 with its value label showing, while 0 has become the live column again.
    EXPECT_EQ(game()->stockGraphSegments[1]->status(), SegmentStatus::sell);
    EXPECT_TRUE(game()->stockGraphSegments[1]->valueLBL->object().activeSelf());
    EXPECT_EQ(game()->stockGraphSegments[0]->status(), SegmentStatus::current);
}

namespace {

// Where a column's link ends, in the graph's units.
eng::Vec2 LinkEnd(const GraphSegmentWG& column) {
    // Follows the link from its own dot along its rotation for its full width. From (10, 20), a
    // width of 5 at 90 degrees ends at about (10, 25). The angle is stored in degrees and has to
    // become radians for cos and sin.
    const eng::Vec2 from = column.graphPosition();
    const ui::Sprite& link = *column.linkSPT;
    const float angle = link.object().localEuler().z * 3.1415f / 180;
    return {from.x + std::cos(angle) * link.width(), from.y + std::sin(angle) * link.width()};
}

}  // namespace

// Each column except the newest owns the link to its neighbour at the next lower index, so the
// loops start at 1. Column 0 has nothing newer to point at.
TEST_F(BuySellPlay, EveryLinkEndsAtTheNextNewerDotAlsoAcrossABigJump) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    const auto& columns = game()->stockGraphSegments;
    // The big-jump part below uses column 2, so at least three columns must exist.
    ASSERT_GT(columns.size(), 2u);
    for (int step = 0; step < 10; ++step) {
        // One tick per step, so the links are checked again after each shift of the graph.
        f.Seconds(0.2f);
        for (size_t i = 1; i < columns.size(); ++i) {
            ASSERT_TRUE(columns[i]->linkSPT->object().activeSelf()) << "column " << i;
            const eng::Vec2 end = LinkEnd(*columns[i]), to = columns[i - 1]->graphPosition();
            EXPECT_NEAR(end.x, to.x, 1.5f) << "column " << i << " at step " << step;
            EXPECT_NEAR(end.y, to.y, 1.5f) << "column " << i << " at step " << step;
        }
    }
    // A fall from the top of the graph to the bottom in one step, as where old and live prices meet.
    columns[2]->SetYValue(100);
    columns[1]->SetYValue(10);
    // Drawn only after both heights are set, since the link's angle and length depend on both
    // ends.
    columns[2]->DrawLinkTo(*columns[1]);
    const eng::Vec2 end = LinkEnd(*columns[2]), to = columns[1]->graphPosition();
    EXPECT_NEAR(end.x, to.x, 1.5f);
    EXPECT_NEAR(end.y, to.y, 1.5f);
}

// Two trades are impossible here: selling with no shares, and buying again once the first buy has
// spent the cash. Both must buzz and leave the question open, and the second must not disturb the
// shares already held.
TEST_F(BuySellPlay, ImpossibleTradesBuzzAndShakeWithoutPenalty) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);
    ASSERT_TRUE(f.Tap(game()->sellBT.get()));
    EXPECT_EQ(Count("mistake"), 1);
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
    EXPECT_TRUE(f.TakesAnswers());
    ASSERT_TRUE(f.Tap(game()->buyBT.get()));
    f.Seconds(0.3);
    ASSERT_TRUE(f.Tap(game()->buyBT.get()));
    EXPECT_EQ(Count("mistake"), 2);
    EXPECT_GT(model().stockQuantity(), 0);
    // The bar has slid into the shares column in the buy colour.
    f.Seconds(0.3);
    EXPECT_FLOAT_EQ(game()->cashMeterSPT->object().localPosition().x, 340);
    EXPECT_EQ(game()->cashMeterSPT->color(), game()->buyColor);
}

// With 2000000 in cash the goal is already met, so the question is won without a single tap.
TEST_F(BuySellPlay, StartCashAboveTheGoalWinsAtTheFirstTickAndLaterTradesAreDropped) {
    WithRecord({2000000});
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.Until(
        [&] {
            // The list of statuses may still be empty while waiting, so its size is tested before
            // element 0 is read.
            return game() && game()->questionStatus().size() == 1 &&
                   game()->questionStatus()[0] == Status::correctAnswer;
        },
        10));
    EXPECT_EQ(Count("chime"), 1);
    const int64_t cash = model().cashCents();
    // The result of the tap is deliberately not asserted; what matters is that cash and shares
    // stay as they were.
    f.Tap(game()->buyBT.get());
    EXPECT_EQ(model().cashCents(), cash);
    EXPECT_EQ(model().stockQuantity(), 0);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.results.size(), 1u);
}

// The timer is cut to 5 s and the wait allows 6, so a play that fails to stop on time fails the
// test instead of hanging.
TEST_F(BuySellPlay, ATimeOutEndsThePlayWithoutPenaltyAndTradesAfterItAreDropped) {
    WithRecord({100000}, {-1, 5});
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    ASSERT_TRUE(f.UntilAnswersStop(6));
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    const float price = model().stockPrice();
    f.Tap(game()->buyBT.get());
    EXPECT_EQ(model().stockQuantity(), 0);
    f.Seconds(0.5);
    // Half a second spans at least two ticks of 0.2 s, enough for a price that was still running
    // to show itself.
    EXPECT_EQ(model().stockPrice(), price) << "the price routine ended with the question";
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
    EXPECT_NEAR(game()->msTaken, 5000, 200);
}

// Tests a refused early buy first, then the guided trades. The opening price is about 55 + 39.8 =
// 94.8, well above the 50 asserted, so the first tap on Buy raises the alert and leaves the cash
// unspent.
TEST_F(BuySellPlay, TutorialAlertsFreezesThePriceUnderTheHandAndEndsAtTheGoal) {
    f.StartTutorial();
    ASSERT_TRUE(f.UntilQuestion(0, 2));
    // Too expensive: the first price of a tutorial is about 55 + 40 cos 0.1.
    ASSERT_GT(model().stockPrice(), 50);
    ASSERT_TRUE(f.Tap(game()->buyBT.get()));
    ASSERT_EQ(f.alerts.size(), 1u);
    EXPECT_EQ(f.alerts[0], "Wait!\nStock is too expensive now!");
    EXPECT_GT(model().cashCents(), 0);

    int trades = 0;
    // The cap of 12 trades ends the loop even if the goal is never reached; the wait for filing
    // after it then reports the failure.
    while (!f.Filed() && trades < 12) {
        ASSERT_TRUE(f.Until([&] { return HandShown() || f.Filed(); }, 30)) << "trade " << trades;
        if (f.Filed()) break;
        const float frozen = model().stockPrice();
        // One second would be five ticks, so an unchanged price shows that it is really held while
        // the hand waits.
        f.Seconds(1);
        EXPECT_EQ(model().stockPrice(), frozen);
        EXPECT_TRUE(HandShown());
        // The whole balance is either cash or shares, so cash above zero means the hand wants a
        // buy and otherwise a sell. Each accepted trade must flip that state.
        const bool buying = model().cashCents() > 0;
        ASSERT_TRUE(f.Tap(buying ? game()->buyBT.get() : game()->sellBT.get()));
        EXPECT_EQ(model().cashCents() > 0, !buying);
        ++trades;
        f.Seconds(0.5);
        // The last trade can finish the question and stop the price, so movement is required only
        // while answers are still taken.
        if (f.TakesAnswers()) {
            EXPECT_NE(model().stockPrice(), frozen);
        }
    }
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 10));
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], ResultMode::Tutorial);
    EXPECT_GE(trades, 4);
    // Still the single alert from the early buy: trades made when the hand asks for them raise no
    // more.
    EXPECT_EQ(f.alerts.size(), 1u);
}

// Starting above the goal ends the turn at the first tick with no input, which is why the filed
// value must be small, from 0 to 999.
TEST_F(BuySellPlay, HotSeatTurnIsFiled) {
    WithRecord({2000000});
    f.StartTavolin(MiniGameDifficulty::Medium);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 15));
    ASSERT_EQ(f.turns.size(), 1u);
    EXPECT_GE(f.turns[0], 0);
    EXPECT_LT(f.turns[0], 1000);
}

TEST_F(BuySellPlay, EveryTradeLabelFitsInsideTheGraph) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    const Box graph = BoxOf(*game()->stockGraphBG);
    // Without this check an empty graph would pass, as the loop would have nothing to test.
    ASSERT_FALSE(game()->stockGraphSegments.empty());
    for (size_t i = 0; i < game()->stockGraphSegments.size(); ++i) {
        const Box label = BoxOf(*game()->stockGraphSegments[i]->labelBG);
        EXPECT_GE(label[0], graph[0]) << "column " << i;
        EXPECT_LE(label[2], graph[2]) << "column " << i;
    }
}

// Adds a difficulty parameter to the same fixture, so each TEST_P below runs once for every value
// listed in the instantiation.
class BuySellMeter : public BuySellPlay, public ::testing::WithParamInterface<MiniGameDifficulty> {};

TEST_P(BuySellMeter, TheBarsStayInSightAndClearOfTheirLabels) {
    f.StartPractice(GetParam());
    ASSERT_TRUE(f.UntilQuestionUncovered(0, 40));
    // World size of one screen unit, taken from the graph.
    const Box graph = BoxOf(*game()->stockGraphBG);
    // World height divided by the widget's own height. If the graph were 4 high in the world and
    // 400 in its own units, one unit would be 0.01 and the smallest permitted bar 0.08.
    const float unit = (graph[3] - graph[1]) / game()->stockGraphBG->height();
    // Tests both bars against both labels on every call, because a trade moves balance from one
    // side to the other and may bring either bar near either text.
    auto check = [&](const char* when) {
        for (ui::Sprite* bar : {game()->cashMeterSPT.get(), game()->stocksMeterSPT.get()}) {
            const Box b = BoxOf(*bar);
            EXPECT_GE(b[3] - b[1], 8 * unit) << bar->object().name() << " " << when;
            for (ui::Label* label : {game()->cashLBL.get(), game()->stocksLBL.get()})
                EXPECT_FALSE(Overlap(b, TextBoxOf(*label)))
                    << bar->object().name() << " under " << label->object().name() << " " << when;
        }
    };
    f.Seconds(0.5);
    check("holding cash");
    ASSERT_TRUE(f.Tap(game()->buyBT.get()));
    f.Seconds(0.5);
    check("holding shares");
    ASSERT_TRUE(f.Tap(game()->sellBT.get()));
    f.Seconds(0.5);
    check("sold");
    // The drawn scale still follows the balance against the goal.
    EXPECT_FLOAT_EQ(game()->cashMeterSPT->object().localScale().y, model().view().meterScale);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, BuySellMeter,
                         ::testing::Values(MiniGameDifficulty::Easy, MiniGameDifficulty::Hard));

TEST_F(BuySellPlay, ANearlyFullMeterKeepsItsTextsBelowThePortfolioTable) {
    MiniGame record = MG_buySell().MG_basicConfig();
    record.y = {100000};  // the starting cash is the goal: the meter stands at 1 / 1.2
    f.SetRecord(record);
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestionUncovered(0, 40));
    f.Seconds(0.5);
    // Guards the setup: 1 / 1.2 is about 0.833, so a scale of 0.8 or less would mean the meter is
    // not in the nearly full state this test is about.
    ASSERT_GT(model().view().meterScale, 0.8f);
    for (ui::Label* label : {game()->cashLBL.get(), game()->stocksLBL.get()}) {
        for (ui::Sprite* bar : {game()->cashMeterSPT.get(), game()->stocksMeterSPT.get()})
            EXPECT_FALSE(Overlap(BoxOf(*bar), TextBoxOf(*label))) << label->object().name();
        eng::Object* table = game()->labelsGrid.get();
        for (int i = 0; i < table->childCount(); ++i) {
            auto* row = table->child(i)->GetComponent<ui::Label>();
            // Children without a label and hidden rows draw no text that could collide, so they
            // are skipped.
            if (!row || !row->object().activeSelf()) continue;
            EXPECT_FALSE(Overlap(TextBoxOf(*row), TextBoxOf(*label)))
                << label->object().name() << " on " << row->object().name();
        }
    }
}

// Pictures of the screen at Easy and Hard, before and after a buy, for looking at by eye.
TEST_F(BuySellPlay, DISABLED_ShotsOfTheScreen) {
    // GoogleTest skips names starting with DISABLED_ unless told to run them. The difficulty's
    // number goes into the file name, so the second pass does not overwrite the pictures of the
    // first.
    for (MiniGameDifficulty d : {MiniGameDifficulty::Easy, MiniGameDifficulty::Hard}) {
        f.StartPractice(d);
        ASSERT_TRUE(f.UntilQuestionUncovered(0, 40));
        const std::string name = "/tmp/buysell_d" + std::to_string(static_cast<int>(d));
        std::string error;
        f.Seconds(1);
        EXPECT_TRUE(render::SaveScreenshot(f.h.engine(), 750, 1334, name + "_cash.png", error)) << error;
        ASSERT_TRUE(f.Tap(game()->buyBT.get()));
        f.Seconds(1);
        EXPECT_TRUE(render::SaveScreenshot(f.h.engine(), 750, 1334, name + "_shares.png", error)) << error;
        ASSERT_TRUE(f.Tap(game()->sellBT.get()));
        f.Seconds(0.5);
        EXPECT_TRUE(render::SaveScreenshot(f.h.engine(), 750, 1334, name + "_sold.png", error)) << error;
    }
}

}  // namespace
