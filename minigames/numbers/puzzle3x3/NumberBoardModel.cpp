/*
 * Holds the state of the number board and applies its rules: which tile lies in which slot, which
 * slots take taps and which rows are right. Build deals the tiles into the selection slots,
 * OpenInput unlocks them, and the two Press methods move tiles and collect what happened in an
 * Outcome for the caller. A tile's `slot` and the slot lists point at each other and must change
 * together. Tiles go to the first free row slot and return from a given slot to the end, so the
 * filled row slots normally form an unbroken run from slot 0.
 */
#include "minigames/numbers/puzzle3x3/NumberBoardModel.h"

#include <array>
#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace Quorvel {

namespace {

using Op = Equation::Operator;

bool InRange(int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

// Gives the selection slot for each tile index. Boards of 3 or 6 numbers replace the swapped order
// with a fixed pattern.
std::vector<int> NumberBoardModel::DealOrder(int numberCount, eng::Random& random) {
    const int n = numberCount > 0 ? numberCount : 0;
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    for (int j = 0; j < n; ++j) {
        const int d = (j + random.Range(1, n)) % n;
        std::swap(order[j], order[d]);
    }
    if (n == 3) order = {2, 0, 1};
    if (n == 6) {
        order = {1, 3, 0, 5, 2, 4};
        // Rotating the values keeps them a permutation, so no two tiles share a slot: k = 2 gives
        // 3, 5, 2, 1, 4, 0.
        const int k = random.Range(0, 6);
        for (int& e : order) e = (e + k) % 6;
    }
    return order;
}

// Addition gives 1 and Any gives 5, after the enum values; 6 means that the first two rows differ.
// Later rows are not compared.
int NumberBoardModel::IntroObjectIndex(const std::vector<Equation>& equations) {
    if (equations.empty()) return kNone;
    if (equations.size() >= 2 && equations[0].op != equations[1].op) return 6;
    return 1 + static_cast<int>(equations[0].op);
}

void NumberBoardModel::Build(std::vector<Equation> equations, std::vector<int32_t> sortedNumbers,
                             eng::Random& random) {
    Clear();
    // Read before the move below, after which the size of `equations` can no longer be relied on.
    const size_t rows = equations.size();
    // Same line as the toolkit's assertion with no text; the build goes on and every row
    // check below stays inside the lists.
    if (rows == 0 || sortedNumbers.size() % rows != 0) eng::Log::Info("Bad assertion: ");
    gridStarted_ = false;

    equations_ = std::move(equations);
    numbers_ = std::move(sortedNumbers);
    const int n = numberCount();
    // Nine numbers in three rows give 3. The 0 for no rows makes PlaceTile return before it would
    // divide by it.
    numberCountPerEquation_ = rows > 0 ? n / static_cast<int>(rows) : 0;

    rowSlots_.assign(n, kNone);
    rowTouchable_.assign(n, true);
    selectionSlots_.assign(n, kNone);
    // The start sequence switches the selection slots off until it opens input.
    selectionTouchable_.assign(n, false);

    shuffledIndex_ = DealOrder(n, random);
    tiles_.assign(n, Tile{});
    for (int i = 0; i < n; ++i) {
        Tile& tile = tiles_[i];
        tile.number = numbers_[i];
        tile.selectionSlotIndex = shuffledIndex_[i];
        tile.slot = shuffledIndex_[i];
        selectionSlots_[tile.slot] = i;
    }
}

void NumberBoardModel::Clear() {
    if (built()) {
        equations_.clear();
        numbers_.clear();
        shuffledIndex_.clear();
        tiles_.clear();
        rowSlots_.clear();
        selectionSlots_.clear();
        rowTouchable_.clear();
        selectionTouchable_.clear();
        numberCountPerEquation_ = 0;
    }
    // undoHelperSeen_ and eqHint_ are left alone, so the prompt limit and the hint's turn carry
    // over to the next board.
    undoHelperVisible_ = false;
}

void NumberBoardModel::OpenInput(double now) {
    selectionTouchable_.assign(selectionSlots_.size(), true);
    gridStarted_ = true;
    dateOfLastEvent = now;
}

NumberBoardModel::Outcome NumberBoardModel::PressSelectionSlot(int slot, double now) {
    Outcome out;
    if (!InRange(slot, selectionSlots_.size()) || !selectionTouchable_[slot]) return out;
    out.handled = true;
    const int tile = selectionSlots_[slot];
    if (tile == kNone) return out;
    // Must come before PlaceTile: a wrong row sends the tile back, usually to this same slot, and
    // unlocks it. Locking afterwards would leave that tile out of reach.
    selectionTouchable_[slot] = false;
    PlaceTile(tile, out);
    dateOfLastEvent = now;
    return out;
}

NumberBoardModel::Outcome NumberBoardModel::PressRowSlot(int slot, double now) {
    Outcome out;
    if (!InRange(slot, rowSlots_.size()) || !rowTouchable_[slot]) return out;
    out.handled = true;
    // Later tiles go back as well: with slots 0 to 5 filled, pressing 4 frees 4 and 5 and keeps 0
    // to 3.
    if (rowSlots_[slot] != kNone) ClearRowSlotsStartingFrom(slot, out);
    out.playMoveSound = true;
    dateOfLastEvent = now;
    return out;
}

void NumberBoardModel::PlaceTile(int tile, Outcome& out) {
    const int slot = FindEmptySlot(rowSlots_);
    // Cannot happen while tiles in the selection row match the free row slots.
    if (slot == kNone) return;

    Tile& t = tiles_[tile];
    selectionSlots_[t.slot] = kNone;
    rowSlots_[slot] = tile;
    t.onRowSlot = true;
    t.slot = slot;
    // ReturnTileToSelection locks the slot it empties, so it has to be unlocked here or the new
    // tile could not be taken back.
    rowTouchable_[slot] = true;
    // Recorded before the row check, so for a wrong row the caller sees the placement first and
    // the returns after it.
    out.moves.push_back({tile, true, slot});

    if (numberCountPerEquation_ <= 0) return;
    const int row = slot / numberCountPerEquation_;
    if (CheckRow(row, true, out) == 1) {
        const int count = CompletedEquationCount();
        if (count == rowCount()) CompletedGrid(out);
        if (count == 2) CheckIfUndoHelperIsNeeded(out);
    }
}

int NumberBoardModel::CheckCompletedEquation(int equationIndex) const {
    if (!InRange(equationIndex, equations_.size())) return 0;
    const int i = equationIndex * numberCountPerEquation_;
    std::array<int32_t, Equation::NumberCount> placed{};
    for (int k = 0; k < Equation::NumberCount; ++k) {
        if (!InRange(i + k, rowSlots_.size()) || rowSlots_[i + k] == kNone) return 0;
        placed[k] = tiles_[rowSlots_[i + k]].number;
    }
    return equations_[equationIndex].isCorrect(placed[0], placed[1], placed[2]) ? 1 : 0;
}

// An unfinished row and a wrong one both give 0, but only a full, wrong row is emptied and
// reported, and only with isNew set.
int NumberBoardModel::CheckRow(int equationIndex, bool isNew, Outcome& out) {
    const int first = equationIndex * numberCountPerEquation_;
    bool filled = InRange(equationIndex, equations_.size());
    for (int k = 0; filled && k < Equation::NumberCount; ++k)
        filled = InRange(first + k, rowSlots_.size()) && rowSlots_[first + k] != kNone;
    if (!filled) return 0;
    if (CheckCompletedEquation(equationIndex) == 1) {
        if (isNew) out.equationCompleted = true;
        return 1;
    }
    if (isNew) {
        ClearRowSlotsStartingFrom(first, out);
        out.equationFailed = true;
    }
    return 0;
}

int NumberBoardModel::CompletedEquationCount() const {
    int count = 0;
    for (int r = 0; r < rowCount(); ++r) count += CheckCompletedEquation(r);
    return count;
}

void NumberBoardModel::ClearRowSlotsStartingFrom(int index, Outcome& out) {
    if (!InRange(index, rowSlots_.size()) || rowSlots_[index] == kNone) return;
    for (int j = index; j < static_cast<int>(rowSlots_.size()); ++j) ReturnTileToSelection(j, out);
}

void NumberBoardModel::ReturnTileToSelection(int rowSlot, Outcome& out) {
    const int tile = rowSlots_[rowSlot];
    if (tile == kNone) return;
    Tile& t = tiles_[tile];
    int target = t.selectionSlotIndex;
    // If the tile's own slot is taken, the first free one is used and becomes its own from then
    // on.
    if (!InRange(target, selectionSlots_.size()) || selectionSlots_[target] != kNone)
        target = FindEmptySlot(selectionSlots_);
    if (target == kNone) {
        // No list has changed yet, so the tile stays in its row slot.
        eng::Log::Error("[VESK] Number board: no free selection slot for tile " + std::to_string(tile));
        return;
    }

    t.selectionSlotIndex = target;
    rowSlots_[rowSlot] = kNone;
    selectionSlots_[target] = tile;
    selectionTouchable_[target] = true;
    t.onRowSlot = false;
    t.slot = target;
    out.moves.push_back({tile, false, target});

    rowTouchable_[rowSlot] = false;
    // Cleared with the first tile returned, so a move that returns several reports the hidden
    // prompt once.
    if (undoHelperVisible_) {
        undoHelperVisible_ = false;
        out.undoPromptHidden = true;
    }
}

void NumberBoardModel::CompletedGrid(Outcome& out) {
    // Locks the finished board, so no tile can be taken back from it.
    rowTouchable_.assign(rowSlots_.size(), false);
    out.gridCompleted = true;
}

// Decides whether the three tiles left can still solve the last row. Tiles 3r to 3r + 2 were
// generated together, so a group with none placed is still whole and solvable; otherwise the
// leftovers are tried in each order. With 10, 3 and 8 left under Addition, 3 + 8, 8 + 10 and 10 +
// 3 all miss the third number, and the prompt is shown.
void NumberBoardModel::CheckIfUndoHelperIsNeeded(Outcome& out) {
    // Lets two prompts through; the counter rises only when one is shown.
    if (undoHelperSeen_ > 1) return;
    if (equations_.empty()) return;

    constexpr int kRows = 3;
    std::array<int, kRows> placed{};
    std::array<int64_t, kRows> left{};
    int taken = 0;
    int lastRow = 0;
    for (int tile = 0; tile < static_cast<int>(tiles_.size()); ++tile) {
        const int row = tile / Equation::NumberCount;
        if (tiles_[tile].onRowSlot) {
            if (row < kRows) ++placed[row];
        } else if (taken < kRows) {
            left[taken++] = tiles_[tile].number;
            lastRow = row;
        }
    }
    const Equation& e = equations_[InRange(lastRow, equations_.size()) ? lastRow : 0];

    for (int i = 0; i < kRows; ++i) {
        // Each leftover becomes c once: for i = 0, c is left[0] and a, b are left[1] and left[2].
        // B1 and B2 swap a and b, which makes six orders in all.
        const int64_t a = left[(i + 1) % kRows];
        const int64_t b = left[(i + 2) % kRows];
        const int64_t c = left[i];
        const char* test = nullptr;
        if (placed[i] == 0)
            test = "A ";
        else if (e.isCorrect(static_cast<int32_t>(a), static_cast<int32_t>(b), static_cast<int32_t>(c)))
            test = "B1";
        else if (e.isCorrect(static_cast<int32_t>(b), static_cast<int32_t>(a), static_cast<int32_t>(c)))
            test = "B2";
        else if (a + b == c && (e.op == Op::Addition || e.op == Op::Subtraction))
            test = "C1";
        else if (a * b == c && (e.op == Op::Multiplication || e.op == Op::Division))
            test = "C2";
        if (test != nullptr) {
            eng::Log::Info(std::string("Undo Helper not needed ") + test + ": " + std::to_string(a) + ", " +
                           std::to_string(b) + ", " + std::to_string(c) + " belong to same equation " +
                           std::string(Equation::OperatorName(e.realOperator)) + "=" +
                           std::string(Equation::OperatorName(e.op)));
            return;
        }
    }
    undoHelperVisible_ = true;
    ++undoHelperSeen_;
    out.undoPromptShown = true;
}

// A true result also restarts the idle clock. With a limit of 10 seconds and the last event at
// 100, the hint is due at 110 and, without a move, again 10 seconds after that call.
bool NumberBoardModel::IdleHintDue(double now, int autoHintSeconds, bool hasHintController) {
    if (!gridStarted_ || autoHintSeconds <= 0 || !hasHintController || tiles_.empty() || tutorialStep >= 0)
        return false;
    if (now - dateOfLastEvent < autoHintSeconds) return false;
    for (const Tile& t : tiles_)
        if (t.onRowSlot) return false;
    dateOfLastEvent = now;
    return true;
}

std::vector<int> NumberBoardModel::NextHintTiles() {
    std::vector<int> hinted;
    if (equations_.empty() || tiles_.empty()) return hinted;
    // eqHint_ may stem from a board with more rows; the remainder brings it into range, so 2 on a
    // two-row board means row 0.
    const int row = eqHint_ % rowCount();
    for (int k = 0; k < Equation::NumberCount; ++k) {
        // Counts in generation order, not by where tiles lie: row 1 gives tiles 3, 4 and 5.
        const int tile = Equation::NumberCount * row + k;
        if (InRange(tile, tiles_.size())) hinted.push_back(tile);
    }
    eqHint_ = (row + 1) % rowCount();
    return hinted;
}

// Taking the lowest free index is what fills the rows from left to right.
int NumberBoardModel::FindEmptySlot(const std::vector<int>& slots) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i] == kNone) return i;
    return kNone;
}

int NumberBoardModel::TileInRowSlot(int slot) const {
    return InRange(slot, rowSlots_.size()) ? rowSlots_[slot] : kNone;
}

int NumberBoardModel::TileInSelectionSlot(int slot) const {
    return InRange(slot, selectionSlots_.size()) ? selectionSlots_[slot] : kNone;
}

int32_t NumberBoardModel::TileNumber(int tile) const {
    return InRange(tile, tiles_.size()) ? tiles_[tile].number : 0;
}

int NumberBoardModel::TileSelectionSlotIndex(int tile) const {
    return InRange(tile, tiles_.size()) ? tiles_[tile].selectionSlotIndex : kNone;
}

bool NumberBoardModel::TileOnRowSlot(int tile) const {
    return InRange(tile, tiles_.size()) && tiles_[tile].onRowSlot;
}

bool NumberBoardModel::RowSlotTouchable(int slot) const {
    return InRange(slot, rowTouchable_.size()) && rowTouchable_[slot];
}

bool NumberBoardModel::SelectionSlotTouchable(int slot) const {
    return InRange(slot, selectionTouchable_.size()) && selectionTouchable_[slot];
}

int NumberBoardModel::NextRowSlot() const {
    return FindEmptySlot(rowSlots_);
}

// An empty slot gives 0, which a real tile can hold too, so a 0 does not prove the slot empty.
std::vector<int32_t> NumberBoardModel::GridNumbers() const {
    std::vector<int32_t> numbers;
    numbers.reserve(rowSlots_.size());
    for (int tile : rowSlots_) numbers.push_back(tile == kNone ? 0 : tiles_[tile].number);
    return numbers;
}

}  // namespace Quorvel
