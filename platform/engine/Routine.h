// Frame-stepped routines as C++20 coroutines. A routine is started on a component: its first
// step runs inside the starting call, and it dies with its owner's object (deactivated or
// destroyed). Inside a routine, co_await one of the waits below.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace eng {

class Engine;
class Component;

// Identifies a running routine; stopping or querying a finished one is a harmless no-op.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace wait {
// Resume on the next frame.
struct NextFrame {};
// Resume on the first frame at which this much game time has passed; <= 0 is the next frame.
struct Seconds {
    double seconds;
};
// The same on the real (unscaled, pause-including) clock.
struct RealSeconds {
    double seconds;
};
// Resume on the first later frame at which the condition holds (checked once per frame).
// GCC 12 destroys a lambda temporary written inside a co_await operand twice, so a condition
// written there may capture only pointers and plain values. A condition that owns something
// is built first, outside the co_await: `auto until = eng::wait::Holding(f); co_await std::move(until);`.
struct Until {
    struct HoldingTag {};
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Until>>>
    explicit Until(F&& f) : condition(std::forward<F>(f)) {
        static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                      "a wait::Until condition may capture only pointers and plain values; build an owning "
                      "one outside the co_await with eng::wait::Holding(f)");
    }
    template <class F>
    Until(HoldingTag, F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
};
template <class F>
Until Holding(F&& f) {
    return Until(Until::HoldingTag{}, std::forward<F>(f));
}
// Resume once the routine behind the handle has finished or was stopped.
struct Routine {
    RoutineHandle handle;
};
}  // namespace wait

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Routine };
    struct WaitState {
        WaitKind kind = WaitKind::None;
        uint64_t frame = 0;
        double start = 0;
        double duration = 0;
        std::function<bool()> condition;
        uint64_t routine = 0;
    };

    struct Awaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitState wait;
        Engine* engine = nullptr;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(wait::NextFrame);
        Awaiter await_transform(wait::Seconds w);
        Awaiter await_transform(wait::RealSeconds w);
        Awaiter await_transform(wait::Until&& w);
        Awaiter await_transform(wait::Routine w);
        // Starts the sub-routine on the same owner and waits for it to finish.
        Awaiter await_transform(Routine&& sub);

        template <class T>
        Awaiter await_transform(T&&) {
            static_assert(!std::is_same_v<T, T>,
                          "a routine can only co_await eng::wait::NextFrame, Seconds, RealSeconds, Until, "
                          "Routine, or another eng::Routine");
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace eng
