/*
 * Plays a Funnel question as one timed routine followed by one tap. MG_prepareQuestion clears the
 * old cards, chooses the missing card and the place of the right candidate, and starts
 * DisplayQuestion_Routine, which shows the row, waits, drops the cards and deals the candidates.
 * CandidatePressed records the tapped place in _userButtonPos, and MG_processAnswer compares it
 * with _correctButtonPos. The card count set in MG_initGame fixes the size, spacing and pictures
 * of both rows.
 */
#include "minigames/memory/funnel/MG_funnel.h"

#include "core/play/GamesController.h"
#include "core/play/MG_card.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"

namespace Mindolo::MiniGamesCollection::MG_funnel {

MiniGame MG_funnel::MG_basicConfig() {
    MiniGame record;
    record.title = "Funnel";
    record.key = std::string(FunnelModel::kKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 20, 15, 10};
    record.penalty = {2};
    record.questions = {3, 10, 10, 10};
    record.z = {3, 4, 5, 6};
    return record;
}

void MG_funnel::MG_awake() {
    if (eng::Object* bt = clickToAdvanceBT.get()) {
        eng::Ref<MG_funnel> self(this);
        // The press only lowers a flag; the routine polls it each frame and carries on by itself.
        ui::Events::Of(*bt).press.Add([self](eng::Object*, bool down) {
            // Only the open question's memorising can be cut short.
            if (self && down && self->waitForTimeoutOrClick && self->canClick && self->MG_answerOpen())
                self->waitForTimeoutOrClick = false;
        });
    }
}

void MG_funnel::MG_initGame() {
    MG_tutorialText("Find the missing piece");
    MG_defaultAnimationForCorrectAnswer = false;
    // Both counts must be equal: the row and the candidates share one scale and one spacing, and
    // the picture numbers are built on the same z.
    numberOfCards = numberOfButtons = FunnelModel::ClampCards(MG_z);
    MG_correctAnswerDelay = FunnelModel::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = FunnelModel::kWrongAnswerDelay;
    ClearUI();
}

// Also resets the tapped place to -1, so a question without a tap cannot inherit the previous
// answer.
void MG_funnel::ClearUI() {
    for (auto& c : cards)
        if (c) engine().Destroy(&c->object());
    for (auto& b : buttons)
        if (b) engine().Destroy(&b->object());
    cards.clear();
    buttons.clear();
    _userButtonPos = -1;
}

void MG_funnel::MG_prepareQuestion(int i) {
    ClearUI();
    canClick = waitForTimeoutOrClick = false;
    visuals::SetActive(clickToAdvanceBT.get(), false);
    visuals::SetActive(questionLBL.get(), false);
    // Asks for enough pictures for both sets. With 4 cards the row shows 0 to 3 and the wrong
    // candidates come from 4 to 7, so a wrong candidate never shows a card of the row.
    MG_card::NextCollection(numberOfCards + numberOfButtons, true);
    MG_card::upperCaseOnly = true;
    eng::Random& random = engine().random();
    _missingCardIndex = random.Range(0, numberOfCards);
    _correctButtonPos = random.Range(0, numberOfButtons);
    // The tutorial replaces both random draws with fixed positions, so its questions are the same
    // each time.
    if (MG_isTutorial()) {
        const FunnelModel::Positions p = FunnelModel::TutorialPositions(i, numberOfCards);
        _missingCardIndex = p.missing;
        _correctButtonPos = p.correct;
        MG_showTutorialHand(clickToAdvanceBT.get(), 0.5f, TutorialHandMode::click);
    }
    MG_scope().Start(DisplayQuestion_Routine());
}

eng::Routine MG_funnel::DisplayQuestion_Routine() {
    const int n = numberOfCards;
    // Kept in a field because MG_processAnswer derives the pointer distance from it: 4 cards give
    // 0.65, and so 130 units.
    scl = FunnelModel::CardScale(n);
    for (int j = 0; j < n; ++j) {
        MG_card* card = Create_MG_card();
        if (!card) co_return;
        eng::Object& o = card->object();
        o.SetName("card" + std::to_string(j));
        o.SetParent(funnelGO.get(), false);
        MG_scope().Own(&o);
        o.SetActive(true);
        card->SetClickable(false);
        o.SetLocalScale(eng::Vec3::One() * scl);
        o.SetLocalPosition({FunnelModel::RowX(j, n), FunnelModel::kRowY, 0});
        card->SetFrontColor(rowCardColor);
        visuals::SetColor(card->cardLBL.get(), faceTextColor);
        card->SetFlipped(false);
        // The index is both the place in the row and the picture, which is why _missingCardIndex
        // can later serve as the picture of the right candidate.
        card->SetIndex(j);
        cards.emplace_back(card);
        card->animatedReveal(4, scl, static_cast<float>(j) / static_cast<float>(n));
    }

    canClick = waitForTimeoutOrClick = true;
    visuals::SetActive(clickToAdvanceBT.get(), true);
    float timer = MG_isTutorial() ? FunnelModel::kTutorialMemoriseSeconds : FunnelModel::kMemoriseSeconds;
    // Ends when the time runs out or when the button's handler lowers the flag, whichever comes
    // first.
    while (waitForTimeoutOrClick && timer > 0) {
        timer -= engine().deltaTime();
        co_await eng::wait::NextFrame{};
    }
    MG_hideTutorialHand();
    visuals::SetActive(clickToAdvanceBT.get(), false);
    // Lowered again after a timeout too, so a late press on the button has no effect.
    waitForTimeoutOrClick = canClick = false;

    // The fall: into the mouth, then on to the lower row without the missing card.
    int lower = 0;
    for (int j = 0; j < n; ++j) {
        MG_card* card = cards[static_cast<size_t>(j)].get();
        if (!card) continue;
        eng::Object& o = card->object();
        const bool missing = j == _missingCardIndex;
        // The counter moves only for cards that stay, so the lower row closes up. With 4 cards and
        // card 1 missing, cards 0, 2 and 3 take places 0, 1 and 2 at x = -150, 0 and 150.
        const float lowerX = missing ? 0 : FunnelModel::LowerRowX(lower++, n);
        eng::Ref<MG_funnel> self(this);
        eng::Ref<eng::Object> ref(&o);
        // The routine does not wait for these moves; the candidates are created while the cards
        // fall. The second move starts from the first one's completion, so a card passes through
        // the funnel before it goes to its place.
        MG_scope().Keep(tw::LocalMove(o, {0, 0, 0}, FunnelModel::kFallSeconds)
                            .SetEase(tw::Ease::InQuart)
                            .OnComplete(MG_scope().Guard([self, ref, missing, lowerX] {
                                // The callback runs later, when the controller or the card may be
                                // gone, so both references are tested.
                                if (!self || !ref) return;
                                if (GamesController* gc = self->MG_gamesController.get())
                                    gc->PlaySound(gc->shfffSound);
                                if (missing) {
                                    ref->SetActive(false);
                                    return;
                                }
                                self->MG_scope().Keep(tw::LocalMove(*ref,
                                                                    {lowerX, FunnelModel::kLowerRowY, 0},
                                                                    FunnelModel::kFallSeconds)
                                                          .SetEase(tw::Ease::InQuart));
                            })));
    }

    const FunnelModel::Positions positions{_missingCardIndex, _correctButtonPos};
    const std::vector<int> pictures = FunnelModel::CandidatePictures(numberOfButtons, positions);
    for (int k = 0; k < numberOfButtons; ++k) {
        MG_card* candidate = Create_MG_card();
        if (!candidate) break;
        eng::Object& o = candidate->object();
        o.SetName("candidate" + std::to_string(k));
        o.SetParent(buttonsGrid.get(), false);
        MG_scope().Own(&o);
        o.SetActive(true);
        o.SetLocalScale({0, 0, 0});
        candidate->SetFrontColor(candidateColor);
        visuals::SetColor(candidate->cardLBL.get(), faceTextColor);
        candidate->SetFlipped(false);
        candidate->SetIndex(pictures[static_cast<size_t>(k)]);
        // The picture index cannot tell the place among the candidates, so the place goes into
        // tag1, which the answer check reads.
        candidate->tag1 = k;
        buttons.emplace_back(candidate);
        eng::Ref<MG_funnel> self(this);
        eng::Ref<MG_card> ref(candidate);
        const bool pointHere = MG_isTutorial() && k == _correctButtonPos;
        // The delay of 0.6 s equals two falls of 0.3 s, so the candidates start to grow about when
        // the lower row is complete.
        MG_scope().Keep(tw::Scale(o, scl, FunnelModel::kCandidateGrow)
                            .SetDelay(FunnelModel::kCandidateDelay)
                            .OnComplete(MG_scope().Guard([self, ref, pointHere] {
                                if (self && ref && pointHere)
                                    self->MG_showTutorialHand(&ref->object(), 2, TutorialHandMode::click);
                            })));
        ui::Events::Of(o).press.Add([self, ref](eng::Object*, bool down) {
            if (self && ref && down) self->CandidatePressed(ref.get());
        });
    }
    if (auto* grid = buttonsGrid ? buttonsGrid->GetComponent<ui::Grid>() : nullptr) {
        // Gives the candidates the same spacing as the rows above. Reposition comes after the loop
        // because the grid has to hold all candidates first.
        grid->cellWidth = static_cast<float>(FunnelModel::Spacing(numberOfCards));
        grid->Reposition();
    }
    visuals::SetActive(questionLBL.get(), true);
    co_await eng::wait::NextFrame{};
}

// The first accepted tap settles the question. The place is stored before MG_waitForAnswer is
// lowered, so it is there when the answer is processed.
void MG_funnel::CandidatePressed(MG_card* candidate) {
    if (!MG_answerOpen() || !MG_takeAnswer()) return;
    MG_hideTutorialHand();
    _userButtonPos = candidate->tag1;
    MG_waitForAnswer = false;
}

// Finds the right candidate by its tag and skips references that are empty; the result is null if
// that card was not created or is gone.
MG_card* MG_funnel::CorrectButton() const {
    for (auto& b : buttons)
        if (b && b->tag1 == _correctButtonPos) return b.get();
    return nullptr;
}

bool MG_funnel::MG_processAnswer() {
    // -1 means no candidate was tapped, which counts as not right.
    const bool right = _userButtonPos >= 0 && _userButtonPos == _correctButtonPos;
    MG_card* tapped = nullptr;
    for (auto& b : buttons)
        if (b && b->tag1 == _userButtonPos) tapped = b.get();
    // The right card is pointed out whatever was tapped. The last flag is set only for a wrong
    // tap, not when there was none.
    if (MG_card* correct = CorrectButton())
        MG_showAnswerPointers(&correct->object(), scl * 200, right, tapped && !right);
    if (tapped && right) MG_pulseClickedButton(&tapped->object(), 0.2f, 0.2f);
    if (tapped && !right) MG_wrongAnswerShake(&tapped->object(), 20);
    return right;
}

}  // namespace Mindolo::MiniGamesCollection::MG_funnel
