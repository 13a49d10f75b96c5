// A button that is on or off, shown by its sprite's picture and colour; buttons of one group
// are exclusive: turning one on turns the others off.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Element.h"

namespace ui {
class Sprite;
}

class ToggleButton : public ui::Element {
  public:
    // Below 0: no group.
    int group = -1;
    eng::Color onColor = eng::Color::White();
    eng::Color offColor = eng::Color::White();
    std::string onSprite;
    std::string offSprite;
    bool activeOnStart = false;

    // The groups of every toggle button of the app's run; destroyed buttons are skipped.
    static inline std::map<int, std::vector<eng::Ref<ToggleButton>>> buttonGroups;

    bool Active() const { return _active; }
    void SetActive(bool v);
    void SetActiveExclusive(bool flag);

  protected:
    void Start() override;
    void OnClick() override { SetActiveExclusive(true); }

  private:
    ui::Sprite* sprite() const;
    bool _active = false;
};
