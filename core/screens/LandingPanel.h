// The first screen: the banner and a start button that leads to the game list for a player
// who has learnt a game, else to the random game, unless a newer app version is required.
#pragma once

#include <string>

#include "core/screens/Links.h"
#include "core/widgets/Panel.h"

class PanelManager;
namespace ui {
class Label;
}

class LandingPanel : public Panel {
  public:
    eng::Ref<eng::Object> startButton;
    eng::Ref<PanelManager> _panelManager;
    eng::Ref<ui::Label> introLBL;
    std::string storePageUrl = Links::kStorePage;

    // The configuration announces a version above the running one.
    static bool appUpgradeNeeded();
    void OpenAppstore();
    void StartClicked();

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool bound_ = false;
};
