#include "tests/minigames/speed/bluepink/BluePinkSolver.h"

#include "minigames/speed/bluepink/MG_BluePink.h"
#include "platform/ui/Sprite.h"

using Mindolo::MiniGamesCollection::MG_BluePink::MG_BluePink;

bool AnswerBluePink(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_BluePink>();
    if (!game) return false;
    // The play's first question opens under the fading countdown, which takes the taps.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    const bool pink = (game->_correctAnswerValue == 1) == right;
    ui::Sprite* button = pink ? game->myPinkButton.get() : game->myBlueButton.get();
    return button && play.Tap(&button->object());
}
