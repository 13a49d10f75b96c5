/*
 * Tests the colour-box rules without a screen: how many colours and boxes a question gets, how
 * boxes and dots are filled, and how taps on boxes are judged. Model::Clamp yields the counts,
 * Model::Make turns them into a question, and a Placing then follows the dots in order while boxes
 * are shut off one by one. Fixed questions pin exact results, and a sweep over seeds checks that a
 * generated question can be solved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "minigames/memory/tapthecolor/TapTheColorModel.h"

namespace {

using Model = TapTheColorModel;
using Tap = Model::Placing::Tap;

TEST(TapTheColorModel, CountsAreClampedSoEveryBoxHasAColour) {
    struct Case {
        int x, z;
        bool tutorial;
        int colors, boxes;
    };
    // Colours are held to 1 to 8, and boxes to twice the colours, as a colour is used at most
    // twice: {1, 5} gives 2 boxes. Eight colours would allow 16, but 12 is the ceiling. In the
    // tutorial there are 2 boxes whatever z says, so {3, 9} gives 2.
    const Case cases[] = {{2, 3, false, 2, 3},      {4, 6, false, 4, 6},   {0, 3, false, 1, 2},
                          {1, 5, false, 1, 2},      {-1, -1, false, 1, 1}, {INT_MAX, INT_MAX, false, 8, 12},
                          {INT_MIN, 2, true, 1, 2}, {3, 9, true, 3, 2}};
    for (const Case& c : cases) {
        const Model::Counts got = Model::Clamp(c.x, c.z, 8, c.tutorial);
        EXPECT_EQ(got.colors, c.colors) << c.x << ", " << c.z;
        EXPECT_EQ(got.boxes, c.boxes) << c.x << ", " << c.z;
    }
}

TEST(TapTheColorModel, ColoursRunFromTheQuestionsNumberEachTwice) {
    EXPECT_EQ(Model::ColorIndices(2, 3, 8), (std::vector<int>{2, 3, 4, 2, 3, 4}));
    // Indices wrap at the palette's 8 colours: after 7 comes 0, and then the run repeats.
    EXPECT_EQ(Model::ColorIndices(7, 2, 8), (std::vector<int>{7, 0, 7, 0}));
    eng::Random random(1);
    // The tutorial: boxes i and i + 1 in order; the first dot takes box (i + 1) mod 2's colour.
    const Model::Question q0 = Model::Make(0, {2, 2}, 8, true, random);
    EXPECT_EQ(q0.boxes, (std::vector<int>{0, 1}));
    EXPECT_EQ(q0.dots, (std::vector<int>{1, 0}));
    const Model::Question q1 = Model::Make(1, {2, 2}, 8, true, random);
    EXPECT_EQ(q1.boxes, (std::vector<int>{1, 2}));
    EXPECT_EQ(q1.dots, (std::vector<int>{1, 2}));
}

TEST(TapTheColorModel, EveryDotHasABoxOfItsColourOverManySeeds) {
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        eng::Random random(seed);
        // Colours go from 1 to 8 and the wanted boxes from 1 to 13, so the sweep also asks for
        // more boxes than the clamp allows.
        const int colors = 1 + static_cast<int>(seed % 8);
        const Model::Counts counts = Model::Clamp(colors, 1 + static_cast<int>(seed % 13), 8, false);
        const Model::Question q = Model::Make(static_cast<int>(seed % 11), counts, 8, false, random);
        ASSERT_EQ(static_cast<int>(q.boxes.size()), counts.boxes) << "seed " << seed;
        // Sorted copies are equal only if each colour occurs as often among the dots as among the
        // boxes, so no dot is left without a box.
        std::vector<int> a = q.boxes, b = q.dots;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b) << "seed " << seed;
        // Placing the dots in order on boxes of their colour always works and is right.
        Model::Placing placing(q);
        while (!placing.Done()) {
            const int box = placing.NextCorrectBox(-1);
            ASSERT_GE(box, 0) << "seed " << seed;
            ASSERT_EQ(placing.TapBox(box), Tap::Placed) << "seed " << seed;
        }
        EXPECT_TRUE(placing.Right()) << "seed " << seed;
    }
}

TEST(TapTheColorModel, AWrongBoxEndsThePlacingAndOnlyTheLastDotsBoxIsKept) {
    const Model::Question q{{0, 1, 1}, {1, 0, 1}};
    {
        Model::Placing p(q);
        EXPECT_EQ(p.TapBox(0), Tap::Wrong);  // the first dot is colour 1
        // A wrong box before the last dot is not recorded, so the index keeps its -1.
        EXPECT_EQ(p.currentCellGoIndex, -1);
        EXPECT_FALSE(p.Right());
        EXPECT_EQ(p.TapBox(0), Tap::Ignored);  // its box is shut off
    }
    {
        Model::Placing p(q);
        EXPECT_EQ(p.TapBox(2), Tap::Placed);  // either box of a colour serves
        EXPECT_EQ(p.TapBox(0), Tap::Placed);
        EXPECT_EQ(p.TapBox(0), Tap::Ignored);
        // Boxes 2 and 0 are used up, which leaves box 1 for the last dot. Naming box 1 as the one
        // to skip leaves nothing, hence -1.
        EXPECT_EQ(p.NextCorrectBox(-1), 1);
        EXPECT_EQ(p.NextCorrectBox(1), -1);
        EXPECT_EQ(p.TapBox(1), Tap::Placed);
        EXPECT_EQ(p.currentCellGoIndex, 1);
        EXPECT_TRUE(p.Right());
    }
    {
        // Built by hand with two dots of colour 1 but one such box, so the last dot can only land
        // wrong.
        const Model::Question last{{0, 1}, {1, 1}};
        Model::Placing p(last);
        EXPECT_EQ(p.TapBox(1), Tap::Placed);
        EXPECT_EQ(p.TapBox(0), Tap::Wrong);  // the last dot on a wrong box: kept, judged wrong
        EXPECT_EQ(p.currentCellGoIndex, 0);
        EXPECT_FALSE(p.Right());
    }
}

}  // namespace
