/*
 * Plays the open grid by touch: it waits until the container rests at its final place, then for
 * each blank taps a tray number and the cell. A right answer fills the blanks in turn; a wrong one
 * stops after the first.
 */
#include "tests/minigames/grid/latinsquares/LatinSquaresSolver.h"

#include "minigames/grid/latinsquares/MG_latinSquares.h"

using Mindolo::MiniGamesCollection::LatinSquares::MG_latinSquares;

bool AnswerLatinSquares(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_latinSquares>();
    if (!game || !game->grid || !game->gridContainer) return false;
    if (game->MG_answerOpen()) play.UntilQuestionUncovered(game->questionIndex(), 3);
    // Cells are tapped where they rest, after the slide-in.
    play.Until(
        [&] {
            return game->gridContainer->activeInHierarchy() &&
                   game->gridContainer->localPosition() == game->gridPosition;
        },
        2);
    const int n = game->gridSize;
    const auto cells = game->grid->cellList();
    for (const auto& cell : cells) {
        if (cell.value != -1) continue;
        // The wrong number stays within 1..n and differs from the stored one: with n = 3, 1
        // becomes 2 and 3 becomes 1.
        const int want = right ? cell.number : cell.number % n + 1;
        eng::Object* slot = game->userNumberObjects[want - 1].get();
        // userNumberObjects is indexed from 0, so number 1 sits at 0.
        if (!slot || !game->cellObjects[cell.i]) return false;
        play.Tap(slot->FindChild("number"));
        play.Tap(game->cellObjects[cell.i].get());
        if (!right) return true;
    }
    return true;
}
