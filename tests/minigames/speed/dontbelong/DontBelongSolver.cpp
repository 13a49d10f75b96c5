#include "tests/minigames/speed/dontbelong/DontBelongSolver.h"

#include "minigames/speed/dontbelong/MG_dontBelong.h"

using namespace Mindolo::MiniGamesCollection::DontBelong;

bool AnswerDontBelong(minigame_test::PlayFixture& play, bool right) {
    MG_dontBelong* game = play.game<MG_dontBelong>();
    if (!game) return false;
    // The countdown's cover swallows taps on the first question until it has faded.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    for (DontBelongItemUI* view : game->views())
        if (view->item && view->item->IsValidAnswer == right) return play.Tap(view);
    return false;
}
