// References a component keeps to objects of its own subtree point, in a clone, at the clone's
// counterparts. A clone's components are copied before its children exist, so the paths are kept
// and resolved once the copy first wakes; references outside the subtree are kept as they are.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Element.h"

class ClonedRefs {
  public:
    // Copies `from` (a reference of the component on `source`) into `to` on the copy.
    template <class T>
    void Copy(const eng::Object& source, const eng::Ref<T>& from, eng::Ref<T>& to) {
        to = from;
        if (!from) return;
        const eng::Object& target = ObjectOf(*from);
        if (auto path = ui::PathBelow(source, target))
            pending_.push_back({path, [&to](eng::Object* o) { to = o ? Counterpart<T>(*o) : nullptr; }});
    }
    // Points the kept references at the copy's objects; later calls do nothing.
    void Resolve(eng::Object& copy) {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& [path, set] : pending) set(path->empty() ? &copy : copy.Find(*path));
    }

  private:
    static const eng::Object& ObjectOf(const eng::Object& o) { return o; }
    static const eng::Object& ObjectOf(const eng::Component& c) { return c.object(); }
    template <class T>
    static T* Counterpart(eng::Object& o) {
        if constexpr (std::is_same_v<T, eng::Object>)
            return &o;
        else
            return o.GetComponent<T>();
    }

    struct Pending {
        std::optional<std::string> path;
        std::function<void(eng::Object*)> set;
    };
    std::vector<Pending> pending_;
};
