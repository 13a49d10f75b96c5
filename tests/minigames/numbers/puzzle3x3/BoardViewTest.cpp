/*
 * Drives the puzzle board through its real screen template in a headless engine and checks what a
 * player would see: slots, tiles, operator signs, intro pictures, blinking and the undo prompt.
 * The fixture instantiates the template once per test, Build hands the board its rows and numbers
 * and waits until input opens, and the tap helpers turn a number into a touch on the slot that
 * holds it. Tests then read the board's public state or listen to slot events. The undo tests also
 * share a counter kept in the preferences, which outlives a single board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play/MiniGames.h"
#include "foundation/QuorvelPrefs.h"
#include "minigames/Registry.h"
#include "minigames/numbers/puzzle3x3/MG_puzzle3x3.h"
#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/OperatorSprite.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace {

using Quorvel::Equation;
using Quorvel::MG_puzzle3x3;
using Quorvel::NumberSlot;
using Quorvel::NumberTile;
using Quorvel::OperatorSprite;
using Quorvel::PuzzleGenerationParameters;
using Quorvel::QuorvelGridController;
using Op = Equation::Operator;

// The board of the real screen template, driven directly, with no question loop around it.
class BoardView : public ::testing::Test {
  protected:
    // Templates are registered before the instantiation that looks one up by path. Each step
    // tolerates a null from the one before, so a missing template leaves board null instead of
    // crashing in the constructor.
    BoardView() : root(ui::CreateRoot(h.engine())) {
        Quorvel::RegisterMiniGameTemplates(h.engine());
        eng::Object* made =
            h.engine().Instantiate(MiniGames::ControllerTemplatePath("puzzle3x3"), &root.object());
        game = made ? made->GetComponent<MG_puzzle3x3>() : nullptr;
        board = game ? game->numberGrid.get() : nullptr;
        // With no question loop running, nothing outside the board should decide whether a tap
        // counts, so the callback is dropped.
        if (board) board->acceptsInput = nullptr;
    }

    // Every row gets the same operator, and the row count follows from the numbers: nine numbers
    // give three rows. The 1.5 s wait lets the start sequence finish, so taps made after Build are
    // taken.
    void Build(Op op, std::vector<int32_t> numbers) {
        std::vector<Equation> rows(numbers.size() / 3, Equation(op));
        board->SetEquations(rows, numbers, PuzzleGenerationParameters{}, 0, 0);
        h.Seconds(1.5);
    }

    // Sends a real touch at the object's place on screen, with a frame after the press and another
    // after the release so that the UI handles each. True means only that the touch was sent; a
    // board that ignores it still gives true, so callers check the effect themselves.
    bool Tap(eng::Object* o) {
        if (!o || !o->activeInHierarchy()) return false;
        ui::Camera* cam = root.camera();
        const eng::Vec3 s = cam->WorldToScreen(o->position());
        const eng::Vec2 w = cam->ScreenToWindow({s.x, s.y});
        ui::UI::Of(h.engine()).TouchDown(w);
        h.Frames(1);
        ui::UI::Of(h.engine()).TouchUp(w);
        h.Frames(1);
        return true;
    }
    // Taps the first tile still in the selection row that shows this number.
    bool TapNumber(int32_t number) {
        // With equal numbers the lowest tile index wins. In 2, 9, 11, 1, 4, 5, 1, 7, 8 the first
        // tap on 1 takes tile 3 and the next one takes tile 6.
        for (auto& t : board->tiles)
            if (!t->isOnEquationSlot && t->Number() == number) return Tap(&t->occupyingSlot()->object());
        // Recorded as a non-fatal failure because the function returns a value; the false result
        // lets the caller's ASSERT_TRUE stop the test.
        ADD_FAILURE() << "no free tile " << number;
        return false;
    }
    bool TapNumbers(const std::vector<int32_t>& numbers) {
        for (int32_t n : numbers)
            if (!TapNumber(n)) return false;
        return true;
    }
    bool UndoPromptShown() const { return board->undoHelper->object().activeSelf(); }

    // Must stay declared before root: members are initialised in declaration order, and root is
    // created from this engine.
    testing_support::Headless h;
    ui::Root& root;
    MG_puzzle3x3* game = nullptr;
    QuorvelGridController* board = nullptr;
};

TEST_F(BoardView, ABuildMakesTheSlotsSignsAndTilesOfItsRows) {
    ASSERT_NE(board, nullptr);
    // SetEquations is called directly, not through Build, because Build would run the 1.5 s in
    // which the closed board is checked below.
    board->SetEquations(std::vector<Equation>(3, Equation(Op::Division)), {2, 3, 6, 1, 4, 4, 0, 5, 0},
                        PuzzleGenerationParameters{}, 0, 0);
    EXPECT_EQ(board->equationSlots.size(), 9u);
    EXPECT_EQ(board->selectionSlots.size(), 9u);
    EXPECT_EQ(board->operatorSprites.size(), 3u);
    ASSERT_EQ(board->tiles.size(), 9u);
    // A tile's background colour is looked up by the operator's enum value, so a division board
    // must show the division colour on all nine tiles.
    const eng::Color colour = board->tiles[0]->tileColors[static_cast<int>(Op::Division)];
    for (int i = 0; i < 9; ++i) {
        NumberTile* tile = board->tiles[i].get();
        // shuffledIndex maps a tile to its selection slot, not a slot to its tile.
        EXPECT_EQ(tile->occupyingSlot(), board->selectionSlots[board->shuffledIndex()[i]].get());
        EXPECT_EQ(tile->object().GetComponent<ui::Sprite>()->color().r, colour.r);
        EXPECT_EQ(tile->object().GetComponent<ui::Sprite>()->color().b, colour.b);
    }
    // Only the division picture of the intro; the first row slot carries the marker.
    EXPECT_TRUE(board->introObjects[4]->activeSelf());
    for (int k : {1, 2, 3, 5, 6, 7, 8}) EXPECT_FALSE(board->introObjects[k]->activeSelf()) << k;
    EXPECT_TRUE(board->equationSlots[0]->marker->activeSelf());
    EXPECT_FALSE(board->equationSlots[1]->marker->activeSelf());

    // Nothing answers before the start sequence opens input, 1.5 s after the build.
    h.Seconds(1.4);
    EXPECT_FALSE(board->GridStarted());
    for (auto& slot : board->selectionSlots) EXPECT_FALSE(slot->touchEnabled());
    Tap(&board->tiles[0]->occupyingSlot()->object());
    EXPECT_FALSE(board->tiles[0]->isOnEquationSlot);
    // The ignored tap already ran two frames, so with the 1.4 s before it this wait carries the
    // clock past 1.5 s.
    h.Seconds(0.1);
    EXPECT_TRUE(board->GridStarted());
    for (auto& slot : board->selectionSlots) EXPECT_TRUE(slot->touchEnabled());
    EXPECT_TRUE(Tap(&board->tiles[0]->occupyingSlot()->object()));
    EXPECT_TRUE(board->tiles[0]->isOnEquationSlot);
    // The marker moves on to the next row slot to be filled.
    EXPECT_TRUE(board->equationSlots[1]->marker->activeSelf());
}

// One row of the undo table: the stored count of earlier showings, the six numbers to tap, and the
// prompt and count expected afterwards.
struct UndoCase {
    const char* what;
    int seenBefore;
    std::vector<int32_t> taps;
    bool shown;
    int seenAfter;
};

class UndoPrompt : public BoardView, public ::testing::WithParamInterface<UndoCase> {};

// A board made as 2 + 9 = 11, 1 + 4 = 5, 1 + 7 = 8.
TEST_P(UndoPrompt, ShowsWhenTheLastNumbersCannotMakeARowAtMostTwice) {
    const UndoCase c = GetParam();
    // Stored before the build, so the new board starts from this count.
    h.prefs().SetInt("QuorvelUndoHelperSeen", c.seenBefore);
    Build(Op::Addition, {2, 9, 11, 1, 4, 5, 1, 7, 8});
    ASSERT_TRUE(TapNumbers(c.taps));
    EXPECT_EQ(UndoPromptShown(), c.shown) << c.what;
    EXPECT_EQ(h.prefs().GetInt("QuorvelUndoHelperSeen", 0), c.seenAfter) << c.what;
    if (c.shown) {
        // Taking a tile back hides it.
        Tap(&board->equationSlots[5]->object());
        EXPECT_FALSE(UndoPromptShown());
    }
}

// The taps 2 + 5 = 7 and 1 + 8 = 9 are both right but leave 11, 4 and 1, which make no sum in any
// order. The last case leaves 1, 7 and 8, and 1 + 7 = 8 still works, so neither prompt nor count
// changes.
INSTANTIATE_TEST_SUITE_P(
    BoardView, UndoPrompt,
    ::testing::Values(UndoCase{"11, 4, 1 left, first time", 0, {2, 5, 7, 1, 8, 9}, true, 1},
                      UndoCase{"11, 4, 1 left, second time", 1, {2, 5, 7, 1, 8, 9}, true, 2},
                      UndoCase{"11, 4, 1 left, shown twice before", 2, {2, 5, 7, 1, 8, 9}, false, 2},
                      UndoCase{"the last row's own numbers left", 0, {2, 9, 11, 1, 4, 5}, false, 0}));

// Unlike the table above, the count is not set by hand here: it has to carry over from one build
// to the next through the preferences.
TEST_F(BoardView, TheUndoPromptShowsAtMostTwiceOverThreeBoards) {
    std::vector<bool> shown;
    for (int board_ = 0; board_ < 3; ++board_) {
        Build(Op::Addition, {2, 9, 11, 1, 4, 5, 1, 7, 8});
        ASSERT_TRUE(TapNumbers({2, 5, 7, 1, 8, 9}));
        shown.push_back(UndoPromptShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(h.prefs().GetInt("QuorvelUndoHelperSeen", 0), 2);
}

// The three numbers for the first row of an open board, and the sign expected at the moment the
// third one lands.
struct SignCase {
    std::vector<int32_t> taps;
    Op shownAfterThird;
};

class AnySign : public BoardView, public ::testing::WithParamInterface<SignCase> {};

// The sign shows what the three numbers satisfy at the moment the third lands.
TEST_P(AnySign, ShowsTheOperatorTheNumbersSatisfy) {
    const SignCase c = GetParam();
    Build(Op::Any, {6, 2, 3, 7, 2, 3, 2, 2, 4});
    OperatorSprite* sign = board->operatorSprites[0].get();
    EXPECT_EQ(sign->shownOperator(), Op::Any);
    std::vector<Op> seen;
    // The sign has to be read inside the event. After 7, 2, 3 the row is refused and its tiles go
    // back, so a look after the taps would come too late. Events with no tile are skipped, since a
    // refused row also empties this slot.
    board->equationSlots[2]->OnOccupantChanged.Add([&](NumberTile* t) {
        if (t) seen.push_back(sign->shownOperator());
    });
    ASSERT_TRUE(TapNumbers(c.taps));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.shownAfterThird);
}

// 7, 2, 3 shows division because 7 / 2 truncates to 3, although the row is not right. 2, 2, 4 fits
// both a sum and a product, and addition wins.
INSTANTIATE_TEST_SUITE_P(BoardView, AnySign,
                         ::testing::Values(SignCase{{6, 2, 3}, Op::Division},
                                           SignCase{{7, 2, 3}, Op::Division},
                                           SignCase{{2, 2, 4}, Op::Addition}));

TEST_F(BoardView, AnySignFallsBackToTheQuestionMark) {
    Build(Op::Any, {6, 2, 3, 7, 2, 3, 2, 2, 4});
    OperatorSprite* sign = board->operatorSprites[0].get();
    ASSERT_TRUE(TapNumbers({6, 2, 3}));
    EXPECT_EQ(sign->shownOperator(), Op::Division);
    EXPECT_TRUE(sign->divide->activeSelf());
    EXPECT_FALSE(sign->questionMark->activeSelf());
    // Taking back only the result keeps the operator on show.
    Tap(&board->equationSlots[2]->object());
    EXPECT_EQ(sign->shownOperator(), Op::Division);
    // Tile 2, just returned, is the first free tile showing 3, so the same row is completed again.
    ASSERT_TRUE(TapNumbers({3}));
    EXPECT_EQ(sign->shownOperator(), Op::Division);
    // Taking the row back empties its first slot first, while the result is still there.
    Tap(&board->equationSlots[0]->object());
    EXPECT_EQ(sign->shownOperator(), Op::Any);
    EXPECT_TRUE(sign->questionMark->activeSelf());
}

TEST_F(BoardView, ATileLeavesItsSlotBeforeTheNextOneTakesIt) {
    Build(Op::Addition, {3, 5, 8, 1, 1, 2, 4, 4, 8});
    NumberTile* tile = board->tiles[0].get();
    NumberSlot* from = tile->occupyingSlot();
    NumberSlot* to = board->equationSlots[0].get();
    std::vector<std::string> order;
    from->OnOccupantChanged.Add([&](NumberTile* t) { order.push_back(t ? "from: tile" : "from: none"); });
    to->OnOccupantChanged.Add([&](NumberTile* t) { order.push_back(t ? "to: tile" : "to: none"); });
    // Moves the tile without a tap, so the two events come from SetSlot alone. If the target
    // announced the tile first, a listener would find it in two slots at once.
    tile->SetSlot(to, false);
    EXPECT_EQ(order, (std::vector<std::string>{"from: none", "to: tile"}));
    EXPECT_FALSE(from->Occupied());
    EXPECT_EQ(to->occupant(), tile);
    EXPECT_TRUE(tile->isOnEquationSlot);
}

TEST_F(BoardView, ABlinkEndsOnTheColourItStartedFrom) {
    Build(Op::Addition, {3, 5, 8, 1, 1, 2, 4, 4, 8});
    NumberTile* tile = board->tiles[0].get();
    const eng::Color before = tile->simpleFormBg->color();
    tile->Blink(2, 0.5f, 0);
    h.Seconds(0.5);
    EXPECT_NE(tile->simpleFormBg->color(), before);
    // A second blink in the middle of the first one still ends on the resting colour.
    tile->Blink(2, 0.5f, 0);
    // The second blink starts while the colour is part way. Had it taken that colour as its
    // resting one, the tile would stay tinted after this wait.
    h.Seconds(2.1);
    EXPECT_EQ(tile->simpleFormBg->color(), before);
}

TEST_F(BoardView, AHintBlinksTheRowsInTurn) {
    Build(Op::Addition, {3, 5, 8, 1, 1, 2, 4, 4, 8});
    std::vector<eng::Color> rest;
    for (auto& t : board->tiles) rest.push_back(t->simpleFormBg->color());
    // Gives the row of each tile whose colour differs from its resting one. Three equal entries
    // therefore mean that the whole row blinks and no other tile does.
    auto blinking = [&] {
        std::vector<int> rows;
        for (int i = 0; i < 9; ++i)
            if (board->tiles[i]->simpleFormBg->color() != rest[i]) rows.push_back(i / 3);
        return rows;
    };
    // The fourth hint returns to row 0 after the last row. Each is sampled 0.3 s in, and the 2 s
    // wait lets it fade before the next, so two rows never overlap in a sample.
    for (int row : {0, 1, 2, 0}) {
        game->MG_showHint();
        h.Seconds(0.3);
        EXPECT_EQ(blinking(), (std::vector<int>{row, row, row}));
        h.Seconds(2);
    }
}

TEST_F(BoardView, ClearRemovesEverySlotSignAndTile) {
    Build(Op::Addition, {3, 5, 8, 1, 1, 2, 4, 4, 8});
    // Shows that the name exists beforehand; otherwise finding nothing after Clear would prove
    // nothing.
    ASSERT_NE(board->object().FindDeep("Tile 0"), nullptr);
    game->Clear();
    EXPECT_TRUE(board->tiles.empty());
    EXPECT_TRUE(board->equationSlots.empty());
    EXPECT_FALSE(board->model().built());
    // The lists are empty straight after Clear, but the scene objects are looked up only once a
    // frame has passed.
    h.Frames(1);
    EXPECT_EQ(board->object().FindDeep("Tile 0"), nullptr);
    EXPECT_EQ(board->object().FindDeep("Sign 0"), nullptr);
}

}  // namespace
