/*
 * Passes requests from the game core to callbacks that the screens set, and does something
 * workable itself while a callback is empty. Of keeps one set of hooks per engine, so code that
 * sets a hook and code that calls it meet in the same object. The fallbacks still run a handler or
 * completion, because a game waiting for one would otherwise never go on.
 */
#include "core/play/ScreenHooks.h"

#include "foundation/PLHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

ScreenHooks& ScreenHooks::Of(eng::Engine& engine) {
    if (auto* hooks = engine.Service<ScreenHooks>()) return *hooks;
    return engine.Emplace<ScreenHooks>();
}

void ScreenHooks::SwapToResult(ResultMode mode, bool animate) {
    if (swapToResult) {
        swapToResult(mode, animate);
        return;
    }
    eng::Log::Warning("No navigator is set up; the result panel (mode " +
                      std::to_string(static_cast<int>(mode)) + ") is not shown");
}

void ScreenHooks::Pop() {
    if (pop) {
        pop();
        return;
    }
    eng::Log::Warning("No navigator is set up; the play screen stays");
}

ScreenHooks::PopupCloser ScreenHooks::QueryOne(const std::string& text, const std::string& button,
                                               bool dismissable, PopupHandler handler) {
    if (queryOne) return queryOne(text, button, dismissable, std::move(handler));
    eng::Log::Warning("No popups are set up; \"" + text + "\" is answered with \"" + button + "\"");
    // The handler runs before QueryOne returns, so the caller holds no closer yet. The closer
    // returned next is an empty function, which must be tested before it is called.
    if (handler) handler(0);
    return {};
}

void ScreenHooks::TimedAlert(const std::string& text, float seconds, std::function<void()> completion) {
    if (timedAlert) {
        timedAlert(text, seconds, std::move(completion));
        return;
    }
    eng::Log::Warning("[ALERT] " + text);
    // The wait is kept even though nothing is on screen, so the game's timing stays the same.
    if (completion)
        Pellum::PLHelper::PerformRoutine(Pellum::PLHelper::WaitAndPerform(seconds, std::move(completion)));
}

void ScreenHooks::TavolinTurnCompleted(int msTaken) {
    if (tavolinTurnCompleted) {
        tavolinTurnCompleted(msTaken);
        return;
    }
    eng::Log::Warning("No hot-seat panel is set up; the turn's time " + std::to_string(msTaken) +
                      " is dropped");
}
