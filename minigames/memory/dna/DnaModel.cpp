/*
 * Holds the rules of both DNA games without touching the screen. Letters are matched by position
 * in two parallel strings, so pairing, random strands and button choice all rest on the same
 * index. RowsShown turns a scroll offset into the rows to draw, and the clamps must run before the
 * generators, which rely on their ranges.
 */
#include "minigames/memory/dna/DnaModel.h"

#include <algorithm>
#include <cmath>

#include "minigames/kit/Catalogue.h"

namespace Mindolo::MiniGamesCollection::MG_DNA {

int AcidIndex(char letter) {
    const size_t k = acidNames.find(letter);
    return k == std::string_view::npos ? -1 : static_cast<int>(k);
}

char Partner(char letter) {
    const int k = AcidIndex(letter);
    return k < 0 ? kMissing : acidMatchNames[static_cast<size_t>(k)];
}

bool IsValidPair(std::string_view acid1, std::string_view attempt) {
    // One letter each: an empty or longer text would otherwise be "contained" in the pair list.
    if (acid1.size() != 1 || attempt.size() != 1 || AcidIndex(attempt[0]) < 0) return false;
    // An unknown acid1 yields kMissing, which the attempt cannot equal because it has already been
    // found in acidNames.
    return Partner(acid1[0]) == attempt[0];
}

std::string GenerateAcidString(int length, eng::Random& random) {
    std::string s;
    for (int i = 0; i < length; ++i) s += acidNames[static_cast<size_t>(random.Range(0, 4))];
    return s;
}

std::vector<ShownRow> RowsShown(float dnaY, int height, int length, int poolSize, int baseHeight) {
    std::vector<ShownRow> rows;
    // Rows above the top are skipped without a walk over them, so a far scroll costs nothing.
    int i = 0;
    // With dnaY 100 and rows of 80 the walk starts at row 1, skips it at e = -20, then shows row 2
    // at 60 and row 3 at 140.
    const double first = std::floor(static_cast<double>(dnaY) / baseHeight);
    // Compared with length while still a double, so a huge offset is never cast to int.
    if (first > 0) i = first >= length ? length : static_cast<int>(first);
    for (; i < length && static_cast<int>(rows.size()) < poolSize; ++i) {
        const float e = static_cast<float>(baseHeight) * static_cast<float>(i) - dnaY;
        if (e < 0) continue;
        if (e > static_cast<float>(height)) break;
        rows.push_back({i, e});
    }
    return rows;
}

namespace primase {

void ClampSizes(int& primerLength, int& dnaLength) {
    // The primer goes first because the strand's minimum depends on it: a primer of 9 needs at
    // least 19 letters.
    primerLength = gamekit::ClampValue(kKey, "x", primerLength, 1, kMaxPrimer);
    dnaLength = gamekit::ClampValue(kKey, "z", dnaLength, 2 * primerLength + 1, kMaxStrand);
}

Question Generate(int dnaLength, int primerLength, eng::Random& random) {
    Question q;
    for (int t = 0; t < primerLength; ++t) {
        const int k = random.Range(0, 4);
        q.primerAcids += acidNames[static_cast<size_t>(k)];
        q.primerTiles += acidMatchNames[static_cast<size_t>(k)];
    }
    // The clamped minimum keeps this range from being empty: 19 letters and a primer of 9 give
    // Range(9, 10), which leaves 9 letters before the segment and 1 after it.
    q.segmentStart = random.Range(dnaLength / 2, dnaLength - primerLength);
    // The random parts may happen to repeat the primer, so segmentStart need not be the only place
    // where SegmentMatches is true.
    q.dnaAcids = GenerateAcidString(q.segmentStart, random) + q.primerAcids +
                 GenerateAcidString(dnaLength - q.segmentStart - primerLength, random);
    return q;
}

bool SegmentMatches(std::string_view dna, std::string_view primer, int i) {
    // A negative i is refused before the cast, which would wrap it to a huge value.
    if (i < 0 || primer.empty() || static_cast<size_t>(i) + primer.size() > dna.size()) return false;
    return dna.substr(static_cast<size_t>(i), primer.size()) == primer;
}

bool IsLevel(float e, int height, int baseHeight) {
    // The bounds are strict, so two neighbouring rows are never level together: at height 800 and
    // rows of 80, e must lie between 360 and 440, both excluded.
    return std::fabs(e - static_cast<float>(height / 2)) < static_cast<float>(baseHeight / 2);
}

}  // namespace primase

namespace polymerase {

int ClampLength(int dnaLength) {
    return gamekit::ClampValue(kKey, "z", dnaLength, kCompletePairs + 1, kMaxPairs);
}

std::string MakePairs(int dnaLength, bool tutorial, eng::Random& random) {
    std::string pairs;
    for (int i = 0; i < dnaLength; ++i) {
        const int k = tutorial ? i % 4 : random.Range(0, 4);
        pairs += acidNames[static_cast<size_t>(k)];
        // Six tutorial pairs give "ATTACGGCATT_": the sixth letter is T and its partner is still
        // open.
        pairs += i < kCompletePairs ? acidMatchNames[static_cast<size_t>(k)] : kMissing;
    }
    return pairs;
}

int ButtonFor(char acid1) {
    // Finds the letter whose partner is acid1: T stands at 0 in acidMatchNames, so the answer is
    // button 0, A.
    const size_t k = acidMatchNames.find(acid1);
    return k == std::string_view::npos ? -1 : static_cast<int>(k);
}

float StrandStep(int place, float speed, int poolSize) {
    // The strand rests while the pair is in the top three places. Further down it moves faster: in
    // a pool of 11 at speed 30, place 3 gives about 2.7 and place 10 about 21.8.
    if (place < 3 || poolSize <= 0) return 0;
    return static_cast<float>(place - 2) * speed / static_cast<float>(poolSize);
}

}  // namespace polymerase

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
