/*
 * Builds a board in three stages that must run in order: Start resets both boards and draws the
 * settings, PileStep runs with i = 0, 1, 2 and so on until it returns false, and BuildTarget
 * copies the pile and takes pieces out of the copy. Board keeps a grid of owner indices beside a
 * list of pieces with their cells, and the two must change together. Removed pieces stay in the
 * list, so an index keeps its meaning. Random draws come from the caller's generator, so adding or
 * reordering one changes what follows.
 */
#include "minigames/grid/puzzleblox/PuzzleBloxModel.h"

#include <algorithm>

namespace Mindolo::MiniGamesCollection::PuzzleBlox {

namespace {

using S = SpritesNamesEnum;

// Indexed by the enum's value, so the order must match SpritesNamesEnum entry for entry. The
// spelling matters too: the template reads the bordered sides out of these strings.
constexpr std::string_view kSpriteNames[kSpriteNameCount] = {
    "allFilled",   "emptyDown",   "emptyLeft",      "emptyLeftDown", "emptyLeftRight",
    "emptyLeftUp", "emptyRight",  "emptyRightDown", "emptyRightUp",  "emptyUp",
    "emptyUpDown", "filledRight", "filledLeft",     "filledUp",      "filledDown"};

using Variant = std::vector<ShapeCell>;

// Per type, the variants 0, 90, 180, 270.
const std::array<std::array<Variant, 4>, kFigureTypeCount>& Shapes() {
    // Built on the first call and kept for the whole run, so the references that Shape() hands out
    // stay valid.
    static const auto table = [] {
        std::array<std::array<Variant, 4>, kFigureTypeCount> t;
        // For types that look the same at every rotation: all four slots get the same variant.
        auto all = [&](FigureTypes type, const Variant& v) { t[static_cast<int>(type)] = {v, v, v, v}; };
        // For straight lines, where half a turn changes nothing: 0 and 180 share the flat variant,
        // 90 and 270 the upright one.
        auto pair = [&](FigureTypes type, const Variant& flat, const Variant& upright) {
            t[static_cast<int>(type)] = {flat, upright, flat, upright};
        };
        // Each variant must begin with its anchor at {0, 0}: GenerateFigure leaves out entry 0
        // when it collects offsets, because CheckNear tests the anchor cell by itself. A y of -1
        // is the row above the anchor.
        all(FigureTypes::SquareOne, {{{0, 0}, S::allFilled}});
        all(FigureTypes::SquareTwo, {{{0, 0}, S::emptyRightUp},
                                     {{1, 0}, S::emptyLeftUp},
                                     {{1, -1}, S::emptyLeftDown},
                                     {{0, -1}, S::emptyRightDown}});
        pair(FigureTypes::LineTwo, {{{0, 0}, S::emptyRight}, {{1, 0}, S::emptyLeft}},
             {{{0, 0}, S::emptyUp}, {{0, -1}, S::emptyDown}});
        pair(FigureTypes::LineThree,
             {{{0, 0}, S::emptyRight}, {{1, 0}, S::emptyLeftRight}, {{2, 0}, S::emptyLeft}},
             {{{0, 0}, S::emptyUp}, {{0, -1}, S::emptyUpDown}, {{0, -2}, S::emptyDown}});
        pair(FigureTypes::LineFour,
             {{{0, 0}, S::emptyRight},
              {{1, 0}, S::emptyLeftRight},
              {{2, 0}, S::emptyLeftRight},
              {{3, 0}, S::emptyLeft}},
             {{{0, 0}, S::emptyUp},
              {{0, -1}, S::emptyUpDown},
              {{0, -2}, S::emptyUpDown},
              {{0, -3}, S::emptyDown}});
        // The last variant reaches left of its anchor (x = -1), so it cannot be anchored in column
        // 0. Each sprite must name the sides where a neighbour of the same piece lies; a moved
        // cell needs its sprite, and those of its neighbours, changed with it.
        t[static_cast<int>(FigureTypes::TwoPlusThree)] = {Variant{{{0, 0}, S::emptyRightUp},
                                                                  {{1, 0}, S::emptyLeft},
                                                                  {{0, -1}, S::emptyUpDown},
                                                                  {{0, -2}, S::emptyDown}},
                                                          Variant{{{0, 0}, S::emptyRight},
                                                                  {{1, 0}, S::emptyLeftUp},
                                                                  {{1, -1}, S::emptyUpDown},
                                                                  {{1, -2}, S::emptyDown}},
                                                          Variant{{{0, 0}, S::emptyUp},
                                                                  {{0, -1}, S::emptyUpDown},
                                                                  {{0, -2}, S::emptyRightDown},
                                                                  {{1, -2}, S::emptyLeft}},
                                                          Variant{{{0, 0}, S::emptyUp},
                                                                  {{0, -1}, S::emptyUpDown},
                                                                  {{0, -2}, S::emptyLeftDown},
                                                                  {{-1, -2}, S::emptyRight}}};
        t[static_cast<int>(FigureTypes::Corner)] = {
            Variant{{{0, 0}, S::emptyRightUp}, {{1, 0}, S::emptyLeft}, {{0, -1}, S::emptyDown}},
            Variant{{{0, 0}, S::emptyRight}, {{1, 0}, S::emptyLeftUp}, {{1, -1}, S::emptyDown}},
            Variant{{{0, 0}, S::emptyUp}, {{0, -1}, S::emptyRightDown}, {{1, -1}, S::emptyLeft}},
            Variant{{{0, 0}, S::emptyUp}, {{-1, -1}, S::emptyRight}, {{0, -1}, S::emptyLeftDown}}};
        // The 90 variant holds the one cell of the table that lies below its anchor, {2, 1}. Its
        // anchor can therefore be no lower than the second row from the bottom.
        t[static_cast<int>(FigureTypes::ThreePlusTwo)] = {Variant{{{0, 0}, S::emptyUp},
                                                                  {{0, -1}, S::emptyRightDown},
                                                                  {{1, -1}, S::emptyLeftRight},
                                                                  {{2, -1}, S::emptyLeft}},
                                                          Variant{{{0, 0}, S::emptyRight},
                                                                  {{1, 0}, S::emptyLeftRight},
                                                                  {{2, 0}, S::emptyLeftDown},
                                                                  {{2, 1}, S::emptyUp}},
                                                          Variant{{{0, 0}, S::emptyRightUp},
                                                                  {{1, 0}, S::emptyLeftRight},
                                                                  {{2, 0}, S::emptyLeft},
                                                                  {{0, -1}, S::emptyDown}},
                                                          Variant{{{0, 0}, S::emptyRight},
                                                                  {{1, 0}, S::emptyLeftRight},
                                                                  {{2, 0}, S::emptyLeftUp},
                                                                  {{2, -1}, S::emptyDown}}};
        // Shared by 0 and 180: a row of three with the stem above its middle. The middle block
        // joins left, right and up, which leaves a border at the bottom, hence filledDown.
        const Variant t0{{{0, 0}, S::emptyRight},
                         {{1, 0}, S::filledDown},
                         {{2, 0}, S::emptyLeft},
                         {{1, -1}, S::emptyDown}};
        t[static_cast<int>(FigureTypes::TObject)] = {t0,
                                                     Variant{{{0, 0}, S::emptyUp},
                                                             {{0, -1}, S::filledLeft},
                                                             {{0, -2}, S::emptyDown},
                                                             {{1, -1}, S::emptyLeft}},
                                                     t0,
                                                     Variant{{{0, 0}, S::emptyUp},
                                                             {{0, -1}, S::filledRight},
                                                             {{0, -2}, S::emptyDown},
                                                             {{-1, -1}, S::emptyRight}}};
        return t;
    }();
    return table;
}

// The bent and branched types, which ChooseRemoval prefers to take out of the target over squares
// and lines.
bool Hard(FigureTypes t) {
    return t == FigureTypes::TwoPlusThree || t == FigureTypes::Corner || t == FigureTypes::ThreePlusTwo ||
           t == FigureTypes::TObject;
}

}  // namespace

// A value outside the enum gives "allFilled" instead of reading past the table.
std::string_view SpriteName(SpritesNamesEnum s) {
    const int k = static_cast<int>(s);
    return k >= 0 && k < kSpriteNameCount ? kSpriteNames[k] : kSpriteNames[0];
}

const std::vector<ShapeCell>& Shape(FigureTypes type, int rotation) {
    // Any rotation other than 90, 180 or 270 counts as 0, and the type is clamped below, so odd
    // input still yields a shape: type -1 becomes SquareOne.
    const int r = rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0;
    return Shapes()[std::clamp(static_cast<int>(type), 0, kFigureTypeCount - 1)][r];
}

std::array<bool, 4> CornerDots(SpritesNamesEnum sprite, FigureTypes type) {
    // The four blocks of this square meet in its middle and leave no notch, so there is no inner
    // corner to close, though each block joins two adjacent sides.
    if (type == FigureTypes::SquareTwo) return {false, false, false, false};
    // A dot belongs in the corner between two joined sides, where neither side draws a border.
    // emptyRightUp joins right and up, so it gets the upper right dot; filledLeft joins up, right
    // and down, so it gets both right-hand dots. Ends and straight middles have no such corner and
    // fall to the default.
    switch (sprite) {
        case S::emptyRightUp:
            return {true, false, false, false};
        case S::emptyRightDown:
            return {false, true, false, false};
        case S::emptyLeftUp:
            return {false, false, true, false};
        case S::emptyLeftDown:
            return {false, false, false, true};
        case S::filledLeft:
            return {true, true, false, false};
        case S::filledRight:
            return {false, false, true, true};
        case S::filledDown:
            return {true, false, true, false};
        case S::filledUp:
            return {false, true, false, true};
        default:
            return {false, false, false, false};
    }
}

// Cell (x, y) is stored at y * size + x, and -1 marks it empty.
Board::Board(int size) : size_(size), owner_(size * size, -1) {}

int Board::EmptyCount() const {
    return static_cast<int>(std::count(owner_.begin(), owner_.end(), -1));
}

bool Board::CheckNear(Pos cell, const std::vector<Pos>& offsets) const {
    // Inside has to come before IsEmpty, here and in the loop, because IsEmpty indexes the grid
    // without a range check.
    if (!Inside(cell) || !IsEmpty(cell)) return false;
    for (Pos o : offsets) {
        const Pos p{cell.x + o.x, cell.y + o.y};
        if (!Inside(p) || !IsEmpty(p)) return false;
    }
    return true;
}

// Expects cells that are inside the grid and free, which GenerateFigure establishes through
// CheckNear; it does not test them itself.
int Board::Place(Piece piece) {
    const int index = static_cast<int>(pieces_.size());
    // Computed afresh from the cells, so a piece copied into the target is ranked by where it
    // stands at that moment, not by a value carried over from the play board.
    piece.maxY = 0;
    for (Pos p : piece.cells) {
        owner_[p.y * size_ + p.x] = index;
        piece.maxY = std::max(piece.maxY, p.y);
    }
    pieces_.push_back(std::move(piece));
    return index;
}

void Board::Remove(int index) {
    Piece& piece = pieces_[index];
    // A second removal changes nothing. Without this, cells that other pieces have since fallen
    // into would be looked at again.
    if (piece.removed) return;
    piece.removed = true;
    for (Pos p : piece.cells)
        if (owner_[p.y * size_ + p.x] == index) owner_[p.y * size_ + p.x] = -1;
}

// Finds how far the whole piece can drop by testing the cells under it row by row, then moves its
// cells in the grid and the list together. The order of the cells is kept, so block k is still
// block k afterwards.
int Board::MoveDown(int index) {
    Piece& piece = pieces_[index];
    if (piece.removed || piece.cells.empty()) return 0;
    int g = 0;
    for (Pos p : piece.cells) {
        g = std::max(g, p.y);
        // One block on the bottom row holds up the whole piece.
        if (p.y + 1 > size_ - 1) return 0;
    }
    // Cells directly under the piece that are not its own; an upright line has just one, under its
    // lowest block. The list cannot be empty, since nothing of the piece lies under its lowest
    // row, so the division further down has a divisor of at least 1.
    std::vector<Pos> below;
    for (Pos p : piece.cells) {
        const Pos b{p.x, p.y + 1};
        if (std::find(piece.cells.begin(), piece.cells.end(), b) == piece.cells.end()) below.push_back(b);
    }
    int count = 0;
    // Row j of the test asks whether the piece can fall from j to j + 1 rows. g is its lowest row,
    // so the limit is the number of rows left beneath it.
    for (int j = 0; j < size_ - 1 - g; ++j) {
        bool blocked = false;
        for (Pos b : below) {
            const Pos at{b.x, b.y + j};
            if (!Inside(at) || !IsEmpty(at)) {
                blocked = true;
                break;
            }
            ++count;
        }
        if (blocked || count != (j + 1) * static_cast<int>(below.size())) break;
    }
    // A blocked row may have been counted in part, and the integer division drops that remainder.
    // A flat LineTwo at row 0 of a 4-row grid, with an obstacle under its right block at row 3,
    // counts 2 + 2 + 1 = 5, and 5 / 2 gives a fall of 2 rows.
    const int d = count / static_cast<int>(below.size());
    if (d == 0) return 0;
    // All old cells are freed before any new one is claimed, since they can overlap: an upright
    // pair on rows 0 and 1 falling by 1 takes rows 1 and 2. Freeing and claiming block by block
    // could wipe a claim just made.
    for (Pos p : piece.cells) owner_[p.y * size_ + p.x] = -1;
    for (Pos& p : piece.cells) {
        p.y += d;
        int& owner = owner_[p.y * size_ + p.x];
        // A block of another piece in the way is put away with its cell.
        if (owner >= 0 && owner != index) {
            auto& other = pieces_[owner].cells;
            other.erase(std::remove(other.begin(), other.end(), p), other.end());
        }
        owner = index;
    }
    return d;
}

std::vector<int> Board::BottomFirst() const {
    std::vector<int> order;
    for (int k = 0; k < static_cast<int>(pieces_.size()); ++k)
        if (!pieces_[k].removed) order.push_back(k);
    // Ties keep the order of placement: maxY values 3, 1, 3 give the indices 0, 2, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return pieces_[a].maxY > pieces_[b].maxY; });
    return order;
}

int Board::Settle() {
    // Each pass that counts as a move lowers some piece by at least one row, and no piece can fall
    // size_ rows, so this many passes is enough for any pile.
    const int bound = static_cast<int>(pieces_.size()) * size_ + 1;
    int passes = 0;
    for (; passes < bound; ++passes) {
        bool moved = false;
        // MoveDown stands before the || so that it runs for every piece; with moved first, the
        // rest of the pass would be skipped after one fall. Passes repeat because the order
        // follows the original rows, so a piece may be tried before its support has dropped.
        for (int k : BottomFirst()) moved = MoveDown(k) > 0 || moved;
        if (!moved) break;
    }
    // Includes the last pass, which moved nothing, so a board already at rest gives 1.
    return passes + 1;
}

// Ids link the two boards: a piece keeps its id when copied to the target, while its index may
// differ because removed pieces are not copied.
int Board::IndexOfId(int id) const {
    for (int k = 0; k < static_cast<int>(pieces_.size()); ++k)
        if (!pieces_[k].removed && pieces_[k].id == id) return k;
    return -1;
}

// Tells filled from empty and nothing more, so different pieces covering the same cells give equal
// results.
std::vector<bool> Board::Occupancy() const {
    std::vector<bool> out(owner_.size());
    for (size_t k = 0; k < owner_.size(); ++k) out[k] = owner_[k] >= 0;
    return out;
}

void PuzzleBloxModel::Start(int gridSize, int difficulty, int tutorialStep, int colorCount,
                            eng::Random& random) {
    play = Board(gridSize);
    target = Board(gridSize);
    removedFiguresIds.clear();
    badFiguresIds.clear();
    targetReady = false;
    difficulty_ = difficulty;
    tutorialStep_ = tutorialStep;
    // At least one colour, so that the colour draws have a value to choose from.
    colorCount_ = std::max(1, colorCount);
    // The upper bound of Range is taken as excluded, as in the draws that index a vector by its
    // size: a grid of 4 gets 5, 6 or 7 steps.
    steps_ = random.Range(gridSize + 1, gridSize + 4);
    pileColor_ = random.Range(0, colorCount_);
}

int PuzzleBloxModel::GetNextFigureIndex(eng::Random& random) const {
    bool any = false;
    for (const Piece& p : play.pieces()) any = any || !p.removed;
    // On an empty board any type may come, and the bans are not consulted.
    if (!any) return random.Range(0, kFigureTypeCount);
    std::vector<int> left;
    for (int t = 0; t < kFigureTypeCount; ++t) {
        bool used = std::find(badFiguresIds.begin(), badFiguresIds.end(), t) != badFiguresIds.end();
        // A type already in the pile is left out, so piles built from these draws hold each type
        // at most once.
        for (const Piece& p : play.pieces()) used = used || (!p.removed && static_cast<int>(p.type) == t);
        if (!used) left.push_back(t);
    }
    // Returns before drawing, so running out of types does not use up a random number.
    if (left.empty()) return -1;
    return left[random.Range(0, static_cast<int>(left.size()))];
}

bool PuzzleBloxModel::GenerateFigure(FigureTypes type, int id, eng::Random& random) {
    // Each failed type is banned, so this ends within nine tries.
    for (int tries = 0; tries <= kFigureTypeCount; ++tries) {
        static constexpr int kRotations[] = {0, 180, 90, 270};
        // One rotation is drawn per try. If it finds no room, the ban below covers the whole type
        // until Start clears the list.
        const auto& shape = Shape(type, kRotations[random.Range(0, 4)]);
        std::vector<Pos> offsets;
        for (size_t k = 1; k < shape.size(); ++k) offsets.push_back(shape[k].offset);
        std::vector<Pos> fitting;
        for (int y = 0; y < play.size(); ++y)
            for (int x = 0; x < play.size(); ++x)
                if (play.CheckNear({x, y}, offsets)) fitting.push_back({x, y});
        if (!fitting.empty()) {
            // The scan runs from the top row down and left to right, so the last fit is the
            // lowest, then the rightmost: SquareOne on an empty 4 x 4 grid lands at (3, 3). The
            // piece also rests there, because the same anchor one row lower comes later in the
            // scan and would have been taken had it fitted.
            const Pos anchor = fitting.back();
            Piece piece;
            piece.id = id;
            piece.type = type;
            for (const ShapeCell& c : shape) {
                piece.cells.push_back({anchor.x + c.offset.x, anchor.y + c.offset.y});
                piece.sprites.push_back(c.sprite);
            }
            play.Place(std::move(piece));
            return true;
        }
        // With fewer than 3 free cells the search ends here, without banning the type.
        if (play.EmptyCount() < 3) return false;
        badFiguresIds.push_back(static_cast<int>(type));
        const int next = GetNextFigureIndex(random);
        if (next < 0) return false;
        type = static_cast<FigureTypes>(next);
    }
    return false;
}

// i is both the step number and the id of the piece placed, so the caller must raise it by one
// each time for ids to stay unique.
bool PuzzleBloxModel::PileStep(int i, eng::Random& random) {
    if (i >= steps_) return false;
    // A nearly full grid places nothing but still reports true; the remaining steps pass idly
    // until i reaches steps_.
    if (play.EmptyCount() < 5) return true;
    const int t = GetNextFigureIndex(random);
    if (t < 0) return false;
    // The result is ignored on purpose: a step that places nothing does not end the pile, running
    // out of types does.
    GenerateFigure(static_cast<FigureTypes>(t), i, random);
    // Used for its sign alone, yet it draws a random number whenever a type is left, so removing
    // the call would shift all later draws.
    return GetNextFigureIndex(random) >= 0;
}

// Returns a position in order, not a piece index, or -1 to stop removing. order must not be empty,
// because the tutorial branch and the last line return a position without checking.
int PuzzleBloxModel::ChooseRemoval(const std::vector<int>& order, eng::Random& random) const {
    const auto& pieces = target.pieces();
    auto removed = [&](int k) {
        return std::find(removedFiguresIds.begin(), removedFiguresIds.end(), pieces[k].id) !=
               removedFiguresIds.end();
    };
    // Tutorial step 1 takes the last of the order, the piece made highest; other steps take the
    // first, the lowest.
    if (difficulty_ == 0) return tutorialStep_ == 1 ? static_cast<int>(order.size()) - 1 : 0;
    std::vector<int> eligible;
    for (size_t pos = 0; pos < order.size(); ++pos) {
        int same = 0;
        // Counts the remaining pieces of this type, itself included; 1 means the piece cannot be
        // confused with another of its shape.
        for (int k : order) same += pieces[k].type == pieces[order[pos]].type;
        if (same == 1 && !removed(order[pos])) eligible.push_back(static_cast<int>(pos));
    }
    if (eligible.empty()) return -1;
    std::vector<int> candidates;
    for (int t = 0; t < kFigureTypeCount; ++t)
        for (int pos : eligible)
            if (static_cast<int>(pieces[order[pos]].type) == t && Hard(pieces[order[pos]].type))
                candidates.push_back(pos);
    if (!candidates.empty()) return candidates[random.Range(0, static_cast<int>(candidates.size()))];
    // Reached when no Hard piece is the sole one of its type: the lowest Hard piece is taken even
    // if its type repeats, and failing that the lowest piece of all.
    for (size_t pos = 0; pos < order.size(); ++pos)
        if (!removed(order[pos]) && Hard(pieces[order[pos]].type)) return static_cast<int>(pos);
    return 0;
}

void PuzzleBloxModel::BuildTarget(eng::Random& random) {
    target = Board(play.size());
    // The play board is left as it is. Pieces are copied at their present cells, and Place gives
    // them new indices.
    for (const Piece& p : play.pieces())
        if (!p.removed) target.Place(p);
    // Difficulty 1 takes 1 or 2 pieces, 2 takes 2 or 3, and 3 takes 3 or 4.
    const int removals = difficulty_ == 0 ? 1 : random.Range(difficulty_, difficulty_ + 2);
    targetColor = random.Range(0, colorCount_);
    for (int r = 0; r < removals; ++r) {
        const std::vector<int> order = target.BottomFirst();
        if (order.empty()) break;
        const int pos = ChooseRemoval(order, random);
        if (pos < 0) break;
        const int index = order[pos];
        // Stored as an id because the index belongs to the target and may name another piece on
        // the play board.
        removedFiguresIds.push_back(target.pieces()[index].id);
        target.Remove(index);
        // Settling inside the loop means the target is at rest however the loop ends, including by
        // a break in the next round.
        target.Settle();
    }
    // Set last, so the flag is not up while pieces are still being taken away.
    targetReady = true;
}

void PuzzleBloxModel::Generate(int gridSize, int difficulty, int tutorialStep, int colorCount,
                               eng::Random& random) {
    Start(gridSize, difficulty, tutorialStep, colorCount, random);
    // The condition does the work. It ends because PileStep returns false once i reaches the
    // number of steps drawn by Start.
    for (int i = 0; PileStep(i, random); ++i) {
    }
    BuildTarget(random);
}

}  // namespace Mindolo::MiniGamesCollection::PuzzleBlox
