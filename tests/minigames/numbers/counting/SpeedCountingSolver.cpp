#include "tests/minigames/numbers/counting/SpeedCountingSolver.h"

#include "minigames/numbers/counting/MG_speedCounting.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::Numbers;

bool AnswerSpeedCounting(minigame_test::PlayFixture& play, bool right) {
    // A wrong tap costs a penalty but does not end the question: there is no wrong answer to give.
    auto* g = play.game<MG_speedCounting>();
    // A player gives up long before a few hundred tiles.
    if (!g || !right || g->numberOfSheeps > 300) return false;
    for (int n = 1; n <= g->numberOfSheeps && play.TakesAnswers(); ++n)
        if (!play.Tap(g->tile(g->model().TileOf(n)))) return false;
    return true;
}

}  // namespace contract
