// Puzzle Blox without its widgets: the piece shapes and block sprites, a square grid of pieces
// with its gravity step, the pile built bottom-up and the target made from it by taking pieces
// away and letting the rest settle. Rows count down from the top (y + 1 is one row lower).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::PuzzleBlox {

enum class FigureTypes {
    SquareOne = 0,
    SquareTwo = 1,
    LineTwo = 2,
    LineThree = 3,
    LineFour = 4,
    TwoPlusThree = 5,
    Corner = 6,
    ThreePlusTwo = 7,
    TObject = 8
};
inline constexpr int kFigureTypeCount = 9;

// Block sprite names: after "empty" the sides where the block joins its piece; after "filled"
// the one side with a border.
enum class SpritesNamesEnum {
    allFilled = 0,
    emptyDown,
    emptyLeft,
    emptyLeftDown,
    emptyLeftRight,
    emptyLeftUp,
    emptyRight,
    emptyRightDown,
    emptyRightUp,
    emptyUp,
    emptyUpDown,
    filledRight,
    filledLeft,
    filledUp,
    filledDown
};
inline constexpr int kSpriteNameCount = 15;
std::string_view SpriteName(SpritesNamesEnum s);

struct Pos {
    int x = 0, y = 0;
    friend bool operator==(Pos, Pos) = default;
};

struct ShapeCell {
    Pos offset;
    SpritesNamesEnum sprite;
};

// The cells of a variant (rotation 0, 90, 180 or 270), anchor first, in block order.
const std::vector<ShapeCell>& Shape(FigureTypes type, int rotation);
// Which inner-corner dots a block shows: upper right, lower right, upper left, lower left.
std::array<bool, 4> CornerDots(SpritesNamesEnum sprite, FigureTypes type);

struct Piece {
    int id = 0;
    FigureTypes type = FigureTypes::SquareOne;
    std::vector<Pos> cells;  // block k sits in cells[k]
    std::vector<SpritesNamesEnum> sprites;
    // The lowest row when the piece was made; it does not follow falls.
    int maxY = 0;
    bool removed = false;
};

class Board {
  public:
    explicit Board(int size = 4);

    int size() const { return size_; }
    bool Inside(Pos p) const { return p.x >= 0 && p.y >= 0 && p.x < size_ && p.y < size_; }
    bool IsEmpty(Pos p) const { return owner_[p.y * size_ + p.x] < 0; }
    // The index in pieces() of the piece on the cell, or -1.
    int OwnerAt(Pos p) const { return owner_[p.y * size_ + p.x]; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    int EmptyCount() const;
    // Whether the cell is empty and every offset from it is an empty cell inside the grid.
    bool CheckNear(Pos cell, const std::vector<Pos>& offsets) const;
    // Claims the cells and adds the piece; returns its index.
    int Place(Piece piece);
    // The piece's cells become empty; its lists stay.
    void Remove(int index);
    // One gravity step of the piece: the whole rows it fell (0 when it rests).
    int MoveDown(int index);
    // The remaining pieces, lowest first by the rows they had when made (stable).
    std::vector<int> BottomFirst() const;
    // Passes of MoveDown over BottomFirst() until a pass moves nothing (bounded); the passes run.
    int Settle();
    // The index of the remaining piece with that id, or -1.
    int IndexOfId(int id) const;
    // The occupied cells, row by row.
    std::vector<bool> Occupancy() const;

  private:
    int size_;
    std::vector<int> owner_;
    std::vector<Piece> pieces_;
};

// A board under construction and the target made from it.
class PuzzleBloxModel {
  public:
    static constexpr std::string_view kKey = "puzzleblox";
    static constexpr std::string_view kTitle = "Puzzle Blox";
    static constexpr std::string_view kTutorialText =
        "Tap away blocks\nto match the pattern above!\nNote: blocks will fall into place";

    // 16 cells at difficulty 0 and 1, 25 above.
    static int GridSizeFor(int difficulty) { return difficulty <= 1 ? 4 : 5; }

    // An empty board; draws the number of pile steps and the pile colour.
    void Start(int gridSize, int difficulty, int tutorialStep, int colorCount, eng::Random& random);
    int steps() const { return steps_; }
    int pileColor() const { return pileColor_; }
    // Pile step i: places at most one piece; false when the pile is finished.
    bool PileStep(int i, eng::Random& random);
    // Copies the pile, takes pieces away and settles the rest.
    void BuildTarget(eng::Random& random);
    // Builds the whole board at once (pile steps, then the target).
    void Generate(int gridSize, int difficulty, int tutorialStep, int colorCount, eng::Random& random);

    // The next type for the pile, or -1 when none is left.
    int GetNextFigureIndex(eng::Random& random) const;
    // Places one piece of the type (or another, if it finds no room); false when nothing was placed.
    bool GenerateFigure(FigureTypes type, int id, eng::Random& random);

    Board play{4}, target{4};
    std::vector<int> removedFiguresIds, badFiguresIds;
    bool targetReady = false;
    int targetColor = 0;

  private:
    int ChooseRemoval(const std::vector<int>& order, eng::Random& random) const;

    int difficulty_ = 0, tutorialStep_ = 0, colorCount_ = 1, steps_ = 0, pileColor_ = 0;
};

}  // namespace Mindolo::MiniGamesCollection::PuzzleBlox
