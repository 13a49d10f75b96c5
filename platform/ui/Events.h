// Per-widget listeners: an Events component on an object carries one signal per touch event;
// handlers are added, removed by the token Add returned, or set (replacing all others).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Element.h"

namespace ui {

template <class... Args>
class Signal {
  public:
    using Fn = std::function<void(Args...)>;

    // Returns a token for Remove; never 0.
    int Add(Fn fn) {
        slots_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void Remove(int token) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it)
            if (it->token == token) {
                slots_.erase(it);
                return;
            }
    }
    // Replaces every handler with this one (none when fn is empty).
    int Set(Fn fn) {
        slots_.clear();
        return fn ? Add(std::move(fn)) : 0;
    }
    void Clear() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }

    // Handlers added or removed while it runs take effect from the next call.
    void operator()(Args... args) const {
        if (slots_.empty()) return;
        auto copy = slots_;
        for (auto& s : copy)
            if (s.fn) s.fn(args...);
    }

  private:
    struct Slot {
        int token;
        Fn fn;
    };
    std::vector<Slot> slots_;
    int next_ = 0;
};

// The listeners of one object. Each handler gets the object first.
class Events : public Element {
  public:
    Events() : Element(kEvents) {}
    // The object's listener, added when it has none.
    static Events& Of(eng::Object& object);

    Signal<eng::Object*> click;
    Signal<eng::Object*, bool> press;  // true when the finger goes down, false when it comes up
    Signal<eng::Object*> dragStart;
    Signal<eng::Object*, eng::Vec2> drag;  // screen pixels (y up) since the previous step
    Signal<eng::Object*> dragEnd;
    Signal<eng::Object*, eng::Object*> drop;      // (this surface, the object dropped on it)
    Signal<eng::Object*, bool> hover;             // pointer over without a press
    Signal<eng::Object*, eng::Object*> dragOver;  // (this object, the one being dragged)
    Signal<eng::Object*, eng::Object*> dragOut;

    // Listeners hold arbitrary handlers, so a cloned tree starts with an empty listener.
    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnPress(bool down) override { press(&object(), down); }
    void OnClick() override { click(&object()); }
    void OnDragStart() override { dragStart(&object()); }
    void OnDrag(eng::Vec2 delta) override { drag(&object(), delta); }
    void OnDragEnd() override { dragEnd(&object()); }
    void OnDrop(eng::Object* dropped) override { drop(&object(), dropped); }
    void OnHover(bool over) override { hover(&object(), over); }
    void OnDragOver(eng::Object* dragged) override { dragOver(&object(), dragged); }
    void OnDragOut(eng::Object* dragged) override { dragOut(&object(), dragged); }
};

}  // namespace ui
