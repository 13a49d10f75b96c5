// The game tile: a mini-game's icon and title and, on some screens, its difficulty badge. The
// one picture of a game in the list's grids and, as a fixed tile, on the other screens.
#pragma once

#include <string>
#include <string_view>

#include "core/play/MiniGames.h"
#include "platform/engine/Object.h"

namespace ui {
class Label;
class TextureWidget;
}  // namespace ui

class MiniGameWidget : public eng::Component {
  public:
    eng::Ref<ui::TextureWidget> iconTXT;
    eng::Ref<ui::TextureWidget> grayIconTXT;
    eng::Ref<ui::Label> titleLBL;
    eng::Ref<ui::Label> benefitsLBL;
    eng::Ref<ui::Label> difficultyLBL;

    const std::string& gameKey() const { return _gameKey; }
    // Compacts the key and shows its icon and title; a key the catalogue lacks shows no title.
    void SetGameKey(std::string_view value);
    // Null for an empty key or one the catalogue lacks.
    MiniGameMap::Entry game() const;
    int difficulty() const { return _difficulty; }
    void SetDifficulty(int value);

  private:
    void SetIcons();

    std::string _gameKey;
    int _difficulty = 0;
};
