/*
 * Plays the maze through its controller, checking board scale, dropped taps, the mouse's run and
 * how answers are judged. Each test starts a CurvePlay in practice or tutorial mode and waits for
 * an uncovered question before it taps. The solver brings the board to an answer or to one press
 * before it, and the tests then read the question status and the positions of the sprites.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/maze/curvemaze/MG_curveMaze.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/maze/curvemaze/CurveMazeSolver.h"
#include "tests/minigames/maze/support/Shot.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Maze::BuildCurveMazeTemplate;
using Mindolo::MiniGamesCollection::Maze::MG_curveMaze;
using Status = MiniGameController::QuestionStatus;

namespace {

// Binds the fixture to the maze template. Without a record it uses the game's own default
// settings, and the seed is fixed so that boards repeat.
struct CurvePlay : minigame_test::PlayFixture {
    explicit CurvePlay(MiniGame record, uint64_t seed = 5)
        : PlayFixture("curvemaze", &BuildCurveMazeTemplate, record, testing_support::HeadlessOptions{seed}) {}
    CurvePlay() : CurvePlay(MG_curveMaze{}.MG_basicConfig()) {}
    MG_curveMaze* maze() { return game<MG_curveMaze>(); }
    bool Settled() {
        return Until([this] { return !maze()->isDrawingPath(); }, 10);
    }
    // The middle of the start tile's top edge, where the path comes in. It is in the tile's local
    // space, so it compares directly with the mouse's localPosition.
    eng::Vec3 MouseHome() {
        const eng::Vec3 p = maze()->tile(maze()->model().startIndex())->object().localPosition();
        return {p.x, p.y + MG_curveMaze::kTileSize / 2, 0};
    }
};

TEST(CurveMazePlay, BoardScaleFollowsTheSize) {
    struct Case {
        int cols, rows;
        float scale;
    };
    // The scales match the smaller of 7 / columns and 8 / rows: 5 by 7 gives 7/5 and 8/7, so 8/7;
    // 7 by 7 gives 1 and 8/7, so 1.
    for (const Case& c : {Case{3, 3, 7.0f / 3}, Case{5, 7, 8.0f / 7}, Case{7, 7, 1}, Case{7, 9, 8.0f / 9}}) {
        MiniGame record = MG_curveMaze{}.MG_basicConfig();
        // A list of one entry leaves the game no other size to choose.
        record.x = {c.cols};
        record.y = {c.rows};
        CurvePlay play(record);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestion(0, 20));
        EXPECT_FLOAT_EQ(play.maze()->scl(), c.scale);
        EXPECT_FLOAT_EQ(play.maze()->tilesGrid->localScale().x, c.scale);
        EXPECT_EQ(play.maze()->model().tileCount(), c.cols * c.rows);
    }
}

TEST(CurveMazePlay, TapsWhileThePathUnrollsAreDropped) {
    CurvePlay play;
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    // The opening path must be finished first, or the tap below would itself be dropped.
    ASSERT_TRUE(play.Settled());
    MG_curveMaze* maze = play.maze();
    // The start's left neighbour, turned, sends the path down into the board: a long drawing.
    const int first = maze->model().startIndex() - 1;
    ASSERT_TRUE(play.Tap(&maze->tile(first)->object()));
    // With nothing being drawn there is no moment in which a tap should be dropped, so the test is
    // skipped rather than passed.
    if (!maze->isDrawingPath()) GTEST_SKIP() << "the new path was drawn at once";
    // Read after the first tap. Tile 0 lies in the bottom row, away from the tile just turned, so
    // a change could come only from the second tap.
    const bool other = maze->model().flipped(0);
    play.Tap(&maze->tile(0)->object());
    EXPECT_EQ(maze->model().flipped(0), other);
}

TEST(CurveMazePlay, ARightPathRunsTheMouseToTheCheese) {
    CurvePlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(AnswerCurveMaze(play, true));
    ASSERT_TRUE(play.UntilJudged(20));
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::correctAnswer);
    const eng::Vec3 mouse = play.maze()->mouseSPT->object().localPosition();
    const eng::Vec3 cheese = play.maze()->cheeseSPT->object().localPosition();
    // It stops on the last edge the path crossed, beside the cheese's tile.
    EXPECT_LE(std::abs(mouse.x - cheese.x), MG_curveMaze::kTileSize / 2 + 1);
    EXPECT_NEAR(mouse.y, cheese.y + MG_curveMaze::kTileSize / 2, 1);
}

TEST(CurveMazePlay, ACatPathIsWrongAndTheRedPointerShows) {
    CurvePlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    // Taps through to an exit other than endIndex, which must be judged at once as wrong and not
    // left open for another try.
    ASSERT_TRUE(AnswerCurveMaze(play, false));
    ASSERT_TRUE(play.UntilJudged(20));
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::wrongAnswer);
    EXPECT_TRUE(play.maze()->mouseRedPointerSPT->object().activeSelf());
}

// Makes the clock run out while the mouse is still running along a right path. The question must
// count as out of time, and the unfinished run must not move the mouse or answer the next
// question.
TEST(CurveMazePlay, ARunCutShortByTheClockLeavesTheNextBoardAlone) {
    MiniGame record = MG_curveMaze{}.MG_basicConfig();
    record.timer = {-1, 12};
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        CurvePlay play(record, seed);
        play.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        // Leaves the board one press from solved, so the run can be started at a chosen moment.
        const int decisive = curvemaze_test::PressUntilDecisive(play, true);
        ASSERT_GE(decisive, 0) << play.controller()->MG_questionTimeLeft;
        MiniGameController* c = play.controller();
        // Waits until under a tenth of a second remains, too little for the run to finish. The
        // board must still be open, or the tap would do nothing.
        ASSERT_TRUE(play.Until([&] { return c->MG_questionTimeLeft < 0.1f; }, 14)) << c->MG_questionTimeLeft;
        ASSERT_TRUE(c->MG_answerOpen());
        ASSERT_TRUE(play.Tap(&play.maze()->tile(decisive)->object()));
        ASSERT_TRUE(play.UntilJudged(5));
        EXPECT_EQ(c->questionStatus()[0], Status::outOfTime);
        ASSERT_TRUE(play.UntilQuestion(1, 10));
        // Gives anything left over from the first run time to act before the second board is
        // checked.
        play.Seconds(3);
        EXPECT_TRUE(c->MG_answerOpen());
        EXPECT_EQ(c->questionStatus()[1], Status::current);
        const eng::Vec3 mouse = play.maze()->mouseSPT->object().localPosition();
        // The home position is computed again from the second board, whose start column may
        // differ.
        EXPECT_NEAR(mouse.x, play.MouseHome().x, 0.01);
        EXPECT_NEAR(mouse.y, play.MouseHome().y, 0.01);
    }
}

}  // namespace

namespace {

// Saves pictures to look at and judges nothing in them; it fails only if a board doesn't appear or
// can't be brought to its last press.
TEST(CurveMazePlay, BoardsShowForTheEye) {
    CurvePlay tutorial;
    tutorial.RunTutorial();
    ASSERT_TRUE(tutorial.UntilQuestionUncovered(0, 20));
    tutorial.Seconds(2);
    maze_test::Shot(tutorial, "curvemaze_tutorial");
    CurvePlay hard;
    hard.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(hard.UntilQuestionUncovered(0, 20));
    const int decisive = curvemaze_test::PressUntilDecisive(hard, true);
    ASSERT_GE(decisive, 0);
    hard.Tap(&hard.maze()->tile(decisive)->object());
    // A short wait after the deciding tap, so the picture shows the board just after the answer
    // and not at rest.
    hard.Seconds(0.6);
    maze_test::Shot(hard, "curvemaze_hard");
}

}  // namespace
