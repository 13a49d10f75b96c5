// A value holder that calls its listeners on every write, also when the value is unchanged.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

template <class T>
class Observable {
  public:
    using Listener = std::function<void(T)>;

    // The listener list; Add gives an id that Remove takes.
    class Listeners {
      public:
        int Add(Listener listener) {
            entries_.push_back({++lastId_, std::move(listener)});
            return lastId_;
        }
        void Remove(int id) {
            std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
        }
        void Clear() { entries_.clear(); }
        int size() const { return static_cast<int>(entries_.size()); }

      private:
        friend class Observable;
        struct Entry {
            int id;
            Listener listener;
        };
        std::vector<Entry> entries_;
        int lastId_ = 0;
    };

    Listeners OnChanged;

    Observable() : _value() {}
    explicit Observable(T inVal) { Value(std::move(inVal)); }

    const T& Value() const { return _value; }
    void Value(T value) {
        _value = std::move(value);
        // Over a copy, so a listener may unsubscribe itself or others during the call.
        auto entries = OnChanged.entries_;
        for (auto& e : entries)
            if (e.listener) e.listener(_value);
    }
    Observable& operator=(T value) {
        Value(std::move(value));
        return *this;
    }
    operator T() const { return _value; }

    std::string ToString() const {
        std::ostringstream out;
        out << _value;
        return out.str();
    }

  private:
    T _value;
};

namespace Pellum {
template <class T>
using Observable = ::Observable<T>;
}
