/*
 * Finds the answer by following the trail from its start, not by reading the game's answer point,
 * so a trail that leads elsewhere gets judged wrong.
 */
#include "tests/minigames/maze/trailtracker/TrailTrackerSolver.h"

#include "minigames/maze/trailtracker/MG_trailTracker.h"
#include "platform/ui/Sprite.h"

using namespace Mindolo::MiniGamesCollection::TrailTracker;

bool AnswerTrailTracker(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_trailTracker>();
    if (!game || !game->MG_answerOpen() || !game->answerGridPoint()) return false;
    // Walk the arrows as a player would.
    GridPoint at = game->startPoint();
    for (Direction d : game->moves()) at = at + d;
    const Grid& grid = game->currentGrid();
    int cell = grid.CellNumber(at);
    // Takes the next cell and wraps at the end: on a 5 by 5 grid cell 24 becomes cell 0.
    if (!right) cell = (cell + 1) % (grid.Width * grid.Height);
    // The cells grow in first.
    play.Seconds(0.7);
    ui::Sprite* widget = game->cell(cell);
    return widget && play.Tap(&widget->object());
}
