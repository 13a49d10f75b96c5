// The odd-one-out games: a grid of copies of one item with a single imposter that differs a
// little (a look-alike character, another face, a shade of the colour). The model draws the
// question and keeps the catalogue's grid sizes usable; the controllers only show it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace Imposter {

// Look-alike pairs; pair k is characters 3k and 3k + 1.
inline constexpr std::string_view kImposterPairs =
    "B8,A4,CO,DO,E3,FE,CG,HR,HM,IL,JL,KR,LE,L7,MW,NK,O0,PR,QO,RB,S5,TL,UO,VU,WX,XY,YV,Z7";
inline constexpr int kPairCount = 28;
inline constexpr std::array<std::string_view, 6> kEmojiNames = {"blink",     "sad",      "smiley",
                                                                "flatMouth", "loveEyes", "tongue"};
inline constexpr std::string_view kEmoticonPrefix = "emoticon_";
// A bigger grid would make the items too small to tell apart.
inline constexpr int kMaxSide = 12;
// The grid is laid out for nine rows and seven columns at scale 1.
inline constexpr float kRowsAtScaleOne = 9, kColumnsAtScaleOne = 7;

struct GridSize {
    int x = 0, y = 0;
    int count() const { return x * y; }
};

// Columns and rows into [1, 12] with at least two items, so there is always a normal item
// beside the imposter; one log line per field moved.
GridSize ClampGrid(std::string_view key, int x, int y);
// The shade percentage into [1, 99]: at 100 or more the shade can equal the colour.
int ClampShadePercent(std::string_view key, int z);
// min(9 / y, cap), and small enough that x columns stay on the screen.
float GridScale(GridSize grid, float cap);

// Where the imposter sits: an index in [0, count).
int DrawImposterPosition(int count, eng::Random& random);

struct CharacterPair {
    int pair = 0;
    char normal = 0, imposter = 0;
};
CharacterPair DrawCharacters(eng::Random& random);
// The pair's two characters in both orders: side 0 gives the first character as the normal.
CharacterPair CharactersOf(int pair, int side);

struct EmojiPair {
    int normal = 0, imposter = 0;
};
EmojiPair DrawEmoji(eng::Random& random);

struct ShadePair {
    int paletteIndex = 0;
    eng::Color normal, imposter;
};
// Every component, alpha included, multiplied by ratio.
eng::Color Shade(eng::Color color, float ratio);
// A palette colour and its shade; which of the two is the imposter is drawn.
ShadePair DrawShades(std::span<const char* const> palette, float ratio, eng::Random& random);

}  // namespace Imposter
