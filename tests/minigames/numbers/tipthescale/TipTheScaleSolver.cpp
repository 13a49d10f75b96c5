/*
 * Answers the open scale question for play tests: it waits for taps to open, picks a symbol by the
 * model's own data and taps that symbol's object through the fixture.
 */
#include "tests/minigames/numbers/tipthescale/TipTheScaleSolver.h"

#include "minigames/numbers/tipthescale/MG_tip_the_scale.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::Numbers;

bool AnswerTipTheScale(minigame_test::PlayFixture& play, bool right) {
    auto* g = play.game<MG_tip_the_scale>();
    if (!g || !play.Until([&] { return g->canClick() || !play.TakesAnswers(); }, 5) || !g->canClick())
        return false;
    const auto& q = g->model().question();
    int pick = right ? q.heaviest : -1;
    // For a wrong answer the last shown symbol that is not the heaviest wins.
    for (int i = 0; !right && i < TipTheScaleModel::kAnswerSymbols; ++i)
        if (q.symbols[i].shown && !q.symbols[i].isHeaviest) pick = i;
    if (pick < 0) return false;
    return play.Tap(&g->answerSymbols[pick].symbol->object());
}

}  // namespace contract
