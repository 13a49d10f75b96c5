/*
 * Deals cards and has the player tap the one whose value is singleCardIndex; two variants share
 * the code and differ in text, deck and layout. MG_initGame fixes the setup and scale, and
 * MG_prepareQuestion readies the deck, shuffles the values and makes the cards. CardPressed stores
 * the tapped card's value and ends the wait, and MG_processAnswer compares the values. Cards and
 * empty places belong to the question's scope.
 */
#include "minigames/speed/single/MG_single.h"

#include "core/play/GamesController.h"
#include "core/play/MG_card.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"

using SingleCards::Variant;

MiniGame SingleCardsGame::BaseRecord() const {
    MiniGame record;
    // Comes from the virtual MG_key(), so each game built on this record gets its own key.
    record.key = MG_key();
    record.category = MiniGameCategory::Speed;
    record.powerups = "f";
    record.timer = {-1, 60};
    record.penalty = {-1};
    record.questions = {3, 10};
    return record;
}

MiniGame MG_single::MG_basicConfig() {
    MiniGame record = BaseRecord();
    record.title = "Single";
    record.x = {3, 3, 3, 4};
    record.y = {1, 3, 5, 5};
    record.z = {6, 6, 7, 8};
    return record;
}

// Decides both the limits given to ClampSetup and the way each question's deck is readied, so the
// two must keep asking the same function.
bool SingleCardsGame::dealsFromShapes() const {
    return variant_ == Variant::Unique && MG_difficulty < 2;
}

void SingleCardsGame::MG_initGame() {
    setup_ = SingleCards::ClampSetup(variant_, MG_x, MG_y, MG_z, dealsFromShapes());
    scl = SingleCards::GridScale(setup_.cols, setup_.rows);
    if (eng::Object* g = cardsGrid.get()) g->SetLocalScale(eng::Vec3::One() * scl);
    MG_tutorialText(variant_ == Variant::Single ? "Find The Single!" : "Tap the unique symbol!");
    MG_correctAnswerDelay = SingleCards::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = SingleCards::kWrongAnswerDelay;
    MG_defaultAnimationForCorrectAnswer = false;
    if (variant_ == Variant::Unique) MG_card::SetCollection(MG_card::Collection::Shapes);
}

MG_card* SingleCardsGame::MakeCard(eng::Object* grid, int value, int k) {
    MG_card* card = Create_MG_card();
    if (!card) return nullptr;
    eng::Object& o = card->object();
    o.SetName("card" + std::to_string(k));
    o.SetParent(grid, false);
    // The scope owns the card, so it goes when the question ends; the cards list holds only
    // references.
    MG_scope().Own(&o);
    o.SetActive(true);
    o.SetLocalPosition({0, 0, 0});
    card->SetFrontColor(MG_card::isTextCollection() ? textCardFrontColor : imageCardFrontColor);
    visuals::SetColor(card->cardLBL.get(), eng::Color::White());
    if (variant_ == Variant::Unique) visuals::SetActive(card->cardBG.get(), true);
    // The index is the card's value, not its place in the grid, so cards of equal value share it.
    // The number k serves only for the name.
    card->SetIndex(value);
    cards.emplace_back(card);
    ui::Events& events = ui::Events::Of(o);
    eng::Ref<MG_card> ref(card);
    MG_scope().Listen(events, events.press,
                      std::function<void(eng::Object*, bool)>([this, ref](eng::Object*, bool down) {
                          if (ref) CardPressed(ref.get(), down);
                      }));
    card->scaleReveal(SingleCards::kCardScale, 0, 0);
    if (MG_isTutorial() && value == singleCardIndex) MG_showTutorialHand(&o, 0, TutorialHandMode::click);
    return card;
}

void SingleCardsGame::MG_prepareQuestion(int) {
    const int n = setup_.cards;
    // Stands for no tap, so running out of time matches no dealt value.
    userCardIndex = -1;
    if (dealsFromShapes()) {
        MG_card::Shuffle(true);
    } else {
        // Asks for n / 2 + 1 different pictures: 7 cards need 4, three pairs and the single.
        MG_card::NextCollection(n / 2 + 1, true);
    }
    // The previous question's cards and empty places went with its scope.
    cards.clear();
    emptyPlaces_.clear();

    eng::Random& random = engine().random();
    std::vector<int> values = SingleCards::Deal(n);
    // Must be set before any card is made, because MakeCard compares with it to place the tutorial
    // hand.
    singleCardIndex = SingleCards::SingleValue(n);
    SingleCards::Shuffle(values, random);

    eng::Object* grid = cardsGrid.get();
    if (!grid) return;
    if (variant_ == Variant::Single) {
        for (int k = 0; k < n; ++k) MakeCard(grid, values[static_cast<size_t>(k)], k);
    } else {
        const std::vector<bool> places = SingleCards::UniquePlaces(setup_.places(), n, random);
        size_t next = 0;
        for (size_t p = 0; p < places.size(); ++p) {
            // The second test stops the dealing when the values run out, even if more places are
            // marked.
            if (places[p] && next < values.size()) {
                MakeCard(grid, values[next], static_cast<int>(next));
                ++next;
            } else {
                // An empty object takes up a cell, so the layout keeps the gap. Places {true,
                // false, true} give card0, empty1, card1: cards are numbered by deal, gaps by
                // place.
                eng::Object* empty = engine().CreateObject("empty" + std::to_string(p));
                empty->SetParent(grid, false);
                MG_scope().Own(empty);
                emptyPlaces_.emplace_back(empty);
            }
        }
    }
    // Laid out last, when cards and gaps are all children of the grid.
    if (auto* g = grid->GetComponent<ui::Grid>()) {
        g->maxPerLine = setup_.cols;
        g->Reposition();
    }
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
}

void SingleCardsGame::CardPressed(MG_card* card, bool down) {
    if (!card || !MG_answerOpen()) return;
    MG_hideTutorialHand();
    // Any press event on a card, down or up, hides the hand while answers are open, but only the
    // downward one goes on to take the answer.
    if (!down || !MG_takeAnswer()) return;
    userCardIndex = card->index();
    MG_waitForAnswer = false;
}

MG_card* SingleCardsGame::SingleCard() const {
    for (auto& c : cards)
        if (c && c->index() == singleCardIndex) return c.get();
    // Reached before any deal, or when no live card has the single value.
    return nullptr;
}

bool SingleCardsGame::MG_processAnswer() {
    const bool right = userCardIndex == singleCardIndex;
    for (auto& c : cards) {
        if (!c) continue;
        eng::Object* o = &c->object();
        if (c->index() == singleCardIndex) MG_showAnswerPointers(o, scl * 100, right, false);
        // Compares values, so after a wrong tap both cards of the tapped pair shake. The single
        // card got its pointers above, whatever the result.
        if (c->index() != userCardIndex) continue;
        if (right) {
            MG_pulseClickedButton(o, SingleCards::kPulse, SingleCards::kPulseSeconds);
        } else {
            MG_wrongAnswerShake(o, SingleCards::kShake);
        }
    }
    return right;
}
