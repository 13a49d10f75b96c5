// The number board without its widgets: row slots, selection slots, tiles and the rules of
// placing, checking and taking back. The board's component owns one, applies the moves each
// press returns to its tiles and raises the board's events from the outcome flags.
// Time is passed in (game seconds); the model never reads a clock.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/numbers/puzzle3x3/Equation.h"
#include "platform/engine/Random.h"

namespace Quorvel {

class NumberBoardModel {
  public:
    static constexpr int kNone = -1;

    // One tile going to a slot, in the order the board moves them.
    struct TileMove {
        int tile = kNone;
        bool toRowSlot = false;  // else to a selection slot
        int slot = kNone;
    };

    // What one press did. When both are set, OnCompletedEquation comes before OnCompletedGrid.
    struct Outcome {
        bool handled = false;            // the slot took the press (its touch area was on)
        bool playMoveSound = false;      // a row slot was pressed
        std::vector<TileMove> moves;     // apply in order; a wrong row's tiles turn back at once
        bool equationCompleted = false;  // raise OnCompletedEquation
        bool equationFailed = false;     // the row's tiles went back: buzz
        bool gridCompleted = false;      // raise OnCompletedGrid with GridNumbers()
        bool undoPromptShown = false;    // show the prompt and store undoHelperSeen()
        bool undoPromptHidden = false;
    };

    // Builds a board of `sortedNumbers` (three per row, row by row) for `equations`: tile i
    // holds sortedNumbers[i] and starts in selection slot shuffledIndex()[i]. Selection slots
    // take no press until OpenInput. Draws the deal order from `random`.
    void Build(std::vector<Equation> equations, std::vector<int32_t> sortedNumbers, eng::Random& random);
    // Drops every slot and tile and hides the undo prompt; GridStarted stays as it was.
    void Clear();
    // The end of the start sequence: selection slots answer presses and the idle clock starts.
    void OpenInput(double now);

    Outcome PressSelectionSlot(int slot, double now);
    Outcome PressRowSlot(int slot, double now);

    // Once per frame: true when the idle pointer should blink now (and restarts the idle clock).
    bool IdleHintDue(double now, int autoHintSeconds, bool hasHintController);
    // The tiles that the next hint blinks; cycles through the board's rows.
    std::vector<int> NextHintTiles();

    // The deal order of N tiles: every position exchanged with another, then the fixed
    // patterns of the three- and six-tile boards (the latter turned by a drawn offset).
    static std::vector<int> DealOrder(int numberCount, eng::Random& random);
    // Which intro picture to show for these rows: 1 to 5 for the first row's operator, 6 when
    // the first two rows differ, kNone without rows.
    static int IntroObjectIndex(const std::vector<Equation>& equations);

    bool built() const { return !rowSlots_.empty(); }
    bool GridStarted() const { return gridStarted_; }
    int numberCount() const { return static_cast<int>(numbers_.size()); }
    int numberCountPerEquation() const { return numberCountPerEquation_; }
    int rowCount() const { return static_cast<int>(equations_.size()); }
    const std::vector<Equation>& equations() const { return equations_; }
    const std::vector<int>& shuffledIndex() const { return shuffledIndex_; }

    int TileInRowSlot(int slot) const;
    int TileInSelectionSlot(int slot) const;
    int32_t TileNumber(int tile) const;
    int TileSelectionSlotIndex(int tile) const;
    bool TileOnRowSlot(int tile) const;
    bool RowSlotTouchable(int slot) const;
    bool SelectionSlotTouchable(int slot) const;
    // The first free row slot, where the marker shows; kNone when every row slot is filled.
    int NextRowSlot() const;

    // 1 when the row is filled and right, else 0; changes nothing.
    int CheckCompletedEquation(int equationIndex) const;
    int CompletedEquationCount() const;
    // The numbers in every row slot, in slot order.
    std::vector<int32_t> GridNumbers() const;

    bool undoHelperVisible() const { return undoHelperVisible_; }
    // The stored "QuorvelUndoHelperSeen"; load it before play, store it after undoPromptShown.
    int undoHelperSeen() const { return undoHelperSeen_; }
    void SetUndoHelperSeen(int seen) { undoHelperSeen_ = seen; }

    // Below 0: no scripted tile order.
    int tutorialStep = -1;
    double dateOfLastEvent = 0;

  private:
    struct Tile {
        int32_t number = 0;
        int selectionSlotIndex = 0;
        bool onRowSlot = false;
        int slot = kNone;  // in the row slots when onRowSlot, else in the selection slots
    };

    void PlaceTile(int tile, Outcome& out);
    int CheckRow(int equationIndex, bool isNew, Outcome& out);
    void ClearRowSlotsStartingFrom(int index, Outcome& out);
    void ReturnTileToSelection(int rowSlot, Outcome& out);
    void CompletedGrid(Outcome& out);
    void CheckIfUndoHelperIsNeeded(Outcome& out);
    static int FindEmptySlot(const std::vector<int>& slots);

    std::vector<Equation> equations_;
    std::vector<int32_t> numbers_;
    std::vector<int> shuffledIndex_;
    std::vector<Tile> tiles_;
    std::vector<int> rowSlots_;        // tile in each row slot, or kNone
    std::vector<int> selectionSlots_;  // tile in each selection slot, or kNone
    std::vector<bool> rowTouchable_;
    std::vector<bool> selectionTouchable_;
    int numberCountPerEquation_ = 0;
    bool gridStarted_ = false;
    bool undoHelperVisible_ = false;
    int undoHelperSeen_ = 0;
    int eqHint_ = 0;
};

}  // namespace Quorvel
