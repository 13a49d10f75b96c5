/*
 * Takes the answer from the board's own journey calculation instead of the screen, taps it through
 * the fixture and returns false when no answer can be given.
 */
#include "tests/minigames/maze/pinballrecall/PinballRecallSolver.h"

#include "minigames/maze/pinballrecall/MG_pinballRecall.h"

using namespace Mindolo::MiniGamesCollection::PinballRecall;

bool AnswerPinballRecall(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_pinballRecall>();
    if (!game || !game->grid || !game->MG_answerOpen()) return false;
    PR_GridGnerator* grid = game->grid.get();
    if (!play.Until([&] { return !game->IsPlay && !grid->needToWait(); }, 6)) return false;
    // The wait above can last seconds, in which the question may have closed.
    if (!game->MG_answerOpen()) return false;
    const int entry = grid->startTriangleIndex();
    const int exit = grid->board().CalculateBallJourney(entry).back();
    PR_CellController* target = grid->cell(right ? exit : entry);
    return target && play.Tap(&target->object());
}
