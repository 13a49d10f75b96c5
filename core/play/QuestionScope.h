// What one question (or one play) of a mini-game started: routines, tweens, delayed calls, scene
// copies and signal listeners. Ending the scope stops, kills, cancels, destroys and removes them
// all, so nothing a question began can reach the next one. The base ends the question scope when
// the next question opens, when the play ends and when the controller is disabled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Events.h"

class QuestionScope {
  public:
    explicit QuestionScope(eng::Component& owner);
    ~QuestionScope();
    QuestionScope(const QuestionScope&) = delete;
    QuestionScope& operator=(const QuestionScope&) = delete;

    // A routine on the owner, stopped when the scope ends.
    eng::RoutineHandle Start(eng::Routine routine);
    // A tween (or sequence) killed where it stands when the scope ends; returned for chaining.
    template <class T>
    T Keep(T tween) {
        if (!tween.empty()) ends_.push_back([tween]() mutable { tween.Kill(); });
        return tween;
    }
    // The action after this many game seconds, unless the scope ended first or the owner went.
    void After(float seconds, std::function<void()> action);
    // A scene object destroyed when the scope ends (unless it was destroyed before).
    eng::Object* Own(eng::Object* object);
    // A handler on one of a widget's signals, removed when the scope ends or the widget goes.
    template <class... Args>
    int Listen(ui::Events& events, ui::Signal<Args...>& signal, std::function<void(Args...)> handler) {
        const int token = signal.Add(Guard(std::move(handler)));
        eng::Ref<ui::Events> alive(&events);
        ends_.push_back([alive, &signal, token] {
            if (alive) signal.Remove(token);
        });
        return token;
    }
    // The callback, made harmless once the scope has ended.
    template <class... Args>
    std::function<void(Args...)> Guard(std::function<void(Args...)> callback) {
        std::weak_ptr<uint64_t> state = generation_;
        const uint64_t at = *generation_;
        return [state, at, callback = std::move(callback)](Args... args) {
            const auto now = state.lock();
            if (now && *now == at && callback) callback(args...);
        };
    }
    std::function<void()> Guard(std::function<void()> callback) { return Guard<>(std::move(callback)); }

    // Changes every time the scope ends; a callback holding an old stamp belongs to an ended scope.
    uint64_t stamp() const { return *generation_; }
    bool Current(uint64_t stamp) const { return stamp == *generation_; }
    // Ends everything started so far and opens a fresh scope.
    void End();

  private:
    static eng::Routine DelayThen(double seconds, std::function<void()> action);

    eng::Component& owner_;
    std::shared_ptr<uint64_t> generation_;
    std::vector<eng::RoutineHandle> routines_;
    std::vector<eng::Ref<eng::Object>> objects_;
    std::vector<std::function<void()>> ends_;
};
