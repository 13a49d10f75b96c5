/*
 * Answers an open question in a running game by tapping one of its four tiles. Each entry point
 * fetches its own game type from the fixture and passes the index of the right tile to TapTile,
 * which waits for the countdown to clear and taps. A true result means that a tap was sent, not
 * how it was judged.
 */
#include "tests/minigames/speed/speedcolor/SpeedColorSolver.h"

#include "minigames/speed/speedcolor/MG_speedColor.h"
#include "minigames/speed/speedcolor/MG_speedSign.h"
#include "platform/ui/Label.h"

namespace {

template <class Game>
bool TapTile(minigame_test::PlayFixture& play, Game* game, int correct, bool right) {
    if (!game) return false;
    // The play's first question opens under the fading countdown, which takes the taps.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    // The wrong tile is the next one round, so a correct index of 3 gives 0.
    const int k = right ? correct : (correct + 1) % 4;
    ui::Label* tile = game->answerButtons[k].get();
    return tile && play.Tap(&tile->object());
}

}  // namespace

bool AnswerSpeedColor(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_speedColor>();
    return game && TapTile(play, game, game->correctButtonIndex, right);
}

bool AnswerSpeedSign(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_speedSign>();
    return game && TapTile(play, game, game->signIndex, right);
}
