/*
 * Fills a game tile from a game key: the key is compacted and stored first, then the icons, title
 * and skills line are derived from it. The difficulty badge is set separately and doesn't depend
 * on the key.
 */
#include "core/screens/MiniGameWidget.h"

#include "core/screens/GameIcons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

void MiniGameWidget::SetIcons() {
    const std::string icon = GameIcons::Icon(engine(), _gameKey);
    if (iconTXT) iconTXT->SetTexture(icon);
    if (grayIconTXT) grayIconTXT->SetTexture(icon);
}

void MiniGameWidget::SetGameKey(std::string_view value) {
    _gameKey = MiniGames::CompactKey(value);
    SetIcons();
    auto g = game();
    if (titleLBL) titleLBL->SetText(g ? g->title : std::string());
    if (benefitsLBL) {
        std::string line;
        // Benefits "Focus" and "Memory" give "Skills: Focus, Memory"; with none, the label is
        // emptied.
        if (g)
            for (auto& b : g->benefits) line += (line.empty() ? "" : ", ") + b;
        benefitsLBL->SetText(line.empty() ? std::string() : "Skills: " + line);
    }
}

MiniGameMap::Entry MiniGameWidget::game() const {
    if (_gameKey.empty()) return nullptr;
    return MiniGames::MiniGameForKey(_gameKey);
}

void MiniGameWidget::SetDifficulty(int value) {
    _difficulty = value;
    GameIcons::SetDifficultyLabel(value, difficultyLBL.get(), true);
}
