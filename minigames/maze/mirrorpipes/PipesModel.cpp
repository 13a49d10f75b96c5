/*
 * Builds and checks a board that swaps can mirror. Generate draws a mirrored board, Exchange
 * scrambles it, and Solvable decides whether that scramble is kept. WrongPairs and SwapsToSolve
 * then read the current states without changing them.
 */
#include "minigames/maze/mirrorpipes/PipesModel.h"

#include <algorithm>

#include "minigames/kit/Catalogue.h"
#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Maze {

PipesModel::Size PipesModel::Clamp(std::string_view key, int x, int y) {
    Size s;
    s.halfColumns = gamekit::ClampValue(key, "x", x, 1, kMaxHalfColumns);
    s.rows = gamekit::ClampValue(key, "y", y, 1, kMaxRows);
    return s;
}

PipesModel::PipesModel(int halfColumns, int rows)
    : cols_(2 * halfColumns), rows_(rows), states_(2 * halfColumns * rows, 0) {}

// A tutorial board draws nothing from random, so the same qi and size give the same board. The
// double remainder keeps its states in 0..15 even for a negative qi.
void PipesModel::Generate(int qi, bool tutorial, eng::Random& random) {
    redone_ = false;
    for (int i = 0; i < tileCount(); ++i) {
        // Going row by row, a green tile's blue partner is already drawn.
        if (Blue(i))
            states_[i] = tutorial ? ((i + 5 * qi) % kStates + kStates) % kStates : random.Range(0, kStates);
        else
            states_[i] = states_[Partner(i)];
    }
    // A redo starts again from this mirrored board; permuting only its blue half leaves both
    // halves with the same states.
    const std::vector<int> drawn = states_;
    Exchange(qi, tutorial, false, random);
    if (!Solvable()) {
        states_ = drawn;
        Exchange(qi, tutorial, true, random);
        redone_ = true;
        eng::Log::Info("[VESK] mirrorpipes: the tutorial exchanges were redone within the blue half");
    }
}

void PipesModel::Exchange(int qi, bool tutorial, bool blueOnly, eng::Random& random) {
    const int half = cols_ / 2, count = tileCount();
    for (int r = 0; r < rows_; ++r)
        for (int j = 0; j < half; ++j) {
            int b;
            if (tutorial) {
                // The target is the tile's own index plus qi plus one row, wrapped. With 4
                // columns, 3 rows, qi 1, j 1 and r 2 the sum 1 + 1 + 8 + 4 = 14 wraps to 2, a
                // green place, which blueOnly folds to column 0.
                const long long n =
                    (static_cast<long long>(j) + qi + static_cast<long long>(r) * cols_ + cols_) % count;
                b = static_cast<int>((n + count) % count);
                if (blueOnly) b = Index(Col(b) % half, Row(b));
            } else {
                // An empty range (one column per half, or one row) gives 1.
                const int d = half > 1 ? random.Range(1, half) : 1;
                const int e = rows_ > 1 ? random.Range(1, rows_) : 1;
                // An offset from 1 to length - 1 never wraps onto its start, so row and column
                // both change unless their length is 1.
                b = Index((j + d) % half, (r + e) % rows_);
            }
            Swap(Index(j, r), b);
        }
}

std::vector<int> PipesModel::WrongPairs() const {
    std::vector<int> wrong;
    for (int i = 0; i < cols_ / 2; ++i)
        for (int row = 0; row < rows_; ++row)
            if (states_[Index(i, row)] != states_[Index(cols_ - 1 - i, row)]) wrong.push_back(Index(i, row));
    return wrong;
}

bool PipesModel::Solvable() const {
    std::vector<int> blue, green;
    for (int i = 0; i < tileCount(); ++i) (Blue(i) ? blue : green).push_back(states_[i]);
    std::sort(blue.begin(), blue.end());
    std::sort(green.begin(), green.end());
    return blue == green;
}

std::vector<std::pair<int, int>> PipesModel::SwapsToSolve() const {
    std::vector<std::pair<int, int>> swaps;
    PipesModel board = *this;
    for (int place : WrongPairs()) {
        // An earlier swap may have mirrored this place too: in the single row 3 5 3 5, place 0
        // takes the 5 from place 1, giving 5 3 3 5, and place 1 needs no swap.
        if (board.state(place) == board.state(board.Partner(place))) continue;
        const int wanted = board.state(board.Partner(place));
        for (int other = 0; other < tileCount(); ++other) {
            if (!Blue(other) || other == place || board.state(other) != wanted) continue;
            // Never take a tile from a place it already mirrors.
            if (board.state(board.Partner(other)) == wanted) continue;
            board.Swap(place, other);
            swaps.emplace_back(place, other);
            break;
        }
    }
    return swaps;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
