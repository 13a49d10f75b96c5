// The whole game's screens, laid out in code at the 750 x 1334 reference: the navigator with
// every screen (the play screen included), the side menu, the fade cover, the name editor,
// "AlertParent" for the popups, the configuration loader and the music manager.
#pragma once

namespace eng {
class Engine;
class Object;
}  // namespace eng

class PanelManager;
class LandingPanel;
class MenuPanel;
class MinigameSelectPanel;
class MinigameDetailsPanel;
class RandomGamePanel;
class NewRecordPanel;
class TavolinPanel;
class NameEditorPanel;
class GamesController;
class ConfigLoader;
class SoundManager;

struct GameScreens {
    PanelManager* navigator = nullptr;
    LandingPanel* landing = nullptr;
    MenuPanel* menu = nullptr;
    MinigameSelectPanel* list = nullptr;
    MinigameDetailsPanel* details = nullptr;
    RandomGamePanel* random = nullptr;
    NewRecordPanel* result = nullptr;
    TavolinPanel* tavolin = nullptr;
    NameEditorPanel* nameEditor = nullptr;
    GamesController* play = nullptr;
    ConfigLoader* configLoader = nullptr;
    SoundManager* music = nullptr;
    eng::Object* alertParent = nullptr;
};

// The templates the screens make copies of: the game tile, the player row and the name row.
void RegisterScreenTemplates(eng::Engine& engine);

// Builds everything under the UI root. With withConfigLoader false the caller fills the
// catalogue itself (tests); the loader otherwise fills it while it is being created.
GameScreens BuildGameScreens(eng::Object* uiRoot, bool withConfigLoader = true);
