/*
 * Draws Rotator questions from a fixed table of fourteen 3 x 3 patterns. Next chooses the theme
 * and the centre's pattern and turn, then lists that pattern in another turn followed by different
 * patterns for the remaining tiles. A question carries only indices and turn counts; Turned
 * applies such a count to the cells. The last correct index is the one state kept between calls,
 * and it stops a pattern from being asked twice in a row.
 */
#include "minigames/maze/rotator/RotatorModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "minigames/kit/Catalogue.h"

const std::array<RotatorModel::PatternHelper, RotatorModel::kPatternCount>& RotatorModel::Patterns() {
    static const std::array<PatternHelper, kPatternCount> table = {{
        {true, {1, 1, 1, 0, 1, 1, 0, 0, 0}},
        {false, {0, 1, 1, 0, 1, 1, 0, 0, 0}},
        {true, {1, 1, 1, 0, 0, 1, 0, 0, 0}},
        {true, {0, 0, 0, 1, 1, 1, 0, 0, 1}},
        {false, {1, 1, 1, 0, 0, 1, 0, 0, 1}},
        {true, {1, 1, 0, 0, 1, 1, 0, 0, 0}},
        {false, {1, 1, 1, 0, 1, 0, 0, 0, 0}},
        {false, {0, 0, 0, 1, 1, 1, 0, 1, 0}},
        {false, {1, 1, 0, 1, 1, 1, 0, 1, 0}},
        {false, {1, 1, 0, 1, 0, 0, 1, 1, 0}},
        {true, {0, 0, 1, 1, 0, 1, 1, 1, 1}},
        {false, {1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {false, {1, 0, 0, 1, 1, 1, 1, 0, 0}},
        {false, {1, 0, 0, 1, 1, 0, 0, 1, 1}},
    }};
    return table;
}

RotatorModel::Cells RotatorModel::Turned(const Cells& cells, int q) {
    Cells out = cells;
    // The double modulo brings any count, negative ones too, into 0 to 3: q = -1 gives (-1 + 4) %
    // 4 = 3 turns, q = 5 gives 1.
    for (int t = 0; t < ((q % 4) + 4) % 4; ++t) {
        Cells next{};
        // A counter-clockwise quarter turn: the right column becomes the top row.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) next[r * 3 + c] = out[c * 3 + (2 - r)];
        out = next;
    }
    return out;
}

int RotatorModel::ClampAnswerCount(int y, int templateTiles) {
    return gamekit::ClampValue(kKey, "y", y, 1, std::min(kPatternCount - 1, templateTiles));
}

RotatorModel::Question RotatorModel::Next(int answerCount, int themes, eng::Random& random) {
    Question q;
    q.theme = random.Range(0, std::max(1, themes));
    int next = random.Range(0, kPatternCount);
    // Thirteen of the fourteen patterns qualify, so the bounded redraw falls back rarely.
    for (int guard = 0; next == correctPatternIdx_ && guard < 64; ++guard)
        next = random.Range(0, kPatternCount);
    // If every redraw hit the old pattern, the next index is taken instead, with 13 wrapping to 0,
    // so the result still differs.
    if (next == correctPatternIdx_) next = (correctPatternIdx_ + 1) % kPatternCount;
    correctPatternIdx_ = next;

    q.centre = {correctPatternIdx_, random.Range(0, 4)};
    // Another quarter-turn count than the centre's: one of the three others.
    const int right = (q.centre.turns + random.Range(1, 4)) % 4;
    // For a centre at 3 turns and a draw of 2, right is (3 + 2) % 4 = 1.
    q.answers.push_back({correctPatternIdx_, right});
    // Sorting by random keys shuffles the other patterns, so no index can appear on two answer
    // tiles.
    std::vector<std::pair<uint32_t, int>> others;
    for (int p = 0; p < kPatternCount; ++p)
        if (p != correctPatternIdx_) others.emplace_back(random.NextU32(), p);
    std::sort(others.begin(), others.end());
    // Counting starts at 1 because the right tile already fills slot 0. At most 12 others join it,
    // which gives the 13 tiles that ClampAnswerCount allows.
    for (int k = 1; k < answerCount && k < static_cast<int>(others.size()); ++k)
        q.answers.push_back({others[k].second, random.Range(0, 4)});
    return q;
}
