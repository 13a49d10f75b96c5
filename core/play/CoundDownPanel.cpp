/*
 * Counts 3-2-1 before a play, then hides its texts, fades the panel out and calls the completion
 * handler. The count is a coroutine held in count_; the fade belongs to PLGUIHelper and is reached
 * through the object's UIPanel. startAnimation and Stop both cancel the two first, so one count at
 * most is in progress, and the go button merely sets a flag the count polls.
 */
#include "core/play/CoundDownPanel.h"

#include "core/play/MiniGames.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "foundation/PLGUIHelper.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/ui/Events.h"
#include "platform/ui/Widget.h"

void CoundDownPanel::OnEnable() {
    visuals::SetText(playerNameLBL.get(), MiniGames::currentPlayerName);
}

void CoundDownPanel::Start() {
    // The listener sits on the button and may outlive this panel, so it checks a Ref and not a
    // bare pointer.
    eng::Ref<CoundDownPanel> self(this);
    if (auto* go = goButton.get())
        ui::Events::Of(*go).click.Add([self](eng::Object*) {
            if (self) self->GoClicked();
        });
}

void CoundDownPanel::ShowTexts(bool show) {
    for (eng::Object* o : {modeLBL.get(), playerNameLBL.get(), counterLabel.get(), goButton.get()})
        visuals::SetAlpha(o, show ? 1.0f : 0.0f);
}

bool CoundDownPanel::counting() const {
    return engine().IsRunning(count_);
}

void CoundDownPanel::StopCountAndFade() {
    StopRoutine(count_);
    count_ = {};
    // Without a UIPanel there is no fade to stop, because CountRoutine then hides the object at
    // once.
    if (auto* panel = object().GetComponent<ui::UIPanel>()) Pellum::PLGUIHelper::StopFade(*panel);
}

void CoundDownPanel::Stop() {
    StopCountAndFade();
    object().SetActive(false);
}

void CoundDownPanel::startAnimation(std::function<void()> completionHandler) {
    // A count or fade still running would start a second loop or hide this one.
    StopCountAndFade();
    object().SetActive(true);
    visuals::SetAlpha(&object(), 1);
    ShowTexts(true);
    count_ = StartRoutine(CountRoutine(std::move(completionHandler)));
}

eng::Routine CoundDownPanel::CountRoutine(std::function<void()> completionHandler) {
    goClicked = false;
    for (int i = 0; i < 3; ++i) {
        eng::Object* counter = counterLabel.get();
        visuals::KillTweens(counter);
        visuals::SetText(counter, std::to_string(3 - i));
        visuals::SetAlpha(counter, 0);
        if (counter) counter->SetLocalScale({4, 4, 4});
        // A beep list shorter than three, or an empty name in it, leaves that digit silent.
        if (i < static_cast<int>(beeps.size()) && !beeps[i].empty())
            if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(beeps[i]);
        visuals::TweenAlpha(counter, 1, 0.5f);
        visuals::TweenScale(counter, eng::Vec3::One(), 0.5f);
        // The second is measured from when this digit appears. A click during 3 ends its wait, and
        // 2 and 1 then pass without one.
        const eng::WallTime due = engine().wallNow() + std::chrono::seconds(1);
        while (engine().wallNow() < due && !goClicked) co_await eng::wait::NextFrame{};
    }
    // Cleared before the completion, so counting() is already false there and a new startAnimation
    // does not stop the routine that is calling it.
    count_ = {};
    // The first question shows under the fading cover; the panel's own texts would lie over its.
    ShowTexts(false);
    // The fade goes first, so that a new count asked for by the completion can stop it.
    if (object().GetComponent<ui::UIPanel>())
        Pellum::PLGUIHelper::FadeOutPanel(object());
    else
        object().SetActive(false);
    if (completionHandler) completionHandler();
}
