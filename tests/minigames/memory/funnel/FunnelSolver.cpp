/*
 * Answers a funnel question by ending the memorising if its button is showing, waiting until the
 * candidates have grown in and tapping one of them.
 */
#include "tests/minigames/memory/funnel/FunnelSolver.h"

#include "core/play/MG_card.h"
#include "minigames/memory/funnel/MG_funnel.h"

using Mindolo::MiniGamesCollection::MG_funnel::MG_funnel;

bool AnswerFunnel(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_funnel>();
    if (!game) return false;
    if (game->clickToAdvanceBT && game->clickToAdvanceBT->activeInHierarchy())
        play.Tap(game->clickToAdvanceBT.get());
    const uint64_t stamp = game->MG_questionStamp();
    auto grown = [&] {
        // A new stamp means another question has begun, so the condition stays false and the
        // solver reports failure instead of answering that one.
        if (game->MG_questionStamp() != stamp ||
            static_cast<int>(game->buttons.size()) != game->numberOfButtons)
            return false;
        for (auto& b : game->buttons)
            if (!b || b->object().localScale().x < game->scl * 0.99f) return false;
        return true;
    };
    if (!play.Until(grown, 8)) return false;
    for (auto& b : game->buttons)
        if ((b->tag1 == game->_correctButtonPos) == right) return play.Tap(b.get());
    return false;
}
