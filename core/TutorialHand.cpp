/*
 * Plays queued, delayed actions one after another for a hand object. RunSteps takes the front step
 * and starts StepRoutine, which waits, runs the action and calls RunSteps again unless the step is
 * the last. Show and Hide empty the queue, so steps must be added after Show.
 */
#include "core/TutorialHand.h"

#include "core/PlayScreenVisuals.h"
#include "platform/engine/Engine.h"

void TutorialHand::DropWaitingSteps() {
    for (auto handle : waiting_) StopRoutine(handle);
    waiting_.clear();
    ++chain_;
}

void TutorialHand::Show() {
    _steps.clear();
    // A step still waiting would otherwise run on into the new queue as a second chain.
    DropWaitingSteps();
    object().SetActive(true);
}

void TutorialHand::Hide() {
    _steps.clear();
    DropWaitingSteps();
    object().SetActive(false);
}

bool TutorialHand::IsVisible() const {
    return object().activeSelf();
}

void TutorialHand::ShowInCenterScreen() {
    Show();
    InitCamera();
    const eng::Vec3 tip = Point ? Point->localPosition() : eng::Vec3{};
    // Puts Point, not the object's origin, at the centre: a tip at (30, 50) places an unscaled,
    // unrotated hand at (-30, -50).
    object().SetPosition({-tip.x, -tip.y, object().position().z});
}

void TutorialHand::MoveTo(eng::Vec3 worldPosition, float) {
    object().SetPosition(worldPosition);
}

void TutorialHand::Click(float) {}

TutorialHand& TutorialHand::AddStep(float delay, std::function<void()> action, bool last) {
    _steps.emplace_back(delay, std::move(action), last);
    return *this;
}

void TutorialHand::RunSteps() {
    if (_steps.empty()) return;
    TuturialStep step = std::move(_steps.front());
    _steps.pop_front();
    if (!object().activeInHierarchy()) return;
    // Finished handles are dropped here, or the list would grow with each step.
    std::erase_if(waiting_, [this](eng::RoutineHandle h) { return !engine().IsRunning(h); });
    waiting_.push_back(StartRoutine(StepRoutine(step.Delay, std::move(step.Action), step.IsLast)));
}

eng::Routine TutorialHand::StepRoutine(float delay, std::function<void()> action, bool isLast) {
    co_await eng::wait::Seconds{delay};
    // Both are taken before the action, which may destroy the hand or raise chain_ by showing or
    // hiding it.
    eng::Ref<TutorialHand> self(this);
    const uint64_t chain = chain_;
    if (action) action();
    // An action that showed or hid the hand has started over; this chain ends here.
    if (self && !isLast && self->chain_ == chain) self->RunSteps();
}
