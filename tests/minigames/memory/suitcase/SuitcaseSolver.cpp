/*
 * Answers the current question by looking up a cell through the item it holds and tapping it, so
 * that a play test can be right or wrong on demand.
 */
#include "tests/minigames/memory/suitcase/SuitcaseSolver.h"

#include "minigames/memory/suitcase/MG_Suitcase.h"

using namespace Mindolo::MiniGamesCollection::MG_Suitcase;

bool AnswerSuitcase(minigame_test::PlayFixture& play, bool right) {
    MG_Suitcase* game = play.game<MG_Suitcase>();
    if (!game || !game->RotatedSuitcaseUI) return false;
    // The countdown's cover swallows taps on the first question until it has faded.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    SuitcaseCellUI* target = nullptr;
    for (SuitcaseCellUI* cell : game->RotatedSuitcaseUI->cells())
        if ((cell->Item == game->currentItemQuestion()) == right) {
            target = cell;
            break;
        }
    // With no fitting cell nothing is tapped and the result is false.
    return target && play.Tap(target);
}
