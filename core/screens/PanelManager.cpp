/*
 * Decides which screen is visible. The public moves change the stack first and then hand the
 * wanted screen to SetPanel, which shows it at once if it is already current, holds the move while
 * another screen is being shown, or starts SwitchPanelRoutine. One routine at a time does the
 * switching; a request that arrives during its fade only replaces the target. The hooks installed
 * in Awake let the play code reach the result panel, popups and the hot-seat panel without knowing
 * this class. The side menu slides the current screen aside and leaves the stack alone.
 */
#include "core/screens/PanelManager.h"

#include <cmath>

#include "core/screens/NewRecordPanel.h"
#include "core/widgets/Panel.h"
#include "core/screens/Popup.h"
#include "core/play/ScreenHooks.h"
#include "core/screens/TavolinPanel.h"
#include "foundation/PLGUIHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SafeJson.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

IPanel* PanelManager::AsPanel(eng::Component* screen) {
    if (!screen) return nullptr;
    if (auto* p = dynamic_cast<IPanel*>(screen)) return p;
    // A component that is not a screen itself stands for the Panel on the same object; null if
    // there is none.
    return screen->object().GetComponent<Panel>();
}

// Pairs the plain interface pointer with a weak handle to its object, so that Entry::get gives
// null once the object is gone instead of a dangling pointer.
PanelManager::Entry PanelManager::EntryOf(IPanel* panel) {
    Entry e;
    if (!panel) return e;
    e.panel = panel;
    e.object = panel->screenObject();
    return e;
}

IPanel* PanelManager::currentActivePanel() const {
    return _currentActivePanel.get();
}

IPanel* PanelManager::top() const {
    return _panels.empty() ? nullptr : _panels.back().get();
}

void PanelManager::Awake() {
    InstallHooks();
}

void PanelManager::Start() {
    if (firstPanel) SetRootPanel(firstPanel, false);
    if (closeMenuObject) closeMenuObject->SetActive(false);
    if (versionLabel) versionLabel->SetText(BuildInfo::BuildString());
}

void PanelManager::OnDestroy() {
    // The hooks hold weak handles, so they go quiet by themselves once this is gone.
}

void PanelManager::InstallHooks() {
    auto& hooks = ScreenHooks::Of(engine());
    eng::Ref<PanelManager> self(this);
    hooks.swapToResult = [self](ResultMode mode, bool animate) {
        if (!self || !self->newRecordPanel) {
            eng::Log::Warning("[VESK] No result panel to show");
            return;
        }
        // Set before the swap, because the result panel reads its mode when it is enabled.
        self->newRecordPanel->mode = mode;
        self->Swap(self->newRecordPanel.get(), animate);
    };
    hooks.pop = [self] {
        if (self) self->Pop();
    };
    hooks.queryOne = [](const std::string& text, const std::string& button, bool dismissable,
                        ScreenHooks::PopupHandler handler) -> ScreenHooks::PopupCloser {
        Popup* popup = Popup::QueryOne(text, button, std::move(handler));
        // Without a popup the caller gets an empty closer, which it must test before calling.
        if (!popup) return {};
        popup->SetDismissable(dismissable);
        eng::Ref<Popup> weak(popup);
        return [weak] {
            if (weak) weak->Close();
        };
    };
    hooks.timedAlert = [](const std::string& text, float seconds, std::function<void()> completion) {
        Popup::Timed::Alert(text, seconds, std::move(completion));
    };
    hooks.tavolinTurnCompleted = [self](int msTaken) {
        if (self && self->tavolinPanel)
            self->tavolinPanel->TurnCompleted(msTaken);
        else
            eng::Log::Warning("[VESK] No hot-seat panel takes the turn's time " + std::to_string(msTaken));
    };
}

void PanelManager::SetRootPanel(IPanel* panel, bool animate) {
    // The old top is hidden right away, before any fade.
    if (IPanel* t = top()) t->screenObject()->SetActive(false);
    _panels.clear();
    _panels.push_back(EntryOf(panel));
    SetPanel(panel, animate, {}, nullptr);
}

void PanelManager::Push(IPanel* panel, bool animate, Action completion, ui::UIPanel* popupToKeepOpen) {
    // Pushing the screen already on top does nothing at all; the completion is not called either.
    if (!_panels.empty() && top() == panel) return;
    _panels.push_back(EntryOf(panel));
    SetPanel(panel, animate, std::move(completion), popupToKeepOpen);
}

// Replaces only the top: with A and B on the stack, swapping in C leaves A and C, so a later Pop
// returns to A. On an empty stack it acts like Push.
void PanelManager::Swap(IPanel* panel, bool animate, Action completion, ui::UIPanel* popupToKeepOpen) {
    if (!_panels.empty()) _panels.pop_back();
    _panels.push_back(EntryOf(panel));
    SetPanel(panel, animate, std::move(completion), popupToKeepOpen);
}

// With A, a destroyed B and C on the stack, C is removed, B is skipped and A is shown. The result
// is returned without waiting for the switch to end.
IPanel* PanelManager::Pop() {
    if (!_panels.empty()) _panels.pop_back();
    // Screens that no longer exist are not returned to.
    while (!_panels.empty() && !_panels.back().get()) _panels.pop_back();
    if (_panels.empty()) return nullptr;
    IPanel* next = top();
    SetPanel(next, true, {}, nullptr);
    return next;
}

void PanelManager::SetPanel(IPanel* panel, bool animate, Action completion, ui::UIPanel* popupToKeepOpen) {
    if (!panel) {
        eng::Log::Warning("[VESK] The navigator was asked to show no screen");
        return;
    }
    if (_showingTarget) {
        // The switch under way is showing its screen: this move follows it.
        Move m;
        m.panel = EntryOf(panel);
        m.animate = animate;
        m.completion = std::move(completion);
        m.popupToKeepOpen = popupToKeepOpen;
        _heldMoves.push_back(std::move(m));
        return;
    }
    // The popup is noted on the screen being left, not on the new one: the switch reopens it when
    // that screen is shown again.
    if (IPanel* current = currentActivePanel()) current->SetPopupToKeepOpen(popupToKeepOpen);
    if (panel == currentActivePanel()) {
        if (ui::UIPanel* p = panel->panel()) {
            p->object().SetActive(true);
            p->SetAlpha(1);
        } else {
            panel->screenObject()->SetActive(true);
        }
        if (completion) completion();
        return;
    }
    StartRoutine(SwitchPanelRoutine(EntryOf(panel), animate, std::move(completion)));
}

namespace {

// What showing and hiding a screen switches: the object of its UI panel.
eng::Object* ShownObject(IPanel* panel) {
    if (ui::UIPanel* p = panel->panel()) return &p->object();
    return panel->screenObject();
}

}  // namespace

eng::Routine PanelManager::SwitchPanelRoutine(Entry toPanel, bool animate, Action completion) {
    // The newest request wins the target and the completion; an older completion runs now.
    Action older = std::move(_lastTransitionCompletionHandler);
    _lastTransitionCompletionHandler = std::move(completion);
    _targetPanel = toPanel;
    if (older) older();
    // The routine already under way reads _targetPanel after its wait. If B is requested 0.2
    // seconds into the fade for A, A's completion runs now, A is never shown, and B appears when
    // the first wait ends.
    if (_isTransitioning) co_return;
    _isTransitioning = true;

    if (animate && !QuorvelPrefs::isBasicUI) {
        if (fadePanel) Pellum::PLGUIHelper::FadeIn(*fadePanel, 0.25f);
        // The cover needs 0.25 seconds of this half second to fade in; the rest passes behind it.
        co_await eng::wait::Seconds{0.5};
    }

    // Raised before any object is activated, since a screen's enable hook may ask for another
    // move, which SetPanel then has to hold.
    _showingTarget = true;
    IPanel* target = _targetPanel.get();
    // If the target is gone, the current screen stays, but the cover is still removed and the
    // completion still runs.
    if (!target) {
        eng::Log::Warning("[VESK] The screen the navigator was switching to no longer exists");
    } else {
        if (IPanel* current = currentActivePanel()) ShownObject(current)->SetActive(false);
        eng::Object* shown = ShownObject(target);
        if (object().parent() != shown->parent()) shown->SetParent(object().parent(), false);
        shown->SetActive(true);
        if (ui::UIPanel* popup = target->popupToKeepOpen()) {
            popup->object().SetActive(true);
            popup->SetAlpha(1);
        }
    }
    if (fadePanel) Pellum::PLGUIHelper::FadeOut(*fadePanel, 0.25f);
    if (target) {
        _currentActivePanel = _targetPanel;
        // A screen left faint by an earlier fade is made opaque again.
        if (ui::UIPanel* p = target->panel(); p && p->alpha() < 0.9f) p->SetAlpha(1);
        target->SetIsForeground(true);
    }
    if (_lastTransitionCompletionHandler) {
        // Taken out of the member first, so that it runs once and stays alive during the call.
        Action done = std::move(_lastTransitionCompletionHandler);
        _lastTransitionCompletionHandler = nullptr;
        done();
    }
    _isTransitioning = false;
    _timeOfLastTransition = engine().wallNow();
    _showingTarget = false;

    // The flags are down by now, so these moves switch normally. Swapping into a local list lets
    // SetPanel hold new moves without changing the one being walked. A move whose screen has been
    // destroyed is dropped together with its completion.
    std::deque<Move> held;
    held.swap(_heldMoves);
    for (auto& m : held)
        if (IPanel* p = m.panel.get())
            SetPanel(p, m.animate, std::move(m.completion), m.popupToKeepOpen.get());
}

float PanelManager::designWidth() const {
    return ui::Root::kWidth;
}

namespace {

// The period is given in seconds; the ease takes it as a fraction of the duration. A new slide
// of the same object takes over from the one running.
tw::Tween SlideLocal(eng::Engine&, eng::Object& o, eng::Vec3 to, float duration, float amplitude,
                     float period) {
    // With the default period and duration of 0.5 seconds the fraction is 1. A duration of zero
    // gives 0 instead of a division by zero.
    const float fraction = duration > 0 ? period / duration : 0;
    return tw::LocalMove(o, to, duration).SetEase(tw::Ease::OutElastic, amplitude, fraction).SetOverwrite();
}

}  // namespace

void PanelManager::ToggleMenu() {
    if (IsOpen)
        CloseMenu();
    else
        OpenMenu();
}

void PanelManager::OpenMenu() {
    if (menuContainer) menuContainer->SetActive(true);
    // The two offsets differ by exactly the design width, so a menu and a screen of that width lie
    // edge to edge. At a width of 640 the screen moves to x 520 and the menu to -120, which leaves
    // a 120 unit strip of the screen in view.
    const float w = designWidth();
    if (IPanel* current = currentActivePanel()) {
        current->SetIsForeground(false);
        SlideLocal(engine(), *current->screenObject(), {w - leftEdgeWidth, 0, 0}, transitionDuration,
                   openBounceAmplitude, openBouncePeriod);
    }
    if (menuPanel)
        SlideLocal(engine(), menuPanel->object(), {-leftEdgeWidth, 0, 0}, transitionDuration,
                   openBounceAmplitude, openBouncePeriod);
    if (closeMenuObject) closeMenuObject->SetActive(true);
    IsOpen = true;
}

void PanelManager::CloseMenu() {
    if (!IsOpen) return;
    const float w = std::round(designWidth() - 2);
    eng::Ref<PanelManager> self(this);
    if (menuPanel) {
        SlideLocal(engine(), menuPanel->object(), {-w, 0, 0}, transitionDuration, openBounceAmplitude,
                   openBouncePeriod)
            .OnComplete([self] {
                if (!self) return;
                // The current screen is looked up when the slide ends, so the foreground goes to
                // whichever screen is current by then. The container is hidden only now, to keep
                // the menu visible while it slides.
                if (IPanel* current = self->currentActivePanel()) current->SetIsForeground(true);
                if (self->menuContainer) self->menuContainer->SetActive(false);
            });
    }
    if (IPanel* current = currentActivePanel())
        SlideLocal(engine(), *current->screenObject(), {0, 0, 0}, transitionDuration, openBounceAmplitude,
                   openBouncePeriod);
    if (closeMenuObject) closeMenuObject->SetActive(false);
    IsOpen = false;
}
