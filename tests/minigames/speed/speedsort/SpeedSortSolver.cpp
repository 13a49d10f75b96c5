/*
 * Sorts the stack with real taps, reading the next card from the game before each one. A completed
 * stack gives false, because there is no current card left to read.
 */
#include "tests/minigames/speed/speedsort/SpeedSortSolver.h"

#include "minigames/speed/speedsort/MG_SpeedSort.h"

using Mindolo::MiniGamesCollection::SpeedSort::MG_SpeedSort;

bool AnswerSpeedSort(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_SpeedSort>();
    if (!game) return false;
    // The play's first question opens under the fading countdown, which takes the taps.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    const auto& stack = game->stack();
    if (stack.completed()) return false;
    // Card values are 0 and 1, so 1 minus the value is the other button.
    if (!right) return play.Tap(game->answerButtons[1 - stack.list()[stack.currentIndex()]].get());
    // The card count bounds the loop, so taps that fail to sort anything cannot keep it running
    // forever.
    for (int n = 0; n < game->numCards && !stack.completed(); ++n)
        if (!play.Tap(game->answerButtons[stack.list()[stack.currentIndex()]].get())) return false;
    return true;
}
