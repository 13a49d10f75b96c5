/*
 * Plays the basket game and compares its two grids, the upright one and the turned one, with the
 * question behind them. A test starts a run, waits for the question to be uncovered, finds cells
 * by the item they hold and taps them. The asked item and the others marked as valid answers are
 * hidden in the turned grid, so the tests tell cells apart by data and not by what is on screen.
 * The click handler list is static and shared by all plays, which is why its size is checked too.
 */
#include <gtest/gtest.h>

#include "minigames/memory/suitcase/MG_Suitcase.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/memory/suitcase/ShotOnRequest.h"
#include "tests/minigames/memory/suitcase/SuitcaseSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::MG_Suitcase;
using Status = MiniGameController::QuestionStatus;

namespace {

// Seed and record can be replaced for a single test; the record has to be ready before the fixture
// is built, because the base class receives it.
struct SuitcasePlay : minigame_test::PlayFixture {
    explicit SuitcasePlay(uint64_t seed = 5, MiniGame record = MG_Suitcase{}.MG_basicConfig())
        : PlayFixture("suitcase", &BuildSuitcaseTemplate, record, testing_support::HeadlessOptions{seed}) {}
    MG_Suitcase* suitcase() { return game<MG_Suitcase>(); }
    std::vector<SuitcaseCellUI*> turned() { return suitcase()->RotatedSuitcaseUI->cells(); }
    // Returns the first match or null. An empty cell passes a null item, so pick has to cope with
    // that.
    SuitcaseCellUI* TurnedCellWhere(const std::function<bool(const ItemPtr&)>& pick) {
        for (SuitcaseCellUI* c : turned())
            if (pick(c->Item)) return c;
        return nullptr;
    }
    // False for a cell without an item drawing as well as for one whose drawing is switched off.
    static bool Shows(SuitcaseCellUI* c) { return c->ItemUI && c->ItemUI->object().activeSelf(); }
};

TEST(SuitcasePlay, TheTurnedBasketHidesTheAskedFruitAndTakesTheTurnOfTheQuestion) {
    for (auto d : {MiniGameDifficulty::Easy, MiniGameDifficulty::Hard}) {
        SuitcasePlay play(21 + static_cast<int>(d));
        play.RunPractice(d);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(play.UntilQuestionUncovered(i));
            MG_Suitcase* g = play.suitcase();
            const SuitcaseQuestion& q = g->question();
            // Grids three cells wide use large cells. The sprite is 2 wider than the cell, so 88
            // or 67 is expected.
            const int cell = g->config().GridWidth == 3 ? 86 : 65;
            EXPECT_EQ(g->config().GridWidth, d == MiniGameDifficulty::Easy ? 3 : 4);
            ASSERT_EQ(play.turned().size(),
                      static_cast<size_t>(g->config().GridWidth * g->config().GridHeight));
            for (SuitcaseCellUI* c : play.turned()) {
                EXPECT_EQ(c->cellSPT->width(), cell + 2);
                if (c->Item) {
                    // Items that are valid answers are hidden here and the rest stay visible as
                    // landmarks. In the upright grid below, all items show.
                    EXPECT_EQ(SuitcasePlay::Shows(c), !c->Item->IsValidAnswer);
                }
            }
            for (SuitcaseCellUI* c : g->SuitcaseUI->cells())
                if (c->Item) {
                    EXPECT_TRUE(SuitcasePlay::Shows(c));
                }
            EXPECT_EQ(g->QuestionCell->Item, q.QuestionItems.front());
            const eng::Object& turned = g->RotatedSuitcaseUI->object();
            // Engine angles grow counter-clockwise, so a clockwise turn of 90 degrees reads as 360
            // - 90 = 270. Mirrors leave the angle alone and negate one scale axis.
            switch (q.Actions.front()) {
                case SuitcaseAction::ROTATE_90:
                    EXPECT_EQ(turned.localEuler().z, 270);
                    break;
                case SuitcaseAction::ROTATE_180:
                    EXPECT_EQ(turned.localEuler().z, 180);
                    break;
                case SuitcaseAction::ROTATE_270:
                    EXPECT_EQ(turned.localEuler().z, 90);
                    break;
                case SuitcaseAction::HORIZONTAL_MIRROR:
                    EXPECT_EQ(turned.localScale().x, -1);
                    break;
                case SuitcaseAction::VERTICAL_MIRROR:
                    EXPECT_EQ(turned.localScale().y, -1);
                    break;
            }
            // One picture per difficulty, taken a little into the second question.
            if (i == 1) {
                play.Seconds(0.4);
                ShotOnRequest(play.h.engine(),
                              d == MiniGameDifficulty::Easy ? "suitcase_easy" : "suitcase_hard");
            }
            ASSERT_TRUE(AnswerSuitcase(play, true));
            ASSERT_TRUE(play.UntilJudged());
            EXPECT_EQ(play.controller()->questionStatus()[i], Status::correctAnswer);
        }
    }
}

TEST(SuitcasePlay, AnEmptyCellOrAnotherHiddenFruitIsWrongAndShowsWhereTheFruitBelonged) {
    // Each rule gets the cell's item and the asked one. The second looks for a hidden item other
    // than the asked one, which looks just like an empty cell to the player.
    const std::vector<std::function<bool(const ItemPtr&, const ItemPtr&)>> wrongPicks = {
        [](const ItemPtr& item, const ItemPtr&) { return item == nullptr; },
        [](const ItemPtr& item, const ItemPtr& asked) {
            return item && item->IsValidAnswer && item != asked;
        },
    };
    for (size_t k = 0; k < wrongPicks.size(); ++k) {
        // A new play for each rule, because the first tap settles the question.
        SuitcasePlay play(40 + k);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0));
        const ItemPtr asked = play.suitcase()->currentItemQuestion();
        SuitcaseCellUI* wrong =
            play.TurnedCellWhere([&](const ItemPtr& i) { return wrongPicks[k](i, asked); });
        ASSERT_NE(wrong, nullptr);
        SuitcaseCellUI* right = play.TurnedCellWhere([&](const ItemPtr& i) { return i == asked; });
        // The asked fruit must be hidden before the tap, or the check after it would prove
        // nothing.
        ASSERT_FALSE(SuitcasePlay::Shows(right));
        ASSERT_TRUE(play.Tap(wrong));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.controller()->questionStatus()[0], Status::wrongAnswer) << k;
        // A wrong answer uncovers the fruit in the cell where it belonged.
        EXPECT_TRUE(SuitcasePlay::Shows(right)) << k;
    }
}

TEST(SuitcasePlay, OnlyTheFirstTapOfAQuestionAnswersAndACellReportsOnce) {
    SuitcasePlay play(8);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    const ItemPtr asked = play.suitcase()->currentItemQuestion();
    // An empty cell qualifies too, since a null item differs from the asked one.
    SuitcaseCellUI* wrong = play.TurnedCellWhere([&](const ItemPtr& i) { return i != asked; });
    SuitcaseCellUI* right = play.TurnedCellWhere([&](const ItemPtr& i) { return i == asked; });
    ASSERT_TRUE(play.Tap(wrong));
    // The tapped cell closes itself at once, before the question is judged.
    EXPECT_FALSE(wrong->takesTap());
    // The tap reaches the right cell, but the question already has its answer and must stay wrong.
    ASSERT_TRUE(play.Tap(right));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::wrongAnswer);
}

TEST(SuitcasePlay, TheTutorialHandTapsTheAnswerCellUntilThePlayerDoes) {
    SuitcasePlay play(3);
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    MG_Suitcase* g = play.suitcase();
    ASSERT_TRUE(g->Tutorial->object().activeSelf());
    EXPECT_EQ(g->question().QuestionItems.size(), 2u);
    play.Seconds(0.3);
    ShotOnRequest(play.h.engine(), "suitcase_tutorial");
    play.Seconds(4.5);  // two rounds of the hand's loop
    // The hand must still be there after repeating, as nothing but the player's answer should end
    // it.
    EXPECT_TRUE(g->Tutorial->object().activeSelf());
    ASSERT_TRUE(AnswerSuitcase(play, true));
    // Checked before the judging, so the hand has to vanish with the tap itself.
    EXPECT_FALSE(g->Tutorial->object().activeSelf());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::correctAnswer);
}

TEST(SuitcasePlay, AnAdapterSubscribesOncePerLifeAndLeavesWithIt) {
    // Other subscribers may exist already, so the counts below are relative to this one.
    const size_t before = SuitcaseCellUI::OnClickHandler.size();
    {
        SuitcasePlay play(4);
        // The second run reuses the same play. A subscription added per run would give before + 2
        // and deliver each tap twice.
        for (int run = 0; run < 2; ++run) {
            play.RunPractice(MiniGameDifficulty::Easy);
            ASSERT_TRUE(play.UntilQuestion(0));
            EXPECT_EQ(SuitcaseCellUI::OnClickHandler.size(), before + 1);
            play.controller()->EndPlay();
            play.Step(2);
        }
    }
    // The play has been destroyed at the end of the block. A handler left in the static list would
    // outlive the object it belongs to.
    EXPECT_EQ(SuitcaseCellUI::OnClickHandler.size(), before);
}

TEST(SuitcasePlay, AWidthOfThreeKeepsTheLargeCellsWhateverTheHeight) {
    MiniGame record = MG_Suitcase{}.MG_basicConfig();
    // Replaces the grid size with 3 columns and 4 rows, 12 cells. The width of 88 is that of the
    // large cell, 86 + 2, so the extra row must not shrink it.
    record.x = {3};
    record.y = {4};
    record.z = {5};
    SuitcasePlay play(6, record);
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestion(0));
    ASSERT_EQ(play.turned().size(), 12u);
    for (SuitcaseCellUI* c : play.turned()) EXPECT_EQ(c->cellSPT->width(), 88);
}

}  // namespace
