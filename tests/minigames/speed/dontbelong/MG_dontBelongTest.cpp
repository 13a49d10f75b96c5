/*
 * Plays questions of the odd-one-out game in a headless fixture and checks the grid, the time-out
 * display, the tutorial hint and how taps are taken. A test starts a run, waits until the question
 * is uncovered, then reads the live views or answers. Where a status is read, the judgement is
 * awaited first. Views belong to the question on show, so they are looked up again once it has
 * been rebuilt.
 */
#include <gtest/gtest.h>

#include "minigames/speed/dontbelong/MG_dontBelong.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/memory/suitcase/ShotOnRequest.h"
#include "tests/minigames/speed/dontbelong/DontBelongSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::DontBelong;
using Status = MiniGameController::QuestionStatus;

namespace {

struct DontBelongPlay : minigame_test::PlayFixture {
    explicit DontBelongPlay(uint64_t seed = 5, MiniGame record = MG_dontBelong{}.MG_basicConfig())
        : PlayFixture("dontbelong", &BuildDontBelongTemplate, record,
                      testing_support::HeadlessOptions{seed}) {}
    MG_dontBelong* game() { return PlayFixture::game<MG_dontBelong>(); }
    // Returns the first view whose validity matches: true finds the symbol without a twin, false
    // one that has a twin. The item is read unchecked, so call it only when the question's views
    // are filled.
    DontBelongItemUI* View(bool odd) {
        for (DontBelongItemUI* v : game()->views())
            if (v->item->IsValidAnswer == odd) return v;
        return nullptr;
    }
};

TEST(DontBelongPlay, TheCatalogueSetsLinesCellsPerLineAndTheirSize) {
    struct Case {
        int x, y;
        float width, height, scale;
    };
    // x counts lines and y cells per line: {3, 4} expects 12 cells, four to a line, narrowed to 90
    // wide but still 120 high. Only 4 by 4 shrinks the symbols as well.
    const Case cases[] = {{3, 3, 120, 120, 1}, {3, 4, 90, 120, 1}, {4, 4, 90, 90, 0.8f}};
    for (const auto& c : cases) {
        MiniGame record = MG_dontBelong{}.MG_basicConfig();
        record.x = {c.x};
        record.y = {c.y};
        DontBelongPlay play(9, record);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0));
        MG_dontBelong* g = play.game();
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        EXPECT_EQ(g->config().GridWidth, c.y);
        EXPECT_EQ(g->config().GridHeight, c.x);
        EXPECT_EQ(g->Grid->maxPerLine, c.y);
        EXPECT_EQ(g->Grid->cellWidth, c.width);
        EXPECT_EQ(g->Grid->cellHeight, c.height);
        EXPECT_EQ(g->Grid->object().childCount(), c.x * c.y);
        for (DontBelongItemUI* v : g->views()) EXPECT_FLOAT_EQ(v->object().localScale().x, c.scale);
        play.Seconds(0.4);
        ShotOnRequest(play.h.engine(), "dontbelong_" + std::to_string(c.x) + "x" + std::to_string(c.y));
    }
}

TEST(DontBelongPlay, EveryTimeOutShowsItsOwnOddSymbolWhileTheOthersShrink) {
    DontBelongPlay play(12);
    play.RunPractice(MiniGameDifficulty::Easy);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i));
        // Question 0 is answered, so the time-out on question 1 is tested with an earlier answer
        // behind it.
        if (i == 0) {
            ASSERT_TRUE(AnswerDontBelong(play, true) && play.UntilJudged());
            continue;
        }
        DontBelongItemUI* twin = play.View(false);
        eng::Ref<ui::Sprite> twinSprite = twin->Sprite;
        ASSERT_TRUE(play.UntilAnswersStop(20));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.controller()->questionStatus()[i], Status::outOfTime);
        // The lowest scale is kept at each poll because the shrinking is seen only until the next
        // question opens. Starting at 1 makes a symbol that never shrinks fail the check.
        float smallest = 1;
        play.Until(
            [&] {
                if (twinSprite) smallest = std::min(smallest, twinSprite->object().localScale().x);
                return play.controller()->questionIndex() != i;
            },
            3);
        EXPECT_LT(smallest, 0.95f);
    }
}

TEST(DontBelongPlay, TheTutorialPulsesTheOddSymbolAfterTwoSecondsButNeverAfterARebuild) {
    DontBelongPlay play(4);
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    EXPECT_FALSE(play.View(true)->blinking());
    play.Seconds(2.1);
    EXPECT_TRUE(play.View(true)->blinking());
    ShotOnRequest(play.h.engine(), "dontbelong_tutorial");
    ASSERT_TRUE(AnswerDontBelong(play, false));
    ASSERT_TRUE(play.UntilJudged());
    // The wrong answer redoes the question; the old pulse stays with the old grid.
    ASSERT_TRUE(play.UntilQuestion(0, 3));
    // The two checks fall 1 and 2.2 seconds into the redone question. A pulse carried over from
    // the first grid would show at the first; the new one is due by the second.
    play.Seconds(1);
    ASSERT_NE(play.View(true), nullptr);
    EXPECT_FALSE(play.View(true)->blinking());
    play.Seconds(1.2);
    EXPECT_TRUE(play.View(true)->blinking());
}

TEST(DontBelongPlay, OneTapAnswersAndTheOthersAreDropped) {
    DontBelongPlay play(15);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    // Both views are fetched before the first tap, so the two taps hit the same grid. The wrong
    // one goes first: if the second tap counted, the status would be correct.
    DontBelongItemUI* twin = play.View(false);
    DontBelongItemUI* odd = play.View(true);
    ASSERT_TRUE(play.Tap(twin));
    ASSERT_TRUE(play.Tap(odd));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::wrongAnswer);
}

}  // namespace
