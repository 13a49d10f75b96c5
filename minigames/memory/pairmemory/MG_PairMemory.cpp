/*
 * Runs a memory round as two kinds of coroutine that share a few flags. One deals the cards, shows
 * them for a while, turns them down and only then starts the question's clock; the other runs once
 * per press and compares the pressed card with the one held in prevCard. A mismatch costs only
 * time, because the answer is taken solely when the last pair is found. Since presses can overlap
 * while a routine waits, waitingForCardFlip blocks further cards until the current two are
 * settled.
 */
#include "minigames/memory/pairmemory/MG_PairMemory.h"

#include "core/play/GamesController.h"
#include "core/play/MG_card.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"

MiniGame MG_PairMemory::MG_basicConfig() {
    MiniGame record;
    record.title = "Pair Memory";
    record.key = std::string(PairCardsModel::kMemoryKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 60, 90, 120};
    record.penalty = {-1};
    record.questions = {3, 4};
    record.x = {2, 3, 4, 4};
    record.y = {3, 4, 5, 6};
    return record;
}

void MG_PairMemory::MG_initGame() {
    MG_correctAnswerDelay = PairCardsModel::kCorrectAnswerDelay;
    // Every picture lies on two cards, so the card limit is twice the number of pictures.
    grid_ =
        PairCardsModel::ClampGrid(PairCardsModel::kMemoryKey, MG_x, MG_y, 2 * PairCardsModel::kMostPictures);
    if (eng::Object* g = cardsGrid.get())
        g->SetLocalScale(eng::Vec3::One() * PairCardsModel::GridScale(grid_.cols, grid_.rows));
    MG_tutorialText("Memorize each pair!");
}

void MG_PairMemory::MG_prepareQuestion(int) {
    // Stays set through the deal and the preview; generatecards clears it as its last step. The
    // flags below are reset here because the previous question may have ended in the middle of a
    // turn.
    MG_waitForQuestion = true;
    if (GamesController* gc = MG_gamesController.get()) gc->SetTimerProgressBar(0);
    prevCard = nullptr;
    waitingForCardFlip = false;
    waitingForStart = false;
    MG_scope().Start(generatecards());
}

eng::Routine MG_PairMemory::generatecards() {
    for (auto& c : cards)
        if (c) engine().Destroy(&c->object());
    cards.clear();
    const int t = grid_.cols * grid_.rows;
    // A 2 by 3 grid has 6 cards and so 3 pairs.
    remainingPairs = t / 2;
    // The collection has to be chosen before its size and its text or image kind are read below.
    MG_card::NextCollection(remainingPairs, true);
    eng::Random& random = engine().random();
    std::vector<int> deal =
        PairCardsModel::MemoryDeal(MG_card::collectionSize(), t, random.Range(0, MG_card::collectionSize()));
    if (MG_isTutorial())
        PairCardsModel::TutorialShuffle(deal);
    else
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
        card->SetBackColor(text ? textCardBackColor : imageCardBackColor);
        card->SetFrontColor(text ? textCardFrontColor : imageCardFrontColor);
        card->AssignCardBGcolor();
        o.SetLocalScale(eng::Vec3::One() * PairCardsModel::kCardScale);
        o.SetLocalPosition({0, 0, 0});
        card->SetFlipped(true);
        card->SetIndex(deal[static_cast<size_t>(j)]);
        card->SetClickable(false);
        cards.emplace_back(card);
        // The handler keeps Refs and tests them on each press, so a press that comes after the
        // game or the card is gone does nothing.
        eng::Ref<MG_PairMemory> self(this);
        eng::Ref<MG_card> ref(card);
        ui::Events::Of(o).press.Add([self, ref](eng::Object*, bool down) {
            if (self && ref && down) self->CardPressed(ref.get());
        });
    }
    if (auto* g = grid ? grid->GetComponent<ui::Grid>() : nullptr) {
        g->maxPerLine = grid_.cols;
        g->Reposition();
    }
    co_await eng::wait::Seconds{PairCardsModel::kDealSeconds};
    GamesController* gc = MG_gamesController.get();
    for (auto& c : cards) {
        if (!c) continue;
        c->flip(true);
        c->SetClickable(true);
    }
    if (gc) gc->PlaySound(gc->shfffSound);
    waitingForStart = true;
    // The preview runs on the wall clock: the question's own time has not started.
    const double shownAt = engine().realTime();
    // Ends when the time is up or when a press clears waitingForStart, whichever comes first.
    while (waitingForStart && engine().realTime() - shownAt < PairCardsModel::kPreviewSeconds)
        co_await eng::wait::NextFrame{};
    waitingForStart = false;
    for (auto& c : cards) {
        if (!c) continue;
        c->flip(false);
        c->SetClickable(true);
    }
    if (gc) gc->PlaySound(gc->shfffSound);
    // The clock starts now: the loop sees the cleared flag only on its next frame.
    MG_questionTimeLeft = MG_isTutorial() ? 999.0f : MG_questionMaxDuration;
    MG_waitForQuestion = false;
}

// Each accepted press starts its own routine, so the routine itself must cope with another one
// still waiting.
void MG_PairMemory::CardPressed(MG_card* card) {
    if (!MG_answerOpen() || !card) return;
    MG_scope().Start(cardOnClick_routine(card));
}

eng::Routine MG_PairMemory::cardOnClick_routine(eng::Ref<MG_card> clickedCard) {
    // A press during the preview only ends it; the card pressed is not counted as a first choice.
    if (waitingForStart) {
        waitingForStart = false;
        co_return;
    }
    // Pressing the face-up first card again would match it with itself, and a third card during
    // the look would upset the pair being compared.
    if (!clickedCard || clickedCard == prevCard || waitingForCardFlip) co_return;
    GamesController* gc = MG_gamesController.get();
    const std::string sound = gc ? gc->shfffSound : std::string();
    clickedCard->flip(true, sound);
    if (!prevCard) {
        prevCard = clickedCard;
        co_return;
    }
    // Set before the comparison and released on each path that lets play go on. If MG_takeAnswer
    // refuses, it stays set until the next MG_prepareQuestion.
    waitingForCardFlip = true;
    if (clickedCard->index() == prevCard->index()) {
        clickedCard->SetClickable(false);
        prevCard->SetClickable(false);
        --remainingPairs;
        if (gc) gc->PlaySound(gc->correctSound);
        if (remainingPairs > 0) {
            prevCard = nullptr;
            waitingForCardFlip = false;
            co_return;
        }
        // The last pair decides; the look at it ends the question.
        if (!MG_takeAnswer()) co_return;
        co_await eng::wait::Seconds{PairCardsModel::kLookSeconds};
        MG_waitForAnswer = false;
        prevCard = nullptr;
        waitingForCardFlip = false;
        co_return;
    }
    // Both cards stay up long enough to be seen. The sound goes with the first flip only, so it is
    // not asked for twice.
    co_await eng::wait::Seconds{PairCardsModel::kLookSeconds};
    clickedCard->flip(false, sound);
    if (prevCard) prevCard->flip(false);
    prevCard = nullptr;
    waitingForCardFlip = false;
}

// A time-out also ends here, with pairs left over, and so counts as wrong.
bool MG_PairMemory::MG_processAnswer() {
    for (auto& c : cards)
        if (c) c->SetClickable(false);
    return remainingPairs == 0;
}
