/*
 * Plays Speed Color and Speed Sign and checks prompts, the first-tap rule, time-outs and how the
 * equation fades, shakes and drops in. Each test builds a seeded fixture, starts a run and waits
 * for the uncovered question before it reads labels or tiles. After the judging it steps for
 * short, chosen times, because the effects are checked while they run or just after they end.
 * Helpers work out in world units how high the equation is drawn and where the header ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "minigames/kit/SharedState.h"
#include "minigames/speed/speedcolor/MG_speedColor.h"
#include "minigames/speed/speedcolor/MG_speedSign.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/minigames/speed/speedcolor/SpeedColorSolver.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// A fixed seed makes the same questions come up on each run.
std::unique_ptr<PlayFixture> ColorPlay(uint64_t seed = 5) {
    return std::make_unique<PlayFixture>("speedcolor", &BuildSpeedColorTemplate,
                                         MG_speedColor{}.MG_basicConfig(),
                                         testing_support::HeadlessOptions{seed});
}

// The record can be passed in, so a test may change catalogue values before the play is built.
std::unique_ptr<PlayFixture> SignPlay(MiniGame record = MG_speedSign{}.MG_basicConfig(), uint64_t seed = 5) {
    return std::make_unique<PlayFixture>("whichsign", &BuildSpeedSignTemplate, record,
                                         testing_support::HeadlessOptions{seed});
}

// The highest world y at which the widget is drawn: its own top, cut by the clipping panels above it.
float DrawnTop(const ui::Widget& w, float height) {
    // Half the scaled height is added to the position, which takes the position as the widget's
    // middle.
    float top = w.object().position().y + height * w.object().lossyScale().y / 2;
    for (const eng::Object* o = w.object().parent(); o; o = o->parent())
        if (const auto* panel = o->GetComponent<ui::UIPanel>(); panel && panel->clipping()) {
            // The visible rect is in the panel's own units, so its top edge is scaled before it is
            // added to the panel's world position. Taking the smaller value means that each
            // clipping panel on the way up can lower the top but never raise it.
            const eng::Rect r = panel->visibleRect();
            top = std::min(top, o->position().y + (r.y + r.height) * o->lossyScale().y);
        }
    return top;
}
// The bottom of the play screen's progress dots, the lowest part of the header.
float DotsBottom(const minigame_test::PlayFixture& play) {
    const eng::Object* dots = play.gc->questionProgressDotsGrid.get();
    // The offset is in the grid's own units and is scaled to world units, so it can be compared
    // with DrawnTop.
    return dots->position().y - 20 * dots->lossyScale().y;
}

TEST(SpeedColorPlay, TutorialPromptsAreAnsweredOnTheirTiles) {
    auto play = ColorPlay();
    play->RunTutorial();
    // The index serves as both question number and place in this list, so the prompts must come in
    // this order.
    const char* prompts[4] = {"Text\nRed", "Color\nGreen", "Text\nBlue", "Color\nYellow"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play->UntilQuestionUncovered(i)) << i;
        auto* game = play->game<MG_speedColor>();
        EXPECT_EQ(game->questionLBL->text(), prompts[i]);
        ASSERT_TRUE(AnswerSpeedColor(*play, true));
        ASSERT_TRUE(play->UntilJudged());
        EXPECT_EQ(game->questionStatus()[i], Status::correctAnswer);
    }
}

TEST(SpeedColorPlay, TheFirstTapOfAFrameDecides) {
    auto play = ColorPlay();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_speedColor>();
    const int right = game->correctButtonIndex;
    // Adding 1 modulo 4 gives a wrong tile that still exists: 3 wraps round to 0. Both clicks come
    // in one frame, and the second, right one must change nothing.
    game->TileClicked((right + 1) % 4);
    game->TileClicked(right);
    ASSERT_TRUE(play->UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    EXPECT_EQ(game->userAnswerButtonIndex, (right + 1) % 4);
}

TEST(SpeedColorPlay, ATimeOutShakesNoTileAndCountsOutOfTime) {
    auto play = ColorPlay();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_speedColor>();
    // A label and its parent tile can move separately, so the places of both are kept.
    std::array<eng::Vec3, 4> labels, tiles;
    for (int k = 0; k < 4; ++k) {
        labels[k] = game->answerButtons[k]->object().localPosition();
        tiles[k] = game->answerButtons[k]->object().parent()->localPosition();
    }
    ASSERT_TRUE(play->UntilJudged(10));
    // Looks shortly after the judging, when a shake would be under way.
    play->Seconds(0.2);
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    // No tile was tapped, so the index must still be -1; with a real index there would be a tile
    // to shake.
    EXPECT_EQ(game->userAnswerButtonIndex, -1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(game->answerButtons[k]->object().localPosition(), labels[k]) << k;
        EXPECT_EQ(game->answerButtons[k]->object().parent()->localPosition(), tiles[k]) << k;
    }
}

TEST(SpeedSignPlay, ARightAnswerFadesTheEquationAndTheNextOneDropsInWhole) {
    auto play = SignPlay();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_speedSign>();
    ui::Label* equation = game->questionLBL.get();
    // The open equation shows a question mark in its text.
    EXPECT_EQ(equation->text().find('?') != std::string::npos, true);
    ASSERT_TRUE(AnswerSpeedSign(*play, true));
    ASSERT_TRUE(play->UntilJudged());
    play->Seconds(0.25);
    // Once the fade is over the label is switched off, and the same label is used again for the
    // next question.
    EXPECT_FALSE(equation->object().activeSelf());
    ASSERT_TRUE(play->UntilQuestion(1));
    // By now the drop has ended. The label must be active again, fully opaque and at kRestY; a
    // state left over from the fade would show in one of these checks.
    play->Seconds(0.4);
    EXPECT_TRUE(equation->object().activeSelf());
    EXPECT_FLOAT_EQ(equation->alpha(), 1);
    EXPECT_FLOAT_EQ(equation->object().localPosition().y, MG_speedSign::kRestY);
}

TEST(SpeedSignPlay, TheDroppingEquationStaysBelowTheHeader) {
    auto play = SignPlay();
    play->RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(AnswerSpeedSign(*play, true));
    ASSERT_TRUE(play->UntilQuestion(1));
    ui::Label* equation = play->game<MG_speedSign>()->questionLBL.get();
    // The limit is read once, before the drop, and serves for all frames.
    const float limit = DotsBottom(*play);
    // The check comes before the step, so the first frame of the drop, where the equation starts
    // out, is covered too. The printed height is read anew each time.
    for (int frame = 0; frame < 32; ++frame) {
        EXPECT_LE(DrawnTop(*equation, equation->printedSize().y), limit) << frame << " frames into the drop";
        play->Step(1);
    }
}

TEST(SpeedSignPlay, ATimeOutShakesAndFadesTheEquationWhileTheNextStaysWhole) {
    auto play = SignPlay();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_speedSign>();
    ui::Label* equation = game->questionLBL.get();
    ASSERT_TRUE(play->UntilJudged(10));
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    // A moment into the shake the label must be off its centre line at x = 0.
    play->Seconds(0.05);
    EXPECT_NE(equation->object().localPosition().x, 0);
    // The fade after a time-out is given more time than the one after a right answer; by now the
    // label must be almost invisible.
    play->Seconds(1.5);
    EXPECT_NEAR(equation->alpha(), 0, 0.01);
    ASSERT_TRUE(play->UntilQuestion(1));
    // The long wait gives a fade still running from the last question time to reach the new
    // equation, which must stay fully opaque.
    play->Seconds(1.5);
    EXPECT_FLOAT_EQ(equation->alpha(), 1);
}

TEST(SpeedSignPlay, AHugeOperandRangeIsBroughtDownSoProductsFit) {
    MiniGame record = MG_speedSign{}.MG_basicConfig();
    // With operands near INT_MAX a product would overflow an int, so the game must bring the range
    // down to kMaxRange. Answering the question afterwards shows that it can still be solved under
    // that limit.
    record.z = {INT_MAX};
    auto play = SignPlay(record);
    play->RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_speedSign>();
    EXPECT_EQ(game->maxNumberRange, SpeedSign::kMaxRange);
    ASSERT_TRUE(AnswerSpeedSign(*play, true));
    ASSERT_TRUE(play->UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
}

}  // namespace
