/*
 * Holds an on/off value and carries it to the mark, the stored preference, the group and the
 * changed signal. Clicks go through Set, and Set and Load both end in Apply; Load neither stores
 * nor notifies. The group's members sit in a list owned by the UI system, which Join and Leave
 * edit.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/services/Prefs.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace ui {

Visual* Toggle::mark() const {
    if (!mark_ && markPath_)
        if (eng::Object* o = object().Find(*markPath_)) mark_ = Visual::Of(*o);
    return mark_.get();
}

void Toggle::SetMark(Visual* m) {
    mark_ = m;
    markPath_.reset();
    if (m) m->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::Join() {
    // group is a plain public field, so Load and Set call this to catch a change; joined_
    // remembers which list holds this toggle.
    if (group == joined_) return;
    Leave();
    if (group == 0) return;
    auto& members = ui().toggleGroup(group);
    members.emplace_back(this);
    joined_ = group;
}

void Toggle::Leave() {
    if (joined_ == 0) return;
    // Find, unlike UI::Of, makes no UI when there is none.
    if (UI* u = UI::Find(engine())) {
        auto& members = u->toggleGroup(joined_);
        members.erase(std::remove_if(members.begin(), members.end(),
                                     [&](const eng::Ref<Toggle>& t) { return !t || t.get() == this; }),
                      members.end());
    }
    joined_ = 0;
}

void Toggle::Start() {
    started_ = true;
    Load();
}

void Toggle::OnEnable() {
    // Enables before Start are skipped; Start does the first load.
    if (started_) Load();
}

void Toggle::Load() {
    Join();
    // Also the default handed to GetInt, so a missing key keeps the current value, or startsOn the
    // first time.
    bool on = initialised_ ? value_ : startsOn;
    if (!prefKey.empty()) {
        if (auto* prefs = engine().Service<svc::Prefs>()) on = prefs->GetInt(prefKey, on ? 1 : 0) != 0;
    }
    initialised_ = true;
    Apply(on, false, false);
}

void Toggle::OnDestroy() {
    Element::OnDestroy();
    Leave();
}

void Toggle::OnClick() {
    // Only clicks are held back here; Set(false) can still leave the group with none on.
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

void Toggle::Set(bool on, bool notify) {
    Join();
    initialised_ = true;
    Apply(on, notify, true);
}

void Toggle::Apply(bool on, bool notify, bool store) {
    if (on && joined_ != 0) {
        // A copy, because a changed listener run below may join or leave the group and alter the
        // list. The inner Apply turns off, so it skips this block and goes no deeper.
        auto members = ui().toggleGroup(joined_);
        for (auto& t : members)
            if (t && t.get() != this && t->value_) t->Apply(false, notify, store);
    }
    const bool changedNow = on != value_;
    value_ = on;
    // Done even when the value is unchanged, so the first load also sets the mark's alpha.
    if (Visual* m = mark()) m->SetAlpha(on ? 1.0f : 0.0f);
    if (store && !prefKey.empty()) {
        if (auto* prefs = engine().Service<svc::Prefs>()) prefs->SetInt(prefKey, on ? 1 : 0);
    }
    if (changedNow && notify) changed(on);
}

eng::Component* Toggle::CloneOnto(eng::Object& target) const {
    auto* t = target.AddComponent<Toggle>();
    t->group = group;
    t->optionCanBeNone = optionCanBeNone;
    t->startsOn = startsOn;
    t->prefKey = prefKey;
    t->value_ = value_;
    t->initialised_ = initialised_;
    if (Visual* m = mark()) {
        if (auto path = PathBelow(object(), m->object()))
            t->markPath_ = path;
        else
            t->mark_ = m;
    }
    t->SetEnabled(enabled());
    return t;
}

}  // namespace ui
