/*
 * Switches a sprite between an on and an off look and keeps a shared register of buttons by group
 * number, which Start fills and SetActiveExclusive walks.
 */
#include "core/widgets/ToggleButton.h"

#include "platform/ui/Sprite.h"

ui::Sprite* ToggleButton::sprite() const {
    return object().GetComponent<ui::Sprite>();
}

void ToggleButton::Start() {
    if (group >= 0) buttonGroups[group].push_back(eng::Ref<ToggleButton>(this));
    if (auto* s = sprite()) s->MakePixelPerfect();
    if (activeOnStart)
        SetActiveExclusive(true);
    else
        SetActive(false);
}

void ToggleButton::SetActive(bool v) {
    _active = v;
    if (auto* s = sprite()) {
        s->SetSpriteName(v ? onSprite : offSprite);
        s->SetColor(v ? onColor : offColor);
        s->MakePixelPerfect();
    }
}

// The whole group goes off first, this button included, and then this one takes the flag; passing
// false therefore leaves the group with none on.
void ToggleButton::SetActiveExclusive(bool flag) {
    if (group >= 0) {
        auto it = buttonGroups.find(group);
        if (it != buttonGroups.end())
            for (auto& b : it->second)
                if (b) b->SetActive(false);
    }
    SetActive(flag);
}
