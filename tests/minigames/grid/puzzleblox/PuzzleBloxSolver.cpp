/*
 * Answers an open board by real taps on its blocks. It waits until the game takes taps, then walks
 * the model's pieces and taps those whose membership in removedFiguresIds matches the wanted
 * answer.
 */
#include "tests/minigames/grid/puzzleblox/PuzzleBloxSolver.h"

#include <algorithm>

#include "minigames/grid/puzzleblox/MG_puzzleBlox.h"

using Mindolo::MiniGamesCollection::PuzzleBlox::MG_puzzleBlox;

bool AnswerPuzzleBlox(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_puzzleBlox>();
    if (!game) return false;
    // The countdown may still cover the first board, and a won board stays a moment.
    if (game->MG_answerOpen()) play.UntilQuestionUncovered(game->questionIndex(), 3);
    play.Until([&] { return game->TakesTaps() || !game->MG_answerOpen(); }, 3);
    const auto& model = game->model;
    const auto& removed = model.removedFiguresIds;
    auto wanted = [&](int id) { return std::find(removed.begin(), removed.end(), id) != removed.end(); };
    for (size_t k = 0; k < model.play.pieces().size(); ++k) {
        const auto& piece = model.play.pieces()[k];
        // playBlocks runs parallel to pieces(), so k serves both; a piece with no blocks can't be
        // tapped.
        if (piece.removed || wanted(piece.id) != right || game->playBlocks[k].empty()) continue;
        // An earlier tap may have set other pieces falling.
        play.Until([&] { return !game->falling(); }, 2);
        play.Tap(game->playBlocks[k].front().get());
        // One kept piece is enough for a wrong answer.
        if (!right) return true;
    }
    return right;
}
