/*
 * Builds popups from templates and makes sure that each one reports its end once. The factory
 * functions go through Make, which fills in the texts, stores the handler and binds the taps.
 * Button taps, the dismiss button, Close and the timer all meet in Finish, which calls the handler
 * with the button's index, or -1 for a close without a choice, and destroys the popup. The timed
 * variants replace the handler with one that ignores the index and start a routine that closes the
 * popup later.
 */
#include "core/screens/Popup.h"

#include "foundation/PLGUIHelper.h"
#include "foundation/PLHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

eng::Object* Popup::AlertParent(eng::Engine& engine) {
    // The cache outlives a single engine, so it is used only while its object exists and belongs
    // to the engine asked for. The UI root used as a fallback is not cached, so the next call
    // searches again.
    static eng::Ref<eng::Object> cached;
    if (cached && &cached->engine() == &engine) return cached.get();
    cached = engine.FindByName(kAlertParent, true);
    if (!cached) {
        eng::Log::Error(std::string("[VESK] The scene has no \"") + kAlertParent +
                        "\"; popups go under the UI root");
        if (auto* root = ui::UI::Of(engine).root()) return &root->object();
    }
    return cached.get();
}

// Returns null when the template cannot be made or has no Popup component; the handler is then
// dropped without a call. Titles beyond the number of buttons are ignored.
Popup* Popup::Make(const char* templatePath, const std::string& text, const std::vector<std::string>& titles,
                   Handler handler) {
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* parent = AlertParent(engine);
    eng::Object* made = engine.Instantiate(templatePath, parent);
    if (!made) return nullptr;
    Popup* popup = made->GetComponent<Popup>();
    if (!popup) {
        eng::Log::Error(std::string("[VESK] The popup template \"") + templatePath +
                        "\" has no Popup component");
        engine.Destroy(made);
        return nullptr;
    }
    made->SetPosition({0, 0, 0});
    made->SetLocalEuler({0, 0, 0});
    made->SetLocalScale(eng::Vec3::One());
    if (popup->label) popup->label->SetText(text);
    for (size_t i = 0; i < titles.size() && i < popup->buttons.size(); ++i)
        if (popup->buttons[i]) popup->buttons[i]->Set(titles[i]);
    made->SetActive(true);
    popup->completionHandler = std::move(handler);
    // Activation may already have bound the taps through Awake; the guard in Bind makes the second
    // call harmless.
    popup->Bind();
    return popup;
}

Popup* Popup::QueryOne(const std::string& text, const std::string& buttonTitle, Handler selectedHandler) {
    return Make(kOneButtonTemplate, text, {buttonTitle}, std::move(selectedHandler));
}

// The handler gets 0 for the first button, 1 for the second and -1 when the popup is closed
// without a choice.
Popup* Popup::QueryTwo(const std::string& text, const std::string& button0, const std::string& button1,
                       Handler selectedHandler) {
    return Make(kTwoButtonTemplate, text, {button0, button1}, std::move(selectedHandler));
}

Popup* Popup::QueryOneLocalized(const std::string& textKey, const std::string& buttonTitleKey,
                                Handler selectedHandler) {
    eng::Engine& engine = eng::Engine::Current();
    return QueryOne(ui::Localize(engine, textKey), ui::Localize(engine, buttonTitleKey),
                    std::move(selectedHandler));
}

// Has neither a handler nor a timer; the caller keeps the pointer and closes it when the work is
// done.
Popup* Popup::Loading() {
    return Alert(kLoadingText);
}

Popup* Popup::Alert(const std::string& text) {
    Popup* popup = Make(kAlertTemplate, text, {}, {});
    if (popup) popup->Entrance();
    return popup;
}

Popup* Popup::AlertSprite(const std::string& text, const std::string& spriteName) {
    Popup* popup = Make(kAlertSpriteTemplate, text, {}, {});
    if (!popup) return nullptr;
    if (popup->sprite) popup->sprite->SetSpriteName(spriteName);
    popup->Entrance();
    return popup;
}

void Popup::Awake() {
    Bind();
}

// Bound as soon as the popup exists: a tap in the frame after it opened must not be lost.
void Popup::Bind() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<Popup> self(this);
    for (auto& b : buttons) {
        if (!b) continue;
        ui::Events& events = b->eventListener ? *b->eventListener : ui::Events::Of(b->object());
        events.click.Add([self](eng::Object* clicked) {
            if (self) self->ButtonClicked(clicked);
        });
    }
    if (dismissButton)
        ui::Events::Of(*dismissButton).click.Add([self](eng::Object*) {
            if (self) self->DismissClicked();
        });
}

void Popup::SetDismissable(bool dismissable) {
    // The flag is kept besides hiding the button, so that DismissClicked refuses even if a click
    // still arrives.
    _dismissable = dismissable;
    if (dismissButton) dismissButton->SetActive(dismissable);
}

void Popup::ButtonClicked(eng::Object* clicked) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto& b = buttons[i];
        if (!b) continue;
        // A button may take its taps through a listener on another object, so a click counts for
        // the button if it names either object.
        eng::Object* listenerObject = b->eventListener ? &b->eventListener->object() : &b->object();
        if (listenerObject == clicked || &b->object() == clicked) {
            Finish(static_cast<int>(i));
            return;
        }
    }
}

void Popup::DismissClicked() {
    if (_dismissable) Close();
}

void Popup::Close() {
    Finish(-1);
}

void Popup::Finish(int index) {
    if (closed_) return;
    // Set before the handler runs: a handler that calls Close on this popup comes back here and
    // returns at once, instead of being called twice.
    closed_ = true;
    // Held in a local, so that the function survives even if the popup is destroyed while it runs.
    Handler handler = std::move(completionHandler);
    completionHandler = nullptr;
    eng::Ref<Popup> self(this);
    if (handler) handler(index);
    // The handler may have destroyed the popup, so the weak handle is checked before any member is
    // used again.
    if (self) engine().Destroy(&object());
}

void Popup::Entrance() {
    if (!chrome) return;
    constexpr float duration = 0.81f;
    // The ease takes its period as a fraction of the duration: 1.54 / 0.81 is about 1.9.
    tw::LocalMove(*chrome, {0, 0, 0}, duration).SetEase(tw::Ease::OutElastic, 1.6f, 1.54f / duration);
}

Popup* Popup::Timed::Alert(const std::string& text, float time, std::function<void()> completion) {
    eng::Log::Warning("[ALERT] " + text);
    return Arm(Popup::Alert(text), time, std::move(completion));
}

Popup* Popup::Timed::AlertSprite(const std::string& text, const std::string& spriteName, float time,
                                 std::function<void()> completion) {
    eng::Log::Warning("[ALERT] " + text);
    return Arm(Popup::AlertSprite(text, spriteName), time, std::move(completion));
}

// Shows the alert only if no other exclusive one is open. A refused call returns null and its
// completion is never called. Ordinary timed alerts neither set nor check the flag.
Popup* Popup::Timed::ExclusiveAlert(const std::string& text, float time, std::function<void()> completion) {
    if (isAlertOpen) return nullptr;
    isAlertOpen = true;
    Popup* popup = Alert(text, time, [completion = std::move(completion)] {
        isAlertOpen = false;
        if (completion) completion();
    });
    if (!popup) isAlertOpen = false;
    return popup;
}

Popup* Popup::Timed::Arm(Popup* popup, float time, std::function<void()> completion) {
    if (!popup) {
        // No template: the caller still gets its completion when the time is up.
        if (completion)
            Pellum::PLHelper::PerformRoutine(Pellum::PLHelper::WaitAndPerform(time, std::move(completion)));
        return nullptr;
    }
    // Replaces the handler set by Make, so the completion runs however the popup ends, by the
    // timer or by an earlier close.
    popup->completionHandler = [completion = std::move(completion)](int) {
        if (completion) completion();
    };
    Pellum::PLHelper::PerformRoutine(CloseAfter(time, eng::Ref<Popup>(popup)));
    return popup;
}

eng::Routine Popup::Timed::CloseAfter(float time, eng::Ref<Popup> popup) {
    co_await eng::wait::Seconds{time};
    // If the popup was closed before the time was up, the weak handle is empty and nothing
    // happens.
    if (popup) popup->Close();
}
