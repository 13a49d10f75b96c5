// The interface of a full screen, as the navigator and the screen fades see it.
#pragma once

#include <string>

namespace eng {
class Object;
}
namespace ui {
class UIPanel;
}

class IPanel {
  public:
    virtual ~IPanel() = default;

    virtual bool wantsNavBar() const = 0;
    virtual bool wantsTopBar() const = 0;
    virtual bool isForeground() const = 0;
    virtual void SetIsForeground(bool foreground) = 0;
    // The screen's UI panel; showing, hiding and fading the screen work on it.
    virtual ui::UIPanel* panel() = 0;
    virtual eng::Object* screenObject() = 0;
    // A popup to show again when the navigator returns to this screen; null by default.
    virtual ui::UIPanel* popupToKeepOpen() const = 0;
    virtual void SetPopupToKeepOpen(ui::UIPanel* popup) = 0;
    virtual bool wantsAnalyticsDisplayEvent() const = 0;
    virtual std::string analyticsName() const = 0;

    virtual void WillAppear() = 0;
    virtual void WillDisappear() = 0;
    virtual void Appeared() = 0;
    virtual void Disappeared() = 0;
};
