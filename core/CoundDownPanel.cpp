/*
 * Runs a 3-2-1 count as a coroutine, then fades the panel and hides it. startAnimation cancels the
 * former count and fade before it starts a new count; count_ and fade_ hold the two routines'
 * handles. The go button just sets goClicked, which CountRoutine polls between frames. Stop
 * cancels both routines without calling the completion handler.
 */
#include "core/CoundDownPanel.h"

#include "core/MiniGames.h"
#include "core/PlayScreenVisuals.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/ui/Events.h"

void CoundDownPanel::OnEnable() {
    visuals::SetText(playerNameLBL.get(), MiniGames::currentPlayerName);
}

void CoundDownPanel::Start() {
    eng::Ref<CoundDownPanel> self(this);
    if (auto* go = goButton.get())
        ui::Events::Of(*go).click.Add([self](eng::Object*) {
            if (self) self->GoClicked();
        });
}

bool CoundDownPanel::counting() const {
    return engine().IsRunning(count_);
}

void CoundDownPanel::Stop() {
    StopRoutine(count_);
    StopRoutine(fade_);
    count_ = fade_ = {};
    object().SetActive(false);
}

void CoundDownPanel::startAnimation(std::function<void()> completionHandler) {
    StopRoutine(count_);
    StopRoutine(fade_);
    fade_ = {};
    object().SetActive(true);
    visuals::SetAlpha(&object(), 1);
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
        if (i < static_cast<int>(beeps.size()) && !beeps[i].empty())
            if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(beeps[i]);
        visuals::TweenAlpha(counter, 1, 0.5f);
        visuals::TweenScale(counter, eng::Vec3::One(), 0.5f);
        // A new one-second deadline for each digit. goClicked stays set, so a click during 3 also
        // passes 2 and 1 without waiting.
        const eng::WallTime due = engine().wallNow() + std::chrono::seconds(1);
        while (engine().wallNow() < due && !goClicked) co_await eng::wait::NextFrame{};
    }
    // Cleared before the handler runs, so that a new startAnimation from it does not stop the
    // routine it is called from.
    count_ = {};
    // Started ahead of the handler, which can then cancel the fade through Stop or startAnimation.
    fade_ = StartRoutine(FadeOutRoutine(0.25f));
    if (completionHandler) completionHandler();
}

eng::Routine CoundDownPanel::FadeOutRoutine(float duration) {
    const float from = visuals::Alpha(&object());
    float t = 0;
    co_await eng::wait::NextFrame{};
    for (;;) {
        t += engine().deltaTime() / duration;
        if (t >= 1) break;
        // Falls linearly from the starting alpha: from 0.8, 0.1 seconds into a 0.25-second fade, t
        // is 0.4 and the alpha 0.48.
        visuals::SetAlpha(&object(), from * (1 - t));
        co_await eng::wait::NextFrame{};
    }
    visuals::SetAlpha(&object(), 0);
    fade_ = {};
    object().SetActive(false);
}
