/*
 * Checks the tables of faces visible at a corner, then the solids that the generator draws from
 * them. The table test needs no generator and rests on face normals. The generator tests draw
 * solids from fixed seeds, so a failing draw can be repeated from its seed. They compare solids by
 * colour: a drawing names three faces, and those colours are looked up among the corners of
 * another solid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/memory/objects3d/Objects3DModel.h"

using namespace Mindolo::MiniGamesCollection::Objects3D;

namespace {

// Outward normals of the cube's faces: 0 top, 1 front, 2 right, 3 back, 4 left, 5 bottom.
constexpr int kNormal[6][3] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, -1}};

// Dot product of the first normal with the cross product of the other two. Three faces that meet
// at a corner give 1 or -1 by their turning sense: {0, 1, 2} gives 1 and {0, 2, 1} gives -1. A row
// with a repeated face or two opposite faces gives 0.
int TripleProduct(const Corner& r) {
    const int* a = kNormal[r[0]];
    const int* b = kNormal[r[1]];
    const int* c = kNormal[r[2]];
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

// Whether the colours shown, in drawing order, are those of some corner of the solid.
bool ShowsCornerOf(const Object3D& drawn, const Object3D& solid) {
    // The cube table holds each corner in its three cyclic orders, so a match does not depend on
    // which face a drawing lists first. The same colours in the opposite turning sense do not
    // match.
    for (const Corner& row : Object3D::VisibleSidesTable(solid.Type)) {
        bool all = true;
        for (int k = 0; k < 3; ++k)
            all &= drawn.SideColors[drawn.VisibleSidesIn3D[k]] == solid.SideColors[row[k]];
        if (all) return true;
    }
    return false;
}

}  // namespace

TEST(Objects3DTables, CubeRowsAreTheEightCornersInEachCyclicOrderOfOneTurningSense) {
    const auto& rows = Object3D::CubeVisibleSidesIn3D;
    ASSERT_EQ(rows.size(), 24u);
    std::set<Corner> distinct(rows.begin(), rows.end());
    EXPECT_EQ(distinct.size(), 24u);
    std::set<std::set<int>> corners;
    for (const Corner& r : rows) {
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                if (a != b) {
                    // Of the faces 0 to 5, the sum of 5 with a 0 or 5 in it singles out top and
                    // bottom. Front with left also sums to 5, but those two touch.
                    const bool opposite = r[a] + r[b] == 5 && (r[a] == 0 || r[a] == 5);
                    // The side faces 1 to 4 run round the cube, so equal parity means opposite: 1
                    // with 3, 2 with 4. A face listed twice is caught here too.
                    const bool oppositeSides =
                        r[a] > 0 && r[a] < 5 && r[b] > 0 && r[b] < 5 && (r[a] - r[b]) % 2 == 0;
                    EXPECT_FALSE(opposite || oppositeSides) << "opposite faces in one row";
                }
        // Counter-clockwise seen from outside the corner, as the drawings are laid out.
        EXPECT_EQ(TripleProduct(r), 1);
        // Asking this of each row puts all three rotations of a corner in the table, which gives 8
        // corners times 3 orders, the 24 rows.
        EXPECT_TRUE(distinct.count({r[1], r[2], r[0]}));
        corners.insert({r[0], r[1], r[2]});
    }
    EXPECT_EQ(corners.size(), 8u);
    for (const Corner& r : Object3D::PyramidVisibleSidesIn3D) {
        EXPECT_EQ(r[0], 0);
        // Side faces run 1 to 4 and wrap, so face 4 is followed by face 1.
        EXPECT_EQ(r[2], r[1] % 4 + 1);
    }
}

TEST(Objects3DGenerator, WrongSolidsAreFarFromTheTrueOneAndNeverShowOneOfItsCorners) {
    struct Case {
        Object3DType type;
        int different, colors;
    };
    const Case cases[] = {{Object3DType::CUBE, 1, 6},
                          {Object3DType::CUBE, 3, 6},
                          {Object3DType::PYRAMID, 1, 6},
                          {Object3DType::PYRAMID, 3, 6},
                          {Object3DType::CUBE, 2, 8}};
    Objects3DController controller;
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            eng::Random random(seed);
            const auto solids = controller.CreateObjects3D(c.type, c.different, c.colors, random);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " type " << static_cast<int>(c.type)
                                            << " wrong " << c.different);
            ASSERT_EQ(static_cast<int>(solids.size()), c.different + 1);
            const Object3D& truth = *solids.front();
            EXPECT_TRUE(truth.IsTrueAnswer);
            // Colours within a solid are distinct, so this holds only if the drawn faces form a
            // row of the table.
            EXPECT_TRUE(ShowsCornerOf(truth, truth));
            for (size_t i = 0; i < solids.size(); ++i) {
                const Object3D& s = *solids[i];
                EXPECT_EQ(s.Type, c.type);
                EXPECT_EQ(static_cast<int>(s.SideColors.size()), Object3D::FaceCount(c.type));
                EXPECT_EQ(std::set<int>(s.SideColors.begin(), s.SideColors.end()).size(),
                          s.SideColors.size());
                if (i == 0) continue;
                EXPECT_FALSE(s.IsTrueAnswer);
                EXPECT_FALSE(ShowsCornerOf(s, truth)) << "wrong solid " << i << " shows a true corner";
                if (c.type == Object3DType::PYRAMID) {
                    EXPECT_EQ(s.SideColors[0], truth.SideColors[0]);
                }
                // Compares with the true solid and with the wrong ones before it. At least three
                // faces must differ; for a pyramid, whose face 0 is shared, that means three of
                // its four sides.
                for (size_t j = 0; j < i; ++j) {
                    int differ = 0;
                    for (size_t f = 0; f < s.SideColors.size(); ++f)
                        differ += s.SideColors[f] != solids[j]->SideColors[f];
                    EXPECT_GT(differ, 2) << i << " vs " << j;
                }
            }
        }
    }
}

// A pyramid has five faces, so 3 colours cannot cover them without repeats and 5 just can. Fewer
// wrong solids than asked for are accepted here, but one true answer must remain.
TEST(Objects3DGenerator, TooFewColoursEndWithAValidQuestion) {
    Objects3DController controller;
    for (int colors : {3, 5}) {
        eng::Random random(2);
        const auto solids = controller.CreateObjects3D(Object3DType::PYRAMID, 3, colors, random);
        ASSERT_GE(solids.size(), 1u);
        EXPECT_EQ(std::count_if(solids.begin(), solids.end(), [](auto& s) { return s->IsTrueAnswer; }), 1);
        for (const auto& s : solids) EXPECT_EQ(s->SideColors.size(), 5u);
    }
}
