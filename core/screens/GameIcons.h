// The game tiles' pictures: each catalogue game's icon key + "GTI", the fallback "randomGTI" and
// the slot strip "mgSpinningStrip", drawn as texture recipes, and the difficulty badge.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class Engine;
}
namespace ui {
class Label;
struct Recipe;
}  // namespace ui

class GameIcons {
  public:
    static constexpr const char* kRandomIcon = "randomGTI";
    static constexpr const char* kSpinningStrip = "mgSpinningStrip";
    static constexpr int kStripIcons = 7;

    // Adds the pictures the texture table lacks, for every game of the catalogue.
    static void Ensure(eng::Engine& engine);
    // True when the game has a drawing of its own rather than the fallback initials.
    static bool IsDrawn(std::string_view gameKey);
    // The game's picture as a recipe: its drawing, else its initials (from the title) on a colour.
    static ui::Recipe Picture(std::string_view gameKey, const std::string& title);
    // The texture for a game key: its own icon, else "randomGTI" (an empty key is the default game).
    static std::string Icon(eng::Engine& engine, std::string_view gameKey);
    // The difficulty's name (capitals when asked) and its colour on the badge sprite: the
    // label's first child, else its parent. Out-of-range difficulties change nothing.
    static void SetDifficultyLabel(int diffIndex, ui::Label* label, bool upperCase);
};
