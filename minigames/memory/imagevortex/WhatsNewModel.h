// The set of pictures and the grid of What's New?: which picture joins the set, where each card
// of the set lies in a question, and the grid a catalogue record can give.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

class WhatsNewModel {
  public:
    static constexpr std::string_view kKey = "imagevortex";
    // The collections the pictures come from, as positions 0 to 4, and their sizes: Chocolates,
    // Food, Socks, Puppies and Shapes.
    static constexpr int kCollections = 5;
    static constexpr int kCollectionSize[kCollections] = {16, 10, 32, 32, 42};
    static constexpr int kMaxCols = 10, kMaxRows = 12;
    static constexpr float kSlotSpacing = 220, kAnimationTime = 0.5f;

    struct Picture {
        int collection = 0;  // position in the list above
        int item = 0;
        int tag() const { return Tag(collection, item); }
        friend bool operator==(const Picture&, const Picture&) = default;
    };
    static int Tag(int collection, int item) { return 1000 * collection + item; }
    static int TotalPictures();

    struct Grid {
        int cols = 1, rows = 1;
        int size() const { return cols * rows; }
    };
    // Columns and rows into range, the rows (then the columns) raised until every card of the
    // play has a slot: `questions` + 1 of them. Each change is logged.
    static Grid ClampGrid(int cols, int rows, int questions);
    // The grid's scale, 3.5 / (cols + 1), smaller when the rows would leave the board.
    static float GridScale(const Grid& grid);
    // Slot s of the grid in the grid's own space; slot 0 is the first column of the lowest row.
    static std::pair<float, float> SlotPosition(const Grid& grid, int slot);

    // A picture not yet in the set: a random collection and item, drawn again while taken; past
    // the bound, the first free item from that collection on. False when every picture is taken.
    static bool DrawPicture(eng::Random& random, const std::vector<Picture>& set, Picture& out);
    // A slot for each of `cards` cards, all different: drawn until a free one comes up, past the
    // bound the first free slot. Needs cards <= grid size.
    static std::vector<int> PlaceCards(eng::Random& random, int cards, int gridSize);

    static constexpr int kDrawBound = 64;
};
