/*
 * Holds the rules of the board without drawing anything. CheckedTable turns the configured records
 * into four usable ones. Board numbers its cells row by row, with a ring of buttons around the
 * field and empty corners. After PlaceMirrors or SetMirrors, DrawEntry picks a start on the ring
 * and CalculateBallJourney follows the ball from there to its exit.
 */
#include "minigames/maze/pinballrecall/PinballRecallModel.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "minigames/kit/Catalogue.h"
#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::PinballRecall {

// The result has four records in order of difficulty, whatever the input holds, so callers can
// index it directly.
std::vector<PinballRecallDifficulty> CheckedTable(const std::vector<PinballRecallDifficulty>& table,
                                                  const std::string& key) {
    std::vector<PinballRecallDifficulty> out(4);
    std::vector<bool> have(4, false);
    // Only the first record of a difficulty counts.
    for (const auto& r : table) {
        const int d = static_cast<int>(r.CurrentDifficulty);
        if (d < 0 || d > 3 || have[d]) continue;
        have[d] = true;
        out[d] = r;
    }
    for (int d = 0; d < 4; ++d) {
        if (have[d]) continue;
        int from = -1;
        // The nearest lower difficulty is tried before the nearest higher one. have is not updated
        // for filled gaps, so with records 0 and 3 both 1 and 2 borrow from 0.
        for (int k = d - 1; k >= 0 && from < 0; --k)
            if (have[k]) from = k;
        for (int k = d + 1; k < 4 && from < 0; ++k)
            if (have[k]) from = k;
        eng::Log::Warning("[VESK] " + key + ": no board record for difficulty " + std::to_string(d) +
                          (from >= 0 ? "; the one of difficulty " + std::to_string(from) + " is used"
                                     : "; a 3 x 3 field with one mirror is used"));
        out[d] = from >= 0 ? out[from] : PinballRecallDifficulty{};
        out[d].CurrentDifficulty = static_cast<Difficulty>(d);
    }
    for (int d = 0; d < 4; ++d) {
        auto& r = out[d];
        r.CurrentDifficulty = static_cast<Difficulty>(d);
        const std::string at = "[" + std::to_string(d) + "]";
        r.FiledSize = gamekit::ClampValue(key, "FiledSize" + at, r.FiledSize, 1, 12);
        const int cells = r.FiledSize * r.FiledSize;
        // The minimum is settled first because it is the lower bound of the maximum: in a field of
        // 3 (9 cells), a minimum of 4 with a maximum of 2 gives 4 and 4.
        r.MinMirrors = gamekit::ClampValue(key, "MinMirrors" + at, r.MinMirrors, 1, cells);
        r.MaxMirrors = gamekit::ClampValue(key, "MaxMirrors" + at, r.MaxMirrors, r.MinMirrors, cells);
    }
    return out;
}

// The field is at least 1 wide, so n_ is at least 3. A field of 3 gives n_ = 5 and 25 cells: 9 in
// the field, 12 in the ring and 4 corners.
Board::Board(int fieldSize) : n_(std::max(1, fieldSize) + 2) {
    for (int i = 0; i < n_ * n_; ++i) {
        const CellType t = TypeOf(i);
        if (t == CellType::GameField) field_.push_back(i);
        if (t == CellType::Button) ring_.push_back(i);
    }
}

CellType Board::TypeOf(int index) const {
    const int r = index / n_, c = index % n_;
    const bool edgeRow = r == 0 || r == n_ - 1, edgeCol = c == 0 || c == n_ - 1;
    // Corners lie on both edges, so they are tested before the ring.
    if (edgeRow && edgeCol) return CellType::Empty;
    if (edgeRow || edgeCol) return CellType::Button;
    return CellType::GameField;
}

void Board::PlaceMirrors(int count, eng::Random& random) {
    mirrors_.clear();
    const int n = static_cast<int>(field_.size());
    count = std::clamp(count, 0, n);
    std::vector<int> order;
    // The set finds repeats, while order keeps the sequence of the draws.
    std::set<int> taken;
    // A repeated draw is drawn again, within a bound; then the free cells are taken in turn.
    for (int tries = 0; static_cast<int>(order.size()) < count && tries < 64 * (count + 1); ++tries) {
        const int cell = field_[random.Range(0, n)];
        if (taken.insert(cell).second) order.push_back(cell);
    }
    for (int k = 0; static_cast<int>(order.size()) < count && k < n; ++k)
        if (taken.insert(field_[k]).second) order.push_back(field_[k]);
    // Range leaves out its upper end, so the type value is 1 or 2.
    for (int cell : order) mirrors_.push_back({cell, static_cast<MirrorType>(random.Range(1, 3))});
}

void Board::SetMirrors(const std::vector<Mirror>& mirrors) {
    mirrors_ = mirrors;
}

MirrorType Board::MirrorAt(int index) const {
    for (const auto& m : mirrors_)
        if (m.Index == index) return m.Type;
    return MirrorType::None;
}

// Gives the ring cells at the right, left, first-row and last-row ends of the cell's row and
// column. For index 12 with n_ = 5 these are 14, 10, 2 and 22.
std::vector<int> Board::GetIndexiesForStarter(int index) const {
    const int r = index / n_, c = index % n_;
    return {r * n_ + n_ - 1, r * n_, c, c + n_ * (n_ - 1)};
}

// A picture that points up at 0 is turned to point into the field from its side: 0 from the last
// row, 90 from the right, 180 from the first row, 270 from the left.
float Board::GetStarterAngle(int index) const {
    const int r = index / n_, c = index % n_;
    if (r == 0) return 180;
    if (c == n_ - 1) return 90;
    if (c == 0) return 270;
    return 0;
}

int Board::DrawEntry(eng::Random& random) const {
    if (mirrors_.empty()) return ring_.empty() ? 0 : ring_.front();
    // Starting in line with a placed mirror means that the ball turns at least once. Without
    // mirrors the first ring cell is used.
    const int mirror = mirrors_[random.Range(0, static_cast<int>(mirrors_.size()))].Index;
    const auto candidates = GetIndexiesForStarter(mirror);
    return candidates[random.Range(0, 4)];
}

// Left swaps the two parts, Right swaps and negates them: a ball going {1, 0} leaves as {0, 1} or
// {0, -1}. Applying the same mirror twice restores the direction, so a route can be run backwards
// and cannot fall into a loop.
Direction Board::ChangeDirection(Direction d, MirrorType type) {
    switch (type) {
        case MirrorType::Left:
            return {d.dy, d.dx};
        case MirrorType::Right:
            return {-d.dy, -d.dx};
        default:
            return d;
    }
}

// The entry's side sets the first direction, always inwards. With n = 5, entry 10 and a Left
// mirror at 12, the ball goes right through 11 to 12, turns towards higher rows and leaves through
// 17 at 22, giving 10, 11, 12, 17, 22.
std::vector<int> Board::CalculateBallJourney(int entry) const {
    std::vector<int> journey{entry};
    const int n = n_;
    Direction d;
    if (entry > 0 && entry < n - 1)
        d = {0, 1};
    else if (entry > n * n - n && entry < n * n - 1)
        d = {0, -1};
    else if (entry % n == 0)
        d = {1, 0};
    else
        d = {-1, 0};
    int index = entry;
    // A ball between two-sided mirrors never loops; the bound only guards a broken entry.
    for (int steps = 0; steps < 4 * n * n; ++steps) {
        index += d.dx + d.dy * n;
        // Checked before the cell is stored, so the journey holds no index outside the board.
        if (index < 0 || index >= n * n) break;
        journey.push_back(index);
        const int col = index % n;
        // Reaching the ring ends the flight, which makes the last entry of the journey the exit.
        if (col == 0 || col == n - 1 || (index > 0 && index < n - 1) ||
            (index > n * n - n && index < n * n - 1))
            break;
        d = ChangeDirection(d, MirrorAt(index));
    }
    return journey;
}

// At a mirror the path lies on the diagonal and next is not used. Elsewhere neighbours in a row
// differ by 1 and get 90, while neighbours in a column differ by n_, at least 3, and get 180.
float Board::CalculatePathRotation(int index, int next) const {
    switch (MirrorAt(index)) {
        case MirrorType::Left:
            return 45;
        case MirrorType::Right:
            return -45;
        default:
            return std::abs(next - index) == 1 ? 90.0f : 180.0f;
    }
}

}  // namespace Mindolo::MiniGamesCollection::PinballRecall
