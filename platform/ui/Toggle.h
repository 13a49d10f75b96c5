// A toggle: a value switched by clicks, a change signal, an optional mark widget shown while on,
// optional groups (turning one on turns the others of its group off) and an optional stored
// value (1 or 0 under prefKey in svc::Prefs; read at start and at every later enable, or by
// Load(); written when the value is set, so before the click listeners of the object run).
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Events.h"

namespace ui {

class Visual;

class Toggle : public Element {
  public:
    // 0: no group.
    int group = 0;
    // In a group: whether clicking the one that is on may turn it off.
    bool optionCanBeNone = false;
    // The value at the first enable when nothing is stored.
    bool startsOn = false;
    // Empty: not stored.
    std::string prefKey;

    bool value() const { return value_; }
    // notify: run changed when the value changes.
    void Set(bool on, bool notify = true);
    // Takes the stored value (or startsOn the first time) now, without running changed.
    void Load();
    // Shown at alpha 1 while on and 0 while off.
    void SetMark(Visual* mark);
    Visual* mark() const;

    Signal<bool> changed;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnClick() override;

  private:
    void Join();
    void Leave();
    void Apply(bool on, bool notify, bool store);

    bool value_ = false;
    bool initialised_ = false;
    bool started_ = false;
    int joined_ = 0;
    mutable eng::Ref<Visual> mark_;
    std::optional<std::string> markPath_;  // a copy's mark, below its object
};

}  // namespace ui
