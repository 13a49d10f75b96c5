/*
 * Answers a dot question by reading the lit dots from the model and tapping their sprites, and
 * stops after one tap when a wrong answer is wanted.
 */
#include "tests/minigames/memory/dotmemory/DotMemorySolver.h"

#include "minigames/memory/dotmemory/MG_dotMemory.h"
#include "platform/ui/Sprite.h"

bool AnswerDotMemory(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_dotMemory>();
    if (!game) return false;
    const int total = static_cast<int>(game->dots.size());
    for (int k = 0; k < total; ++k) {
        // Dots already found are skipped, so a partly answered question can be finished.
        if (game->model().Marked(k) != right || game->model().Found(k)) continue;
        if (!play.Tap(game->dots[k].get())) return false;
        if (!right) return true;
    }
    return right;
}
