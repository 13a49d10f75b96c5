// The base of every full screen. A screen is shown and hidden by activating its own object;
// it sets itself up in its enable hook each time the navigator shows it.
#pragma once

#include <string>

#include "foundation/IPanel.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widget.h"

class Panel : public eng::Component, public IPanel {
  public:
    // The UI panel on the screen's own object, looked up again once the cached one is gone.
    ui::UIPanel* panel() override;
    bool wantsAnalyticsDisplayEvent() const override { return false; }
    // The concrete screen's class name.
    std::string analyticsName() const override;
    bool isForeground() const override { return isForeground_; }
    void SetIsForeground(bool foreground) override { isForeground_ = foreground; }
    void WillAppear() override {}
    void WillDisappear() override {}
    void Appeared() override {}
    void Disappeared() override {}
    bool wantsNavBar() const override { return true; }
    bool wantsTopBar() const override { return true; }

    ui::UIPanel* popupToKeepOpen() const override { return _popupToKeepOpen.get(); }
    void SetPopupToKeepOpen(ui::UIPanel* popup) override { _popupToKeepOpen = popup; }
    eng::Object* screenObject() override { return &object(); }

  private:
    eng::Ref<ui::UIPanel> _panel;
    eng::Ref<ui::UIPanel> _popupToKeepOpen;
    bool isForeground_ = false;
};
