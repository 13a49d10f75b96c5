#include "tests/minigames/maze/mirrorme/MirrorSolver.h"

#include <algorithm>

#include "minigames/maze/mirrorme/MG_mirrorMe.h"

using Mindolo::MiniGamesCollection::Maze::MG_mirrorBase;

bool AnswerMirror(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_mirrorBase>();
    if (!game || !game->MG_answerOpen()) return false;
    // The countdown's cover fades out after the first board opened.
    if (!play.UntilQuestionUncovered(game->questionIndex(), 5)) return false;
    const auto& m = game->model();
    if (right) {
        for (int t : m.WrongPairs())
            if (!play.Tap(game->tile(t))) return false;
        return true;
    }
    if (game->MG_isTutorial()) return false;
    // A tile of a pair that mirrors already, so the press cannot finish the board.
    const auto wrong = m.WrongPairs();
    int spoil = -1;
    for (int t = 0; t < m.tileCount() && spoil < 0; ++t)
        if (m.PlayerSide(t) && std::find(wrong.begin(), wrong.end(), t) == wrong.end()) spoil = t;
    if (spoil < 0 && wrong.size() > 1) spoil = wrong.front();
    if (spoil < 0 || !play.Tap(game->tile(spoil))) return false;
    if (game->model().IsMirrorCorrect()) return true;
    return play.Until([&] { return !game->MG_answerOpen(); }, game->MG_questionTimeLeft + 1);
}
