/*
 * Lists the player's recent and favourite games as tiles and leads on to a game's details or to
 * the random game. Each time the panel is enabled, the old tiles are destroyed and both lists are
 * read again from the preferences, so changes made on other screens appear. The screens pass the
 * choice through the shared current key, not through the push.
 */
#include "core/screens/MinigameSelectPanel.h"

#include "core/play/MiniGames.h"
#include "core/screens/MiniGameWidget.h"
#include "core/screens/MinigameDetailsPanel.h"
#include "core/screens/PanelManager.h"
#include "core/screens/RandomGamePanel.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/PLHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

void MinigameSelectPanel::Awake() {
    if (bound_ || !newMinigameBT) return;
    bound_ = true;
    eng::Ref<MinigameSelectPanel> self(this);
    kit::OnClick(*newMinigameBT, [self] {
        if (!self || !self->panelMgr) return;
        MiniGames::currentMgKey.clear();
        self->panelMgr->Push(self->panelMgr->randomGamePanel.get(), true);
    });
}

void MinigameSelectPanel::OnEnable() {
    // Must come before the grids are built, or tiles from the last showing would stay beside the
    // new ones.
    Pellum::PLHelper::DestroyObjectsAndClear(minigameButtons);
    const auto recents = ArrayUtilities::SplitStoredList(QuorvelPrefs::GetString("recentMinigames", ""));
    BuildGrid(recentMgsGrid.get(), recents);
    if (favoritesGRP) favoritesGRP->SetActive(false);
    const std::string favourites = QuorvelPrefs::GetString("favoriteMinigames", "");
    // With no favourites and 6 recents the group stays hidden and the banner is left alone. A
    // seventh recent, or one favourite, shows the group and hides the banner.
    if (favourites.empty() && recents.size() < 7) return;
    if (favoritesGRP) favoritesGRP->SetActive(true);
    BuildGrid(favoritesGrid.get(), ArrayUtilities::SplitStoredList(favourites));
    if (favEmptyGRP) favEmptyGRP->SetActive(favourites.empty());
    kit::HideBanner(engine());
}

void MinigameSelectPanel::BuildGrid(eng::Object* grid, const std::vector<std::string>& keys) {
    if (!grid) return;
    for (const std::string& key : keys) {
        // Stored keys may name games that aren't offered now; they get no tile but stay stored.
        if (key.empty() || !MiniGames::IsOffered(key)) continue;
        eng::Object* made = engine().Instantiate(miniGameWidgetTemplate, grid);
        if (!made) return;
        auto* tile = made->GetComponent<MiniGameWidget>();
        if (!tile) {
            eng::Log::Error("[VESK] The tile template \"" + miniGameWidgetTemplate +
                            "\" has no MiniGameWidget");
            engine().Destroy(made);
            return;
        }
        made->SetActive(true);
        made->SetLocalScale(eng::Vec3::One());
        tile->SetGameKey(key);
        minigameButtons.emplace_back(tile);
        eng::Ref<MiniGameWidget> weakTile(tile);
        eng::Ref<MinigameSelectPanel> self(this);
        kit::OnClick(*made, [self, weakTile] {
            if (!self || !weakTile || !self->panelMgr) return;
            // Set before the push, because the details panel reads the current key when it is
            // enabled.
            MiniGames::currentMgKey = weakTile->gameKey();
            self->panelMgr->Push(self->panelMgr->minigameDetailsPanel.get(), false);
        });
    }
    // Laid out once after the loop, when the tiles are in place, and before the scroll position is
    // reset.
    if (auto* g = grid->GetComponent<ui::Grid>()) g->Reposition();
    if (auto* s = grid->GetComponent<ui::ScrollView>()) s->ResetPosition();
}
