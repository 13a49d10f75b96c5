/*
 * Presses nothing and returns false while answers are closed or when the wanted tile is missing,
 * as tile 1 is with a single answer.
 */
#include "tests/minigames/maze/rotator/RotatorSolver.h"

#include "minigames/maze/rotator/MG_rotator.h"

bool AnswerRotator(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_rotator>();
    if (!game || !game->MG_answerOpen()) return false;
    const int k = right ? 0 : 1;
    if (k >= game->answerCount()) return false;
    return play.Tap(game->answerTiles()[k].transform());
}
