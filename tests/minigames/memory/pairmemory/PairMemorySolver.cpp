/*
 * Answers the two card games for the tests by reading the cards' picture indices and tapping
 * through the fixture. Both functions return false if the game is not there or no suitable card
 * can be tapped.
 */
#include "tests/minigames/memory/pairmemory/PairMemorySolver.h"

#include <map>

#include "core/play/MG_card.h"
#include "minigames/memory/pairmemory/MG_PairMemory.h"
#include "minigames/memory/pairmemory/MG_pairFinder.h"

bool AnswerPairMemory(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_PairMemory>();
    if (!game) return false;
    // Holds clickable cards alone, so during a pause the map is empty and the right answer reports
    // false.
    std::map<int, std::vector<MG_card*>> byPicture;
    for (auto& c : game->cards)
        if (c && c->clickable()) byPicture[c->index()].push_back(c.get());
    if (!right) {
        MG_card* first = nullptr;
        // Map keys differ, so the front cards of the first two entries are an unequal pair.
        for (auto& [picture, cards] : byPicture) {
            if (!first) {
                first = cards.front();
            } else {
                play.Tap(first);
                play.Tap(cards.front());
                break;
            }
        }
        return play.UntilAnswersStop(game->MG_questionMaxDuration + 5);
    }
    bool tapped = false;
    for (auto& [picture, cards] : byPicture) {
        // A picture with a single clickable card has no partner to tap.
        if (cards.size() < 2) continue;
        if (!play.Tap(cards[0]) || !play.Tap(cards[1])) return false;
        tapped = true;
    }
    return tapped;
}

bool AnswerPairFinder(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_pairFinder>();
    if (!game) return false;
    const std::vector<MG_card*> pair = game->PairCards();
    if (pair.size() != 2) return false;
    // The cards grow in one after another; a finger finds a card once it has its size.
    auto grown = [&play](MG_card* c) {
        // The reference is tested on each poll because the card may go away during the wait.
        eng::Ref<MG_card> ref(c);
        return play.Until(
            [&] { return ref && ref->object().localScale().x >= PairCardsModel::kCardScale * 0.99f; }, 2);
    };
    // Both cards are waited for before the first tap, so the second tap follows without delay.
    if (right) return grown(pair[0]) && grown(pair[1]) && play.Tap(pair[0]) && play.Tap(pair[1]);
    for (auto& c : game->cards)
        if (c && c->index() != game->duplicatedIndex) return grown(c.get()) && play.Tap(c.get());
    return false;
}
