/*
 * Takes the player from the opening screen into the game through one tap on the start button. The
 * tap first checks the running version against the configured one, and an older app stops at an
 * upgrade popup that can't be dismissed. Otherwise a stored list of recent games picks which
 * navigator panel becomes the root.
 */
#include "core/screens/LandingPanel.h"

#include "core/play/ConfigLoader.h"
#include "core/screens/MinigameSelectPanel.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Popup.h"
#include "core/screens/RandomGamePanel.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/QuorvelPrefs.h"

bool LandingPanel::appUpgradeNeeded() {
    const int store = ConfigLoader::Config.appstoreVersion;
    // A store version of 0 or less asks for no upgrade. With 12 configured, 11 is stopped and 12
    // passes.
    return store > 0 && QuorvelPrefs::thisVersion() < store;
}

void LandingPanel::OpenAppstore() {
    kit::OpenUrl(engine(), storePageUrl);
}

void LandingPanel::Awake() {
    if (bound_ || !startButton) return;
    bound_ = true;
    eng::Ref<LandingPanel> self(this);
    kit::OnClick(*startButton, [self] {
        if (self) self->StartClicked();
    });
}

void LandingPanel::Start() {
    // Binds the button if it was still unset in Awake; bound_ prevents a second handler.
    Awake();
    kit::ShowBanner(engine());
}

void LandingPanel::StartClicked() {
    if (appUpgradeNeeded()) {
        eng::Ref<LandingPanel> self(this);
        Popup* popup = Popup::QueryOne("New version available\nin the AppStore", "UPGRADE NOW", [self](int) {
            if (self) self->OpenAppstore();
        });
        if (popup) popup->SetDismissable(false);
        return;
    }
    PanelManager* nav = _panelManager.get();
    if (!nav) return;
    if (QuorvelPrefs::HasKey("recentMinigames"))
        nav->SetRootPanel(nav->minigameSelectPanel.get(), true);
    else
        nav->SetRootPanel(nav->randomGamePanel.get(), true);
}
