/*
 * Answers by tapping the active card, or another visible card of the set for a wrong answer, and
 * fails when there is none to tap.
 */
#include "tests/minigames/memory/imagevortex/WhatsNewSolver.h"

#include "core/play/MG_card.h"
#include "minigames/memory/imagevortex/MG_whatsNew.h"

using Mindolo::MiniGamesCollection::MG_Template::MG_whatsNew;

bool AnswerWhatsNew(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_whatsNew>();
    if (!game || !game->m_activeImageItem) return false;
    MG_card* target = game->m_activeImageItem.get();
    if (!right) {
        target = nullptr;
        for (MG_card* c : game->SetCards())
            if (c != game->m_activeImageItem.get() && c->object().activeInHierarchy()) target = c;
        if (!target) return false;
    }
    eng::Ref<MG_card> ref(target);
    // Testing ref first keeps the wait from reading a card when the reference is empty.
    if (!play.Until([&] { return ref && ref->object().localScale().x >= 0.99f; }, 2)) return false;
    return play.Tap(target);
}
