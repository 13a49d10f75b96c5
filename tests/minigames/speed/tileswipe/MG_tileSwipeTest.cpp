/*
 * Plays the tile-sliding game with real drags and compares the board with one computed by the
 * solver's Apply. One test feeds exact pixel steps to see which of them count as a swipe, and the
 * other follows a board through completion, the next question and a time-out. Waits between the
 * steps let slides and entrances finish before anything is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "minigames/speed/tileswipe/MG_tileSwipe.h"
#include "platform/ui/Root.h"
#include "tests/minigames/speed/tileswipe/TileSwipeSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::TileSwipe;
using Status = MiniGameController::QuestionStatus;
using tileswipe_test::Move;

namespace {

// Bundles the fixture with this game's template and settings, and adds access to the typed
// controller and to board cells.
struct TileSwipePlay : minigame_test::PlayFixture {
    explicit TileSwipePlay(uint64_t seed = 31)
        : PlayFixture("tileswipe", &BuildTileSwipeTemplate, MG_tileSwipe{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_tileSwipe* ts() { return game<MG_tileSwipe>(); }
    // Window pixels of the middle of a board cell.
    eng::Vec2 Cell(int column, int row) {
        // swipeRect has y up while row 0 is the top row, so the row offset is taken from the top
        // edge. On a 300 by 300 rect at the origin, column 1 of row 0 has its middle at (150,
        // 250).
        const eng::Rect r = ts()->swipeRect;
        return root->camera()->ScreenToWindow(
            {r.x + r.width * (column + 0.5f) / 3, r.y + r.height - r.height * (row + 0.5f) / 3});
    }
};

// Drags from the middle cell of the board by window-pixel steps (y down) and reads which line
// moved. The first step starts the drag (it must pass the toolkit's drag threshold), so a step
// that should not count is preceded by a diagonal one.
TEST(TileSwipePlay, DragStepsMakeAtMostOneSwipeOnTheLineUnderTheTouch) {
    // Column and row give the cell where the touch lands, and an empty want means the board must
    // not change. Steps are measured one by one: three of (0, -7) do not add up to a swipe, while
    // a single (1, -7), slightly longer than 7, is enough. In want, direction 1 on a column is up,
    // which is negative y in the steps.
    struct Case {
        const char* name;
        int column, row;
        std::vector<eng::Vec2> steps;
        std::optional<Move> want;
    } cases[] = {
        {"steps below the threshold", 1, 1, {{12, -12}, {0, -7}, {0, -7}, {0, -7}}, std::nullopt},
        {"a step at the threshold", 1, 1, {{12, -12}, {1, -7}}, Move{true, 1, 1}},
        {"one axis exactly twice the other", 1, 1, {{12, -12}, {10, -20}, {-20, 10}}, std::nullopt},
        {"diagonal, then down", 1, 1, {{12, -12}, {9, 20}}, Move{true, 1, -1}},
        {"two swipes in one drag", 0, 1, {{0, -40}, {40, 0}, {0, 40}}, Move{true, 0, 1}},
        {"right on the top row", 1, 0, {{40, 0}}, Move{false, 0, 1}},
        {"left on the bottom row", 1, 2, {{-40, 0}}, Move{false, 2, -1}},
        {"a swipe that leaves the board uses up the drag",
         1,
         0,
         {{0, -200}, {0, 100}, {40, 0}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own game, so a moved board or used-up drag cannot carry over.
        TileSwipePlay play;
        play.RunTutorial();
        ASSERT_TRUE(play.UntilQuestionUncovered(0));
        play.Seconds(0.4);
        const Grid before = play.ts()->playerGrid;
        eng::Vec2 at = play.Cell(c.column, c.row);
        std::vector<eng::Vec2> through;
        // The assignment inside the call accumulates the steps, because Drag expects absolute
        // points and the table holds differences.
        for (eng::Vec2 s : c.steps) through.push_back(at = {at.x + s.x, at.y + s.y});
        play.Drag(play.Cell(c.column, c.row), through);
        play.Seconds(0.3);
        const Grid want = c.want ? tileswipe_test::Apply(before, *c.want) : before;
        EXPECT_EQ(play.ts()->playerGrid.cells, want.cells);
    }
}

TEST(TileSwipePlay, ASolvedBoardAnswersAndATimeOutShakesTheBoard) {
    TileSwipePlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(AnswerTileSwipe(play, true));
    MG_tileSwipe* game = play.ts();
    // Solving the board closes the answering at once, and the overlay is already showing before
    // the question is judged.
    EXPECT_FALSE(game->MG_waitForAnswer);
    EXPECT_TRUE(game->overlay->activeInHierarchy());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);

    // The next board comes in whole and at rest, whatever the completion was doing.
    ASSERT_TRUE(play.UntilQuestion(1));
    EXPECT_FALSE(game->overlay->activeInHierarchy());
    play.Seconds(0.4);
    // The panel must be back at its resting place and full size, or the completion effect of the
    // first board would leak into the second.
    EXPECT_EQ(game->playerPanel->localPosition(), game->restingPosition);
    EXPECT_EQ(game->playerPanel->localScale(), eng::Vec3::One());

    // Nothing is touched, so the wait has to outlast the question's full duration; the extra
    // second is margin.
    ASSERT_TRUE(play.UntilAnswersStop(game->MG_questionMaxDuration + 1));
    bool shaken = false;
    // Sixteen frames are a quarter of a second at the fixture's 64 frames per second. A shake can
    // cross the resting x on a given frame, so one displaced frame is enough.
    for (int f = 0; f < 16; ++f) {
        play.Step(1);
        shaken |= game->playerPanel->localPosition().x != game->restingPosition.x;
    }
    EXPECT_TRUE(shaken);
    EXPECT_EQ(game->questionStatus()[1], Status::outOfTime);
}

}  // namespace
