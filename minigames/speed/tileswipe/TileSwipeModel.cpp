/*
 * Moves colours around the board, makes patterns and turns touches into line indices.
 * createRandomMap returns a pattern with at least two colours, and shuffleGrid relies on that to
 * end on a different board by way of the four shifts. Both make a bounded number of random tries
 * and then fall back on a fixed choice, so bad luck cannot hang them. The shifts do not check
 * their index, so a -1 from ColumnAt or RowAt must be dropped before it gets there.
 */
#include "minigames/speed/tileswipe/TileSwipeModel.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::TileSwipe {

namespace {
constexpr int kMapDraws = 100, kScrambles = 100;
constexpr int n = Grid::gridSize;
}  // namespace

void Grid::shiftRowRight(int r) {
    auto& row = cells[r];
    // Rotating through reverse iterators moves the last cell to the front: 1,2,3 becomes 3,1,2.
    std::rotate(row.rbegin(), row.rbegin() + 1, row.rend());
}

void Grid::shiftRowLeft(int r) {
    auto& row = cells[r];
    std::rotate(row.begin(), row.begin() + 1, row.end());
}

void Grid::shiftColDown(int c) {
    const int bottom = cells[n - 1][c];
    for (int r = n - 1; r > 0; --r) cells[r][c] = cells[r - 1][c];
    cells[0][c] = bottom;
}

void Grid::shiftColUp(int c) {
    const int top = cells[0][c];
    for (int r = 0; r < n - 1; ++r) cells[r][c] = cells[r + 1][c];
    cells[n - 1][c] = top;
}

std::array<int, Grid::gridSize> Grid::getRow(int r) const {
    return cells[r];
}

std::array<int, Grid::gridSize> Grid::getColumn(int c) const {
    std::array<int, n> out{};
    for (int r = 0; r < n; ++r) out[r] = cells[r][c];
    return out;
}

bool Grid::uniform() const {
    for (const auto& row : cells)
        for (int v : row)
            if (v != cells[0][0]) return false;
    return true;
}

void Grid::shuffleGrid(int numMoves, eng::Random& random) {
    // With an odd count the shifts cannot all pair off with their opposites. Three equal shifts of
    // one line still restore it, so the comparison below is needed too.
    if (numMoves % 2 == 0) ++numMoves;
    const Map start = cells;
    for (int attempt = 0; attempt < kScrambles; ++attempt) {
        cells = start;
        for (int move = 0; move < numMoves; ++move) {
            const int a = random.Range(0, 2), b = random.Range(0, 2), k = random.Range(0, n);
            if (a == 1)
                b == 1 ? shiftColUp(k) : shiftColDown(k);
            else
                b == 1 ? shiftRowLeft(k) : shiftRowRight(k);
        }
        if (!mapsEqual(cells, start)) return;
        eng::Log::Error("[VESK] Shuffled grid: " + MapText(cells));
        eng::Log::Error("[VESK] Goal grid: " + MapText(start));
        eng::Log::Error("[VESK] didnt shuffle right");
    }
    // Every scramble came back: one shift of a row that is not all one colour moves its cells.
    cells = start;
    for (int r = 0; r < n; ++r)
        if (cells[r][0] != cells[r][1] || cells[r][1] != cells[r][2]) {
            shiftRowRight(r);
            return;
        }
    // No row has two colours: the columns do, as the board is not uniform.
    shiftColDown(0);
}

Grid::Map createRandomMap(int numColors, eng::Random& random) {
    Grid g;
    for (int draw = 0; draw < kMapDraws; ++draw) {
        for (auto& row : g.cells)
            for (int& v : row) v = random.Range(0, numColors);
        // With a single colour every draw is uniform, so the checkerboard of indices 0 and 1 is
        // what comes back.
        if (!g.uniform()) return g.cells;
        eng::Log::Error("[VESK] Generated all the same color grid");
    }
    // A checkerboard of the first two colours.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) g.cells[r][c] = (r + c) % 2;
    return g.cells;
}

std::string MapText(const Grid::Map& map) {
    std::string text;
    for (const auto& row : map)
        for (int v : row) text += std::to_string(v) + ",";
    return text;
}

int ColumnAt(const eng::Rect& rect, float x) {
    if (!(rect.width > 0) || x < rect.x) return -1;
    // For x = 0 and width 300, a touch at 100 fails 100 < 100 and falls in column 1; one at 300 is
    // outside.
    for (int k = 0; k < n; ++k)
        if (x < rect.x + rect.width * (k + 1) / n) return k;
    return -1;
}

int RowAt(const eng::Rect& rect, float y) {
    const float top = rect.y + rect.height;
    if (!(rect.height > 0) || y > top) return -1;
    // Rows count down while y grows up. With the bottom at 0 and height 300, y = 300 is row 0, y =
    // 200 is row 1 and y = 0 is outside.
    for (int k = 0; k < n; ++k)
        if (y > top - rect.height * (k + 1) / n) return k;
    return -1;
}

}  // namespace Mindolo::MiniGamesCollection::TileSwipe
