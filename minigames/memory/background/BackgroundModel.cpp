/*
 * Holds the random setup of a question and the player's choice. Draw gives the circles distinct
 * slots and colours and clears the choice, Select records a tap, and Right in the header compares
 * the chosen colour with the background's. Draw has to run first, because it sets the count of
 * shown circles that Select checks.
 */
#include "minigames/memory/background/BackgroundModel.h"

#include <algorithm>
#include <cmath>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::Background {

void BackgroundModel::ClampCounts(int& x, int& z) {
    x = gamekit::ClampValue(kKey, "x", x, 1, kCircles);
    z = gamekit::ClampValue(kKey, "z", z, 3, kMaxSide);
}

int BackgroundModel::CellSize(float panelWidth, int z) {
    // For a 700 wide panel and z = 4, 175 * 0.85 = 148.75 rounds up to 149; ItemWidth then takes
    // 149 * 0.85 = 126.65 down to 126.
    return static_cast<int>(std::ceil(panelWidth / static_cast<float>(z) * 0.85f));
}

int BackgroundModel::ItemWidth(float panelWidth, int z) {
    return static_cast<int>(static_cast<float>(CellSize(panelWidth, z)) * 0.85f);
}

void BackgroundModel::Draw(int x, int z, int colorCount, eng::Random& random) {
    selected = -1;
    std::vector<int> free;
    for (int s = 0; s < z * z; ++s) free.push_back(s);
    slots.clear();
    for (int k = 0; k < kCircles && !free.empty(); ++k) {
        const int at = random.Range(0, static_cast<int>(free.size()));
        slots.push_back(free[static_cast<size_t>(at)]);
        // Erasing the taken slot keeps two circles off the same one.
        free.erase(free.begin() + at);
    }
    // Distinct colours cannot outnumber the palette: 5 circles asked for with 4 colours become 4.
    used = std::min(x, colorCount);
    currentColor = random.Range(0, colorCount);
    colors.assign(1, currentColor);
    auto taken = [&](int c) { return std::find(colors.begin(), colors.end(), c) != colors.end(); };
    // Draws until the colours are found; past the bound the first free ones, in order.
    for (int tries = 0; static_cast<int>(colors.size()) < used && tries < 1000; ++tries) {
        const int c = random.Range(0, colorCount);
        if (!taken(c)) colors.push_back(c);
    }
    for (int c = 0; c < colorCount && static_cast<int>(colors.size()) < used; ++c)
        if (!taken(c)) colors.push_back(c);
}

bool BackgroundModel::Select(int k) {
    if (!Shown(k) || selected == k) return false;
    selected = k;
    return true;
}

}  // namespace Mindolo::MiniGamesCollection::Background
