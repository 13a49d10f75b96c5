// The helpers of MiniGameController that drive the play screen's shared pieces: the tutorial
// hand, the answer pointers and highlights, the progress dots, cards and punches.
#include <algorithm>

#include "core/play/GamesController.h"
#include "core/play/MG_card.h"
#include "core/play/MiniGameController.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"

// Returns a card that is inactive and has no parent; the caller places and shows it. Null comes
// back when the play screen or its template is missing, or when the copy has no MG_card.
MG_card* MiniGameController::Create_MG_card() {
    GamesController* gc = MG_gamesController.get();
    MG_card* templ = gc ? gc->MG_cardTemplate.get() : nullptr;
    if (!templ) {
        eng::Log::Error("[VESK] The play screen has no card template; no card is made");
        return nullptr;
    }
    // Built under an inactive holder, so the copy's hooks wait until its caller shows it.
    eng::Object* holder = engine().CreateObject("(card)");
    holder->SetActive(false);
    eng::Object* copy = templ->object().Clone(holder);
    // The copy itself is switched off before it leaves the inactive holder; detached while active,
    // it would wake at once. It must also be out before the holder is destroyed, or it would go
    // with it.
    copy->SetActive(false);
    copy->SetParent(nullptr);
    engine().Destroy(holder);
    MG_card* card = copy->GetComponent<MG_card>();
    if (card) card->ResolveClonedParts();
    return card;
}

// The list holds answer pointer routines only. A waiting HandRoutine is not in it and is called
// off by a change of _handRequest.
void MiniGameController::StopHelperRoutines() {
    for (auto handle : _helperRoutines) StopRoutine(handle);
    _helperRoutines.clear();
}

// Sets the swipe arrows at once and leaves the hand itself to HandRoutine. Mode none or a null
// position hides the hand instead.
void MiniGameController::MG_showTutorialHand(eng::Object* position, float delay, TutorialHandMode mode) {
    GamesController* gc = MG_gamesController.get();
    if (mode == TutorialHandMode::none || !position) {
        MG_hideTutorialHand();
        return;
    }
    if (gc) {
        using M = TutorialHandMode;
        // swipeH shows both R and L, and swipeV pairs Up2 with Dn, while click matches no line and
        // so turns all the arrows off.
        visuals::SetActive(gc->tutorialSwipeR.get(), mode == M::swipeR || mode == M::swipeH);
        visuals::SetActive(gc->tutorialSwipeL.get(), mode == M::swipeL || mode == M::swipeH);
        visuals::SetActive(gc->tutorialSwipeUp.get(), mode == M::swipeUp);
        visuals::SetActive(gc->tutorialSwipeUp2.get(), mode == M::swipeV);
        visuals::SetActive(gc->tutorialSwipeDn.get(), mode == M::swipeDn || mode == M::swipeV);
    }
    _latestTutHandPosition = position;
    _latestTutHandSet = true;
    // Each request gets a new number, so a HandRoutine still waiting for an earlier one gives up.
    // The number goes up before the routine starts and takes its copy.
    ++_handRequest;
    if (!object().activeInHierarchy()) return;
    StartRoutine(HandRoutine(position, delay, mode));
}

eng::Routine MiniGameController::HandRoutine(eng::Ref<eng::Object> target, float delay,
                                             TutorialHandMode mode) {
    const uint64_t request = _handRequest;
    co_await eng::wait::NextFrame{};
    co_await eng::wait::Seconds{delay};
    // After the wait the request must still be the latest, not hidden, and its target alive;
    // otherwise a late hand would appear on a question that has moved on.
    if (request != _handRequest || !_latestTutHandSet || !target) co_return;
    GamesController* gc = MG_gamesController.get();
    eng::Object* hand = gc ? gc->tutorialHand.get() : nullptr;
    if (!hand) co_return;
    hand->SetPosition(target->position());
    hand->SetActive(true);
    visuals::SetAlpha(gc->tutorialClickCircleSPT.get(), 0);
    visuals::SetAlpha(gc->tutorialHandClicking.get(), 0);
    gc->tutorialHandAnimationStartTime = mode == TutorialHandMode::click ? engine().time() : -1;
}

// Raising _handRequest matters as much as hiding: it calls off a hand that is still waiting out
// its delay.
void MiniGameController::MG_hideTutorialHand() {
    ++_handRequest;
    _latestTutHandPosition.reset();
    _latestTutHandSet = false;
    GamesController* gc = MG_gamesController.get();
    if (!gc) return;
    visuals::SetActive(gc->tutorialHand.get(), false);
    gc->tutorialHandAnimationStartTime = -1;
}

void MiniGameController::MG_showAnswerPointers(eng::Object* position, float size, bool correctlyAnswered,
                                               bool withDelay, eng::Object* position2) {
    if (!object().activeInHierarchy()) return;
    // Handles of finished routines are dropped first, so the list does not grow with each answer
    // shown.
    std::erase_if(_helperRoutines, [this](eng::RoutineHandle h) { return !engine().IsRunning(h); });
    _helperRoutines.push_back(
        StartRoutine(MG_showAnswerPointers_Routine(position, position2, size, withDelay, correctlyAnswered)));
}

namespace {

// Swells from s to 1.3 times s while fading out over 1.2 seconds. A missing target is skipped, so
// the second position stays optional. Old tweens are killed first, or they would fight the new
// ones over scale and alpha.
void HighlightAnimation(eng::Object* w, eng::Object* target, float s) {
    if (!w || !target) return;
    visuals::KillTweens(w);
    w->SetActive(true);
    w->SetPosition(target->position());
    w->SetLocalScale(eng::Vec3::One() * s);
    visuals::TweenScale(w, eng::Vec3::One() * (1.3f * s), 1.2f);
    visuals::SetAlpha(w, 1);
    visuals::TweenAlpha(w, 0, 1.2f, 0, tw::Ease::InCubic);
}

// Flies in from the local origin in 0.2 seconds, shrinking from 3 times s to s. The fade-out and
// the shake both start after those 0.2 seconds and last 1.2, so the pointer is gone 1.4 seconds
// after the start.
void PointerAnimation(eng::Object* w, eng::Object* target, float s) {
    if (!w || !target) return;
    visuals::KillTweens(w);
    w->SetLocalPosition({0, 0, 0});
    w->SetActive(true);
    tw::Move(*w, target->position(), 0.2f);
    w->SetLocalScale(eng::Vec3::One() * (3 * s));
    visuals::TweenScale(w, eng::Vec3::One() * s, 0.2f);
    visuals::SetAlpha(w, 0);
    visuals::TweenAlpha(w, 1, 0.2f, 0, tw::Ease::OutExpo);
    visuals::TweenAlpha(w, 0, 1.2f, 0.2f, tw::Ease::InQuart);
    tw::ShakePosition(*w, {3, 3, 3}, 1.2f, 10, 90, true).SetDelay(0.2f);
}

}  // namespace

eng::Routine MiniGameController::MG_showAnswerPointers_Routine(eng::Ref<eng::Object> correctPosition,
                                                               eng::Ref<eng::Object> correctPosition2,
                                                               float size, bool withDelay, bool celebrating) {
    const float s = size / 100.0f;
    if (withDelay) co_await eng::wait::Seconds{0.4};
    GamesController* gc = MG_gamesController.get();
    if (!gc) co_return;
    if (celebrating) {
        HighlightAnimation(gc->correctAnswerHighlight.get(), correctPosition.get(), s);
        HighlightAnimation(gc->correctAnswerHighlight2.get(), correctPosition2.get(), s);
    } else {
        PointerAnimation(gc->correctAnswerPointer.get(), correctPosition.get(), s);
        PointerAnimation(gc->correctAnswerPointer2.get(), correctPosition2.get(), s);
    }
}

void MiniGameController::MG_hideAnswerPointers() {
    // A pointer's wait and tweens belong to the question that asked for them.
    StopHelperRoutines();
    GamesController* gc = MG_gamesController.get();
    if (!gc) return;
    for (eng::Object* w : {gc->correctAnswerPointer.get(), gc->correctAnswerPointer2.get(),
                           gc->correctAnswerHighlight.get(), gc->correctAnswerHighlight2.get()}) {
        // Tweens end before the piece is hidden, so a fade cut short cannot run on into its next
        // use.
        visuals::KillTweens(w);
        visuals::SetActive(w, false);
    }
}

void MiniGameController::MG_pulseClickedButton(eng::Object* button, float amplitude, float duration) {
    visuals::PunchScale(button, eng::Vec3::One() * amplitude, duration, 1, 0);
}

// The punch has only an x part, so the button shakes sideways and not up or down.
void MiniGameController::MG_wrongAnswerShake(eng::Object* button, float amplitude) {
    visuals::PunchPosition(button, {-amplitude, 0, 0}, 0.5f, 10, 1, true);
}

// Repaints the dots from _questionStatus; with reset, the statuses start over first, even when
// there is no grid to show them.
void MiniGameController::RefreshDotChain(bool reset) {
    const int n = MG_numberOfQuestions;
    if (reset) {
        _questionStatus.assign(static_cast<size_t>(std::max(0, n)), QuestionStatus::untouched);
        if (n > 0) _questionStatus[0] = QuestionStatus::current;
    }
    GamesController* gc = MG_gamesController.get();
    eng::Object* grid = gc ? gc->questionProgressDotsGrid.get() : nullptr;
    eng::Object* dotTemplate = gc ? gc->questionDotTemplate.get() : nullptr;
    if (!grid || !dotTemplate || n <= 0) return;
    if (grid->childCount() != n) {
        std::vector<eng::Object*> old;
        // Collected first, so that destroying a dot cannot disturb the list being walked.
        for (auto& child : grid->children()) old.push_back(child.get());
        for (eng::Object* o : old) engine().Destroy(o);
        for (int i = 0; i < n; ++i) {
            eng::Object* dot = dotTemplate->Clone(grid);
            dot->SetActive(true);
            dot->SetLocalScale(eng::Vec3::One());
            dot->SetName("questionDot" + std::to_string(i));
        }
        // The row stays within 900: 12 dots get a step of 75, while 10 would get 90 and are held
        // at 80.
        visuals::LayoutGrid(grid, std::min(80.0f, 900.0f / static_cast<float>(n)));
    }
    for (int i = 0; i < grid->childCount() && i < static_cast<int>(_questionStatus.size()); ++i) {
        eng::Object* dot = grid->child(i);
        eng::Object* right = dot->child(0);
        eng::Object* wrong = dot->childCount() > 1 ? dot->child(1) : nullptr;
        eng::Object* ring = dot->childCount() > 2 ? dot->child(2) : nullptr;
        switch (_questionStatus[i]) {
            case QuestionStatus::untouched:
            case QuestionStatus::current:
                visuals::SetActive(right, false);
                visuals::SetActive(wrong, false);
                visuals::SetActive(ring, true);
                visuals::SetColor(dot, eng::Color::White());
                visuals::SetColor(ring, _questionStatus[i] == QuestionStatus::current
                                            ? QuorvelPrefs::colorDarkGrey()
                                            : QuorvelPrefs::colorLightGrey());
                break;
            case QuestionStatus::correctAnswer:
                visuals::SetActive(right, true);
                visuals::SetActive(wrong, false);
                visuals::SetActive(ring, false);
                visuals::SetColor(dot, QuorvelPrefs::colorGreen());
                break;
            // A time-out looks the same as a wrong answer; only _questionStatus keeps the
            // difference.
            case QuestionStatus::wrongAnswer:
            case QuestionStatus::outOfTime:
                visuals::SetActive(right, false);
                visuals::SetActive(wrong, true);
                visuals::SetActive(ring, false);
                visuals::SetColor(dot, QuorvelPrefs::colorDarkGrey());
                break;
        }
    }
}
