// The game list: tiles of the learnt games (newest first), the favourites once there is reason
// to show them, and the button to the next game to learn.
#pragma once

#include <string>
#include <vector>

#include "core/widgets/Panel.h"

class PanelManager;
class MiniGameWidget;

class MinigameSelectPanel : public Panel {
  public:
    static constexpr const char* kTileTemplate = "Screens/MiniGameWidget";

    eng::Ref<eng::Object> newMinigameBT;
    // The resource path tiles are made from.
    std::string miniGameWidgetTemplate = kTileTemplate;
    eng::Ref<eng::Object> recentMgsGrid;
    eng::Ref<eng::Object> favoritesGrid;
    eng::Ref<eng::Object> favoritesGRP;
    eng::Ref<eng::Object> favEmptyGRP;
    eng::Ref<PanelManager> panelMgr;
    std::vector<eng::Ref<MiniGameWidget>> minigameButtons;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void BuildGrid(eng::Object* grid, const std::vector<std::string>& keys);
    bool bound_ = false;
};
