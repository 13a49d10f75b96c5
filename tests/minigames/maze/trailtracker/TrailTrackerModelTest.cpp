/*
 * Checks the rules behind a trail without a play: which moves a cell allows, whether a generated
 * trail obeys them and how catalogue sizes are limited. The first test fixes the allowed moves by
 * hand, and the second replays random trails step by step from their start.
 */
#include <gtest/gtest.h>

#include <climits>

#include "minigames/maze/trailtracker/TrailTrackerModel.h"

using namespace Mindolo::MiniGamesCollection::TrailTracker;
using D = Direction;

namespace {

TEST(TrailTrackerModel, ValidMovesStayOnTheGridAndMayForbidTheWayBack) {
    struct Case {
        Grid grid;
        GridPoint p;
        std::optional<Direction> previous;
        bool reversal;
        std::vector<Direction> want;
    };
    // Columns count to the right and rows downwards, so the corner 0, 0 allows only Right and
    // Down. Without reversal the opposite of the previous move is dropped: after Right, the far
    // corner of a 2 by 2 grid leaves only Up, and with reversal Left and Up.
    const std::vector<Case> cases = {
        {{2, 2}, {0, 0}, {}, false, {D::Right, D::Down}},
        {{2, 2}, {1, 1}, D::Right, false, {D::Up}},
        {{2, 2}, {1, 1}, D::Right, true, {D::Left, D::Up}},
        {{3, 3}, {1, 1}, {}, false, {D::Left, D::Right, D::Up, D::Down}},
        {{3, 3}, {1, 1}, D::Up, false, {D::Left, D::Right, D::Up}},
        {{3, 3}, {1, 1}, D::Left, false, {D::Left, D::Up, D::Down}},
        {{3, 3}, {1, 0}, D::Down, true, {D::Left, D::Right, D::Down}},
        {{3, 3}, {2, 1}, D::Left, false, {D::Left, D::Up, D::Down}},
        {{7, 3}, {6, 2}, D::Down, false, {D::Left}},
        {{7, 3}, {6, 2}, D::Down, true, {D::Left, D::Up}},
        {{7, 3}, {3, 0}, D::Right, false, {D::Right, D::Down}},
    };
    // The lists are compared in order too: Left, Right, Up, Down.
    for (const Case& c : cases)
        EXPECT_EQ(c.grid.GetValidMoveDirections(c.p, c.previous, c.reversal), c.want)
            << c.grid.Width << "x" << c.grid.Height << " at " << c.p.x << "," << c.p.y;
}

TEST(TrailTrackerModel, TrailsStayOnTheGridAndEndWhereTheirMovesLead) {
    const Grid grids[] = {{2, 2}, {3, 3}, {7, 3}, {5, 5}, {7, 7}};
    for (const Grid& grid : grids) {
        for (uint64_t seed = 0; seed < 400; ++seed) {
            eng::Random random(seed);
            // Even seeds allow stepping straight back and odd seeds forbid it, so both rules get
            // 200 trails per grid.
            const bool reversal = seed % 2 == 0;
            // Both points are filled in by GenerateMoveList.
            GridPoint start, end;
            const auto moves = GenerateMoveList(8, grid, start, end, reversal, random);
            ASSERT_EQ(moves.size(), 8u) << "seed " << seed;
            ASSERT_TRUE(grid.Contains(start));
            // Replays the moves from the start, so a trail that leaves the grid and returns is
            // caught at the step where it leaves.
            GridPoint at = start;
            for (size_t i = 0; i < moves.size(); ++i) {
                at = at + moves[i];
                ASSERT_TRUE(grid.Contains(at)) << "seed " << seed;
                if (!reversal && i > 0) {
                    // On the 2 by 2 grid this leaves a single choice after the first move, so the
                    // trail runs round in a circle.
                    ASSERT_NE(moves[i], Opposite(moves[i - 1])) << "seed " << seed;
                }
            }
            EXPECT_EQ(at, end);
        }
    }
}

TEST(TrailTrackerModel, CatalogueSizesAreClamped) {
    struct Case {
        int x, y, z;
        Size want;
    };
    // Sides are held between 2 and kMaxSide and moves between 1 and kMaxMoves, so 1, 0, 0 becomes
    // 2, 2, 1.
    for (const Case& c : {Case{3, 3, 3, {3, 3, 3}}, Case{1, 0, 0, {2, 2, 1}}, Case{-1, -9, -2, {2, 2, 1}},
                          Case{INT_MAX, INT_MAX, INT_MAX, {kMaxSide, kMaxSide, kMaxMoves}}}) {
        const Size s = ClampSize(c.x, c.y, c.z);
        EXPECT_EQ(s.width, c.want.width);
        EXPECT_EQ(s.height, c.want.height);
        EXPECT_EQ(s.moves, c.want.moves);
    }
}

}  // namespace
