/*
 * Answers the riddle on screen by tapping a button: the right one, or the next one round for a
 * wrong answer. Without a running riddle or a correct button it returns false and taps nothing.
 */
#include "tests/minigames/numbers/riddle1/RiddleSolver.h"

#include "minigames/numbers/riddle1/MG_riddle.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::Numbers;

bool AnswerRiddle(minigame_test::PlayFixture& play, bool right) {
    auto* g = play.game<MG_riddle>();
    if (!g) return false;
    const int r = g->model().CorrectButton();
    if (r < 0) return false;
    play.TapAt(g->answerButtons[right ? r : (r + 1) % 4]->object());
    return true;
}

}  // namespace contract
