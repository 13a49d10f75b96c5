/*
 * Checks the drawing of disc stacks and their top views directly on the model. Draw takes the
 * question number, the disc and view counts, a further count and a random source, then fills
 * widths, colours and views that must agree with each other. The tests read these back for fixed
 * seeds, and check separately that counts out of range are limited.
 */
#include <gtest/gtest.h>

#include <climits>

#include "minigames/memory/stackeddiscs/StackedDiscsModel.h"
#include "platform/engine/Log.h"

namespace {

TEST(StackedDiscsModel, DiscCountAndStackHeightFollowTheQuestion) {
    struct Case {
        int y, i, n;
        float height;
    };
    // Questions 0 and 2 have one disc fewer than y, questions 3 and 5 have y. The height is 110 +
    // 28 * n, so 2 discs give 166. There is one width more than n, as discs are numbered 0 to n.
    for (const Case& c : {Case{3, 0, 2, 166}, Case{3, 3, 3, 194}, Case{5, 2, 4, 222}, Case{5, 5, 5, 250}}) {
        StackedDiscsModel m;
        eng::Random r(1);
        m.Draw(c.i, c.y, 2, 6, r);
        EXPECT_EQ(m.n, c.n);
        EXPECT_EQ(m.StackHeight(), c.height);
        EXPECT_EQ(m.widths.size(), static_cast<size_t>(c.n + 1));
    }
}

// Over many seeds: at most two narrowed discs and never disc 0; the right view follows the
// stack; every wrong view differs in a colour of discs 0 .. n - 1; view 1 has the right view's
// outer and inner sizes.
TEST(StackedDiscsModel, ExactlyOneTopViewMatchesTheStack) {
    for (int z = 2; z <= 4; ++z)
        for (int y = 2; y <= 5; ++y)
            for (uint64_t seed = 1; seed <= 150; ++seed) {
                StackedDiscsModel m;
                // The counts are mixed into the seed so that different layouts do not all replay
                // the same random sequence.
                eng::Random r(seed * 7 + static_cast<uint64_t>(y * 10 + z));
                m.Draw(static_cast<int>(seed % 6), y, z, 6, r);
                const int n = m.n;
                int narrowed = 0;
                for (int j = 0; j <= n; ++j) {
                    const float w = m.widths[static_cast<size_t>(j)];
                    // A disc is either full or 40 narrower. For j = 2 that is 340 or 300, with
                    // diameters 120 or 106. The widths are whole numbers, so comparing floats
                    // exactly works.
                    const bool narrow = w == 60 + 120.0f * j;
                    ASSERT_TRUE(narrow || w == 100 + 120.0f * j);
                    narrowed += narrow;
                    const int d = StackedDiscsModel::Diameter(w);
                    ASSERT_EQ(d, narrow ? 40 * j + 26 : 40 * (j + 1)) << "seed " << seed;
                }
                ASSERT_LE(narrowed, 2);
                ASSERT_EQ(m.widths[0], 100);
                int matching = 0;
                for (int k = 0; k < z; ++k) {
                    const auto& v = m.views[static_cast<size_t>(k)];
                    bool same = true;
                    // Disc n is left out, so a wrong view that differs from the stack there alone
                    // would count as a second match and fail.
                    for (int j = 0; j < n; ++j)
                        same &= v.colors[static_cast<size_t>(j)] == m.colorOrder[static_cast<size_t>(j)];
                    matching += same;
                    if (k == m.right()) {
                        ASSERT_TRUE(same);
                    }
                }
                ASSERT_EQ(matching, 1) << "seed " << seed << " y " << y << " z " << z;
                // View 1 is found through order, whereas right() is already an index into views.
                const auto& first = m.views[static_cast<size_t>(m.order[1])];
                const auto& rightView = m.views[static_cast<size_t>(m.right())];
                ASSERT_EQ(first.diameters[0], rightView.diameters[0]);
                ASSERT_EQ(first.diameters[static_cast<size_t>(n)],
                          rightView.diameters[static_cast<size_t>(n)]);
            }
}

TEST(StackedDiscsModel, CountsOutsideTheLayoutAreClampedAndLogged) {
    struct Case {
        int y, z, wantY, wantZ, logs;
    };
    // Discs are limited to 2 to 5 and views to 2 to 4, with one log entry for each value changed:
    // {0, 9} becomes 2 and 4 and logs twice.
    for (const Case& c :
         {Case{3, 2, 3, 2, 0}, Case{1, 1, 2, 2, 2}, Case{0, 9, 2, 4, 2}, Case{INT_MAX, INT_MIN, 5, 2, 2}}) {
        eng::LogCapture log;
        int y = c.y, z = c.z;
        StackedDiscsModel::ClampCounts(y, z, 6);
        EXPECT_EQ(y, c.wantY);
        EXPECT_EQ(z, c.wantZ);
        EXPECT_EQ(log.Count("stacked_discs: catalogue"), c.logs);
    }
}

}  // namespace
