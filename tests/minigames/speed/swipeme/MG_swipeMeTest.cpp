/*
 * Plays the swipe game in a headless engine, partly with real drags from the solver and partly by
 * calling DragBegan and DragStep directly. The direct calls give exact step sizes, which lets a
 * test tell a silent step from one that is heard but makes no swipe. Outcomes are read from
 * questionStatus once the question has closed.
 */
#include <gtest/gtest.h>

#include "minigames/speed/swipeme/MG_swipeMe.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/speed/swipeme/SwipeMeSolver.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

std::unique_ptr<PlayFixture> SwipePlay(uint64_t seed = 9) {
    return std::make_unique<PlayFixture>("swipeme", &BuildSwipeMeTemplate, MG_swipeMe{}.MG_basicConfig(),
                                         testing_support::HeadlessOptions{seed});
}

TEST(SwipeMePlay, TheTutorialIsPlayedBySwipesThatFollowOrOpposeTheArrow) {
    auto play = SwipePlay();
    play->RunTutorial();
    const int needed[4] = {SwipeMe::up, SwipeMe::right, SwipeMe::down, SwipeMe::left};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play->UntilQuestionUncovered(i)) << i;
        auto* game = play->game<MG_swipeMe>();
        // arrowDir is the direction to swipe, not where the picture points, so it is the expected
        // swipe for red arrows too.
        EXPECT_EQ(game->arrowDir, needed[i]);
        eng::Color shown = game->arrowSPT->color(), want = i % 2 ? game->redColor : game->blueColor;
        // Alpha is copied from the wanted colour so that a fade in progress cannot fail the
        // comparison.
        shown.a = want.a;
        EXPECT_EQ(shown, want);
        SwipeOnSwipeMe(*play, needed[i]);
        ASSERT_TRUE(play->UntilJudged()) << i;
        EXPECT_EQ(game->questionStatus()[i], Status::correctAnswer) << i;
    }
}

TEST(SwipeMePlay, ADiagonalStepIsHeardButLeavesTheDragForTheNextStraightOne) {
    auto play = SwipePlay();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_swipeMe>();
    // Played counts from the start of the fixture, so the test compares with this earlier count.
    const int heard = play->Played("shfff");
    game->DragBegan();
    game->DragStep(2, 2);  // too short: silent
    game->DragStep(10, 10);
    // The step (10, 10) is long enough to be heard, but neither axis dominates, so no direction is
    // set and the drag stays usable.
    EXPECT_EQ(game->swipeDir, SwipeMe::kNone);
    EXPECT_FALSE(game->validSwiping());
    game->DragStep(-20, 0);
    game->DragStep(0, 20);  // the drag is used up
    EXPECT_EQ(game->swipeDir, SwipeMe::left);
    // The two sounds belong to (10, 10) and (-20, 0). The step (2, 2) is too short, and (0, 20)
    // comes after the swipe was made.
    EXPECT_EQ(play->Played("shfff") - heard, 2);
    ASSERT_TRUE(play->UntilJudged());
    // The practice arrow is drawn at random, so a left swipe is right or wrong depending on it.
    EXPECT_EQ(game->questionStatus()[0],
              game->arrowDir == SwipeMe::left ? Status::correctAnswer : Status::wrongAnswer);
}

TEST(SwipeMePlay, ATimeOutShakesTheArrowAndCountsWrong) {
    auto play = SwipePlay();
    play->RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    auto* game = play->game<MG_swipeMe>();
    ASSERT_TRUE(play->UntilJudged(5));
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    // A short wait catches the arrow while the shake still holds it away from x 0.
    play->Seconds(0.05);
    EXPECT_NE(game->arrowSPT->object().localPosition().x, 0);
    // A swipe in the pause after it is dropped.
    game->DragBegan();
    game->DragStep(0, 30);
    EXPECT_EQ(game->swipeDir, SwipeMe::kNone);
}

}  // namespace
