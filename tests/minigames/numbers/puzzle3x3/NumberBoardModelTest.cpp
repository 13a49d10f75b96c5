/*
 * Tests the board's rules without any screen: dealing tiles, placing them, judging rows, taking
 * tiles back, the undo prompt and the hints. A press on a selection slot sends its tile to the
 * next free row slot; a full row is then kept or sent back, and the returned Outcome lists the
 * moves and events for the view to play. Tests build a board, open its input, tap by tile or
 * number and compare outcomes with the board's state. Time is passed in by the caller, so no test
 * waits for a clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "minigames/numbers/puzzle3x3/NumberBoardModel.h"
#include "platform/engine/Log.h"

namespace {

using Quorvel::Equation;
using Quorvel::NumberBoardModel;
using Op = Equation::Operator;
using Outcome = NumberBoardModel::Outcome;

// The helpers tap at 2.0 by default, which lies after this opening time.
constexpr double kOpen = 1.5;

std::vector<Equation> Rows(Op op, int count) {
    return std::vector<Equation>(count, Equation(op));
}

// The slot has to be looked up anew for each tap, because the deal is random and tiles come and
// go. A tile on a row slot gives kNone.
int SelectionSlotOf(const NumberBoardModel& board, int tile) {
    for (int s = 0; s < board.numberCount(); ++s)
        if (board.TileInSelectionSlot(s) == tile) return s;
    return NumberBoardModel::kNone;
}

Outcome TapTile(NumberBoardModel& board, int tile, double now = 2.0) {
    return board.PressSelectionSlot(SelectionSlotOf(board, tile), now);
}

// Taps the tiles holding these numbers, each time the first such tile still in the selection row.
std::vector<Outcome> TapNumbers(NumberBoardModel& board, const std::vector<int>& numbers) {
    std::vector<Outcome> outcomes;
    for (int number : numbers) {
        int tile = NumberBoardModel::kNone;
        // The scan starts over for each number and skips placed tiles, so with two 8s the first
        // tap takes the lower tile and the second tap the other.
        for (int t = 0; t < board.numberCount() && tile == NumberBoardModel::kNone; ++t)
            if (!board.TileOnRowSlot(t) && board.TileNumber(t) == number) tile = t;
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(tile, NumberBoardModel::kNone) << "no free tile " << number;
        outcomes.push_back(TapTile(board, tile));
    }
    return outcomes;
}

class NumberBoardModelTest : public testing::Test {
  protected:
    // Passing false keeps the selection row closed, for tests that look at the time before input
    // opens or open it themselves.
    void Build(std::vector<Equation> rows, std::vector<int> numbers, bool open = true) {
        board.Build(std::move(rows), std::move(numbers), random);
        if (open) board.OpenInput(kOpen);
    }
    // One generator serves all builds of a test, so two boards in the same test are dealt from
    // different draws.
    eng::Random random{2024};
    NumberBoardModel board;
    eng::LogCapture log;
};

TEST_F(NumberBoardModelTest, NineNumbersAreDealtIntoTheSelectionRow) {
    Build(Rows(Op::Addition, 3), {3, 5, 8, 1, 1, 2, 4, 4, 8}, false);
    ASSERT_EQ(board.numberCount(), 9);
    EXPECT_EQ(board.numberCountPerEquation(), 3);
    std::vector<int> order = board.shuffledIndex();
    ASSERT_EQ(order.size(), 9u);
    for (int tile = 0; tile < 9; ++tile) {
        // shuffledIndex and TileInSelectionSlot are inverses: the first goes from tile to slot,
        // the second from slot to tile.
        EXPECT_EQ(board.TileInSelectionSlot(order[tile]), tile);
        EXPECT_EQ(board.TileSelectionSlotIndex(tile), order[tile]);
        EXPECT_FALSE(board.TileOnRowSlot(tile));
        EXPECT_EQ(board.TileInRowSlot(tile), NumberBoardModel::kNone);
    }
    // Sorted, the deal must read 0 to 8, so no slot is used twice and none is left empty.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(board.NextRowSlot(), 0);
    EXPECT_FALSE(log.Contains("Bad assertion"));
}

TEST_F(NumberBoardModelTest, SelectionTakesNoTapUntilInputOpens) {
    Build(Rows(Op::Addition, 3), {3, 5, 8, 1, 1, 2, 4, 4, 8}, false);
    EXPECT_FALSE(board.GridStarted());
    for (int s = 0; s < 9; ++s) {
        EXPECT_FALSE(board.SelectionSlotTouchable(s));
        EXPECT_FALSE(board.PressSelectionSlot(s, 1.0).handled);
        EXPECT_TRUE(board.RowSlotTouchable(s));  // row slots answer from the start, with the move sound
    }
    EXPECT_TRUE(board.PressRowSlot(4, 1.0).playMoveSound);
    board.OpenInput(kOpen);
    EXPECT_TRUE(board.GridStarted());
    // Opening input counts as an event, and the idle hint measures its wait from there.
    EXPECT_EQ(board.dateOfLastEvent, kOpen);
    EXPECT_TRUE(TapTile(board, 0).handled);
    EXPECT_EQ(board.TileInRowSlot(0), 0);
}

TEST_F(NumberBoardModelTest, RightRowsInAnyMatchingOrderCompleteTheBoard) {
    // The first row is placed as 5 + 3 = 8, not as it was generated. Either 8 would do; the helper
    // takes tile 2 first and leaves tile 8 for the last tap.
    Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8});
    std::vector<Outcome> out = TapNumbers(board, {5, 3, 8, 2, 9, 11, 1, 7});
    int completedRows = 0;
    for (const Outcome& o : out) {
        completedRows += o.equationCompleted;
        EXPECT_FALSE(o.equationFailed);
        EXPECT_FALSE(o.gridCompleted);
    }
    EXPECT_EQ(completedRows, 2);
    EXPECT_EQ(board.CompletedEquationCount(), 2);

    Outcome last = TapNumbers(board, {8}).front();
    EXPECT_TRUE(last.equationCompleted);  // raised before OnCompletedGrid
    EXPECT_TRUE(last.gridCompleted);
    // Numbers are listed in the order of the row slots, so the swapped 5 and 3 show up swapped.
    EXPECT_EQ(board.GridNumbers(), (std::vector<int>{5, 3, 8, 2, 9, 11, 1, 7, 8}));
    EXPECT_EQ(board.NextRowSlot(), NumberBoardModel::kNone);
    // A completed board is locked: none of its tiles can be taken back.
    for (int s = 0; s < 9; ++s) {
        EXPECT_FALSE(board.RowSlotTouchable(s));
        EXPECT_FALSE(board.PressRowSlot(s, 3.0).handled);
    }
}

TEST_F(NumberBoardModelTest, WrongRowGoesBackToItsSlotsWithOneBuzz) {
    Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8});
    TapNumbers(board, {3, 5, 8});
    // The selection slots of the tiles about to be tapped, noted in tap order: 11 is tile 5, 9 is
    // tile 4 and 2 is tile 3.
    const std::vector<int> before = {SelectionSlotOf(board, 5), SelectionSlotOf(board, 4),
                                     SelectionSlotOf(board, 3)};
    // 11 + 9 is not 2. The row is judged only when its third slot fills, so the first two taps
    // report nothing.
    std::vector<Outcome> out = TapNumbers(board, {11, 9, 2});
    EXPECT_FALSE(out[0].equationFailed);
    EXPECT_FALSE(out[1].equationFailed);
    const Outcome& wrong = out[2];
    EXPECT_TRUE(wrong.equationFailed);
    EXPECT_FALSE(wrong.equationCompleted);
    // The third tile turns back on its way: in, then the row's three tiles out in slot order.
    ASSERT_EQ(wrong.moves.size(), 4u);
    EXPECT_TRUE(wrong.moves[0].toRowSlot);
    EXPECT_EQ(wrong.moves[0].slot, 5);
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(wrong.moves[k].toRowSlot);
    EXPECT_EQ(wrong.moves[1].tile, 5);
    EXPECT_EQ(SelectionSlotOf(board, 5), before[0]);
    EXPECT_EQ(SelectionSlotOf(board, 4), before[1]);
    EXPECT_EQ(SelectionSlotOf(board, 3), before[2]);
    // A refused row's slots are empty and no longer take presses until they are filled again.
    for (int s = 3; s < 6; ++s) {
        EXPECT_EQ(board.TileInRowSlot(s), NumberBoardModel::kNone);
        EXPECT_FALSE(board.RowSlotTouchable(s));
    }
    EXPECT_EQ(board.GridNumbers()[0] + board.GridNumbers()[1], 8);  // the first row stays
    EXPECT_EQ(board.NextRowSlot(), 3);
}

TEST_F(NumberBoardModelTest, TakingBackFromARowSlotReturnsThatTileAndEveryLaterOne) {
    Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8});
    TapNumbers(board, {3, 5, 8, 2});
    // Slots 0 to 3 hold tiles 0 to 3. Pressing slot 1 reaches past the end of the first row, so
    // the completed 3 + 5 = 8 is undone along with the 2 that began the second row.
    Outcome back = board.PressRowSlot(1, 5.0);
    EXPECT_TRUE(back.playMoveSound);
    ASSERT_EQ(back.moves.size(), 3u);
    EXPECT_EQ(back.moves[0].tile, 1);
    EXPECT_EQ(back.moves[1].tile, 2);
    EXPECT_EQ(back.moves[2].tile, 3);
    EXPECT_EQ(board.TileInRowSlot(0), 0);
    EXPECT_EQ(board.NextRowSlot(), 1);
    EXPECT_EQ(board.dateOfLastEvent, 5.0);
    // The emptied slots no longer take presses; the untouched ones still play the move sound.
    EXPECT_FALSE(board.PressRowSlot(1, 6.0).handled);
    Outcome empty = board.PressRowSlot(7, 6.0);
    EXPECT_TRUE(empty.playMoveSound);
    EXPECT_TRUE(empty.moves.empty());
    // Every tile is back where it was dealt, and the board completes again from here.
    for (int t = 1; t < 9; ++t) EXPECT_EQ(SelectionSlotOf(board, t), board.shuffledIndex()[t]);
    std::vector<Outcome> out = TapNumbers(board, {5, 8, 2, 9, 11, 1, 7, 8});
    EXPECT_TRUE(out.back().gridCompleted);
}

TEST_F(NumberBoardModelTest, TakingBackAFullRowAndPlacingItAgainCountsItOnce) {
    Build(Rows(Op::Multiplication, 3), {2, 3, 6, 4, 5, 20, 1, 7, 7});
    TapNumbers(board, {2, 3, 6, 4, 5, 20});
    // Pressing slot 3 takes back all of 4 x 5 = 20 and leaves the first row in place.
    board.PressRowSlot(3, 4.0);
    std::vector<Outcome> out = TapNumbers(board, {4, 5, 20, 1, 7, 7});
    int rows = 0, grids = 0;
    for (const Outcome& o : out) rows += o.equationCompleted, grids += o.gridCompleted;
    // Only the outcomes after the undo are counted: the second row again and then the third. A
    // board that did not lower its count when the row was taken back would finish too early.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(grids, 1);
}

// One undo case. A null logged means that no diagnostic line is checked, which also holds for the
// case where the prompt was already shown twice.
struct UndoCase {
    const char* name;
    std::vector<int> solve;  // the first two rows as the player solves them
    int seenBefore;
    bool shown;
    const char* logged;  // the diagnostic line when no prompt shows
};

TEST_F(NumberBoardModelTest, UndoPromptTable) {
    // After 2, 5, 7 and 1, 8, 9 the numbers 11, 4 and 1 are left and make no sum. The last case
    // leaves 4 and 5 from the second row with the 1 of the third: they come from different rows,
    // but 1 + 4 = 5 still completes the board.
    const std::vector<UndoCase> cases = {
        {"left numbers make no sum", {2, 5, 7, 1, 8, 9}, 0, true, nullptr},
        {"second showing", {2, 5, 7, 1, 8, 9}, 1, true, nullptr},
        {"shown twice already", {2, 5, 7, 1, 8, 9}, 2, false, nullptr},
        {"the third row's own numbers are left",
         {2, 9, 11, 1, 4, 5},
         0,
         false,
         "Undo Helper not needed A : 1, 7, 8 belong to same equation Addition=Addition"},
        {"left numbers still make a sum", {2, 9, 11, 1, 7, 8}, 0, false, "Undo Helper not needed "},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The board and log are shared by all cases, so both the old lines and the count of
        // showings are reset before each build.
        log.Clear();
        board.SetUndoHelperSeen(c.seenBefore);
        Build(Rows(Op::Addition, 3), {2, 9, 11, 1, 4, 5, 1, 7, 8});
        std::vector<Outcome> out = TapNumbers(board, c.solve);
        EXPECT_EQ(out.back().undoPromptShown, c.shown);
        EXPECT_EQ(board.undoHelperVisible(), c.shown);
        EXPECT_EQ(board.undoHelperSeen(), c.seenBefore + (c.shown ? 1 : 0));
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << (log.lines().empty() ? "" : log.lines().back());
        }
        if (c.shown) {
            // Slot 5 is the last one filled, so this takes back a single tile, which is enough to
            // hide the prompt.
            Outcome back = board.PressRowSlot(5, 9.0);
            EXPECT_TRUE(back.undoPromptHidden);
            EXPECT_FALSE(board.undoHelperVisible());
        }
    }
}

// With two rows the choice is already down to three numbers once 4 x 6 = 24 is placed, and 3 x 5 =
// 15 still works. The count of showings stays untouched.
TEST_F(NumberBoardModelTest, TutorialBoardNeverShowsTheUndoPrompt) {
    Build(Rows(Op::Multiplication, 2), {4, 6, 24, 3, 5, 15});
    std::vector<Outcome> out = TapNumbers(board, {4, 6, 24, 3, 5, 15});
    EXPECT_TRUE(out.back().gridCompleted);
    EXPECT_FALSE(out.back().undoPromptShown);
    EXPECT_TRUE(log.Contains("Undo Helper not needed B1: 0, 0, 0 belong to same equation"));
    EXPECT_EQ(board.undoHelperSeen(), 0);
}

TEST_F(NumberBoardModelTest, IdleHintBlinksEveryPeriodUntilATileIsPlaced) {
    Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8}, false);
    std::vector<double> blinks;
    // A step of 1/64 s is exact in binary, so times such as 1.5 and 11.5 are hit precisely and can
    // be compared with ==.
    const double step = 1.0 / 64;
    bool opened = false;
    for (int frame = 0; frame <= 64 * 40; ++frame) {
        const double now = frame * step;
        if (!opened && now >= kOpen) {
            board.OpenInput(now);
            opened = true;
        }
        // The tap at 32 s comes after the blink at 31.5 s, and none follows up to the end at 40 s,
        // where less than a full period has passed since the tap.
        if (frame == 64 * 32) TapTile(board, 0, now);
        if (board.IdleHintDue(now, 10, true)) blinks.push_back(now);
    }
    EXPECT_EQ(blinks, (std::vector<double>{11.5, 21.5, 31.5}));

    NumberBoardModel other;
    other.Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8}, random);
    other.OpenInput(0);
    // At 100 s a period of 10 s is long over, so each refusal comes from its own condition: no
    // hint button, a period of zero, or a tutorial step in progress.
    EXPECT_FALSE(other.IdleHintDue(100, 10, false));  // no hint button on the screen
    EXPECT_FALSE(other.IdleHintDue(100, 0, true));
    other.tutorialStep = 0;
    EXPECT_FALSE(other.IdleHintDue(100, 10, true));
}

TEST_F(NumberBoardModelTest, HintCyclesOverTheBoardsOwnRows) {
    Build(Rows(Op::Multiplication, 2), {4, 6, 24, 3, 5, 15});
    EXPECT_EQ(board.NextHintTiles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(board.NextHintTiles(), (std::vector<int>{3, 4, 5}));
    // The third call wraps to row 0 on this two-row board, which leaves row 1 next in turn. That
    // is where the new board goes on, although it has three rows.
    EXPECT_EQ(board.NextHintTiles(), (std::vector<int>{0, 1, 2}));
    Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8});
    EXPECT_EQ(board.NextHintTiles(), (std::vector<int>{3, 4, 5}));  // never reset between boards
    EXPECT_EQ(board.NextHintTiles(), (std::vector<int>{6, 7, 8}));
}

TEST_F(NumberBoardModelTest, ClearEmptiesTheBoardAndKeepsGridStarted) {
    NumberBoardModel fresh;
    // Clearing a board that was never built must be harmless.
    fresh.Clear();
    EXPECT_FALSE(fresh.built());
    EXPECT_FALSE(fresh.undoHelperVisible());

    Build(Rows(Op::Addition, 3), {3, 5, 8, 2, 9, 11, 1, 7, 8});
    board.Clear();
    EXPECT_FALSE(board.built());
    // GridStarted stays true after a clear, so it does not tell whether there is a board; built
    // does. The presses below are refused although input once opened.
    EXPECT_TRUE(board.GridStarted());
    EXPECT_EQ(board.numberCount(), 0);
    EXPECT_FALSE(board.PressSelectionSlot(0, 3.0).handled);
    EXPECT_FALSE(board.PressRowSlot(0, 3.0).handled);
    EXPECT_FALSE(board.IdleHintDue(100, 10, true));
    EXPECT_TRUE(board.NextHintTiles().empty());
}

// Counts that do not fit the rows are reported and must not read past any list.
TEST_F(NumberBoardModelTest, MismatchedCountsAreReportedAndStaySafe) {
    // Seven numbers for six row slots: 1 + 1 = 2 and 2 + 2 = 4 fill both rows, and the seventh
    // tile has nowhere to go.
    Build(Rows(Op::Addition, 2), {1, 1, 2, 2, 2, 4, 7});
    EXPECT_TRUE(log.Contains("Bad assertion: "));
    for (int t = 0; t < 7; ++t) TapTile(board, t);
    EXPECT_EQ(board.CompletedEquationCount(), 2);

    log.Clear();
    Build({}, {1, 2, 3});
    EXPECT_TRUE(log.Contains("Bad assertion: "));
    // With no rows, zero completed out of zero must not count as a finished board.
    for (int t = 0; t < 3; ++t) EXPECT_FALSE(TapTile(board, t).gridCompleted);
    EXPECT_TRUE(board.NextHintTiles().empty());

    // Rows without numbers do not make a built board.
    Build(Rows(Op::Addition, 3), {});
    EXPECT_FALSE(board.built());
    EXPECT_FALSE(board.PressSelectionSlot(0, 3.0).handled);
}

TEST(NumberBoardDealTest, NineTilesArePermutedOverSeeds) {
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        eng::Random random(seed);
        std::vector<int> order = NumberBoardModel::DealOrder(9, random);
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "seed " << seed;
    }
}

TEST(NumberBoardDealTest, ThreeTilesAlwaysDealTheSamePattern) {
    eng::Random random(4);
    EXPECT_EQ(NumberBoardModel::DealOrder(3, random), (std::vector<int>{2, 0, 1}));
}

// The six-tile board turns its fixed pattern by an offset drawn after the six exchange draws.
TEST(NumberBoardDealTest, SixTilesDealThePatternTurnedByTheDrawnOffset) {
    // Each entry is the first one with its offset added modulo 6: offset 1 turns 1, 3, 0, 5, 2, 4
    // into 2, 4, 1, 0, 3, 5.
    const std::vector<std::vector<int>> byOffset = {
        {1, 3, 0, 5, 2, 4}, {2, 4, 1, 0, 3, 5}, {3, 5, 2, 1, 4, 0},
        {4, 0, 3, 2, 5, 1}, {5, 1, 4, 3, 0, 2}, {0, 2, 5, 4, 1, 3},
    };
    std::vector<bool> seen(6, false);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        eng::Random replay = random;
        // The six exchange draws do not affect the result, but they have to be used up so that the
        // next draw is the offset.
        for (int j = 0; j < 6; ++j) replay.Range(1, 6);
        const int offset = replay.Range(0, 6);
        ASSERT_EQ(NumberBoardModel::DealOrder(6, random), byOffset[offset]) << "seed " << seed;
        seen[offset] = true;
    }
    // All six offsets turn up within the 300 seeds, so every entry of the table was really
    // compared.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 6);
}

// Rows with one shared operator get that operator's picture, and even a single row does. Mixed
// rows have a picture of their own, 6, distinct from the 5 of open rows; an empty list has none.
TEST(NumberBoardDealTest, IntroPictureFollowsTheRows) {
    EXPECT_EQ(NumberBoardModel::IntroObjectIndex(Rows(Op::Addition, 3)), 1);
    EXPECT_EQ(NumberBoardModel::IntroObjectIndex(Rows(Op::Division, 3)), 4);
    EXPECT_EQ(NumberBoardModel::IntroObjectIndex(Rows(Op::Any, 3)), 5);
    EXPECT_EQ(NumberBoardModel::IntroObjectIndex({Equation(Op::Addition), Equation(Op::Subtraction)}), 6);
    EXPECT_EQ(NumberBoardModel::IntroObjectIndex({Equation(Op::Multiplication)}), 3);
    EXPECT_EQ(NumberBoardModel::IntroObjectIndex({}), NumberBoardModel::kNone);
}

}  // namespace
