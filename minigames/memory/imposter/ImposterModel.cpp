/*
 * Holds the rules and random draws of the odd-one-out games and keeps no state: each function
 * works from its arguments and the random source it is given.
 */
#include "minigames/memory/imposter/ImposterModel.h"

#include <algorithm>

#include "minigames/kit/Catalogue.h"

namespace Imposter {

// The rows go first because the columns' lower bound depends on them: 1 x 1 becomes 2 x 1, while
// one column with four rows stays.
GridSize ClampGrid(std::string_view key, int x, int y) {
    GridSize g;
    g.y = gamekit::ClampValue(key, "y", y, 1, kMaxSide);
    // One row needs two columns.
    g.x = gamekit::ClampValue(key, "x", x, g.y == 1 ? 2 : 1, kMaxSide);
    return g;
}

int ClampShadePercent(std::string_view key, int z) {
    return gamekit::ClampValue(key, "z", z, 1, 99);
}

// The tightest limit wins: 5 columns and 7 rows with cap 2 give min(9 / 7, 2, 7 / 5), about 1.29.
float GridScale(GridSize grid, float cap) {
    const float rows = kRowsAtScaleOne / static_cast<float>(std::max(1, grid.y));
    const float columns = kColumnsAtScaleOne / static_cast<float>(std::max(1, grid.x));
    return std::min({rows, cap, columns});
}

int DrawImposterPosition(int count, eng::Random& random) {
    return random.Range(0, std::max(1, count));
}

CharacterPair CharactersOf(int pair, int side) {
    pair = std::clamp(pair, 0, kPairCount - 1);
    side = side != 0 ? 1 : 0;
    // A pair takes three characters, comma included: pair 1 with side 1 reads index 4 as the
    // normal, '4', and index 3 as the imposter, 'A'.
    const auto at = static_cast<size_t>(3 * pair);
    return {pair, kImposterPairs[at + static_cast<size_t>(side)],
            kImposterPairs[at + static_cast<size_t>(1 - side)]};
}

CharacterPair DrawCharacters(eng::Random& random) {
    const int pair = random.Range(0, kPairCount);
    return CharactersOf(pair, random.Range(0, 2));
}

EmojiPair DrawEmoji(eng::Random& random) {
    const int n = static_cast<int>(kEmojiNames.size());
    const int b = random.Range(0, n);
    // An offset from 1 to n - 1 cannot lead back to b: with n = 6, b = 4 and offset 3 the imposter
    // is 7 % 6 = 1.
    return {b, (b + random.Range(1, n)) % n};
}

eng::Color Shade(eng::Color color, float ratio) {
    return {color.r * ratio, color.g * ratio, color.b * ratio, color.a * ratio};
}

ShadePair DrawShades(std::span<const char* const> palette, float ratio, eng::Random& random) {
    ShadePair s;
    eng::Color colour = eng::Color::Black();
    if (!palette.empty()) {
        s.paletteIndex = random.Range(0, static_cast<int>(palette.size()));
        eng::Color::FromHex(palette[static_cast<size_t>(s.paletteIndex)], colour);
    }
    const eng::Color shade = Shade(colour, ratio);
    const bool shadeIsNormal = random.Range(0, 2) == 0;
    s.normal = shadeIsNormal ? shade : colour;
    s.imposter = shadeIsNormal ? colour : shade;
    return s;
}

}  // namespace Imposter
