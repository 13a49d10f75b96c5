/*
 * Plays the mini-game through taps on the tray and the confirm button. A test starts a run, waits
 * until a question is open and uncovered, pays an amount worked out from the model, and waits for
 * the judgement before it reads statuses, penalties or results. Further tests cover the idle hint,
 * taps that belong to no question, the moving layout, the coin box and the picture of the money
 * given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/exactchange/MG_ExactChange.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildExactChangeTemplate;
using Mindolo::MiniGamesCollection::Numbers::Coin;
using Mindolo::MiniGamesCollection::Numbers::MG_ExactChange;

namespace {

class ExactChangePlay : public ::testing::Test {
  protected:
    // The fixed default seed makes the drawn prices the same from run to run.
    explicit ExactChangePlay(uint64_t seed = 12345)
        : play("exactchange", &BuildExactChangeTemplate, MG_ExactChange{}.MG_basicConfig(),
               testing_support::HeadlessOptions{seed}) {}

    MG_ExactChange* game() { return play.game<MG_ExactChange>(); }

    // Rounded rather than cut off, because a coin value times 100 can land just below the whole
    // cent.
    int Cents(const Coin& c) const { return static_cast<int>(std::lround(c.m_coinValue * 100)); }

    // Taps the tray, largest items first, until `cents` are collected; then confirms when asked.
    void Pay(int64_t cents, bool confirm = true) {
        // The single pass relies on m_initialCoins running from large to small: 173 cents become
        // 1.00, 0.50, 0.20, 0.02 and 0.01. The one-cent coin at the end covers whatever is left.
        for (auto& coin : game()->m_initialCoins)
            while (Cents(*coin) <= cents) {
                play.TapAt(coin->object());
                cents -= Cents(*coin);
            }
        if (confirm) play.TapAt(*game()->m_confirmButton);
    }
    // The change for the whole question. Collected coins are not taken off, so a test that has
    // paid in part must subtract collectedCents itself.
    int64_t Change() { return game()->model().givenCents() - game()->model().priceCents(); }

    minigame_test::PlayFixture play;
};

TEST_F(ExactChangePlay, TutorialPlayedByTapsCompletesWithWholeTensOfCents) {
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        // Open is not enough for a tap test: the tray must also be uncovered, or the taps would
        // not reach it.
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << "question " << i;
        const int64_t price = game()->model().priceCents();
        EXPECT_EQ(price % 10, 0);
        EXPECT_GE(price, 10);
        EXPECT_LE(price, 190);
        EXPECT_EQ(game()->m_priceLabel->text(), game()->model().PriceText());
        Pay(Change());
        // The status is read once the question has been judged, since paying by itself does not
        // fill it in.
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game()->questionStatus()[i], MiniGameController::QuestionStatus::correctAnswer);
    }
    ASSERT_TRUE(play.UntilFiled());
    ASSERT_EQ(play.results.size(), 1u);
    EXPECT_EQ(play.results[0], ResultMode::Tutorial);
    EXPECT_EQ(QuorvelPrefs::GetInt("MiniTutorialCompleted:exactchange", 0), 1);
    EXPECT_EQ(play.gc->tutorialText, "[333333]Insert exact change");
}

TEST_F(ExactChangePlay, WrongChangeInTheTutorialAsksTheSameQuestionAgain) {
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    // One cent too much makes the answer wrong while the taps themselves stay valid.
    Pay(Change() + 1);
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    // The repeated question starts with an empty box, on screen and in the model, and the mistake
    // costs no penalty.
    EXPECT_TRUE(game()->m_coins.empty());
    EXPECT_EQ(game()->model().collectedCents(), 0);
    EXPECT_EQ(play.gc->penaltyCount(), 0);
}

TEST_F(ExactChangePlay, HintHopsTheLargestItemThatFitsAfterThreeIdleSeconds) {
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    // Collect all but 10 cents, so the hint must skip every larger item.
    Pay(Change() - 10, false);
    // Tutorial prices leave at least 10 cents of change, so the amount paid above is never
    // negative; if it is 0, no coin is tapped. Either way 10 cents are still missing here.
    Coin* hinted = game()->FindBiggestSuitableCoin();
    ASSERT_NE(hinted, nullptr);
    const int64_t missing = Change() - game()->model().collectedCents();
    EXPECT_LE(Cents(*hinted), missing);
    // Any larger item must exceed the missing sum; otherwise the hint would have passed over a
    // better coin.
    for (auto& c : game()->m_initialCoins)
        if (Cents(*c) > Cents(*hinted)) {
            EXPECT_GT(Cents(*c), missing);
        }

    // The resting height is taken before the hop. At 2.9 idle seconds the coin is still at rest,
    // at 3.5 it is in the air and enlarged, and at 4.1 it is back at its old height and size.
    const float restY = hinted->object().localPosition().y;
    play.h.Seconds(2.9);
    EXPECT_FLOAT_EQ(hinted->object().localPosition().y, restY);
    play.h.Seconds(0.6);  // halfway through the hop
    EXPECT_GT(hinted->object().localPosition().y, restY + 10);
    EXPECT_GT(hinted->object().localScale().x, 1.1f);
    play.h.Seconds(0.6);
    EXPECT_FLOAT_EQ(hinted->object().localPosition().y, restY);
    EXPECT_FLOAT_EQ(hinted->object().localScale().x, 1);

    // Only the missing part is paid, because the earlier coins still lie in the box; the full
    // change would be too much.
    Pay(missing);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_FALSE(game()->hintRunning());
}

TEST_F(ExactChangePlay, NoHintOutsideTheTutorialMode) {
    play.RunPractice(MiniGameDifficulty::Easy, false);  // the first-run tutorial inside a practice run
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    // Makes sure that this really is a tutorial question, as the missing hint would prove nothing
    // in a normal one.
    ASSERT_TRUE(game()->MG_isTutorial());
    EXPECT_FALSE(game()->hintRunning());
}

TEST_F(ExactChangePlay, PracticeRunCountsAWrongAnswerAndDropsTapsBetweenQuestions) {
    play.RunPractice(MiniGameDifficulty::Easy);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40)) << "question " << i;
        EXPECT_EQ(game()->model().givenCents(), 500);
        // Question 3 gets one cent too many, the other nine the exact change.
        Pay(i == 3 ? Change() + 1 : Change());
        ASSERT_TRUE(play.UntilJudged());
        // The pause after the answer: a tap on the tray and on the confirm belongs to no question.
        play.TapAt(game()->m_initialCoins.back()->object());
        play.TapAt(*game()->m_confirmButton);
        // The coins on screen and those in the model must stay equal in number; a stray tap taken
        // by just one of them would split the two.
        EXPECT_EQ(game()->m_coins.size(), game()->model().collected().size());
    }
    ASSERT_TRUE(play.UntilFiled());
    const auto& status = game()->questionStatus();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(status[i], i == 3 ? MiniGameController::QuestionStatus::wrongAnswer
                                    : MiniGameController::QuestionStatus::correctAnswer);
    // One wrong answer in ten questions costs 10 seconds, so the recorded time below cannot be
    // under 10000 ms.
    EXPECT_EQ(game()->totalPenaltySeconds, 10);
    EXPECT_GE(MiniGames::latestMsTakenForCurrentMG, 10000);
    ASSERT_EQ(play.results.size(), 1u);
}

TEST_F(ExactChangePlay, TapsAfterATimeOutAreDropped) {
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    // Waits past the answer time without a tap, so the question closes as out of time and not as
    // wrong.
    play.h.Seconds(30.2);
    ASSERT_FALSE(game()->MG_questionOpen());
    EXPECT_EQ(game()->questionStatus()[0], MiniGameController::QuestionStatus::outOfTime);
    play.TapAt(game()->m_initialCoins.front()->object());
    EXPECT_TRUE(game()->m_coins.empty());
    ASSERT_TRUE(play.UntilQuestionUncovered(1, 5));
    // The late tap must not be held back and delivered to the next question either.
    EXPECT_TRUE(game()->m_coins.empty());
}

TEST_F(ExactChangePlay, HotSeatTurnReachesTheMatch) {
    play.RunTavolin(MiniGameDifficulty::Hard);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40)) << "question " << i;
        // Hard hands over 20 euros, so the change can take more coins than at Easy with its 5.
        EXPECT_EQ(game()->model().givenCents(), 2000);
        Pay(Change());
    }
    ASSERT_TRUE(play.UntilFiled());
    ASSERT_EQ(play.turns.size(), 1u);
    EXPECT_GT(play.turns[0], 0);
}

TEST_F(ExactChangePlay, TheLayoutMovesWhileAPlayRunsAndBackWhenHidden) {
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_ExactChange* g = game();
    EXPECT_FLOAT_EQ(g->m_container->localPosition().y, -MG_ExactChange::kContainerDown);
    // Measured while the box is raised, which is why the resting height expected below is this
    // value less kBoxUp.
    const float boxY = g->m_coinBox->object().localPosition().y;
    // Giving up hides the game, and hiding it is what has to put the layout back.
    play.gc->Surrender();
    EXPECT_FALSE(g->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(g->m_container->localPosition().y, 0);
    EXPECT_FLOAT_EQ(g->m_coinBox->object().localPosition().y, boxY - MG_ExactChange::kBoxUp);
    // A second play moves it once again, not twice.
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    EXPECT_FLOAT_EQ(g->m_container->localPosition().y, -MG_ExactChange::kContainerDown);
}

TEST_F(ExactChangePlay, TheBoxGainsColumnsAndFitsItsWidth) {
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_ExactChange* g = game();
    ui::Grid& grid = *g->m_resultCoinsGrid;
    // Copied before the taps, because grid refers to the live object and its column count changes
    // with them.
    const int columns = grid.maxPerLine;
    Coin& cent = *g->m_initialCoins.back();
    ASSERT_EQ(Cents(cent), 1);
    // Nothing is confirmed, so the question stays open and takes 40 single cents whatever the
    // change due is.
    for (int i = 0; i < 40; ++i) play.TapAt(cent.object());
    EXPECT_EQ(g->m_coins.size(), 40u);
    EXPECT_GT(grid.maxPerLine, columns);
    // The visible width is the scale times the columns times the cell width. More columns must be
    // matched by a smaller scale for it to stay at the box's width.
    const float width = grid.object().localScale().x * grid.maxPerLine * grid.cellWidth;
    EXPECT_NEAR(width, g->m_maxCoinBoxSize.x, 0.01f);
    // The rows stay inside the box's height, give or take the row the next tap adds.
    const int rows = static_cast<int>(g->m_coins.size()) / grid.maxPerLine + 1;
    // Taking one off again leaves the filled rows: 40 coins in 7 columns give 40 / 7 + 1 = 6, of
    // which 5 are full.
    EXPECT_LE(grid.object().localScale().y * (rows - 1) * grid.cellHeight, g->m_maxCoinBoxSize.y);
    // Copies take no taps.
    play.TapAt(g->m_coins.front()->object());
    EXPECT_EQ(g->m_coins.size(), 40u);
}

TEST(ExactChangeTemplate, GivenMoneyPictureAndLabelFollowTheAmount) {
    struct Case {
        MiniGameDifficulty d;
        const char* sprite;
        const char* text;
        bool square;
    };
    for (const Case& c : {Case{MiniGameDifficulty::Easy, "5euro given", "5€", false},
                          Case{MiniGameDifficulty::Medium, "10euro given", "10€", false}}) {
        // A new play for each amount, so the picture and label cannot be left over from the case
        // before.
        minigame_test::PlayFixture play("exactchange", &BuildExactChangeTemplate,
                                        MG_ExactChange{}.MG_basicConfig());
        play.RunPractice(c.d);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        auto* g = play.game<MG_ExactChange>();
        EXPECT_EQ(g->m_moneyGivenSprite->spriteName(), c.sprite);
        EXPECT_NE(g->m_moneyGivenSprite->recipe(), nullptr);
        EXPECT_EQ(g->m_moneyGivenLabel->text(), c.text);
        // A note keeps the size that the template gave the picture.
        EXPECT_EQ(g->m_moneyGivenSprite->size(), g->m_givenSpriteInitialSize);
    }
    minigame_test::PlayFixture play("exactchange", &BuildExactChangeTemplate,
                                    MG_ExactChange{}.MG_basicConfig());
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    auto* g = play.game<MG_ExactChange>();
    EXPECT_EQ(g->m_moneyGivenSprite->spriteName(), "2euro given");
    // The 2 euro piece is shown as a square whose side is the mean of the template's width and
    // height, rounded down: 200 by 101 would give 150.
    const float side = std::floor((g->m_givenSpriteInitialSize.x + g->m_givenSpriteInitialSize.y) / 2);
    EXPECT_EQ(g->m_moneyGivenSprite->size(), (eng::Vec2{side, side}));
}

}  // namespace
