// The letters of a DNA strand and their pairing, and the plain rules of the two DNA games: the
// strand and primer of a docking question, the half-built strand of the polymerase run, which
// strand rows show at a scroll offset, and the catalogue ranges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::MG_DNA {

inline constexpr std::string_view acidNames = "ATCG";
// The k-th letter pairs with the k-th letter of acidNames.
inline constexpr std::string_view acidMatchNames = "TAGC";
inline constexpr std::string_view validAcidPairs = "AT,TA,CG,GC";
inline constexpr char kMissing = '_';
inline constexpr int kBaseHeight = 80;

// The letter's place in acidNames, or -1.
int AcidIndex(char letter);
// The partner of a letter of acidNames, or kMissing.
char Partner(char letter);
// Whether the attempt is one letter of acidNames that pairs with acid1.
bool IsValidPair(std::string_view acid1, std::string_view attempt);

// `length` letters, each uniformly from acidNames.
std::string GenerateAcidString(int length, eng::Random& random);

// A strand row the scroll area shows: strand index and its distance below the area's top.
struct ShownRow {
    int index = 0;
    float e = 0;
};
// The rows from the first at or below the top, while within the height and the pool.
std::vector<ShownRow> RowsShown(float dnaY, int height, int length, int poolSize,
                                int baseHeight = kBaseHeight);
inline int PoolSize(int height, int baseHeight = kBaseHeight) {
    return height / baseHeight + 2;
}

// Docking: a long strand and a primer whose pairing segment lies somewhere in the strand's second half.
namespace primase {
inline constexpr std::string_view kKey = "dna1";
inline constexpr std::string_view kTitle = "DNA 1";
inline constexpr std::string_view kTutorialText = "Search the DNA\nfor the matching segment";
inline constexpr int kMaxPrimer = 9;
inline constexpr int kMaxStrand = 2000;

// Primer letters into [1, kMaxPrimer], strand letters into [2 x primer + 1, kMaxStrand], logged.
void ClampSizes(int& primerLength, int& dnaLength);

struct Question {
    std::string primerAcids;  // the segment to find
    std::string primerTiles;  // what the primase shows: each letter's partner
    std::string dnaAcids;
    int segmentStart = 0;  // where the planted copy starts
};
// The sizes must be clamped.
Question Generate(int dnaLength, int primerLength, eng::Random& random);
// Whether the primer's letters lie in the strand from i on.
bool SegmentMatches(std::string_view dna, std::string_view primer, int i);
// Whether a row at e below the top of an area of this height is level with the primase.
bool IsLevel(float e, int height, int baseHeight = kBaseHeight);
// The scroll offset that puts strand row i level with the primase.
inline float LevelOffset(int i, int height, int baseHeight = kBaseHeight) {
    return static_cast<float>(baseHeight * i - height / 2);
}
}  // namespace primase

// Building: a strand whose first five pairs are whole and the rest lack their partner letter.
namespace polymerase {
inline constexpr std::string_view kKey = "dna2";
inline constexpr std::string_view kTitle = "DNA 2";
inline constexpr std::string_view kTutorialText = "Match A with T, C with G\nto complete the string";
inline constexpr int kCompletePairs = 5;
inline constexpr int kMaxPairs = 2000;
inline constexpr float kSpeed = 30;

// Pairs into [kCompletePairs + 1, kMaxPairs], logged.
int ClampLength(int dnaLength);
// Two letters per pair; the tutorial cycles A, T, C, G.
std::string MakePairs(int dnaLength, bool tutorial, eng::Random& random);
// The button (A, T, C, G order) of the letter that completes the pair, or -1.
int ButtonFor(char acid1);
// The strand's step per frame when the current pair shows at this place among the rows (0 the top).
float StrandStep(int place, float speed, int poolSize);
}  // namespace polymerase

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
