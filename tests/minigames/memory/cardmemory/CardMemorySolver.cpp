/*
 * The yes button means same, so it is tapped when same and right agree: a wrong answer to a same
 * question taps no.
 */
#include "tests/minigames/memory/cardmemory/CardMemorySolver.h"

#include "minigames/memory/cardmemory/OneBackController.h"

bool AnswerCardMemory(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<OneBackController>();
    if (!game) return false;
    const bool same = game->correctAnswer() == 1;
    return play.Tap(same == right ? game->yesButton.get() : game->noButton.get());
}
