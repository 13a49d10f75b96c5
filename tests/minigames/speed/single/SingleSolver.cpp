/*
 * Answers a question of Single or Unique by tapping a grown card; both entry points share one
 * helper and differ in the controller type they ask for.
 */
#include "tests/minigames/speed/single/SingleSolver.h"

#include "core/play/MG_card.h"
#include "minigames/speed/single/MG_single.h"
#include "minigames/speed/single/MG_unique.h"

namespace {

// Returns false without tapping when the running game is of another type or no card fits, as when
// a wrong answer is asked of a one-card table.
bool TapCard(minigame_test::PlayFixture& play, SingleCardsGame* game, bool right) {
    if (!game) return false;
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    MG_card* target = nullptr;
    for (auto& c : game->cards)
        if (c && (c->index() == game->singleCardIndex) == right) {
            target = c.get();
            break;
        }
    if (!target) return false;
    // The cards grow in; a finger finds one once it has its size.
    eng::Ref<MG_card> ref(target);
    // The card may vanish while the play steps, so the reference is tested during the wait and
    // after it.
    play.Until([&] { return ref && ref->object().localScale().x >= SingleCards::kCardScale * 0.99f; }, 2);
    return ref && play.Tap(ref.get());
}

}  // namespace

bool AnswerSingle(minigame_test::PlayFixture& play, bool right) {
    return TapCard(play, play.game<MG_single>(), right);
}

bool AnswerUnique(minigame_test::PlayFixture& play, bool right) {
    return TapCard(play, play.game<MG_unique>(), right);
}
