// Pinball Recall without its widgets: a square field of diagonal mirrors ringed by buttons, the
// draw of a board's mirrors and of the ball's entry, and the ball's journey from the entry to the
// ring button it leaves by. Cells are numbered row by row from the top left; directions are
// (dx, dy) with dy = +1 one row down.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::PinballRecall {

enum class Difficulty { Tutorial = 0, Easy = 1, Normal = 2, Hard = 3 };
enum class ButtonCondition { Basic = 0, Suggested = 1, Correct = 2, Wrong = 3, Guessed = 4 };
enum class MirrorType { None = 0, Left = 1, Right = 2 };
enum class CellType { GameField = 0, Button = 1, Empty = 2 };

struct PinballRecallDifficulty {
    Difficulty CurrentDifficulty = Difficulty::Tutorial;
    int FiledSize = 3;
    int MinMirrors = 1, MaxMirrors = 1;
};

struct Mirror {
    int Index = -1;
    MirrorType Type = MirrorType::None;
};

struct Direction {
    int dx = 0, dy = 0;
    friend bool operator==(Direction, Direction) = default;
};

// The difficulty table made safe to play: one record per difficulty 0 to 3 (a missing one takes
// the nearest lower, else higher), a field of at least one cell, 1 <= MinMirrors <= MaxMirrors <= f².
// Each change is logged once under the key.
std::vector<PinballRecallDifficulty> CheckedTable(const std::vector<PinballRecallDifficulty>& table,
                                                  const std::string& key);

class Board {
  public:
    static constexpr const char* kKey = "pinballrecall";
    static constexpr const char* kTitle = "PinballRecall";

    // A board with a field of f x f cells (n = f + 2 cells a side).
    explicit Board(int fieldSize = 3);
    int fieldSize() const { return n_ - 2; }
    int gridSize() const { return n_; }
    CellType TypeOf(int index) const;
    const std::vector<int>& gameCellIndexes() const { return field_; }
    const std::vector<int>& startEndBallIndexes() const { return ring_; }

    // count distinct field cells (clamped to the field), each a Left or Right mirror at random.
    void PlaceMirrors(int count, eng::Random& random);
    // Hand-placed mirrors, in placing order.
    void SetMirrors(const std::vector<Mirror>& mirrors);
    const std::vector<Mirror>& mirrors() const { return mirrors_; }
    MirrorType MirrorAt(int index) const;

    // The four ring buttons in line with a field cell: right end of its row, left end, top of its
    // column, bottom.
    std::vector<int> GetIndexiesForStarter(int index) const;
    // The entry marker's turn: 180 top row, 90 right column, 270 left column, 0 bottom row.
    float GetStarterAngle(int index) const;
    // One of the four buttons in line with a mirror drawn at random.
    int DrawEntry(eng::Random& random) const;

    // Entry first, exit last.
    std::vector<int> CalculateBallJourney(int entry) const;
    static Direction ChangeDirection(Direction d, MirrorType type);
    // The path piece's turn on a cell the ball crosses towards the next.
    float CalculatePathRotation(int index, int next) const;

  private:
    int n_;
    std::vector<int> field_, ring_;
    std::vector<Mirror> mirrors_;
};

}  // namespace Mindolo::MiniGamesCollection::PinballRecall
