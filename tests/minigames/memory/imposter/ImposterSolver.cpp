/*
 * Answers one imposter question with a tap, without judging it; false means the game, its items or
 * a usable target was missing, or Tap refused.
 */
#include "tests/minigames/memory/imposter/ImposterSolver.h"

#include "minigames/memory/imposter/ImposterGame.h"

bool AnswerImposter(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<ImposterGame>();
    if (!game || game->items().empty()) return false;
    const int n = static_cast<int>(game->items().size());
    // A wrong target is the next index, wrapping at the end; with a single item that is the
    // imposter itself and is refused.
    const int target = right ? game->imposterIndex() : (game->imposterIndex() + 1) % n;
    if (target < 0 || target >= n || (!right && target == game->imposterIndex())) return false;
    const eng::Ref<eng::Object> item = game->items()[static_cast<size_t>(target)];
    // Items grow in over at most 0.35 s.
    play.Until([&] { return !item || item->localScale().x > 0.99f; }, 1);
    return play.Tap(item.get());
}
