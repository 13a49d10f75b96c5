/*
 * Shows the items of the one-back game on a single picture card that is set to a new index as
 * needed. MG_initGame makes the card and selects the Shapes collection before it hands over to
 * OneBackController. ShowFirstItem and ShowItem both end in Reveal, which displays the picture
 * numbered newNumber.
 */
#include "minigames/memory/cardmemory/MG_cardMemory.h"

#include "core/play/MG_card.h"
#include "platform/engine/Engine.h"

MiniGame MG_cardMemory::MG_basicConfig() {
    MiniGame record;
    record.title = "Card Memory";
    record.key = std::string(CardMemoryModel::kCardKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 6, 5, 3};
    record.penalty = {-1};
    record.questions = {4, 12, 15, 18};
    return record;
}

void MG_cardMemory::MG_initGame() {
    // The card is made once and kept for later inits; if none can be made, Reveal shows nothing.
    if (!card && cardAnchor) {
        if (MG_card* made = Create_MG_card()) {
            made->object().SetParent(cardAnchor.get(), false);
            made->object().SetLocalPosition({0, 0, 0});
            made->object().SetLocalScale(eng::Vec3::One());
            made->SetFrontColor(eng::Color::White());
            made->SetBackColor(eng::Color::White());
            made->SetClickable(false);
            card = made;
        }
    }
    // The random draws take their range from collectionSize(), so the collection is chosen before
    // the base class starts the game.
    MG_card::SetCollection(MG_card::Collection::Shapes);
    OneBackController::MG_initGame();
}

void MG_cardMemory::Reveal() {
    MG_card* c = card.get();
    if (!c) return;
    c->SetIndex(newNumber);
    c->SetFlipped(false);
    c->scaleReveal(1, 0, 0);
}

void MG_cardMemory::ShowFirstItem() {
    newNumber = engine().random().Range(0, MG_card::collectionSize());
    Reveal();
}

int MG_cardMemory::DrawDifferentItem() {
    return CardMemoryModel::DrawDifferent(prevNumber, 0, MG_card::collectionSize(), engine().random());
}

void MG_cardMemory::ShowItem(int) {
    Reveal();
}
