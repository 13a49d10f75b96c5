/*
 * Picks a top view by the model's right index and taps it once the stack accepts taps.
 */
#include "tests/minigames/memory/stackeddiscs/StackedDiscsSolver.h"

#include "minigames/memory/stackeddiscs/MG_stacked_discs.h"

bool AnswerStackedDiscs(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_stacked_discs>();
    if (!game) return false;
    if (game->MG_answerOpen()) {
        const uint64_t stamp = game->MG_questionStamp();
        // Also stops if the answer closes or the question changes, since waiting on would serve no
        // purpose then.
        play.Until(
            [&] { return game->canClick() || !game->MG_answerOpen() || game->MG_questionStamp() != stamp; },
            5);
    }
    // The wrong view is the next one round.
    const int target =
        right ? game->model().right() : (game->model().right() + 1) % std::max(1, game->ViewCount());
    if (!right && target == game->model().right()) return false;
    play.Tap(game->View(target));
    return true;
}
