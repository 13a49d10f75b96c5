#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "minigames/speed/quantum/MG_quantum.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/speed/quantum/QuantumSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;

namespace {

struct QuantumPlay : minigame_test::PlayFixture {
    explicit QuantumPlay(MiniGame record = MG_quantum{}.MG_basicConfig(), uint64_t seed = 41)
        : PlayFixture("quantum", &BuildQuantumTemplate, std::move(record),
                      testing_support::HeadlessOptions{seed}) {}
    MG_quantum* q() { return game<MG_quantum>(); }

    // The rows keep their ring: four heights about 300 apart, the figure's platform under it.
    void ExpectRowsInOrder() {
        std::vector<float> ys;
        for (int i = 0; i < MG_quantum::numberOfRows; ++i) ys.push_back(q()->Row(i)->localPosition().y);
        std::sort(ys.begin(), ys.end());
        for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 300, 41) << i;
        const eng::Vec3 under = q()->PlatformPosition(q()->currentIndex);
        EXPECT_NEAR(under.x, q()->targetPosition.x, 0.5f);
        EXPECT_NEAR(under.y, q()->targetPosition.y, 0.5f);
    }
};

TEST(QuantumPlay, DownOrNoSwipeFailsAndTheSameStepIsAskedAgain) {
    QuantumPlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    MG_quantum* game = play.q();
    const int direction = game->correctDirection;
    ASSERT_TRUE(AnswerQuantum(play, false));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    EXPECT_EQ(game->swipeDir, quantum::kDown);
    ASSERT_TRUE(play.UntilQuestion(0));
    EXPECT_EQ(game->currentIndex, 0);
    EXPECT_EQ(game->correctDirection, direction);
    EXPECT_EQ(game->swipeDir, quantum::kNoSwipe);
    ASSERT_TRUE(AnswerQuantum(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
    EXPECT_EQ(game->currentIndex, 1);
}

// The mode of a swipe's steps: a diagonal step plays the sound but answers nothing, a later
// straight one of the same drag answers, and one drag answers once.
TEST(QuantumPlay, ADiagonalStepSoundsButOnlyAStraightOneAnswers) {
    QuantumPlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    const int before = play.Played("shfff");
    // Below the threshold (20) nothing sounds; at it (25) a diagonal step sounds.
    DragField(play, {{20, -20}, {2, -4}});
    EXPECT_EQ(play.Played("shfff"), before + 1);
    DragField(play, {{20, -20}, {3, -4}});
    EXPECT_EQ(play.Played("shfff"), before + 3);
    EXPECT_TRUE(play.q()->MG_waitForAnswer);
    DragField(play, {{20, -20}, {0, -40}, {40, 0}});
    EXPECT_FALSE(play.q()->MG_waitForAnswer);
    EXPECT_EQ(play.q()->swipeDir, quantum::kUp);
}

// Answers as fast as the questions open keep the rows in their ring and the figure whole, with
// right and wrong answers following each other within a hop.
TEST(QuantumPlay, FastAnswersNeitherBreakTheRowsNorDistortTheFigure) {
    MiniGame record = MG_quantum{}.MG_basicConfig();
    record.questions = {40};
    QuantumPlay play(record);
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    MG_quantum* game = play.q();
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(play.Until([&] { return play.TakesAnswers(); }, 3));
        ASSERT_TRUE(AnswerQuantum(play, i % 3 != 2));
        ASSERT_TRUE(play.UntilJudged());
    }
    play.Seconds(1.2);
    play.ExpectRowsInOrder();
    EXPECT_EQ(game->playerSPT->object().localScale(), game->origPlayerScale);
    EXPECT_EQ(game->playerSPT->spriteName(), MG_quantum::playerNormal);
    EXPECT_FLOAT_EQ(play.root->camera()->size(), 1);
    EXPECT_EQ(play.root->camera()->object().localEuler(), eng::Vec3{});
}

TEST(QuantumPlay, ThePathArrowIsTheMiddleOneAtEasyAndPointsTheRightWay) {
    QuantumPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_quantum* game = play.q();
    EXPECT_EQ(game->pathArrowKey(), 3);
    const auto shown = game->ShownArrows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->localEuler().z, quantum::ArrowAngle(game->correctDirection));
    EXPECT_EQ(shown[1]->GetComponent<ui::Sprite>()->color(), game->pathArrowColor);
    // A time-out fails like a wrong swipe.
    ASSERT_TRUE(play.UntilAnswersStop(5));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(game->currentIndex, 0);
}

}  // namespace
