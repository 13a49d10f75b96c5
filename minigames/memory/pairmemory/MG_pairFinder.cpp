/*
 * Deals a face-up grid in which one picture appears twice and judges the player's taps on it. A
 * first tap on a card of the pair keeps the question open; a first tap elsewhere, or any second
 * tap, takes the answer at once. The tap handler records its result in taps and prevCard, and
 * MG_processAnswer reads the verdict from those two and duplicatedIndex. When the pair was not
 * found, it points out both cards.
 */
#include "minigames/memory/pairmemory/MG_pairFinder.h"

#include "core/play/GamesController.h"
#include "core/play/MG_card.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"

MiniGame MG_pairFinder::MG_basicConfig() {
    MiniGame record;
    record.title = "Pair Finder";
    record.key = std::string(PairCardsModel::kFinderKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 60};
    record.penalty = {-1};
    record.questions = {3, 10};
    record.x = {2, 3, 4, 5};
    record.y = {3, 4, 5, 6};
    return record;
}

void MG_pairFinder::MG_initGame() {
    MG_correctAnswerDelay = PairCardsModel::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = PairCardsModel::kFinderWrongAnswerDelay;
    // One picture is used twice, so a grid can hold one card more than there are pictures.
    grid_ =
        PairCardsModel::ClampGrid(PairCardsModel::kFinderKey, MG_x, MG_y, PairCardsModel::kMostPictures + 1);
    scl = PairCardsModel::GridScale(grid_.cols, grid_.rows);
    if (eng::Object* g = cardsGrid.get()) g->SetLocalScale(eng::Vec3::One() * scl);
    MG_tutorialText("Find The Pair!");
}

void MG_pairFinder::MG_prepareQuestion(int) {
    MG_defaultAnimationForCorrectAnswer = false;
    const int t = grid_.cols * grid_.rows;
    // For a 2 by 3 grid, 6 cards need 5 different pictures.
    MG_card::NextCollection(t - 1, true);
    prevCard = nullptr;
    taps = 0;
    for (auto& c : cards)
        if (c) engine().Destroy(&c->object());
    cards.clear();
    eng::Random& random = engine().random();
    std::vector<int> deal =
        PairCardsModel::FinderDeal(MG_card::collectionSize(), t, random.Range(0, MG_card::collectionSize()));
    // The deal comes with the doubled picture in front, so it must be read before the shuffle
    // moves it.
    duplicatedIndex = deal.empty() ? 0 : deal.front();
    PairCardsModel::Shuffle(deal, [&random](int n) { return random.Range(1, n); });
    const bool text = MG_card::isTextCollection();
    eng::Object* grid = cardsGrid.get();
    for (int j = 0; j < t; ++j) {
        MG_card* card = Create_MG_card();
        if (!card || !grid) break;
        eng::Object& o = card->object();
        o.SetName("card" + std::to_string(j));
        o.SetParent(grid, false);
        MG_scope().Own(&o);
        o.SetActive(true);
        card->SetFrontColor(text ? textCardFrontColor : imageCardFrontColor);
        visuals::SetColor(card->cardLBL.get(), eng::Color::White());
        card->SetFlipped(false);
        o.SetLocalPosition({0, 0, 0});
        card->SetIndex(deal[static_cast<size_t>(j)]);
        cards.emplace_back(card);
        if (MG_isTutorial() && card->index() == duplicatedIndex)
            MG_showTutorialHand(&o, 2, TutorialHandMode::click);
        eng::Ref<MG_pairFinder> self(this);
        eng::Ref<MG_card> ref(card);
        ui::Events::Of(o).press.Add([self, ref](eng::Object*, bool down) {
            if (self && ref && down) self->CardPressed(ref.get());
        });
        // The last argument rises across the grid, from 0 to 5/6 for six cards, so no two cards
        // get the same value.
        card->animatedReveal(4, PairCardsModel::kCardScale, static_cast<float>(j) / static_cast<float>(t));
    }
    if (auto* g = grid ? grid->GetComponent<ui::Grid>() : nullptr) {
        g->maxPerLine = grid_.cols;
        g->Reposition();
    }
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
}

// Can return fewer than two cards if dealing stopped early or a card is gone, so callers must not
// assume a full pair.
std::vector<MG_card*> MG_pairFinder::PairCards() const {
    std::vector<MG_card*> pair;
    for (auto& c : cards)
        if (c && c->index() == duplicatedIndex) pair.push_back(c.get());
    return pair;
}

void MG_pairFinder::CardPressed(MG_card* card) {
    if (MG_answerOpen() && card) cardOnClick(card);
}

void MG_pairFinder::ViewCardAsSelected(MG_card* card) {
    if (card) MG_scope().Keep(tw::Scale(card->object(), 0.4f, 0.2f));
}

void MG_pairFinder::cardOnClick(MG_card* clickedCard) {
    MG_hideTutorialHand();
    // Without this, tapping one card of the pair twice would count as finding both.
    if (clickedCard == prevCard.get()) return;
    const bool inPair = clickedCard->index() == duplicatedIndex;
    const bool second = prevCard != nullptr;
    // If MG_takeAnswer refuses, the tap is dropped before taps or prevCard change. A correct first
    // tap skips this block, which leaves the answer open for the second.
    if (second || !inPair) {
        if (!MG_takeAnswer()) return;
        MG_waitForAnswer = false;
    }
    ++taps;
    if (inPair) {
        MG_pulseClickedButton(&clickedCard->object(), 0.2f, 0.2f);
        if (second) {
            // Still needs the first card in prevCard, which is why that is replaced only at the
            // end of the method.
            MG_showAnswerPointers(&prevCard->object(), scl * 100, true, false, &clickedCard->object());
            ViewCardAsSelected(clickedCard);
        } else {
            ViewCardAsSelected(clickedCard);
            if (MG_isTutorial())
                for (MG_card* other : PairCards())
                    if (other != clickedCard)
                        MG_showTutorialHand(&other->object(), 2, TutorialHandMode::click);
        }
    } else {
        MG_wrongAnswerShake(&clickedCard->object(), 20);
    }
    // Right then wrong leaves taps at 2 with the wrong card here, and wrong at first leaves taps
    // at 1; MG_processAnswer rejects both.
    prevCard = clickedCard;
}

bool MG_pairFinder::MG_processAnswer() {
    // Right only when both taps found the pair; a time-out after one of them shows the pair too.
    const bool right = taps == 2 && prevCard && prevCard->index() == duplicatedIndex;
    // Done for every outcome, so no card stays clickable while the result is shown.
    for (auto& c : cards)
        if (c) c->SetClickable(false);
    if (right) return true;
    const std::vector<MG_card*> pair = PairCards();
    // The pointers need both ends. The taps > 0 argument separates a wrong choice or a half-found
    // pair from a time-out with no tap at all.
    if (pair.size() == 2)
        MG_showAnswerPointers(&pair[0]->object(), scl * 100, false, taps > 0, &pair[1]->object());
    return false;
}
