// The tap path of the games built as adapter, per-question configuration, engine-free controller,
// plain records and views (Suitcase, 3D Objects, Don't Belong). Each view class has a static
// multicast callback of (record, view) that starts with one entry doing nothing, so a tap with no
// subscriber is harmless. A view forwards at most one tap of its object's click listener; an
// adapter holds a Subscription, which takes its handler off again when the adapter goes.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/ui/Events.h"

namespace gamekit::layered {

template <class Record, class View>
class TapCallback {
  public:
    using Fn = std::function<void(const std::shared_ptr<Record>&, View*)>;

    TapCallback() {
        Add([](const std::shared_ptr<Record>&, View*) {});
    }

    int Add(Fn fn) {
        entries_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void Remove(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    size_t size() const { return entries_.size(); }

    // Entries added or removed by a handler take effect from the next tap.
    void operator()(const std::shared_ptr<Record>& record, View* view) const {
        auto copy = entries_;
        for (auto& e : copy)
            if (e.fn) e.fn(record, view);
    }

  private:
    struct Entry {
        int token;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int next_ = 0;
};

// One adapter's entry on a view class's callback: added once, however many plays it runs, and
// removed when the subscription (a member of the adapter) is destroyed.
template <class Callback>
class Subscription {
  public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // False when already subscribed: the first handler stays.
    bool Subscribe(Callback& callback, typename Callback::Fn fn) {
        if (callback_) return false;
        callback_ = &callback;
        token_ = callback.Add(std::move(fn));
        return true;
    }
    void Reset() {
        if (callback_) callback_->Remove(token_);
        callback_ = nullptr;
    }
    bool subscribed() const { return callback_ != nullptr; }

  private:
    Callback* callback_ = nullptr;
    int token_ = 0;
};

// A view's forwarding on its object's click listener: it takes itself off at the first tap, so a
// view reports one tap at most until it is initialised again.
class TapForwarding {
  public:
    TapForwarding() = default;
    ~TapForwarding() { Detach(); }
    TapForwarding(const TapForwarding&) = delete;
    TapForwarding& operator=(const TapForwarding&) = delete;

    // Only where the object carries a click listener; true when it does.
    bool Attach(eng::Object& object, std::function<void()> onTap) {
        Detach();
        ui::Events* events = object.GetComponent<ui::Events>();
        if (!events) return false;
        events_ = events;
        token_ = events->click.Add([this, onTap = std::move(onTap)](eng::Object*) {
            Detach();
            onTap();
        });
        return true;
    }
    void Detach() {
        if (ui::Events* events = events_.get()) events->click.Remove(token_);
        events_.reset();
        token_ = 0;
    }
    bool attached() const { return token_ != 0 && events_; }

  private:
    eng::Ref<ui::Events> events_;
    int token_ = 0;
};

// Destroys every child of the object (a grid's cells before the next question's are built).
inline void DestroyChildren(eng::Engine& engine, eng::Object& parent) {
    std::vector<eng::Object*> children;
    for (const auto& c : parent.children())
        if (!c->destroyed()) children.push_back(c.get());
    for (eng::Object* c : children) engine.Destroy(c);
}

}  // namespace gamekit::layered
