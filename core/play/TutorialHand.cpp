/*
 * Drives a pointing hand through queued tutorial steps. AddStep fills the queue and RunSteps takes
 * one step off it, waits for its delay, runs its action and calls RunSteps again until a step
 * marked last or an empty queue. Show and Hide both clear the queue and the waits, so steps must
 * be added after Show.
 */
#include "core/play/TutorialHand.h"

#include "core/widgets/PlayScreenVisuals.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"

void TutorialHand::DropWaitingSteps() {
    for (auto handle : waiting_) StopRoutine(handle);
    waiting_.clear();
    // A step whose action is running right now compares this number afterwards, and so learns that
    // its chain is over.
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
    ui::UI& toolkit = ui::UI::Of(engine());
    ui::Camera* camera = toolkit.camera();
    if (!camera) {
        // No UI camera: one UI unit per pixel around the origin.
        object().SetPosition({-tip.x, -tip.y, object().position().z});
        return;
    }
    // The fingertip, not the hand's origin, has to land in the middle. With a 1000 by 600 screen
    // and a tip at (40, -30), the origin goes to pixel (460, 330).
    eng::Vec3 point{toolkit.screenWidth() * 0.5f - tip.x, toolkit.screenHeight() * 0.5f - tip.y, 0};
    point.z = camera->WorldToScreen(object().position()).z;
    object().SetPosition(camera->ScreenToWorld(point));
}

void TutorialHand::MoveTo(eng::Vec3 worldPosition, float time) {
    if (time <= 0) {
        object().SetPosition(worldPosition);
        return;
    }
    tw::Move(object(), worldPosition, time);
}

void TutorialHand::Click(float time) {
    eng::Object* hand = Hand.get();
    if (!hand) return;
    tw::Scale(*hand, eng::Vec3::One() * 0.8f, time / 2).SetEase(tw::Ease::Linear);
    tw::Scale(*hand, eng::Vec3::One(), time / 2).SetEase(tw::Ease::Linear).SetDelay(time / 2);
}

TutorialHand& TutorialHand::AddStep(float delay, std::function<void()> action, bool last) {
    _steps.emplace_back(delay, std::move(action), last);
    return *this;
}

void TutorialHand::RunSteps() {
    if (_steps.empty()) return;
    TuturialStep step = std::move(_steps.front());
    _steps.pop_front();
    // The step is already off the queue here, so an inactive hand loses it instead of keeping it
    // for later.
    if (!object().activeInHierarchy()) return;
    std::erase_if(waiting_, [this](eng::RoutineHandle h) { return !engine().IsRunning(h); });
    waiting_.push_back(StartRoutine(StepRoutine(step.Delay, std::move(step.Action), step.IsLast)));
}

eng::Routine TutorialHand::StepRoutine(float delay, std::function<void()> action, bool isLast) {
    co_await eng::wait::Seconds{delay};
    // The action may destroy the hand, so the members are read again through this reference only
    // after it proves alive.
    eng::Ref<TutorialHand> self(this);
    const uint64_t chain = chain_;
    if (action) action();
    // An action that showed or hid the hand has started over; this chain ends here.
    if (self && !isLast && self->chain_ == chain) self->RunSteps();
}

eng::Component* TutorialHand::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<TutorialHand>();
    copy->cloned_.Copy(object(), Hand, copy->Hand);
    copy->cloned_.Copy(object(), Point, copy->Point);
    copy->SetEnabled(enabled());
    return copy;
}
