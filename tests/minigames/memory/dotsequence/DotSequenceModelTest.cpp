/*
 * Checks the rules of the sequence game: where dots are placed, in which order they must be tapped
 * and how their number changes. Each question is prepared, tapped and then judged, and judging
 * sets the number of dots for the next one. An outcome must not leak into the following question.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/memory/dotsequence/DotSequenceModel.h"

namespace {

using Tap = DotSequenceModel::Tap;

TEST(DotSequenceModel, SlotsProbeOnWrappingAndTheFieldHoldsFortyNine) {
    // All draws give 48, so the second and third dots wrap to 0 and 1. Asking for 60 fills the 49
    // slots once each and then stops.
    EXPECT_EQ(DotSequenceModel::Place(3, [](int) { return 48; }), (std::vector<int>{48, 0, 1}));
    const auto all = DotSequenceModel::Place(60, [](int) { return 7; });
    EXPECT_EQ(all.size(), 49u);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 49u);
    EXPECT_EQ(DotSequenceModel::SlotPosition(0), (eng::Vec2{-300, -360}));
    EXPECT_EQ(DotSequenceModel::SlotPosition(48), (eng::Vec2{300, 360}));
}

TEST(DotSequenceModel, TheCountFollowsTheOutcome) {
    struct Case {
        const char* name;
        int start;
        std::vector<int> taps;  // dot indices tapped; -1 taps past the due dot
        bool right;
        int next;
    };
    // Only a full run in order is right and adds a dot. In "wrong", dot 2 is tapped while dot 1 is
    // due, so 4 drops to 3. At 2 the number falls no further.
    const Case cases[] = {
        {"right", 3, {0, 1, 2}, true, 4},       {"wrong at the floor", 2, {1}, false, 2},
        {"wrong", 4, {0, 2}, false, 3},         {"time-out after right taps", 3, {0, 1}, false, 2},
        {"time-out untapped", 3, {}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Random random(9);
        DotSequenceModel m;
        m.StartRun(c.start);
        m.Prepare(random);
        for (int k : c.taps) m.Press(k);
        EXPECT_EQ(m.Judge(), c.right);
        EXPECT_EQ(m.numberOfDots(), c.next);
    }
    // A time-out after a right answer starts from a fresh outcome.
    eng::Random random(2);
    DotSequenceModel m;
    m.StartRun(2);
    m.Prepare(random);
    m.Press(0);
    m.Press(1);
    EXPECT_TRUE(m.Judge());
    // The right answer raised the number to 3. Preparing again must clear that outcome, so judging
    // without a tap is false and brings it back to 2.
    m.Prepare(random);
    EXPECT_FALSE(m.Judge());
    EXPECT_EQ(m.numberOfDots(), 2);
}

TEST(DotSequenceModel, AfterAWrongTapNoDotCounts) {
    eng::Random random(4);
    DotSequenceModel m;
    m.StartRun(2);
    m.Prepare(random);
    EXPECT_EQ(m.Press(1), Tap::Wrong);
    // Dot 0 was the one due at the start, yet after the wrong tap it is ignored too.
    EXPECT_EQ(m.Press(0), Tap::Ignored);
    EXPECT_FALSE(m.isCorrect());
    // Start numbers outside the range are brought within 2 to 49, the number of slots.
    for (int z : {0, -5, 1 << 30}) {
        m.StartRun(z);
        EXPECT_GE(m.numberOfDots(), 2);
        EXPECT_LE(m.numberOfDots(), 49);
    }
}

}  // namespace
