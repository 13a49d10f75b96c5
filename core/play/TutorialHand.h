// A scripted pointing hand for tutorials: show it, place it, queue steps that each run an
// action after a delay, run the queue. The steps wait on the hand itself, so hiding it ends them.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/widgets/ClonedRefs.h"
#include "platform/engine/Object.h"

class TutorialHand : public eng::Component {
  public:
    struct TuturialStep {
        float Delay = 0;
        std::function<void()> Action;
        bool IsLast = false;
        TuturialStep(float delay, std::function<void()> action, bool isLast)
            : Delay(delay), Action(std::move(action)), IsLast(isLast) {}
    };

    // The hand's picture (scaled by Click) and its fingertip, a child of the hand.
    eng::Ref<eng::Object> Hand;
    eng::Ref<eng::Object> Point;

    void Show();
    void Hide();
    bool IsVisible() const;
    void ShowInCenterScreen();
    void MoveTo(eng::Vec3 worldPosition, float time);
    void Click(float time);
    TutorialHand& AddStep(float delay, std::function<void()> action, bool last);
    void RunSteps();
    void InitCamera() {}
    size_t queuedSteps() const { return _steps.size(); }
    // A copy has the same parts and no queued steps.
    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    eng::Routine StepRoutine(float delay, std::function<void()> action, bool isLast);
    void DropWaitingSteps();

    std::deque<TuturialStep> _steps;
    std::vector<eng::RoutineHandle> waiting_;
    uint64_t chain_ = 0;
    ClonedRefs cloned_;

  protected:
    void OnEnable() override { cloned_.Resolve(object()); }
};
