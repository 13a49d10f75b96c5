/*
 * Builds a puzzle board and traces the beam across it. The Grid constructor runs the whole
 * sequence: take a stored map or lay out Sun, Eye and mirrors, scatter stones, save the solution,
 * remove mirrors, reset the slants and trace once more. The beam leaves its travel direction in
 * the cells it lights, and the builder relies on that, since stones go where no direction is
 * stored. One counter, Grid::failSafe, limits the random searches of the whole procedural build.
 * Sun and Eye are indices into the cell list, so replacing the list must set both again.
 */
#include "minigames/grid/lightbeams/LightBeamsModel.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::LightBeams {

namespace {

constexpr int kSize = Grid::gridSize;

// Lower-case 'x' is a stone, while 'X' and any unlisted character fall through to Wall. The '*'
// that Rows() writes for Broken would therefore load as a wall.
CellType TypeOf(char c) {
    switch (c) {
        case 'S':
            return CellType::Sun;
        case 'E':
            return CellType::Eye;
        case 'x':
            return CellType::Stone;
        case '0':
            return CellType::Dirt;
        case '/':
            return CellType::MirrorForward;
        case 'L':
            return CellType::MirrorBackward;
        default:
            return CellType::Wall;
    }
}

bool Horizontal(Direction d) {
    return d == Direction::Left || d == Direction::Right;
}
bool Vertical(Direction d) {
    return d == Direction::Up || d == Direction::Down;
}

}  // namespace

const char* DirectionName(Direction d) {
    switch (d) {
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::Up:
            return "Up";
        case Direction::Down:
            return "Down";
        case Direction::None:
            break;
    }
    return "None";
}

// The zero step for None makes getNextCell return the same cell, which shineLight treats as the
// end of the beam.
std::array<int, 2> Step(Direction d) {
    switch (d) {
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
        case Direction::Up:
            return {0, -1};
        case Direction::Down:
            return {0, 1};
        case Direction::None:
            break;
    }
    return {0, 0};
}

bool IsForward(CellType t) {
    return t == CellType::MirrorForward || t == CellType::MirrorForwardUser;
}
bool IsBackward(CellType t) {
    return t == CellType::MirrorBackward || t == CellType::MirrorBackwardUser;
}

Direction Reflect(bool forward, Direction in) {
    switch (in) {
        case Direction::Left:
            return forward ? Direction::Down : Direction::Up;
        case Direction::Right:
            return forward ? Direction::Up : Direction::Down;
        case Direction::Up:
            return forward ? Direction::Right : Direction::Left;
        case Direction::Down:
            return forward ? Direction::Left : Direction::Right;
        case Direction::None:
            break;
    }
    return Direction::None;
}

// Both coordinates are tested because getCell computes y * 7 + x unchecked: a step Right from (6,
// 2) would give index 21, which is the cell (0, 3).
Cell& Cell::getNextCell(Grid& grid, Direction d) {
    const auto s = Step(d);
    const int nx = x + s[0], ny = y + s[1];
    if (nx < 0 || ny < 0 || nx > kSize - 1 || ny > kSize - 1) return *this;
    return grid.getCell(nx, ny);
}

// For a mirror the argument is ignored and the stored direction counts, so the caller must write
// the arrival direction into the cell first, as shineLight and addBend do.
Direction Cell::bendLight(Direction in) const {
    if (!IsMirror(type)) return in;
    return Reflect(IsForward(type), direction);
}

// Walks from cell to cell in a loop and ends at a wall, a stone, the Eye or the border. A
// direction left in the Eye is what Grid::shineLight reads as success.
void Cell::shineLight(Grid& grid, Direction in) {
    Cell* c = this;
    while (true) {
        c->bothDirections = false;
        // Returning before the direction is written keeps walls and stones unlit.
        if (c->type == CellType::Wall || c->type == CellType::Stone) return;
        // A different direction already stored means the beam crosses its own path. On the first
        // hard map it passes (2, 4) going Right and later going Up; the second pass sets the flag
        // and leaves Up stored. This works only if old directions were cleared before the trace.
        if (c->direction != Direction::None && c->direction != in) c->bothDirections = true;
        c->direction = in;
        if (c->type == CellType::Eye) return;
        const Direction out = c->bendLight(in);
        Cell& next = c->getNextCell(grid, out);
        // getNextCell hands back the same cell when the step would leave the board, so comparing
        // addresses detects the border.
        if (&next == c || c->failSafe >= Grid::kBudget) {
            ++c->failSafe;
            return;
        }
        c = &next;
        in = out;
    }
}

// Looks up the slant by the stored arrival direction: Right in and Up out gives /, because
// Reflect(true, Right) is Up. Straight on or straight back matches no slant and turns the cell
// into floor, whatever it was before.
void Cell::orient(Direction out) {
    switch (direction) {
        case Direction::Left:
            type = out == Direction::Up     ? CellType::MirrorBackward
                   : out == Direction::Down ? CellType::MirrorForward
                                            : CellType::Dirt;
            return;
        case Direction::Right:
            type = out == Direction::Up     ? CellType::MirrorForward
                   : out == Direction::Down ? CellType::MirrorBackward
                                            : CellType::Dirt;
            return;
        case Direction::Up:
            type = out == Direction::Left    ? CellType::MirrorBackward
                   : out == Direction::Right ? CellType::MirrorForward
                                             : CellType::Dirt;
            return;
        case Direction::Down:
            type = out == Direction::Left    ? CellType::MirrorForward
                   : out == Direction::Right ? CellType::MirrorBackward
                                             : CellType::Dirt;
            return;
        case Direction::None:
            break;
    }
    type = CellType::Dirt;
}

// The symbols are not the map legend: stone is # and floor is _, so this text cannot be loaded as
// a map.
std::string Cell::print() const {
    std::string c;
    switch (type) {
        case CellType::Sun:
            c = "S";
            break;
        case CellType::Eye:
            c = "E";
            break;
        case CellType::Wall:
            c = "X";
            break;
        case CellType::Stone:
            c = "#";
            break;
        case CellType::Dirt:
            c = "_";
            break;
        case CellType::MirrorForward:
        case CellType::MirrorForwardUser:
            c = "/";
            break;
        case CellType::MirrorBackward:
        case CellType::MirrorBackwardUser:
            c = "\\";
            break;
        case CellType::Broken:
            c = "*";
            break;
    }
    // A crossing replaces the symbol: * for a fixed mirror hit twice, + for everything else, a
    // player's mirror included.
    if (bothDirections) c = IsFixedMirror(type) ? "*" : "+";
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") : " + DirectionName(direction) + " : " + c;
}

// The rows are views of string literals, which live as long as the program. On the first map the
// Sun at (2, 0) shines Down to the L at (2, 3), turns Right there and reaches the Eye at (6, 3).
const std::vector<Grid::Map>& Grid::EasyMaps() {
    static const std::vector<Map> maps = {
        {"XXSXXXX", "X000xxX", "X000xxX", "X0L000E", "X00000X", "X00000X", "XXXXXXX"},
        {"XXXXXXX", "Xx00xxX", "Xx00xxX", "ELx000x", "S/x000X", "X00000X", "XXXXXXX"},
        {"XXEXXXX", "XxL00LX", "Xx0000X", "Xx00xLS", "Xx00x0X", "Xx00x0X", "XXXXXXX"},
        {"XXSXXXX", "X000x0X", "X000x0X", "X000x/E", "X00000X", "X0L00/X", "XXXXXXX"},
        {"XXXXXXX", "S0LxxxX", "X00xxxX", "X00xxxX", "X0L000E", "X00000X", "XXXXXXX"},
    };
    return maps;
}

// A new map needs its S on the wall ring, since assignSunDirection gives an inner Sun no
// direction. storedMapIndex is a position in this list, so reordering the maps changes what a kept
// index refers to.
const std::vector<Grid::Map>& Grid::HardMaps() {
    static const std::vector<Map> maps = {
        {"XXXXXXX", "Xxx000X", "Xxx000X", "X0/0LxX", "S00LL0E", "X0L/00X", "XXXXXXX"},
        {"XXXXXXX", "X0/0L0X", "X00x00X", "SL0xL0E", "X00x00X", "XL/x00X", "XXXXXXX"},
        {"XXXXXXX", "SLx/L0X", "XL0/00X", "X0000xX", "X000L0E", "X00000X", "XXXXXXX"},
        {"XXXXXXX", "SLxxx/E", "X0xxx0X", "XL0Lx0X", "X00L0/X", "X00000X", "XXXXXXX"},
        {"XXSXEXX", "X00x00X", "X00x00X", "X//xLLX", "X0xxx0X", "XL000/X", "XXXXXXX"},
        {"XXXXXXX", "X/000LX", "X0xxx0X", "X00x00X", "S/0x00X", "X00x0LE", "XXXXXXX"},
        {"XXXXXXX", "S00Lx/E", "X000x0X", "X/0/x0X", "X0xxx0X", "XL000/X", "XXXXXXX"},
        {"XXXEXXX", "SLx000X", "XL0/00X", "X00000X", "X00000X", "X00000X", "XXXXXXX"},
        {"XXXXXXX", "X/000LX", "X0xxx0X", "S/xxxLE", "X0xxxLX", "X00000X", "XXXXXXX"},
        {"XXEXXXX", "XxL00LX", "X0x000X", "X00x00X", "X000x0X", "S0000/X", "XXXXXXX"},
        {"XXXXXXX", "X0000/E", "Xx0xx0X", "X0/00/X", "X00xxxX", "X0L000S", "XXXXXXX"},
        {"XSXXXXX", "X0x000X", "X00x00X", "X0x000X", "X0/00LX", "XL/x0LE", "XXXXXXX"},
        {"XXXXXXX", "X00000X", "ELxx/0S", "X00000X", "X00000X", "XL00/0X", "XXXXXXX"},
        {"XEXXXXX", "XLLx00X", "XxL0LxX", "X00x00X", "X00000X", "X000L0S", "XXXXXXX"},
        {"XXXXXXX", "X0/000S", "XxLL0xX", "Xxx0xxX", "Xxx00xX", "E00/00X", "XXXXXXX"},
        {"XXXXXEX", "X0/00/X", "Xx0xxxX", "X//000X", "X0x/00S", "XL0/00X", "XXXXXXX"},
        {"XXEXXXX", "X//00/S", "X0xxx0X", "X0xxx0X", "X0xxx0X", "XL000/X", "XXXXXXX"},
        {"XXEXSXX", "X//x00X", "X0xx00X", "X0/0/0X", "XL/x00X", "X0xxx0X", "XXXXXXX"},
        {"XXXSXXX", "Xxx0xxX", "XxxL0LX", "X/Lxx0X", "E/L00/X", "XxxxxxX", "XXXXXXX"},
        {"XXEXSXX", "X//xLLX", "X0xx00X", "X0x000X", "X0xxx0X", "XL000/X", "XXXXXXX"},
        {"XXSXEXX", "XxLL0xX", "Xx//0xX", "Xx0x0xX", "Xx0x0xX", "XxL0/xX", "XXXXXXX"},
    };
    return maps;
}

// The order matters: solvedTypes is copied while the mirrors still stand in their solving slant,
// and the last trace follows removal and turning, so that directions and `complete` describe the
// board the player starts with.
Grid::Grid(int minMoves, int numUserMirrors, eng::Random& random) {
    resetAxisStore();
    // The cap is 2 * 7 - 2 = 12. A negative value passes through; placeMirrors treats it as 0 and
    // takeStoredMap picks an easy map for it.
    this->minMoves = std::min(maxMoves, minMoves);
    // The game asks for at most four; the bound only keeps the brick passes and their odds sane.
    this->numUserMirrors = std::clamp(numUserMirrors, 0, kSize * kSize);
    makeCompleteBoard(random);
    // Broken marks are the builder's own; for the beam and the player they are floor.
    for (Cell& c : cellList_)
        if (c.type == CellType::Broken) c.type = CellType::Dirt;
    solvedTypes.clear();
    for (const Cell& c : cellList_) solvedTypes.push_back(c.type);
    removeRandomMirrors(this->numUserMirrors, random);
    // With one slant for the remaining mirrors the board no longer shows which of them stood as /;
    // solvedTypes keeps that.
    for (Cell& c : cellList_)
        if (IsFixedMirror(c.type)) c.type = CellType::MirrorBackward;
    shineLight();
}

// The cell list is replaced as a whole, so Cell pointers and references taken earlier are dead
// afterwards. Short rows are filled up with wall, and if S or E occurs twice the last one in
// reading order counts. The used-axis lists are extended, not cleared.
void Grid::createGridFromMap(const Map& map) {
    std::vector<Cell> cells;
    cells.reserve(kSize * kSize);
    int sun = -1, eye = -1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const char ch = x < static_cast<int>(map[y].size()) ? map[y][x] : 'X';
            cells.emplace_back(TypeOf(ch), x, y, y * kSize + x);
            if (ch == 'E') eye = y * kSize + x;
            if (ch == 'S') sun = y * kSize + x;
        }
    cellList_ = std::move(cells);
    // A map without one of them leaves none: the old cell is no longer on the board.
    sun_ = sun;
    eye_ = eye;
    if (eye_ >= 0) addAxis(cellList_[eye_]);
    if (sun_ >= 0) {
        cellList_[sun_].direction = assignSunDirection(cellList_[sun_]);
        addAxis(cellList_[sun_]);
    }
}

// Points the Sun away from its wall. Rows are tested before columns, so a corner Sun shines
// vertically: (0, 6) gives Up. Off the ring the result is None and nothing is traced.
Direction Grid::assignSunDirection(const Cell& sun) {
    if (sun.direction != Direction::None) return sun.direction;
    if (sun.y == kSize - 1) return Direction::Up;
    if (sun.y == 0) return Direction::Down;
    if (sun.x == kSize - 1) return Direction::Left;
    if (sun.x == 0) return Direction::Right;
    return Direction::None;
}

bool Grid::isEdge(const Cell& c) {
    return c.x == 0 || c.x == kSize - 1 || c.y == 0 || c.y == kSize - 1;
}

// The Sun is skipped because its direction is the start of the next trace.
void Grid::clearLight() {
    complete = false;
    for (Cell& c : cellList_) {
        if (c.type == CellType::Sun) continue;
        c.direction = Direction::None;
        c.bothDirections = false;
    }
    if (Cell* e = eye()) e->direction = Direction::None;
}

void Grid::shineLight() {
    if (Cell* s = sun()) {
        shineLight(*s);
    } else {
        clearLight();
    }
}

// The start direction is read after clearLight, which keeps it just for a Sun. Called with another
// kind of cell, this leaves the board dark and `complete` false.
void Grid::shineLight(Cell& from) {
    clearLight();
    if (from.direction == Direction::None) return;
    from.shineLight(*this, from.direction);
    complete = eye() && eye()->direction != Direction::None;
}

void Grid::addAxis(const Cell& c) {
    usedXAxis.push_back(c.x);
    usedYAxis.push_back(c.y);
    if (c.type == CellType::Sun) {
        sunXAxis = c.x;
        sunYAxis = c.y;
    } else if (c.type == CellType::Eye) {
        eyeXAxis = c.x;
        eyeYAxis = c.y;
    }
}

// Any name other than "x" selects the y list.
bool Grid::axisIsFree(std::string_view name, int value) const {
    const auto& used = name == "x" ? usedXAxis : usedYAxis;
    return std::find(used.begin(), used.end(), value) == used.end();
}

// Empties the used lists only; sunXAxis, eyeXAxis and their y partners stay, and addRandomBricks
// reads them later.
void Grid::resetAxisStore() {
    usedXAxis.clear();
    usedYAxis.clear();
}

// The pointers lead into cellList_ and hold until createGridFromMap replaces it.
std::vector<Cell*> Grid::getAllMirrors() {
    std::vector<Cell*> out;
    for (Cell& c : cellList_)
        if (IsFixedMirror(c.type)) out.push_back(&c);
    return out;
}

// Fixed and player's mirrors come out alike, so a board read back through createGridFromMap has
// fixed mirrors in both places.
std::vector<std::string> Grid::Rows() const {
    std::vector<std::string> rows(kSize, std::string(kSize, 'X'));
    for (const Cell& c : cellList_) {
        char ch = 'X';
        switch (c.type) {
            case CellType::Sun:
                ch = 'S';
                break;
            case CellType::Eye:
                ch = 'E';
                break;
            case CellType::Stone:
                ch = 'x';
                break;
            case CellType::Dirt:
                ch = '0';
                break;
            case CellType::MirrorForward:
            case CellType::MirrorForwardUser:
                ch = '/';
                break;
            case CellType::MirrorBackward:
            case CellType::MirrorBackwardUser:
                ch = 'L';
                break;
            case CellType::Broken:
                ch = '*';
                break;
            case CellType::Wall:
                break;
        }
        rows[c.y][c.x] = ch;
    }
    return rows;
}

void Grid::makeCompleteBoard(eng::Random& random) {
    // Loading the empty board also sets Sun and Eye back to none.
    createGridFromMap(kEmptyBoard);
    // Range leaves out its upper bound, as its use for list indices shows, so r is 0 to 4. With
    // three user mirrors the values 0, 1 and 2 take a stored map; with none the board is built
    // procedurally, with five or more it comes from a map.
    const int r = random.Range(0, 5);
    if (r < numUserMirrors) {
        takeStoredMap(random);
        return;
    }
    placeSunAndEye(random);
    placeMirrors(minMoves, random);
    addRandomBricks(random);
}

void Grid::takeStoredMap(eng::Random& random) {
    // Only 0 to 4 name a list; a value outside would leave a board without Sun and Eye.
    if (minMoves < 0 || minMoves > 4)
        eng::Log::Warning("[VESK] lightbeams: minMoves " + std::to_string(minMoves) + " names no map list; " +
                          (minMoves < 0 ? "an easy" : "a hard") + " map is taken");
    if (minMoves <= 0) {
        takeFrom(EasyMaps(), lastEasyMapIndex, random);
        storedMapList = 0;
        storedMapIndex = lastEasyMapIndex;
    } else {
        takeFrom(HardMaps(), lastHardMapIndex, random);
        storedMapList = 1;
        storedMapIndex = lastHardMapIndex;
    }
    addRandomBricks(random);
}

// A map drawn twice in a row is replaced by the next one in the list, and after the last by the
// first. lastIndex is the Grid's own member for that list and is updated here.
void Grid::takeFrom(const std::vector<Map>& maps, int& lastIndex, eng::Random& random) {
    const int count = static_cast<int>(maps.size());
    int i = random.Range(0, count);
    if (i == lastIndex) i = i + 1 < count ? i + 1 : 0;
    lastIndex = i;
    createGridFromMap(maps[i]);
    // The trace must come before addRandomBricks, which spares cells by their stored direction;
    // otherwise stones could land on the solution path.
    shineLight();
}

// Sides are 0 for the top, 1 for the right and 2 for the left; the bottom row is not used. Places
// 1 to 5 stay clear of the corners.
void Grid::placeSunAndEye(eng::Random& random) {
    auto wall = [](int side, int p) {
        return side == 2 ? Point{0, p} : side == 1 ? Point{kSize - 1, p} : Point{p, 0};
    };
    const int sunSide = random.Range(0, 3), sunP = random.Range(1, 6);
    const Point s = wall(sunSide, sunP);
    // Refuses the Sun's own cell and the one straight opposite, which a beam would reach without a
    // mirror. With the Sun at (0, 2), place 2 is refused on the left and right walls, while the
    // top accepts all five.
    auto fits = [&](int side, int p) { return (side == 0) ? p != s.x : p != s.y; };
    int side = random.Range(0, 3), p = random.Range(1, 6);
    for (int draws = 1; !fits(side, p); ++draws) {
        if (draws >= 100) {
            // Past the bound, the first wall place that fits, in drawing order.
            bool found = false;
            for (int k = 0; k < 3 && !found; ++k)
                for (int q = 1; q < 6 && !found; ++q)
                    if (fits(k, q)) {
                        side = k;
                        p = q;
                        found = true;
                    }
            break;
        }
        side = random.Range(0, 3);
        p = random.Range(1, 6);
    }
    const Point e = wall(side, p);
    Cell& sun = getCell(s);
    sun.type = CellType::Sun;
    // addBend picks its first line from this direction, so it has to be set before placeMirrors
    // runs.
    sun.direction = assignSunDirection(sun);
    getCell(e).type = CellType::Eye;
    sun_ = sun.i;
    eye_ = getCell(e).i;
}

// Needs Sun and Eye in place. Each attempt lays bends from the Sun, joins their end to the Eye and
// lets a real trace decide. Attempts share one board and one failSafe count: mirrors of a failed
// attempt stay, and the budget it used is not given back.
void Grid::placeMirrors(int moves, eng::Random& random) {
    resetAxisStore();
    moves = std::max(0, moves);
    for (int attempt = 0; attempt < 3 && !complete; ++attempt) {
        Cell& end = addBend(*sun(), moves, random);
        findEye(end, random);
        shineLight();
    }
    // Reaching the Eye is not enough; a board with an opening in its wall ring is given up for a
    // stored map as well.
    if (!checkEdges()) complete = false;
    if (!complete) {
        takeStoredMap(random);
        addRandomBricks(random);
    }
}

// Broken counts as an opening because the constructor later turns it into floor.
bool Grid::checkEdges() const {
    for (const Cell& c : cellList_) {
        if (!isEdge(c)) continue;
        if (c.type == CellType::Dirt || IsFixedMirror(c.type) || c.type == CellType::Broken) return false;
    }
    return true;
}

// Places up to `moves` mirrors in a chain and returns the cell after the last one, with the beam's
// new direction stored in it for findEye to go on from. With no moves, or with the budget already
// spent, `from` itself comes back.
Cell& Grid::addBend(Cell& from, int moves, eng::Random& random) {
    Cell* cell = &from;
    while (moves >= 1) {
        if (failSafe >= kBudget) return *cell;
        ++failSafe;
        Cell* candidate = nullptr;
        switch (cell->direction) {
            case Direction::Left:
                candidate = &getRandomDirtOnAxis("y", cell->y, 1, cell->x, random);
                break;
            case Direction::Right:
                candidate = &getRandomDirtOnAxis("y", cell->y, cell->x, kSize - 2, random);
                break;
            case Direction::Up:
                candidate = &getRandomDirtOnAxis("x", cell->x, 1, cell->y, random);
                break;
            case Direction::Down:
                candidate = &getRandomDirtOnAxis("x", cell->x, cell->y, kSize - 2, random);
                break;
            case Direction::None:
                return *cell;
        }
        // lost_ has no direction, so findEye leaves the board as it is and the trace in
        // placeMirrors settles the attempt.
        if (candidate->type == CellType::Broken) return *candidate;
        addAxis(*candidate);
        --moves;
        // orient and bendLight both read the stored direction, so it has to be copied first.
        candidate->direction = cell->direction;
        // `moves` is already lowered here. For three moves the values are 2, 1 and 0, so the first
        // mirror uses getSafeRandomDirection and the last two turn toward the Eye.
        const Direction turn =
            moves > 1 ? getSafeRandomDirection(*candidate, random) : getEyeFacingMirror(*candidate);
        candidate->orient(turn);
        const Direction out = candidate->bendLight(candidate->direction);
        Cell& next = candidate->getNextCell(*this, out);
        // No trace has run yet, so the direction is written by hand for the next round to start
        // from.
        next.direction = out;
        if (isEdge(next)) {
            cell->type = CellType::Broken;
            return *cell;
        }
        cell = &next;
    }
    return *cell;
}

// "x" fixes the column at `axis` and draws a row; any other name fixes the row and draws a column.
// A cell is accepted by its position and the used list; its type is not tested.
Cell& Grid::getRandomDirtOnAxis(std::string_view name, int axis, int min, int max, eng::Random& random) {
    while (true) {
        ++failSafe;
        min = std::max(min, 1);
        max = std::min(max, kSize - 2);
        const int a = random.Range(min, max);
        Cell& candidate = name == "x" ? getCell(axis, a) : getCell(a, axis);
        if (!isEdge(candidate) && (axisIsFree(name, a) || failSafe >= kBudget)) return candidate;
        // A refused draw costs three counts. Entered with failSafe at 1, the draws are tested at
        // 2, 5, 8 and so on, and the tenth refusal reaches 30 and returns lost_.
        ++failSafe;
        if (max < min || failSafe >= kBudget) {
            lost_ = Cell(0, 0, Direction::None);
            lost_.type = CellType::Broken;
            return lost_;
        }
        ++failSafe;
    }
}

// Picks a turn across the travel direction whose next cell is off the wall ring. In row 1 that is
// Down, in row 5 Up, and rows 2 to 4 choose by the draw. The number is drawn in every case, so
// each call advances the random sequence equally.
Direction Grid::getSafeRandomDirection(const Cell& c, eng::Random& random) const {
    const int r = random.Range(0, 2);
    if (Horizontal(c.direction)) {
        if (c.y < 2) return Direction::Down;
        if (c.y >= kSize - 2) return Direction::Up;
        return r == 1 ? Direction::Down : Direction::Up;
    }
    if (Vertical(c.direction)) {
        if (c.x < 2) return Direction::Right;
        if (c.x >= kSize - 2) return Direction::Left;
        return r == 1 ? Direction::Left : Direction::Right;
    }
    return Direction::None;
}

// Keeping off the ring comes before facing the Eye: going Right in row 1 gives Down even if the
// Eye is in row 0. A beam level with the Eye turns Up or Left.
Direction Grid::getEyeFacingMirror(const Cell& c) const {
    const Cell* e = eye();
    const int ex = e ? e->x : 0, ey = e ? e->y : 0;
    if (Horizontal(c.direction)) {
        if (c.y >= kSize - 2) return Direction::Up;
        if (c.y <= 1) return Direction::Down;
        return c.y < ey ? Direction::Down : Direction::Up;
    }
    if (Vertical(c.direction)) {
        if (c.x >= kSize - 2) return Direction::Left;
        if (c.x <= 1) return Direction::Right;
        return c.x < ex ? Direction::Right : Direction::Left;
    }
    return Direction::None;
}

// Puts a mirror where the beam's line meets the Eye's. For a Sun at (2, 0) shining Down and an Eye
// at (6, 3), that is (2, 3); it lies left of the Eye, so a backward mirror turns the beam Right.
void Grid::findEye(Cell& end, eng::Random& random) {
    const Cell* e = eye();
    if (!e) return;
    const int ex = e->x, ey = e->y;
    Cell* c = &end;
    Direction d = c->direction;
    // An Eye in the top or bottom row is entered vertically. A vertical beam in its column needs
    // no mirror; in another column it has to turn sideways first, which takes one extra bend. The
    // next block does the same for the side walls.
    if (Vertical(d) && (ey == 0 || ey == kSize - 1)) {
        if (c->x == ex) return;
        c = &addBend(*c, 1, random);
        d = c->direction;
    }
    if (Horizontal(d) && (ex == 0 || ex == kSize - 1)) {
        if (c->y == ey) return;
        c = &addBend(*c, 1, random);
        d = c->direction;
    }
    if (Horizontal(d)) {
        // The crossing may lie behind the beam, and whatever stood there is overwritten. Whether
        // the Eye is reached is left to the trace that follows.
        Cell& m = getCell(ex, c->y);
        m.direction = d;
        if (m.y < ey) {
            m.type = d == Direction::Left ? CellType::MirrorForward : CellType::MirrorBackward;
        } else if (m.y > ey) {
            m.type = d == Direction::Left ? CellType::MirrorBackward : CellType::MirrorForward;
        } else {
            eng::Log::Error("something went wrong getting direction of mirror leftRighht" + m.print());
        }
    } else if (Vertical(d)) {
        Cell& m = getCell(c->x, ey);
        m.direction = d;
        if (m.x < ex) {
            m.type = d == Direction::Up ? CellType::MirrorForward : CellType::MirrorBackward;
        } else if (m.x > ex) {
            m.type = d == Direction::Up ? CellType::MirrorBackward : CellType::MirrorForward;
        } else {
            eng::Log::Error("something went wrong getting direction of mirror upDown" + m.print());
        }
    }
}

// Both phases change only floor without a stored direction, so the beam must have been traced
// beforehand.
void Grid::addRandomBricks(eng::Random& random) {
    const int n = numUserMirrors;
    auto offer = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        Cell& c = getCell(x, y);
        if (c.type != CellType::Dirt || c.direction != Direction::None) return;
        // For n = 3 the draw must exceed 2, which 3 and 4 do out of 0 to 4. A cell can be offered
        // several times, which raises its chance.
        if (random.Range(0, 5) > 5 - n) c.type = CellType::Stone;
    };
    for (int pass = 0; pass < n; ++pass) {
        const int a = random.Range(1, kSize - 1), b = random.Range(1, kSize - 1);
        for (int j = 1; j <= kSize - 2; ++j) {
            offer(a, j);
            offer(j, b);
            offer(j, sunYAxis);
            offer(j, eyeYAxis);
            offer(sunXAxis, j);
            offer(eyeXAxis, j);
        }
    }
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            Cell& c = getCell(x, y);
            if (c.type != CellType::Dirt || c.direction != Direction::None) continue;
            // More user mirrors leave more open floor: n = 3 needs a draw above 18, met by 21 of
            // 40 values, while n = 0 needs one above 0, met by 39.
            if (random.Range(0, 40) > 6 * n) c.type = CellType::Stone;
        }
}

// With fewer mirrors than asked, a single one is taken: two mirrors and n = 3 give one entry in
// removedMirrors, so its length can differ from numUserMirrors.
void Grid::removeRandomMirrors(int n, eng::Random& random) {
    auto mirrors = getAllMirrors();
    const int count = static_cast<int>(mirrors.size());
    if (count < n) {
        if (count == 0) {
            eng::Log::Error("there are no mirrors for some reason.");
            return;
        }
        Cell* m = mirrors[random.Range(0, count)];
        removedMirrors.push_back(m->i);
        m->type = CellType::Dirt;
        return;
    }
    // `taken` keeps a mirror from being picked twice. Since n is at most count here, a free entry
    // exists at each pick, and the search after 100 draws finds one.
    std::vector<bool> taken(count, false);
    for (int k = 0; k < n; ++k) {
        int index = random.Range(0, count);
        for (int draws = 1; taken[index]; ++draws) {
            if (draws >= 100) {
                index = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
                break;
            }
            index = random.Range(0, count);
        }
        taken[index] = true;
        removedMirrors.push_back(mirrors[index]->i);
    }
    for (int k = 0; k < count; ++k)
        if (taken[k]) mirrors[k]->type = CellType::Dirt;
}

}  // namespace Mindolo::MiniGamesCollection::LightBeams
