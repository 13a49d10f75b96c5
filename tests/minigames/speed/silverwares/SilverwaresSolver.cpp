/*
 * Answers the silverware question by finding a fitting picture, waiting until it has grown, and
 * tapping it.
 */
#include "tests/minigames/speed/silverwares/SilverwaresSolver.h"

#include "minigames/speed/silverwares/MG_silverwares.h"
#include "platform/ui/Sprite.h"

bool AnswerSilverwares(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_silverwares>();
    if (!game) return false;
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    ui::Sprite* target = nullptr;
    // Comparing the match with right picks the imposter when right is true and the first other
    // picture when it is false.
    for (auto& p : game->pictures())
        if (p && (p.get() == game->imposterLBL.get()) == right) {
            target = p.get();
            break;
        }
    if (!target) return false;
    // The pictures grow in; a finger finds one once it has its size.
    eng::Ref<ui::Sprite> ref(target);
    // The reference is tested again after the wait, as the picture may go away while the play
    // runs.
    play.Until([&] { return ref && ref->object().localScale().x >= 0.99f; }, 2);
    return ref && play.Tap(&ref->object());
}
