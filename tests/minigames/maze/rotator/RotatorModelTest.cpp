/*
 * Checks the Rotator model without a play: the pattern table, the questions drawn from it and the
 * limits on the number of answers. The question test relies on what the table test proves, namely
 * that no two turns of any patterns look alike, so comparing cells is enough to tell whether a
 * tile shows the centre pattern.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "minigames/maze/rotator/RotatorModel.h"

namespace {

using Cells = RotatorModel::Cells;

// Swaps the left and right columns of the 3 by 3 cells: cell 2 goes to cell 0, and the middle
// column stays.
Cells Mirrored(const Cells& c) {
    Cells m{};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) m[r * 3 + col] = c[r * 3 + 2 - col];
    return m;
}

// Tries the four quarter turns, the unturned pattern included, so a pattern counts as a turn of
// itself.
bool IsTurnOf(const Cells& a, const Cells& b) {
    for (int q = 0; q < 4; ++q)
        if (RotatorModel::Turned(b, q) == a) return true;
    return false;
}

TEST(RotatorModel, EveryTurnOfEveryPatternIsUnique) {
    const auto& patterns = RotatorModel::Patterns();
    std::set<Cells> seen;
    for (const auto& p : patterns)
        for (int q = 0; q < 4; ++q) seen.insert(RotatorModel::Turned(p.pattern, q));
    // A pattern that looks the same after a turn, or two patterns that are turns of each other,
    // would leave fewer entries in the set.
    EXPECT_EQ(seen.size(), 4u * patterns.size());
    // A pattern may be reflected only if its mirror image is none of its own turns; otherwise the
    // mirror image could pass for the right answer.
    for (const auto& p : patterns) EXPECT_EQ(p.canReflect, !IsTurnOf(Mirrored(p.pattern), p.pattern));
    EXPECT_EQ(RotatorModel::Turned(patterns[0].pattern, 4), patterns[0].pattern);
    // A counter-clockwise quarter turn takes the top-right cell to the top-left.
    const Cells corner{0, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(RotatorModel::Turned(corner, 1), (Cells{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RotatorModel, OnlyTheFirstAnswerShowsTheCentrePatternTurnedAnotherWay) {
    const auto& patterns = RotatorModel::Patterns();
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        eng::Random random(seed);
        RotatorModel model;
        // Starting at 0 also forbids pattern 0 as the centre of a fresh model's first question.
        int last = 0;
        for (int i = 0; i < 4; ++i) {
            // Runs through the counts 1 to 13: seed 12 asks for 13, 1, 2 and 3 tiles.
            const int count = 1 + static_cast<int>((seed + i) % 13);
            const auto q = model.Next(count, 4, random);
            ASSERT_NE(q.centre.patternIndex, last) << "seed " << seed;
            last = q.centre.patternIndex;
            ASSERT_EQ(static_cast<int>(q.answers.size()), count) << "seed " << seed;
            ASSERT_GE(q.theme, 0);
            ASSERT_LT(q.theme, 4);
            const Cells centre =
                RotatorModel::Turned(patterns[q.centre.patternIndex].pattern, q.centre.turns);
            std::set<int> shown;
            for (int k = 0; k < count; ++k) {
                const auto& a = q.answers[k];
                const Cells seen = RotatorModel::Turned(patterns[a.patternIndex].pattern, a.turns);
                EXPECT_EQ(IsTurnOf(seen, centre), k == 0) << "seed " << seed << " tile " << k;
                // The insert fails on a repeated index, so no pattern may appear on two tiles.
                EXPECT_TRUE(shown.insert(a.patternIndex).second) << "seed " << seed;
            }
            // Tile 0 has the centre's pattern but must not look identical to it, or the question
            // would give itself away.
            EXPECT_NE(q.answers[0].turns, q.centre.turns) << "seed " << seed;
            EXPECT_NE(RotatorModel::Turned(patterns[q.answers[0].patternIndex].pattern, q.answers[0].turns),
                      centre);
        }
    }
}

TEST(RotatorModel, AnswerCountsAreClamped) {
    struct Case {
        int y, tiles, want;
    };
    // The count is held between 1 and the number of tiles: 0 becomes 1, and 9 with 5 tiles becomes
    // 5.
    for (const Case& c : {Case{3, 13, 3}, Case{0, 13, 1}, Case{-4, 13, 1}, Case{14, 13, 13},
                          Case{INT_MAX, 13, 13}, Case{INT_MIN, 13, 1}, Case{9, 5, 5}})
        EXPECT_EQ(RotatorModel::ClampAnswerCount(c.y, c.tiles), c.want) << c.y;
}

}  // namespace
