/*
 * Answers a dot question by taps, starting from the dot the model expects next, so dots already
 * tapped are not repeated.
 */
#include "tests/minigames/memory/dotsequence/DotSequenceSolver.h"

#include "minigames/memory/dotsequence/MG_dotSequence.h"
#include "platform/ui/Sprite.h"

bool AnswerDotSequence(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_dotSequence>();
    if (!game) return false;
    const int count = static_cast<int>(game->dots.size());
    const int due = game->model().nextDotIndex();
    // A wrong answer needs a dot after the due one, so none is possible once only the last dot
    // remains.
    if (!right) return due + 1 < count && play.Tap(game->dots[due + 1].get());
    for (int k = due; k < count; ++k)
        if (!play.Tap(game->dots[k].get())) return false;
    return count > 0;
}
