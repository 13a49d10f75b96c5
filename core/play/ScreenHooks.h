// What the game core asks of the screens around the play screen: the navigator's moves, the
// one-button popup, timed alerts and the hot-seat panel. The screens layer fills these in when it
// builds the scene; an empty hook falls back to a log line (and, for popups, to the button).
#pragma once

#include <functional>
#include <string>

#include "core/play/ResultMode.h"

namespace eng {
class Engine;
}

class ScreenHooks {
  public:
    // Closes a popup that is still open; a closed one ignores it.
    using PopupCloser = std::function<void()>;
    using PopupHandler = std::function<void(int buttonIndex)>;

    // Replaces the play screen by the result panel, which shows the given mode.
    std::function<void(ResultMode mode, bool animate)> swapToResult;
    // Back to the screen below the play screen, with a fade.
    std::function<void()> pop;
    // The one-button popup: the handler gets 0 for the button, -1 when dismissed by its background.
    std::function<PopupCloser(const std::string& text, const std::string& button, bool dismissable,
                              PopupHandler handler)>
        queryOne;
    // An alert that closes itself after seconds and then runs the completion.
    std::function<void(const std::string& text, float seconds, std::function<void()> completion)> timedAlert;
    // The hot-seat panel takes the time of the current player's turn; -1 is a surrendered turn.
    std::function<void(int msTaken)> tavolinTurnCompleted;

    // The engine's hooks, made empty on first use.
    static ScreenHooks& Of(eng::Engine& engine);

    void SwapToResult(ResultMode mode, bool animate);
    void Pop();
    PopupCloser QueryOne(const std::string& text, const std::string& button, bool dismissable,
                         PopupHandler handler);
    void TimedAlert(const std::string& text, float seconds, std::function<void()> completion);
    void TavolinTurnCompleted(int msTaken);
};
