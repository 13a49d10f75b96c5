/*
 * Handles a question in either phase, memorising or answering, by tapping the background only when
 * it is needed.
 */
#include "tests/minigames/memory/background/BackgroundSolver.h"

#include "minigames/memory/background/MG_background.h"
#include "platform/ui/Sprite.h"

using Mindolo::MiniGamesCollection::Background::MG_background;

bool AnswerBackground(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_background>();
    if (!game) return false;
    if (game->MG_questionOpen() && game->MG_waitForQuestion) play.Tap(&game->m_backgroundSprite->object());
    const int target = right ? 0 : 1;
    // Circle 1 is not there when only one is shown. True means the circle was tapped, not that the
    // tap counted.
    if (!game->model().Shown(target)) return false;
    play.Tap(game->Circle(target));
    return true;
}
