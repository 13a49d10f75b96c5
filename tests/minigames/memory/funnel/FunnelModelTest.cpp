/*
 * Checks the card arithmetic of the funnel game without running a play: the tutorial's missing
 * card and right candidate, the pictures handed to the candidates, and the positions of both rows.
 * Each test combines its own checks with a sweep over the card counts from kMinCards to kMaxCards,
 * so a change of either limit is covered as well.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "minigames/memory/funnel/FunnelModel.h"

namespace {

TEST(FunnelModel, TheTutorialAlwaysHasARightCandidate) {
    struct Case {
        int i, z, missing, correct;
    };
    // z = 3: missing 0, 1, 2 and right candidate 1, 0, 2; later questions wrap instead of
    // giving a negative position.
    const Case cases[] = {{0, 3, 0, 1}, {1, 3, 1, 0}, {2, 3, 2, 2}, {3, 3, 0, 1}, {4, 3, 1, 0},
                          {5, 3, 2, 2}, {6, 3, 0, 1}, {0, 6, 0, 1}, {9, 6, 3, 4}};
    for (const Case& c : cases) {
        const auto p = FunnelModel::TutorialPositions(c.i, c.z);
        EXPECT_EQ(p.missing, c.missing) << "question " << c.i << ", z " << c.z;
        EXPECT_EQ(p.correct, c.correct) << "question " << c.i << ", z " << c.z;
    }
    // Forty questions go round even the largest row of 13 cards three times, so the wrap is tried
    // at every count.
    for (int z = FunnelModel::kMinCards; z <= FunnelModel::kMaxCards; ++z)
        for (int i = 0; i < 40; ++i) {
            const auto p = FunnelModel::TutorialPositions(i, z);
            ASSERT_GE(p.correct, 0);
            ASSERT_LT(p.correct, z);
        }
}

TEST(FunnelModel, OnlyTheRightCandidateShowsAPictureOfTheRow) {
    for (int z = FunnelModel::kMinCards; z <= FunnelModel::kMaxCards; ++z)
        for (int missing = 0; missing < z; ++missing)
            for (int correct = 0; correct < z; ++correct) {
                const auto pictures = FunnelModel::CandidatePictures(z, {missing, correct});
                ASSERT_EQ(static_cast<int>(pictures.size()), z);
                // A set drops duplicates, so equal sizes mean that no two candidates share a
                // picture.
                ASSERT_EQ(std::set<int>(pictures.begin(), pictures.end()).size(), pictures.size());
                for (int k = 0; k < z; ++k) {
                    const int p = pictures[static_cast<size_t>(k)];
                    if (k == correct) {
                        ASSERT_EQ(p, missing);
                    } else {
                        // At 13 cards the row takes pictures 0 to 12, and the 12 wrong candidates
                        // must find distinct ones among 13 to 25.
                        ASSERT_GE(p, z);  // never a picture of the row
                    }
                    // Alphabet in capitals has 26 pictures.
                    ASSERT_LT(p, 26);
                }
            }
}

TEST(FunnelModel, CardCountsAreClampedAndRowsStayOnTheBoard) {
    const std::pair<int, int> clamps[] = {{0, 2}, {-1, 2},  {INT_MIN, 2}, {1, 2},
                                          {3, 3}, {13, 13}, {14, 13},     {INT_MAX, 13}};
    for (auto [given, used] : clamps) EXPECT_EQ(FunnelModel::ClampCards(given), used) << given;
    EXPECT_EQ(FunnelModel::RowX(0, 4), -225);
    EXPECT_EQ(FunnelModel::RowX(3, 4), 225);
    // The lower row has one card fewer. With four cards the upper row runs from -225 to 225, and
    // the three that remain stand 150 apart from -150 to 150.
    EXPECT_EQ(FunnelModel::LowerRowX(0, 4), -150);
    EXPECT_EQ(FunnelModel::LowerRowX(2, 4), 150);
    for (int z = FunnelModel::kMinCards; z <= FunnelModel::kMaxCards; ++z) {
        EXPECT_GE(FunnelModel::RowX(0, z), -300) << z;
        EXPECT_LE(FunnelModel::RowX(z - 1, z), 300) << z;
        // Index z - 2 is the last place of a lower row of z - 1 cards.
        EXPECT_LE(FunnelModel::LowerRowX(z - 2, z), 300) << z;
        // The two ends need not mirror each other exactly; they may differ by up to z units.
        EXPECT_NEAR(FunnelModel::LowerRowX(0, z), -FunnelModel::LowerRowX(z - 2, z), z) << z;
    }
}

}  // namespace
