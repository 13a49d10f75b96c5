/*
 * Pays the change from the model's own amounts by tapping the tray greedily, then confirms; a
 * wrong answer aims one cent too high.
 */
#include "tests/minigames/numbers/exactchange/ExactChangeSolver.h"

#include <cmath>

#include "minigames/numbers/exactchange/MG_ExactChange.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::Numbers;

bool AnswerExactChange(minigame_test::PlayFixture& play, bool right) {
    auto* g = play.game<MG_ExactChange>();
    if (!g || !g->m_confirmButton) return false;
    int64_t cents = g->model().givenCents() - g->model().priceCents();
    if (!right) cents += 1;
    // A player gives up long before a few hundred coins.
    int taps = 0;
    // One pass is enough if the tray runs from the largest item to the smallest.
    for (auto& coin : g->m_initialCoins) {
        const int64_t value = std::llround(coin->m_coinValue * 100);
        // A value of 0 would never reduce the rest, so it is skipped to keep the loop finite.
        while (value > 0 && value <= cents) {
            if (++taps > 300) return false;
            play.TapAt(coin->object());
            cents -= value;
        }
    }
    if (cents != 0 && right) return false;
    play.TapAt(*g->m_confirmButton);
    return true;
}

}  // namespace contract
