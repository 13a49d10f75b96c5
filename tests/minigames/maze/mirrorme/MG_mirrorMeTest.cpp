/*
 * Plays the three mirror games through the shared play fixture and compares what the screen
 * objects do with what the model says. A test starts a practice or tutorial run, waits until the
 * question is uncovered, taps tiles and then checks the controller's status. The model's list of
 * wrong pairs serves both as the taps that solve a board and as the markers expected after a
 * time-out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/maze/mirrorme/MG_mirrorMe.h"
#include "tests/minigames/maze/mirrorme/MirrorSolver.h"
#include "tests/minigames/maze/support/Shot.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::Maze;
using Status = MiniGameController::QuestionStatus;

namespace {

struct Game {
    const char* key;
    minigame_test::PlayFixture::BuildTemplate build;
    MiniGame record;
};
// The order matters: tests of a single game pick index 0 for mirrorme and index 2 for
// mirrorsticks.
std::vector<Game> Games() {
    return {{"mirrorme", &BuildMirrorMeTemplate, MG_mirrorMe{}.MG_basicConfig()},
            {"mirrorme2", &BuildMirrorCurvesTemplate, MG_mirrorMe2{}.MG_basicConfig()},
            {"mirrorsticks", &BuildMirrorSticksTemplate, MG_mirrorSticks{}.MG_basicConfig()}};
}

struct MirrorPlay : minigame_test::PlayFixture {
    explicit MirrorPlay(const Game& g, uint64_t seed = 8)
        : PlayFixture(g.key, g.build, g.record, testing_support::HeadlessOptions{seed}) {}
    MG_mirrorBase* mirror() { return game<MG_mirrorBase>(); }
};

TEST(MirrorPlay, GreenTilesAreInertAndAWrongBoardShowsItsMarkersAtTheTimeOut) {
    for (const Game& g : Games()) {
        SCOPED_TRACE(g.key);
        MirrorPlay play(g);
        play.RunPractice(MiniGameDifficulty::Medium);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        MG_mirrorBase* m = play.mirror();
        // A copy, so that it keeps the states from before the taps for the comparison below.
        const MirrorModel before = m->model();
        for (int t = 0; t < before.tileCount(); ++t)
            if (!before.PlayerSide(t)) play.Tap(m->tile(t));
        for (int t = 0; t < before.tileCount(); ++t) ASSERT_EQ(m->model().state(t), before.state(t));
        // Taken while the question is still open; after the time-out exactly these tiles must show
        // a marker.
        const auto wrong = m->model().WrongPairs();
        ASSERT_TRUE(play.UntilJudged(40));
        EXPECT_EQ(play.controller()->questionStatus()[0], Status::outOfTime);
        for (int t = 0; t < before.tileCount(); ++t)
            EXPECT_EQ(m->markerShown(t), std::find(wrong.begin(), wrong.end(), t) != wrong.end()) << t;
    }
}

TEST(MirrorPlay, TheLastNeededTapAnswersRight) {
    for (const Game& g : Games()) {
        SCOPED_TRACE(g.key);
        MirrorPlay play(g);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        MG_mirrorBase* m = play.mirror();
        const auto wrong = m->model().WrongPairs();
        ASSERT_EQ(static_cast<int>(wrong.size()), play.controller()->MG_z);
        // Stops one short of the end: with three wrong pairs it taps the first two, and the
        // question must stay open after each. Writing i + 1 on the left avoids size() - 1, which
        // would wrap around on an empty list.
        for (size_t i = 0; i + 1 < wrong.size(); ++i) {
            ASSERT_TRUE(play.Tap(m->tile(wrong[i])));
            EXPECT_TRUE(play.controller()->MG_waitForAnswer);
        }
        ASSERT_TRUE(play.Tap(m->tile(wrong.back())));
        EXPECT_FALSE(play.controller()->MG_waitForAnswer);
        ASSERT_TRUE(play.UntilJudged(5));
        EXPECT_EQ(play.controller()->questionStatus()[0], Status::correctAnswer);
    }
}

// The second tap comes four frames after the first and must count as well: the state goes on and
// off again, and after half a second the tile is back at full width. A swallowed second tap would
// leave the state on.
TEST(MirrorPlay, AQuickSecondTapEndsFlat) {
    MirrorPlay play(Games()[0]);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    MG_mirrorBase* m = play.mirror();
    ASSERT_TRUE(play.Tap(m->tile(0)));
    play.Step(4);
    ASSERT_TRUE(play.Tap(m->tile(0)));
    play.Seconds(0.5);
    EXPECT_FLOAT_EQ(m->tile(0)->localScale().x, 1);
    EXPECT_FALSE(m->model().state(0));
}

TEST(MirrorPlay, SticksTutorialHandStaysOnBlueTiles) {
    MirrorPlay play(Games()[2]);
    play.RunTutorial();
    for (int qi = 0; qi < 3; ++qi) {
        ASSERT_TRUE(play.UntilQuestionUncovered(qi, 20));
        MG_mirrorBase* m = play.mirror();
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(m->model().state(m->model().Index(0, row)), (row + qi) % 2 == 0) << qi;
        play.Seconds(0.3);
        eng::Object* hand = play.gc->tutorialHand ? play.gc->tutorialHand.get() : nullptr;
        if (hand) {
            // Column 1 is the player's. The row is one that still needs a tap: question 0 has rows
            // 0 and 2 turned in the pattern, so row 1 is open; question 1 gives row 2 and question
            // 2 gives row 3.
            const eng::Vec3 at = hand->position(),
                            blue = m->tile(m->model().Index(1, (qi + 1) % 4))->position();
            // Comparing x is enough to tell the player's column from the pattern's.
            EXPECT_NEAR(at.x, blue.x, 1) << qi;
        }
        if (qi == 0) maze_test::Shot(play, "mirrorsticks_tutorial");
        // The next question opens only once this one is answered, so each round has to solve its
        // board.
        ASSERT_TRUE(AnswerMirror(play, true));
        ASSERT_TRUE(play.UntilJudged(5));
    }
}

TEST(MirrorPlay, BoardsShowForTheEye) {
    for (const Game& g : Games()) {
        MirrorPlay play(g);
        play.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        play.Seconds(0.5);
        maze_test::Shot(play, std::string(g.key) + "_hard");
    }
}

}  // namespace
