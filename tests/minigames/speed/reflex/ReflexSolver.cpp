/*
 * Answers by waiting out the countdown, finding the right or wrong button from the model and
 * tapping it. The result is false if the game is missing, the cover outlasts five seconds or the
 * tap fails.
 */
#include "tests/minigames/speed/reflex/ReflexSolver.h"

#include "minigames/speed/reflex/MG_reflex.h"
#include "platform/ui/Label.h"

namespace {
// The first question opens under the fading countdown, which takes taps until it is gone.
bool Uncovered(minigame_test::PlayFixture& play) {
    auto covered = [&] {
        return play.gc->countDownPanel && play.gc->countDownPanel->object().activeInHierarchy();
    };
    return play.Until([&] { return !covered(); }, 5);
}
}  // namespace

bool AnswerReflex(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_reflex>();
    if (!game || !Uncovered(play)) return false;
    // Comparing with right flips the choice for a wrong answer: correctAnswer 0 and right false
    // make both sides false, so yes is tapped.
    const bool yes = (game->model().correctAnswer == 1) == right;
    eng::Object* button = yes ? game->yesButton.get() : game->noButton.get();
    return play.Tap(button);
}

bool AnswerReflex2(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_reflex2>();
    if (!game || !Uncovered(play)) return false;
    const int tile = game->model().question().rightTile;
    // The wrong tile is the next one, wrapping from 3 to 0.
    const int j = right ? tile : (tile + 1) % MG_reflex2::kTiles;
    ui::Label* label = game->answerButtons[j].get();
    return label && play.Tap(&label->object());
}
