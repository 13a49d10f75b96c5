#include "tests/minigames/numbers/buysell/BuySellSolver.h"

#include "minigames/numbers/buysell/MG_buySell.h"

namespace contract {

using Mindolo::MiniGamesCollection::MG_buySell::MG_buySell;
using Mindolo::MiniGamesCollection::Numbers::BuySellModel;

bool AnswerBuySell(minigame_test::PlayFixture& play, bool right) {
    MG_buySell* game = play.game<MG_buySell>();
    if (!game || !right) return false;
    // Hold shares while the curve rises into the next tick, cash while it falls.
    float lastTick = -1;
    for (int frame = 0; frame < 64 * 300 && play.TakesAnswers(); ++frame) {
        const BuySellModel& m = game->model();
        // In the tutorial the price waits under the hand for the trade it points at.
        if (m.isTutorial()) {
            const BuySellModel::Hand hand = m.TutorialHand();
            if (hand != BuySellModel::Hand::None && m.HandHolds(hand)) {
                play.Tap(hand == BuySellModel::Hand::Buy ? game->buyBT.get() : game->sellBT.get());
                continue;
            }
            play.Step(1);
            continue;
        }
        const float t = m.curveTime();
        if (t != lastTick) {
            lastTick = t;
            const bool rising = BuySellModel::PriceCurve(t + 0.1f, m.isTutorial()) >
                                BuySellModel::PriceCurve(t, m.isTutorial());
            const bool holding = m.stockQuantity() > 0;
            if (rising && !holding && m.cashCents() > 0)
                play.Tap(game->buyBT.get());
            else if (!rising && holding)
                play.Tap(game->sellBT.get());
        }
        play.Step(1);
    }
    return true;
}

}  // namespace contract
