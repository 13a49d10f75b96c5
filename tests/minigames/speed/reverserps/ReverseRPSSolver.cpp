#include "tests/minigames/speed/reverserps/ReverseRPSSolver.h"

#include "minigames/speed/reverserps/MG_reverseRPS.h"

using Mindolo::MiniGamesCollection::ReverseRPS::MG_reverseRPS;

bool AnswerReverseRPS(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_reverseRPS>();
    if (!game) return false;
    // The play's first question opens under the fading countdown, and moved tiles settle.
    if (play.TakesAnswers()) {
        play.UntilQuestionUncovered(game->questionIndex(), 5);
        play.Seconds(0.25);
    }
    const int k = right ? game->correctIndex() : (game->correctIndex() + 1) % 3;
    return play.Tap(game->RPSBtns[k].get());
}
