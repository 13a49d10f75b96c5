/*
 * Plays Mirror Pipes by tapping tiles: the first tap selects a blue tile and a tap on another one
 * swaps the two. The tests cover cancelling a selection, swaps that overlap, the moment a board
 * answers itself, the time-out, the drawn scale and the tutorial. Most of them get the game from
 * PipesPlay::Board, which must succeed before any tile is touched. The model works in places, so
 * tileAt is asked again after swaps to find the tile that now sits on a place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/maze/mirrorpipes/MG_mirrorPipes.h"
#include "platform/tween/Spin.h"
#include "tests/minigames/maze/mirrorpipes/MirrorPipesSolver.h"
#include "tests/minigames/maze/support/Shot.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::Maze;
using Status = MiniGameController::QuestionStatus;

namespace {

struct PipesPlay : minigame_test::PlayFixture {
    explicit PipesPlay(MiniGame record = MG_mirrorPipes{}.MG_basicConfig(), uint64_t seed = 5)
        : PlayFixture("mirrorpipes", &BuildMirrorPipesTemplate, std::move(record),
                      testing_support::HeadlessOptions{seed}) {}
    MG_mirrorPipes* pipes() { return game<MG_mirrorPipes>(); }
    // Until the board is open, uncovered and grown in.
    MG_mirrorPipes* Board(int qi) {
        // Null when the question does not open within 20 seconds; callers assert on that before
        // using the game.
        if (!UntilQuestionUncovered(qi, 20)) return nullptr;
        Seconds(1.5);
        return pipes();
    }
    // Reads the states from the tiles on screen, in place order, and not from the model, so a tile
    // that disagrees with the board shows up.
    std::vector<int> States() {
        std::vector<int> out;
        for (int i = 0; i < pipes()->model().tileCount(); ++i) out.push_back(pipes()->tileAt(i)->state());
        return out;
    }
};

int GreenTile(const PipesModel& m) {
    for (int i = 0; i < m.tileCount(); ++i)
        if (!m.Blue(i)) return i;
    return -1;
}

TEST(MirrorPipesPlay, ASecondTapOnTheSelectionCancelsItAndGreenTilesTakeNoTaps) {
    PipesPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    MG_mirrorPipes* g = play.Board(0);
    ASSERT_NE(g, nullptr);
    const std::vector<int> before = play.States();
    PipeTileWG* first = g->tileAt(0);
    // The count before any tap; it must be unchanged at the end, since neither cancelling nor
    // tapping a green tile may play this sound.
    const int swoosh = play.Played(play.gc->shfffSound);

    ASSERT_TRUE(play.Tap(first));
    EXPECT_EQ(g->prevSelectedTile(), first);
    EXPECT_TRUE(first->selected());
    EXPECT_TRUE(first->object().GetComponent<tw::SpinComponent>()->enabled());
    ASSERT_TRUE(play.Tap(first));
    EXPECT_EQ(g->prevSelectedTile(), nullptr);
    EXPECT_FALSE(first->selected());
    // Cancelling in the middle of a spin must also put the tile upright again.
    EXPECT_FLOAT_EQ(first->object().localEuler().z, 0);

    // The result of the tap is not asserted, because a green tile is expected not to take it.
    play.Tap(g->tileAt(GreenTile(g->model())));
    EXPECT_EQ(g->prevSelectedTile(), nullptr);
    EXPECT_EQ(play.States(), before);
    EXPECT_EQ(play.Played(play.gc->shfffSound), swoosh);
    EXPECT_TRUE(g->MG_answerOpen());
}

// A swap started while an earlier one still moves its tiles leaves every tile on its own place.
TEST(MirrorPipesPlay, SwapsDuringAMoveEndOnTheBoardsPlaces) {
    PipesPlay play;
    play.RunPractice(MiniGameDifficulty::Medium);
    MG_mirrorPipes* g = play.Board(0);
    ASSERT_NE(g, nullptr);
    const PipesModel& m = g->model();
    // The three tiles share no column and no row, so a tile that ends on the wrong place is off in
    // both x and y.
    PipeTileWG* a = g->tileAt(m.Index(0, 0));
    PipeTileWG* b = g->tileAt(m.Index(1, 1));
    PipeTileWG* c = g->tileAt(m.Index(2, 2));
    ASSERT_TRUE(play.Tap(a));
    ASSERT_TRUE(play.Tap(b));
    play.Step(4);
    // The press lands on a or on b, whichever is on top there; both are still on their way.
    ASSERT_TRUE(play.Tap(c));
    ASSERT_TRUE(play.Tap(a));
    // Shows that the second swap really took place although the first was still moving its tiles.
    EXPECT_NE(c->index, m.Index(2, 2));
    play.Seconds(1);
    // For every place, the tile found there must agree with the board in position, index and
    // state.
    for (int i = 0; i < m.tileCount(); ++i) {
        PipeTileWG* t = g->tileAt(i);
        ASSERT_NE(t, nullptr) << i;
        const eng::Vec3 at = t->object().localPosition(), place = g->Place(t->col, t->row);
        EXPECT_NEAR(at.x, place.x, 0.01f) << i;
        EXPECT_NEAR(at.y, place.y, 0.01f) << i;
        EXPECT_EQ(t->index, m.Index(t->col, t->row)) << i;
        EXPECT_EQ(t->state(), m.state(i)) << i;
    }
}

TEST(MirrorPipesPlay, TheMirroringSwapAnswersAtOnceAndTheNextBoardFollowsAfterTwoSeconds) {
    PipesPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    MG_mirrorPipes* g = play.Board(0);
    ASSERT_NE(g, nullptr);
    const auto swaps = g->model().SwapsToSolve();
    ASSERT_FALSE(swaps.empty());
    for (size_t s = 0; s < swaps.size(); ++s) {
        // Gives the tiles of the previous swap time to land; the first swap needs no such wait.
        if (s > 0) play.Seconds(0.6);
        EXPECT_TRUE(g->MG_waitForAnswer);
        ASSERT_TRUE(play.Tap(g->tileAt(swaps[s].first)));
        ASSERT_TRUE(play.Tap(g->tileAt(swaps[s].second)));
    }
    EXPECT_FALSE(g->MG_waitForAnswer);
    EXPECT_TRUE(g->isMirrorCorrect(false));
    ASSERT_TRUE(play.UntilJudged(1));
    EXPECT_EQ(g->questionStatus()[0], Status::correctAnswer);
    // Together these two checks bound the pause: no answers are taken 1.8 seconds after the
    // judgement, and question 1 opens at most half a second later.
    play.Seconds(1.8);
    EXPECT_FALSE(play.TakesAnswers());
    EXPECT_TRUE(play.UntilQuestion(1, 0.5));
}

// The question closes on the tap that mirrors the board and on no other, and is judged right.
TEST(MirrorPipesPlay, OverManySeedsABoardAnswersExactlyWhenItMirrors) {
    const MiniGameDifficulty levels[] = {MiniGameDifficulty::Easy, MiniGameDifficulty::Medium,
                                         MiniGameDifficulty::Hard};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        PipesPlay play(MG_mirrorPipes{}.MG_basicConfig(), seed);
        // The twelve seeds spread evenly over the levels: seed 1 plays Medium, seed 2 Hard, seed 3
        // Easy, and so on.
        play.RunPractice(levels[seed % 3]);
        MG_mirrorPipes* g = play.Board(0);
        ASSERT_NE(g, nullptr);
        // A board that starts mirrored would give no swaps here and stay open without a tap, so
        // the seeds in use must not produce one.
        const auto swaps = g->model().SwapsToSolve();
        for (const auto& [a, b] : swaps) {
            for (int place : {a, b}) {
                ASSERT_TRUE(g->MG_answerOpen());
                ASSERT_TRUE(play.Tap(g->tileAt(place)));
                // Checked after both taps of a pair: the first only selects and must leave the
                // question open, and the second may close it only when the board now mirrors.
                EXPECT_EQ(g->MG_waitForAnswer, !g->model().IsMirrorCorrect());
            }
            play.Seconds(0.6);
        }
        EXPECT_TRUE(g->model().IsMirrorCorrect());
        EXPECT_FALSE(g->MG_waitForAnswer);
        ASSERT_TRUE(play.UntilJudged(2));
        EXPECT_EQ(g->questionStatus()[0], Status::correctAnswer);
    }
}

TEST(MirrorPipesPlay, ATimeOutMarksTheBlueTileOfEveryWrongPair) {
    MiniGame record = MG_mirrorPipes{}.MG_basicConfig();
    // A short clock, so that the time-out falls within the five seconds allowed below.
    record.timer = {-1, 4};
    PipesPlay play(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    MG_mirrorPipes* g = play.Board(0);
    ASSERT_NE(g, nullptr);
    // A selection left pending at the time-out ends with its board.
    PipeTileWG* pending = g->tileAt(0);
    ASSERT_TRUE(play.Tap(pending));
    // Taken before the time-out. The pending selection has moved no tile, so the list still holds
    // when the markers are compared.
    const std::vector<int> wrong = g->model().WrongPairs();
    ASSERT_FALSE(wrong.empty());
    ASSERT_TRUE(play.UntilJudged(5));
    EXPECT_EQ(g->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(g->prevSelectedTile(), nullptr);
    EXPECT_FALSE(pending->selected());
    for (int i = 0; i < g->model().tileCount(); ++i) {
        const bool marked = g->tileAt(i)->wrongMarkerSPT->object().activeSelf();
        EXPECT_EQ(marked, std::find(wrong.begin(), wrong.end(), i) != wrong.end()) << i;
    }
    maze_test::Shot(play, "mirrorpipes_timeout");
    play.Seconds(1.8);
    EXPECT_FALSE(play.TakesAnswers());
    ASSERT_TRUE(play.UntilQuestion(1, 0.5));
}

// A catalogue board too tall or wide for its scale is drawn smaller; default boards keep theirs.
TEST(MirrorPipesPlay, ABoardFitsTheScreen) {
    struct Case {
        int x, y;
        MiniGameDifficulty d;
        float scale;
    };
    // Eight rows on Easy are drawn at 900 / 2400 = 0.375, while two rows stay at 1, so a small
    // board is not enlarged to fill the room. Three half columns by eight rows on Hard come out at
    // a third.
    const Case cases[] = {{1, 8, MiniGameDifficulty::Easy, 900.0f / 2400},
                          {1, 2, MiniGameDifficulty::Easy, 1},
                          {3, 8, MiniGameDifficulty::Hard, 1.0f / 3}};
    for (const Case& c : cases) {
        MiniGame record = MG_mirrorPipes{}.MG_basicConfig();
        record.x = {1, c.x};
        record.y = {4, c.y};
        PipesPlay play(record);
        play.RunPractice(c.d);
        MG_mirrorPipes* g = play.Board(0);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->tilesGrid->localScale().x, c.scale, 1e-4f) << c.x << " x " << c.y;
    }
}

// The tutorial shows its fixed boards; question 2's exchanges cancel, so any tap answers it.
TEST(MirrorPipesPlay, TheTutorialPlaysItsThreeBoards) {
    PipesPlay play;
    play.RunTutorial();
    for (int qi = 0; qi < 3; ++qi) {
        MG_mirrorPipes* g = play.Board(qi);
        ASSERT_NE(g, nullptr) << qi;
        if (qi == 0) {
            // Places run row by row, blue tile first: the rows are 0 0, 4 2, 6 4 and 2 6. The
            // first row mirrors already, and the blue tiles of the other three hold the green
            // states in another order, so swaps alone can solve it.
            EXPECT_EQ(play.States(), (std::vector<int>{0, 0, 4, 2, 6, 4, 2, 6}));
            maze_test::Shot(play, "mirrorpipes_tutorial");
        }
        ASSERT_TRUE(AnswerMirrorPipes(play, true)) << qi;
        ASSERT_TRUE(play.UntilJudged(5));
        EXPECT_EQ(g->questionStatus()[qi], Status::correctAnswer);
    }
    EXPECT_TRUE(play.UntilFiled(10));
}

TEST(MirrorPipesPlay, BoardsShowForTheEye) {
    for (MiniGameDifficulty d : {MiniGameDifficulty::Easy, MiniGameDifficulty::Hard}) {
        PipesPlay play;
        play.RunPractice(d);
        MG_mirrorPipes* g = play.Board(0);
        ASSERT_NE(g, nullptr);
        // Leaves a tile selected, so that the picture shows the selection as well as the board.
        ASSERT_TRUE(play.Tap(g->tileAt(0)));
        play.Seconds(0.2);
        maze_test::Shot(play, d == MiniGameDifficulty::Easy ? "mirrorpipes_easy" : "mirrorpipes_hard");
    }
}

}  // namespace
