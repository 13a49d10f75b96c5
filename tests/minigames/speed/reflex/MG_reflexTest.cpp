/*
 * Plays the two number games on their built templates and checks judging, time-outs, button
 * positions and tile colours. The solvers tap a right or wrong button picked from the model, and
 * the tests wait for the judgement before they read a status. Time-outs are tried on the second
 * question, after an answered one, so anything left over from the first would show.
 */
#include <gtest/gtest.h>

#include "foundation/QuorvelPrefs.h"
#include "minigames/kit/AnswerButtons.h"
#include "minigames/speed/reflex/MG_reflex.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/minigames/speed/reflex/ReflexSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

struct ReflexPlay : PlayFixture {
    explicit ReflexPlay(uint64_t seed = 21)
        : PlayFixture("reflex", &BuildReflexTemplate, MG_reflex{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_reflex* reflex() { return game<MG_reflex>(); }
};

struct Reflex2Play : PlayFixture {
    explicit Reflex2Play(uint64_t seed = 22)
        : PlayFixture("reflex2", &BuildReflex2Template, MG_reflex2{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_reflex2* reflex2() { return game<MG_reflex2>(); }
    // The colour sits on the background widget, while answerButtons holds the labels, so the
    // background is looked up from label j.
    eng::Color TileColor(int j) {
        auto* bg = gamekit::AnswerButtonBackground(reflex2()->answerButtons[j].get());
        return bg->GetComponent<ui::Widget>()->color();
    }
};

TEST(ReflexPlay, TheTutorialPointsAtTheRightButtonAndCompletes) {
    ReflexPlay play;
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        // The tutorial opens with an unequal pair, so the no button is right and the bottom number
        // stands in plain digits.
        if (i == 0) {
            EXPECT_EQ(play.reflex()->model().correctAnswer, 0);
            EXPECT_EQ(play.reflex()->answerLBL->text(), std::to_string(play.reflex()->model().question().m));
        }
        ASSERT_TRUE(AnswerReflex(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.reflex()->questionStatus()[i], Status::correctAnswer);
    }
    ASSERT_TRUE(play.UntilFiled());
    EXPECT_EQ(play.results, std::vector<ResultMode>{ResultMode::Tutorial});
}

// Two answers in one frame: the first decides; a time-out after an answered question judges no
// answer and leaves the buttons where they are.
TEST(ReflexPlay, TheFirstAnswerStandsAndATimeOutForgetsTheLastOne) {
    ReflexPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_reflex* game = play.reflex();
    const int right = game->model().correctAnswer;
    // Called directly instead of tapped, so no frame passes between the two. 1 - right turns 0
    // into 1 and 1 into 0; with the wrong answer first, a second one that counted would make the
    // status correct.
    game->AnswerClicked(1 - right);
    game->AnswerClicked(right);
    EXPECT_EQ(game->userAnswerButtonIndex, 1 - right);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);

    ASSERT_TRUE(play.UntilQuestion(1));
    // Positions are taken before the time-out and compared 0.3 seconds after the judgement, which
    // gives a button that reacts to it time to move.
    const eng::Vec3 yes = game->yesButton->localPosition(), no = game->noButton->localPosition();
    ASSERT_TRUE(play.UntilAnswersStop(20));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[1], Status::outOfTime);
    // -1 stands for no answer; the index from question 0 must not survive, or the time-out could
    // be judged by it.
    EXPECT_EQ(game->userAnswerButtonIndex, -1);
    play.Seconds(0.3);
    EXPECT_EQ(game->yesButton->localPosition(), yes);
    EXPECT_EQ(game->noButton->localPosition(), no);
}

TEST(Reflex2Play, JudgingColoursOnlyTheRightTileAfterATimeOut) {
    Reflex2Play play;
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_reflex2* game = play.reflex2();
    const int right = game->model().question().rightTile;
    ASSERT_TRUE(AnswerReflex2(play, false));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    EXPECT_EQ(play.TileColor(right), QuorvelPrefs::colorGreen());
    // The solver's wrong tap goes to the tile after the right one, wrapping from 3 to 0, so this
    // is the tile that was tapped.
    EXPECT_EQ(play.TileColor((right + 1) % 4), QuorvelPrefs::colorRed());

    ASSERT_TRUE(play.UntilQuestion(1));
    // All four tiles must be back at their base colour here, or the red from question 0 would
    // spoil the check after the time-out.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(play.TileColor(j), game->buttonColor);
    ASSERT_TRUE(play.UntilAnswersStop(20));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[1], Status::outOfTime);
    // Read again because the right tile belongs to the question. Nothing was tapped, so no tile
    // may be red: one is green and three keep the base colour.
    const int right1 = game->model().question().rightTile;
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(play.TileColor(j), j == right1 ? QuorvelPrefs::colorGreen() : game->buttonColor) << j;
}

}  // namespace
