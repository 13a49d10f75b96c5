/*
 * Answers the current Fibonacci question by finding the button that shows the model's sum, then
 * tapping it or its neighbour.
 */
#include "tests/minigames/numbers/fibonacci/FibonacciSolver.h"

#include "minigames/numbers/fibonacci/MG_fibonacci.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::Numbers;

bool AnswerFibonacci(minigame_test::PlayFixture& play, bool right) {
    auto* g = play.game<MG_fibonacci>();
    if (!g) return false;
    int r = -1;
    for (int j = 0; j < MG_fibonacci::kAnswers; ++j)
        if (g->answers[j] == g->model().question().sum) r = j;
    // False means that nothing was tapped, because the game or a matching button was not found.
    if (r < 0) return false;
    play.TapAt(g->answerButtons[right ? r : (r + 1) % MG_fibonacci::kAnswers]->object());
    return true;
}

}  // namespace contract
