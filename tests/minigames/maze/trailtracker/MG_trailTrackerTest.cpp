/*
 * Plays Trail Tracker headless and checks the colours after a verdict, the cell layout when the
 * grid size changes and the arrows of the tutorial trail. The tests wait until the question is
 * uncovered, then answer through AnswerTrailTracker or tap a cell themselves. Expected cells come
 * from the game's own grid and trail, so the checks hold for any trail the seed gives.
 */
#include <gtest/gtest.h>

#include "minigames/maze/trailtracker/MG_trailTracker.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/maze/support/Shot.h"
#include "tests/minigames/maze/trailtracker/TrailTrackerSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::TrailTracker;
using Status = MiniGameController::QuestionStatus;

namespace {

struct TrailPlay : minigame_test::PlayFixture {
    explicit TrailPlay(MiniGame record = MG_trailTracker{}.MG_basicConfig(), uint64_t seed = 21)
        : PlayFixture("trailtracker", &BuildTrailTrackerTemplate, record,
                      testing_support::HeadlessOptions{seed}) {}
    MG_trailTracker* trail() { return game<MG_trailTracker>(); }
    // Reads the answer point without a check, so it may be called only while the game has one.
    ui::Sprite* End() { return trail()->CellForGridPoint(*trail()->answerGridPoint()); }
};

TEST(TrailTrackerPlay, AnswersColourTheirCells) {
    enum class Way { Right, Wrong, TimeOut };
    // A fresh play for each way keeps one verdict's colours and selection out of the next.
    for (Way way : {Way::Right, Way::Wrong, Way::TimeOut}) {
        SCOPED_TRACE(static_cast<int>(way));
        TrailPlay play;
        play.RunPractice(MiniGameDifficulty::Medium);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        MG_trailTracker* t = play.trail();
        if (way != Way::TimeOut) {
            ASSERT_TRUE(AnswerTrailTracker(play, way == Way::Right));
        }
        // Kept before the extra tap so that the tap's effect can be seen; it stays empty when no
        // answer was given.
        const auto picked = t->selectedGridPoint();
        // A second tap in the same question is dropped.
        play.Tap(&t->CellForGridPoint(t->startPoint())->object());
        // In the time-out round nothing was picked, and the tap on the start cell, made without
        // the solver's wait for the cells to grow, must leave it so.
        EXPECT_EQ(t->selectedGridPoint(), picked);
        ASSERT_TRUE(play.UntilJudged(15));
        const Status want = way == Way::Right   ? Status::correctAnswer
                            : way == Way::Wrong ? Status::wrongAnswer
                                                : Status::outOfTime;
        EXPECT_EQ(play.controller()->questionStatus()[0], want);
        // The end of the trail gets the colour of a correct answer after all three outcomes; a
        // wrong answer also colours the picked cell.
        EXPECT_EQ(play.End()->color(), t->correctAnswerColor);
        if (way == Way::Wrong) {
            EXPECT_EQ(t->cell(t->currentGrid().CellNumber(*picked))->color(), t->wrongAnswerColor);
        }
        if (way == Way::TimeOut) {
            EXPECT_FALSE(picked.has_value());
        }
    }
}

// Plays Easy and then Medium in one fixture, so cells made for the larger grid are used again for
// the 5 wide one. Cell numbers have to be mapped with the new width.
TEST(TrailTrackerPlay, ASmallerGridAfterALargerOneMapsEveryCellToItsPoint) {
    MiniGame record = MG_trailTracker{}.MG_basicConfig();
    record.x = {3, 7, 5};
    record.y = {3, 7, 5};
    record.questions = {1};
    TrailPlay play(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(AnswerTrailTracker(play, true));
    ASSERT_TRUE(play.UntilFiled(15));
    play.results.clear();
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    MG_trailTracker* t = play.trail();
    ASSERT_EQ(t->currentGrid().Width, 5);
    // The 49 cells of the 7 by 7 grid still exist, but only the first 25 may be active.
    for (int i = 0; i < 49; ++i) {
        ui::Sprite* c = t->cell(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->object().activeSelf(), i < 25) << i;
        if (i < 25) {
            const eng::Vec3 want = t->CellPosition(t->currentGrid().PointOf(i));
            EXPECT_EQ(c->object().localPosition().x, want.x) << i;
            EXPECT_EQ(c->object().localPosition().y, want.y) << i;
        }
    }
    // Gives the cells time to grow in before the tap.
    play.Seconds(0.7);
    // With a width of 5, cell 13 is row 2, column 3, as 2 * 5 + 3 = 13. With the old width of 7 it
    // would be row 1, column 6.
    ASSERT_TRUE(play.Tap(&t->cell(13)->object()));
    EXPECT_EQ(t->selectedGridPoint(), (GridPoint{3, 2}));
}

TEST(TrailTrackerPlay, TheTutorialTrailShowsOnTheGrid) {
    TrailPlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    MG_trailTracker* t = play.trail();
    // The wait grows by a second for each move, so the last arrow has appeared and settled by the
    // time it is checked: 4 moves give 6.6 s.
    play.Seconds(2 + t->moves().size() + 0.6);
    for (size_t i = 0; i < t->moves().size(); ++i) {
        EXPECT_TRUE(t->trailArrow(static_cast<int>(i))->object().activeSelf());
        // A scale still in motion would miss 0.5 by more than the tolerance.
        EXPECT_NEAR(t->trailArrow(static_cast<int>(i))->object().localScale().x, 0.5f, 1e-4);
        if (i > 0) {
            // The tutorial trail must not step straight back onto the cell it just left.
            EXPECT_NE(t->moves()[i], Opposite(t->moves()[i - 1]));
        }
    }
    maze_test::Shot(play, "trailtracker_tutorial");
    ASSERT_TRUE(AnswerTrailTracker(play, true));
    ASSERT_TRUE(play.UntilJudged(5));
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::correctAnswer);
    ASSERT_TRUE(play.UntilQuestion(1, 10));
    play.Seconds(1);
    // The last question's trail does not blink into this one.
    for (size_t i = t->moves().size(); i < 16; ++i)
        if (ui::Sprite* a = t->trailArrow(static_cast<int>(i))) {
            // Places without an arrow give null and are skipped; an arrow that exists past the end
            // of this trail must be hidden.
            EXPECT_FALSE(a->object().activeSelf());
        }
}

}  // namespace
