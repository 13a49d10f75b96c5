/*
 * Waits until the open board is uncovered and its tiles have full size, then either taps the pairs
 * of places that the model names or lets the clock run out. It returns false when the board is not
 * open, a tap is not taken or a wait runs too long.
 */
#include "tests/minigames/maze/mirrorpipes/MirrorPipesSolver.h"

#include <cmath>

#include "minigames/maze/mirrorpipes/MG_mirrorPipes.h"

using Mindolo::MiniGamesCollection::Maze::MG_mirrorPipes;

bool AnswerMirrorPipes(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_mirrorPipes>();
    if (!game || !game->MG_answerOpen()) return false;
    if (!play.UntilQuestionUncovered(game->questionIndex(), 5)) return false;
    // The tiles grow in over the first 1.4 s of a board.
    const auto grown = [&] {
        for (int i = 0; i < game->model().tileCount(); ++i) {
            // The sign of the scale is ignored, so a tile flipped to -1 counts as full size.
            const auto* t = game->tileAt(i);
            if (!t || std::fabs(std::fabs(t->object().localScale().x) - 1) > 1e-3f) return false;
        }
        return true;
    };
    if (!play.Until(grown, 3) || !game->MG_answerOpen()) return false;
    if (!right) {
        if (game->MG_isTutorial()) return false;
        return play.Until([&] { return !game->MG_answerOpen(); }, game->MG_questionTimeLeft + 1);
    }
    if (game->model().IsMirrorCorrect()) return play.Tap(game->tileAt(0));
    // The list is worked out once, before the first swap, and names places, so tileAt is asked
    // anew for each pair.
    for (const auto& swap : game->model().SwapsToSolve()) {
        const auto a = swap.first, b = swap.second;
        if (!play.Tap(game->tileAt(a))) return false;
        if (!play.Tap(game->tileAt(b))) return false;
        // A finger presses what it sees: the next pair once these two have landed.
        if (game->MG_answerOpen() &&
            !play.Until(
                [&] { return !game->tileAt(a)->move.IsActive() && !game->tileAt(b)->move.IsActive(); }, 1))
            return false;
    }
    return !game->MG_answerOpen();
}
