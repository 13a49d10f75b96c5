// Blue / Pink without its widgets: the word of a question and the catalogue's sizes brought into
// what the screen can show.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::MG_BluePink {

inline constexpr std::string_view kKey = "bluepink";
inline constexpr std::string_view kTitle = "Blue / Pink";
inline constexpr std::string_view kTutorialText = "Tap the button\nwith correct color!";
inline constexpr std::string_view kOpeningText = "Blue or Pink?";
enum Answer { none = -1, blue = 0, pink = 1 };

// Two buttons side by side on the 750-wide screen, and a word that fits above them.
inline constexpr int kMinButton = 40, kMaxButtonWidth = 340, kMaxButtonHeight = 400;
inline constexpr int kMinFont = 8, kMaxFont = 160;

// Question qi: Blue then Pink in a tutorial, else random.
int Draw(eng::Random& random, int qi, bool tutorial);
std::string Word(int answer);

struct Sizes {
    int width = 280, height = 160, font = 64;
};
// The catalogue's x, y and z, clamped (one log line per value moved).
Sizes FromCatalogue(int x, int y, int z);

}  // namespace Mindolo::MiniGamesCollection::MG_BluePink
