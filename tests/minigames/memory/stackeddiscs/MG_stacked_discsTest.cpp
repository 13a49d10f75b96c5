/*
 * Plays the disc game and checks its layout, the moment taps start to count and the path of the
 * falling discs. The order matters in most tests: question 0 is finished first, because the later
 * stack has to land before its views take taps. canClick() tells whether that has happened, while
 * MG_answerOpen() can already be true during the fall.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "minigames/memory/stackeddiscs/MG_stacked_discs.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/minigames/memory/stackeddiscs/StackedDiscsSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;

namespace {

// The fixed default seed gives a test the same questions on each run.
struct DiscsPlay : minigame_test::PlayFixture {
    explicit DiscsPlay(uint64_t seed = 5)
        : PlayFixture("stacked_discs", &BuildStackedDiscsTemplate, MG_stacked_discs{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_stacked_discs* sd() { return game<MG_stacked_discs>(); }
};

// The highest world y at which the widget is drawn: its own top, cut by the clipping panels above it.
float DrawnTop(const ui::Widget& w, float height) {
    // Half the scaled height is added to the position, which is the widget's middle.
    float top = w.object().position().y + height * w.object().lossyScale().y / 2;
    // Walks up from the parent and keeps the lowest top edge, so nested clipping panels all count.
    for (const eng::Object* o = w.object().parent(); o; o = o->parent())
        if (const auto* panel = o->GetComponent<ui::UIPanel>(); panel && panel->clipping()) {
            const eng::Rect r = panel->visibleRect();
            // The rectangle is in the panel's own units; its top edge y + height is scaled and
            // moved to world space before the comparison.
            top = std::min(top, o->position().y + (r.y + r.height) * o->lossyScale().y);
        }
    return top;
}
// The bottom of the play screen's progress dots, the lowest part of the header.
float DotsBottom(const minigame_test::PlayFixture& play) {
    const eng::Object* dots = play.gc->questionProgressDotsGrid.get();
    return dots->position().y - 20 * dots->lossyScale().y;
}

TEST(StackedDiscsPlay, ViewsAreLaidOutByTheirCount) {
    struct Case {
        MiniGameDifficulty d;
        int views;
        float scale;
    };
    for (const Case& c : {Case{MiniGameDifficulty::Easy, 2, 1.7f}, Case{MiniGameDifficulty::Hard, 4, 1}}) {
        DiscsPlay play;
        play.RunPractice(c.d);
        ASSERT_TRUE(play.UntilQuestion(0, 40));
        ASSERT_EQ(play.sd()->ViewCount(), c.views);
        EXPECT_FLOAT_EQ(play.sd()->View(1)->localScale().x, c.scale);
        // One press handler per view; a second would report the same tap twice.
        EXPECT_EQ(ui::Events::Of(*play.sd()->View(0)).press.size(), 1u);
    }
}

TEST(StackedDiscsPlay, TapsWaitForTheLowestDiscAndOnlyTheFirstCounts) {
    DiscsPlay play;
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(AnswerStackedDiscs(play, true));
    ASSERT_TRUE(play.UntilJudged());
    auto* c = play.sd();
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
    // After an answered question the new stack has to land first.
    ASSERT_TRUE(play.UntilQuestion(1, 5));
    EXPECT_FALSE(c->canClick());
    // A tap on the right view during the fall must be dropped without closing the answer. If it
    // counted, the wrong answer below could no longer be given.
    play.Tap(c->RightView());
    EXPECT_TRUE(c->MG_answerOpen());
    ASSERT_TRUE(AnswerStackedDiscs(play, false));
    // Comes after the wrong tap and must not turn the result into a correct one.
    play.Tap(c->RightView());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(c->questionStatus()[1], Status::wrongAnswer);
    // A picture is saved only when the variable names a directory, so ordinary runs write nothing.
    if (const char* dir = std::getenv("QUORVEL_SHOTS")) {
        play.Seconds(0.3);
        std::string error;
        render::SaveScreenshot(play.h.engine(), 750, 1334, std::string(dir) + "/stacked_discs.png", error);
    }
}

TEST(StackedDiscsPlay, FallingDiscsStayBelowTheHeader) {
    DiscsPlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(AnswerStackedDiscs(play, true));
    ASSERT_TRUE(play.UntilQuestion(1));
    auto* game = play.game<MG_stacked_discs>();
    // Read once, before the fall is followed frame by frame.
    const float limit = DotsBottom(play);
    for (int frame = 0; frame < 64; ++frame) {
        for (const auto& disc : game->questionContainer->children()) {
            const auto* s = disc->GetComponent<ui::Sprite>();
            if (!disc->activeSelf() || !s) continue;
            // A disc may start higher than the header as long as a clipping panel cuts off the
            // part that would cover it.
            EXPECT_LE(DrawnTop(*s, s->height()), limit) << frame << " frames into the fall";
        }
        play.Step(1);
    }
}

TEST(StackedDiscsPlay, ATimedOutQuestionLeavesNoTapsOpenForTheNext) {
    DiscsPlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestion(0, 40));
    auto* c = play.sd();
    // No tap is made, so the question is judged by its time running out, with a second to spare.
    ASSERT_TRUE(play.UntilJudged(c->MG_questionMaxDuration + 1));
    ASSERT_TRUE(play.UntilQuestion(1, 5));
    // Taps were open during question 0. That state must not carry over while the new stack is
    // still falling.
    EXPECT_FALSE(c->canClick());
}

}  // namespace
