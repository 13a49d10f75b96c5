/*
 * Generates and judges a two-sided board kept as one flag per tile, row after row. Generate
 * patterns the green side and leaves the player's side false; taps flip flags, and WrongPairs
 * compares each tile with its mirror in the same row. Which side is the player's depends on the
 * game.
 */
#include "minigames/maze/mirrorme/MirrorModel.h"

#include "minigames/kit/Catalogue.h"
#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Maze {

MirrorModel::MirrorModel(Game game, int halfColumns, int rows)
    : game_(game), cols_(2 * halfColumns), rows_(rows), states_(2 * halfColumns * rows, false) {}

MirrorModel::Size MirrorModel::Clamp(std::string_view key, int x, int y, int z) {
    Size s;
    s.halfColumns = gamekit::ClampValue(key, "x", x, 1, kMaxHalfColumns);
    s.rows = gamekit::ClampValue(key, "y", y, 1, kMaxRows);
    // The limit for z uses the clamped x and y, so those come first.
    s.changes = gamekit::ClampValue(key, "z", z, 1, s.halfColumns * s.rows);
    return s;
}

bool MirrorModel::PlayerSide(int tile) const {
    const bool left = tile % cols_ < cols_ / 2;
    return game_ == Game::Sticks ? !left : left;
}

// On 6 columns tile 7 (column 1, row 1) pairs with tile 10 (column 4, row 1).
int MirrorModel::Partner(int tile) const {
    const int col = tile % cols_, row = tile / cols_;
    return Index(cols_ - 1 - col, row);
}

void MirrorModel::Generate(int changes, int qi, bool tutorial, eng::Random& random) {
    states_.assign(tileCount(), false);
    if (game_ == Game::Sticks && tutorial) {
        for (int t = 0; t < tileCount(); ++t)
            if (!PlayerSide(t) && (t / cols_ + qi) % 2 == 0) states_[t] = true;
        return;
    }
    // Mirror Me lights `changes` green tiles; the turning games turn all green tiles but `changes`.
    const int greenTiles = tileCount() / 2;
    // In the turning games an unturned green tile is what costs a tap: with 15 green tiles and 3
    // changes, 12 are turned and the partners of the other 3 must be.
    const int marks = game_ == Game::Me ? changes : greenTiles - changes;
    bool fellBack = false;
    for (int m = 0; m < marks; ++m) {
        int pick = -1;
        for (int guard = 0; guard < 200 && pick < 0; ++guard) {
            const int t = random.Range(0, tileCount());
            if (!PlayerSide(t) && !states_[t]) pick = t;
        }
        // After 200 misses the first free green tile is taken, so the draw ends even on a nearly
        // full half.
        for (int t = 0; t < tileCount() && pick < 0; ++t)
            if (!PlayerSide(t) && !states_[t]) pick = t, fellBack = true;
        if (pick < 0) break;
        states_[pick] = true;
    }
    if (fellBack) eng::Log::Info("[VESK] mirror board: the pattern draw took the first free tile");
}

std::vector<int> MirrorModel::WrongPairs() const {
    std::vector<int> wrong;
    for (int i = 0; i < cols_ / 2; ++i)
        for (int row = 0; row < rows_; ++row) {
            const int left = Index(i, row), right = Index(cols_ - 1 - i, row);
            if (!PairRight(game_, states_[left], states_[right]))
                wrong.push_back(PlayerSide(left) ? left : right);
        }
    return wrong;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
