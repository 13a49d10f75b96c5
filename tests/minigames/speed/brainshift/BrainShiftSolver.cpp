#include "tests/minigames/speed/brainshift/BrainShiftSolver.h"

#include "minigames/speed/brainshift/MG_brainShift.h"

using Mindolo::MiniGamesCollection::BrainShift::ButtonState;
using Mindolo::MiniGamesCollection::BrainShift::MG_brainShift;

bool AnswerBrainShift(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_brainShift>();
    if (!game) return false;
    // The play's first question opens under the fading countdown, which takes the taps.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    const bool yes = (game->currentButtonState == ButtonState::Yes) == right;
    return play.Tap(yes ? game->yesListener.get() : game->noListener.get());
}
