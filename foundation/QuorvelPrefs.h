// Typed access to the preference store, the stored date form, play-time formatting, the app's
// version number and the game's colours; and ArrayUtilities, the comma lists kept in one
// stored text ("recentMinigames", "favoriteMinigames").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Dates.h"
#include "platform/engine/Math.h"

namespace svc {
class Prefs;
}

class QuorvelPrefs {
  public:
    static inline bool isBasicUI = false;

    static constexpr int MDcolorCount1 = 86;
    static constexpr int MDcolorCount2 = 110;
    static const std::array<const char*, 84> MDcolors;

    static constexpr const char* hexRed = "ff6d63";
    static constexpr const char* hexGreen = "51b38c";
    static constexpr const char* hexBlue = "405dbc";
    static constexpr const char* hexYellow = "ffaf59";
    static constexpr const char* hexDarkGrey = "333333";
    static constexpr const char* hexMidGrey = "808080";
    static constexpr const char* hexLightGrey = "cccccc";
    static constexpr const char* hexPurple = "808fff";

    // The engine's preference store; null, with a log line, when none was provided.
    static svc::Prefs* Store();
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);

    // "m:ss.mmm" below an hour, "h:mm:ss.mmm" from an hour on.
    static std::string FormattedMiliSeconds(int totalMS);
    // The version text with its dots dropped, read as a number ("2.3.1" gives 231).
    static int thisVersion();
    static bool EnableSoundFX();
    static bool EnableMusic();

    // The current time when the entry is absent, empty or not a stored date.
    static quorvel::DateTime GetDate(std::string_view key);
    static void SaveDate(std::string_view key, quorvel::DateTime dt);
    // The stored form: the decimal text of the UTC instant in 100-ns units with the top bit set.
    static std::string EncodeDate(quorvel::DateTime dt);
    // False for anything but a negative 64-bit decimal holding an instant in years 1 to 9999.
    static bool DecodeDate(std::string_view text, quorvel::DateTime& out);

    static std::string ToTitleCase(std::string_view text);

    static eng::Color hexToColor(std::string_view hexColor);
    static eng::Color colorRed() { return hexToColor(hexRed); }
    static eng::Color colorGreen() { return hexToColor(hexGreen); }
    static eng::Color colorBlue() { return hexToColor(hexBlue); }
    static eng::Color colorYellow() { return hexToColor(hexYellow); }
    static eng::Color colorDarkGrey() { return hexToColor(hexDarkGrey); }
    static eng::Color colorMidGrey() { return hexToColor(hexMidGrey); }
    static eng::Color colorLightGrey() { return hexToColor(hexLightGrey); }
    static eng::Color colorPurple() { return hexToColor(hexPurple); }

    // Palette entry for index, rescaled from 0..indexRange onto the palette when indexRange is
    // 1 to 83, taken modulo the palette size.
    static eng::Color MDcolor(int index, int indexRange);
    // The palette index MDcolor picks.
    static int MDcolorIndex(int index, int indexRange);
    // count colours spread over the palette; empty for a count of 0 or less.
    static std::vector<eng::Color> MDcolorArray(int count);
    // k below 0: an entry drawn from the shared random source; otherwise entry k x 84 (k
    // clamped to 0..1), so 1 wraps to entry 0.
    static eng::Color randomColor(float k);
    static int randomColorIndex(float k);
};

class ArrayUtilities {
  public:
    // Puts item first and drops its other occurrences.
    static void AddToPrefsStringArray(std::string_view arrayName, std::string_view item);
    static void RemoveFromPrefsStringArray(std::string_view arrayName, std::string_view item);
    static bool PrefsStringArrayContains(std::string_view arrayName, std::string_view item);
    // The items of a stored list, newest first.
    static std::vector<std::string> PrefsStringArray(std::string_view arrayName);
    // A stored list's text split at ",", empty pieces kept: n entries give n + 1 pieces, the
    // last one empty, as the screens count them.
    static std::vector<std::string> SplitStoredList(const std::string& text);

    // arr[min(i, last)]; 0 for an empty array or a negative index.
    static int BestIntValueInArray(const std::vector<int>& arr, int i);
};
