/*
 * Exercises the puzzle model without any screen: the shape table, falling on a Board, and the
 * random building of a pile and its target. Single pieces come from Make and go straight onto a
 * Board. The generation tests call Start, then PileStep with a rising index until it returns
 * false, then BuildTarget, which fills removedFiguresIds and target. Randomness comes from a
 * seeded eng::Random, so the seed named in a failure replays the same board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "minigames/grid/puzzleblox/PuzzleBloxModel.h"

using namespace Mindolo::MiniGamesCollection::PuzzleBlox;

namespace {

// Adds each offset of the rotated shape to the anchor. Cells and sprites are pushed in step, so
// index k means the same block in both. As a shape's first offset is (0, 0), cells[0] is the
// anchor itself: a Corner made at (3, 1) has its first cell there.
Piece Make(FigureTypes type, int rotation, Pos anchor, int id) {
    Piece p;
    p.id = id;
    p.type = type;
    for (const ShapeCell& c : Shape(type, rotation)) {
        p.cells.push_back({anchor.x + c.offset.x, anchor.y + c.offset.y});
        p.sprites.push_back(c.sprite);
    }
    return p;
}

bool Wanted(const PuzzleBloxModel& m, int id) {
    return std::find(m.removedFiguresIds.begin(), m.removedFiguresIds.end(), id) != m.removedFiguresIds.end();
}

TEST(PuzzleBloxModel, ShapesAreConnectedAndDotsFillTheBends) {
    // Cell counts indexed by the numeric value of FigureTypes, so the order must follow the enum.
    // A new type needs an entry here, because the loop runs to kFigureTypeCount.
    const int sizes[] = {1, 4, 2, 3, 4, 4, 3, 4, 4};
    for (int t = 0; t < kFigureTypeCount; ++t)
        for (int r : {0, 90, 180, 270}) {
            const auto& shape = Shape(static_cast<FigureTypes>(t), r);
            ASSERT_EQ(static_cast<int>(shape.size()), sizes[t]) << t << " " << r;
            EXPECT_EQ(shape[0].offset, (Pos{0, 0}));
            // Every cell touches another one, so each block's sprite joins a neighbour.
            for (const ShapeCell& a : shape) {
                int touching = 0;
                // Adds one for each cell at a distance of exactly one step. The cell itself has
                // distance 0 and a diagonal one 2, so neither counts.
                for (const ShapeCell& b : shape)
                    touching += std::abs(a.offset.x - b.offset.x) + std::abs(a.offset.y - b.offset.y) == 1;
                // A one-cell shape has no neighbour to touch.
                if (shape.size() > 1) {
                    EXPECT_GE(touching, 1) << t << " " << r;
                }
            }
        }
    struct Case {
        SpritesNamesEnum sprite;
        FigureTypes type;
        // The Corner rows set one flag each, in the order right-up, right-down, left-up,
        // left-down; a TObject row sets the two of its open side. The type matters as well as the
        // sprite: emptyRightUp gives a dot on a Corner but none on a SquareTwo.
        std::array<bool, 4> dots;
    };
    const Case cases[] = {
        {SpritesNamesEnum::emptyRightUp, FigureTypes::Corner, {true, false, false, false}},
        {SpritesNamesEnum::emptyRightDown, FigureTypes::Corner, {false, true, false, false}},
        {SpritesNamesEnum::emptyLeftUp, FigureTypes::Corner, {false, false, true, false}},
        {SpritesNamesEnum::emptyLeftDown, FigureTypes::Corner, {false, false, false, true}},
        {SpritesNamesEnum::filledLeft, FigureTypes::TObject, {true, true, false, false}},
        {SpritesNamesEnum::filledRight, FigureTypes::TObject, {false, false, true, true}},
        {SpritesNamesEnum::filledDown, FigureTypes::TObject, {true, false, true, false}},
        {SpritesNamesEnum::filledUp, FigureTypes::TObject, {false, true, false, true}},
        {SpritesNamesEnum::emptyRightUp, FigureTypes::SquareTwo, {false, false, false, false}},
        {SpritesNamesEnum::emptyUpDown, FigureTypes::LineThree, {false, false, false, false}},
        {SpritesNamesEnum::allFilled, FigureTypes::SquareOne, {false, false, false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(CornerDots(c.sprite, c.type), c.dots) << SpriteName(c.sprite);
}

TEST(PuzzleBloxModel, GravityFallsWholeRowsUnderEveryColumn) {
    struct Case {
        const char* name;
        std::vector<Piece> below;
        Piece piece;
        int fall;
    };
    // Rows count downwards, so in a grid of 5 the line in row 0 falls 4, to row 4. With a block at
    // row 2 under one of its columns it stops at row 1, a fall of 1. The last two cases use one
    // shape whose lowest cell lies a row below its anchor: from row 3 it can't move, from row 0 it
    // falls 3.
    const Case cases[] = {
        {"a line in row 0 of an empty grid", {}, Make(FigureTypes::LineFour, 0, {0, 0}, 0), 4},
        {"a blocker two rows below",
         {Make(FigureTypes::SquareOne, 0, {2, 2}, 1)},
         Make(FigureTypes::LineFour, 0, {0, 0}, 0),
         1},
        {"a blocker under one column",
         {Make(FigureTypes::LineTwo, 90, {4, 4}, 1)},
         Make(FigureTypes::Corner, 90, {3, 1}, 0),
         1},
        {"a cell in the bottom row, overhanging", {}, Make(FigureTypes::ThreePlusTwo, 90, {0, 3}, 0), 0},
        {"hanging below its anchor", {}, Make(FigureTypes::ThreePlusTwo, 90, {0, 0}, 0), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(5);
        for (const Piece& p : c.below) board.Place(p);
        const int index = board.Place(c.piece);
        const int maxY = board.pieces()[index].maxY;
        EXPECT_EQ(board.MoveDown(index), c.fall);
        for (size_t k = 0; k < c.piece.cells.size(); ++k)
            EXPECT_EQ(board.pieces()[index].cells[k].y, c.piece.cells[k].y + c.fall);
        // maxY keeps its value while the cells move, so the present bottom row has to be read from
        // the cells.
        EXPECT_EQ(board.pieces()[index].maxY, maxY);
        // One call takes the piece all the way to rest, which leaves nothing for a second call.
        EXPECT_EQ(board.MoveDown(index), 0);
        // Falling must neither lose cells nor leave old ones marked: a one-cell blocker and a
        // four-cell line leave 25 - 5 = 20 empty.
        EXPECT_EQ(
            board.EmptyCount(), 25 - [&] {
                int n = 0;
                for (const Piece& p : board.pieces()) n += static_cast<int>(p.cells.size());
                return n;
            }());
    }
    Board board(4);
    board.Place(Make(FigureTypes::SquareOne, 0, {1, 1}, 0));
    // CheckNear wants the cell itself and each listed offset from it to be on the board and free.
    // With (1, 1) taken on a 4 by 4 board, (3, 3) fails because its offset reaches column 4, and
    // (0, 1) because its offset lands on the taken cell. From (2, 3) the offsets reach (3, 3) and
    // (3, 2), both free.
    EXPECT_FALSE(board.CheckNear({1, 1}, {}));
    EXPECT_TRUE(board.CheckNear({0, 0}, {}));
    EXPECT_FALSE(board.CheckNear({3, 3}, {{1, 0}}));
    EXPECT_FALSE(board.CheckNear({0, 1}, {{1, 0}}));
    EXPECT_TRUE(board.CheckNear({2, 3}, {{1, 0}, {1, -1}}));
}

TEST(PuzzleBloxModel, PilesAreStableAndEveryTargetIsReachedByItsRemovalsInAnyOrder) {
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        // The remainders by 4 and by 3 run through all twelve pairings of difficulty and tutorial
        // step, each at least 33 times in 400 seeds.
        const int difficulty = static_cast<int>(seed % 4);
        PuzzleBloxModel m;
        m.Start(PuzzleBloxModel::GridSizeFor(difficulty), difficulty, seed % 3 == 0 ? 1 : 0, 6, random);
        for (int i = 0;; ++i) {
            // Read before the step, since PileStep may add a piece and so change both numbers.
            const size_t before = m.play.pieces().size();
            const int empty = m.play.EmptyCount();
            const bool more = m.PileStep(i, random);
            if (m.play.pieces().size() > before) {
                // A step may add a piece only if at least five cells were empty beforehand.
                ASSERT_GE(empty, 5);
            }
            if (!more) break;
            // Stops a pile that never finishes: twenty steps may ask for more, the next one must
            // not.
            ASSERT_LT(i, 20);
        }
        const auto& pile = m.play.pieces();
        ASSERT_FALSE(pile.empty());
        ASSERT_LE(pile.size(), 9u);
        std::set<FigureTypes> types;
        for (const Piece& p : pile) types.insert(p.type);
        // No type occurs twice in a pile, which is also why nine pieces are the most it can hold.
        EXPECT_EQ(types.size(), pile.size());
        // A copy, so that testing for falls can't disturb the pile the target is built from.
        Board still = m.play;
        for (int k = 0; k < static_cast<int>(pile.size()); ++k)
            EXPECT_EQ(still.MoveDown(k), 0) << "piece " << k;

        m.BuildTarget(random);
        const int n = static_cast<int>(pile.size());
        const int removals = static_cast<int>(m.removedFiguresIds.size());
        if (difficulty == 0) {
            EXPECT_EQ(removals, 1);
        } else {
            // The pile may hold fewer pieces than the difficulty asks for: at difficulty 3, a pile
            // of two must lose at least 2, a pile of six 3 or 4.
            EXPECT_GE(removals, std::min(difficulty, n));
            EXPECT_LE(removals, difficulty + 1);
        }
        // The harder shapes go first: a line or square is taken only once none of them is left.
        bool hardKept = false, easyTaken = false;
        for (const Piece& p : pile) {
            // Relies on the enum order: the types from TwoPlusThree onwards count as the harder
            // ones.
            const bool hard = p.type >= FigureTypes::TwoPlusThree;
            if (hard && !Wanted(m, p.id)) hardKept = true;
            if (!hard && Wanted(m, p.id)) easyTaken = true;
        }
        // Difficulty 0 is left out because it picks its one piece by height, as the next test
        // checks.
        if (difficulty > 0) {
            EXPECT_FALSE(hardKept && easyTaken);
        }

        // Tapping the removed pieces, in a shuffled order, settling after each, gives the target.
        std::vector<int> order = m.removedFiguresIds;
        // Shuffles from the back, swapping the last open place with one at or before it. The index
        // is valid because Range stays below its upper bound: with k = 3 it gives 0 to 2.
        for (size_t k = order.size(); k > 1; --k)
            std::swap(order[k - 1], order[random.Range(0, static_cast<int>(k))]);
        Board played = m.play;
        for (int id : order) {
            // Checked before each removal, so the target can't be reached while a wanted piece is
            // still on the board.
            ASSERT_NE(played.Occupancy(), m.target.Occupancy());
            // The index is looked up from the id every time, since ids are what stays fixed across
            // removals. Settle must come before the next comparison, because the pieces above may
            // have lost their support.
            played.Remove(played.IndexOfId(id));
            played.Settle();
        }
        EXPECT_EQ(played.Occupancy(), m.target.Occupancy());
        Board rest = m.target;
        for (int k = 0; k < static_cast<int>(rest.pieces().size()); ++k) EXPECT_EQ(rest.MoveDown(k), 0);
    }
}

TEST(PuzzleBloxModel, TheEasyTargetLacksTheTopPieceOnTheFirstTutorialBoardAndTheLowestLater) {
    for (int step : {1, 0, 2}) {
        SCOPED_TRACE(step);
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            eng::Random random(seed);
            PuzzleBloxModel m;
            m.Start(4, 0, step, 6, random);
            // The body is empty because the condition itself builds the pile, one piece step per
            // pass.
            for (int i = 0; m.PileStep(i, random); ++i) {
            }
            // Taken before BuildTarget, from the full pile. It holds indices into pieces(), lowest
            // first, so the expected entry has to be turned into an id before comparing.
            const auto order = m.play.BottomFirst();
            m.BuildTarget(random);
            ASSERT_EQ(m.removedFiguresIds.size(), 1u);
            const int expected = step == 1 ? order.back() : order.front();
            EXPECT_EQ(m.removedFiguresIds[0], m.play.pieces()[expected].id) << "seed " << seed;
        }
    }
}

}  // namespace
