/*
 * Answers the open question with one tap, on the right button or on its neighbour when a wrong
 * answer is wanted, the last button wrapping round to button 0.
 */
#include "tests/minigames/numbers/dotcount/CountDotsSolver.h"

#include "minigames/numbers/dotcount/MG_countDots.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::Numbers;

bool AnswerCountDots(minigame_test::PlayFixture& play, bool right) {
    auto* g = play.game<MG_countDots>();
    // False tells the caller that another game, or none, is running.
    if (!g) return false;
    const int r = g->model().question().correctButton;
    const int j = right ? r : (r + 1) % CountDotsModel::kAnswerCount;
    return play.Tap(&g->answerButtons[j]->object());
}

}  // namespace contract
