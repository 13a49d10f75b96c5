/*
 * Answers the open question from the game's own model and leaves the judging to the caller.
 */
#include "tests/minigames/memory/missingpieces/MissingPiecesSolver.h"

#include "minigames/memory/missingpieces/MG_MissingPieces.h"

bool AnswerMissingPieces(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_MissingPieces>();
    if (!game) return false;
    if (game->MG_answerOpen()) {
        // The stamp tells this question from a later one, so the wait also ends if the question
        // closes or is replaced before its choices come up.
        const uint64_t stamp = game->MG_questionStamp();
        play.Until(
            [&] { return game->answering() || !game->MG_answerOpen() || game->MG_questionStamp() != stamp; },
            20);
    }
    const MissingPiecesModel& m = game->model();
    if (right) {
        // Copied because m refers to the live model, which the taps may change during the loop.
        const std::vector<int> due = m.correctAnswers;
        for (int t : due) play.Tap(game->TileObject(t));
        return !due.empty() || !m.missingTiles.empty();
    }
    for (int t : m.choices)
        if (!m.IsMissing(t)) return play.Tap(game->TileObject(t));
    return false;
}
