// Light Beams boards: a 7 x 7 board whose wall ring holds a Sun and an Eye, a 5 x 5 field of
// floor, stones and 45-degree mirrors, and the beam traced from the Sun. A board is built once
// per question, from a stored map or procedurally, and then loses the mirrors the player gets.
// Plain data: the random source is passed in, nothing reads a clock.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::LightBeams {

// The way the beam travels; y grows downward, so Up moves toward row 0.
enum class Direction { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

enum class CellType {
    Wall = 0,
    Dirt = 1,
    Sun = 2,
    Stone = 3,
    Eye = 4,
    MirrorForward = 5,
    MirrorBackward = 6,
    MirrorForwardUser = 7,
    MirrorBackwardUser = 8,
    Broken = 9,
};

const char* DirectionName(Direction d);
// The step of a direction as (x, y).
std::array<int, 2> Step(Direction d);
bool IsForward(CellType t);   // a / mirror, fixed or the player's
bool IsBackward(CellType t);  // a \ mirror, fixed or the player's
inline bool IsMirror(CellType t) {
    return IsForward(t) || IsBackward(t);
}
inline bool IsFixedMirror(CellType t) {
    return t == CellType::MirrorForward || t == CellType::MirrorBackward;
}
inline bool IsUserMirror(CellType t) {
    return t == CellType::MirrorForwardUser || t == CellType::MirrorBackwardUser;
}
// Where a mirror of that slant sends a beam arriving in `in`.
Direction Reflect(bool forward, Direction in);

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class Grid;

struct Cell {
    int x = -1, y = -1, i = -1;
    Direction direction = Direction::None;
    bool bothDirections = false;
    CellType type = CellType::Dirt;
    Point point;
    int failSafe = 0;

    Cell() = default;
    Cell(int x, int y, Direction direction) : x(x), y(y), i(0), direction(direction), point{x, y} {}
    Cell(CellType type, int x, int y, int i) : x(x), y(y), i(i), type(type), point{x, y} {}

    // The neighbour one step away; this cell itself when the step would leave the board.
    Cell& getNextCell(Grid& grid, Direction d);
    // The way the beam leaves: reflected by a mirror (of the direction stored here), else `in`.
    Direction bendLight(Direction in) const;
    void shineLight(Grid& grid, Direction in);
    // Makes this cell the fixed mirror that turns the stored arrival direction into `out`
    // (Dirt when no slant does).
    void orient(Direction out);
    // "(x,y) : Direction : c" for log lines.
    std::string print() const;
};

class Grid {
  public:
    static constexpr int gridSize = 7;
    static constexpr int maxMoves = 2 * gridSize - 2;
    static constexpr int kBudget = 30;
    // Rows top to bottom; character x of row y is the cell (x, y).
    using Map = std::array<std::string_view, gridSize>;

    static constexpr Map kEmptyBoard = {"XXXXXXX", "X00000X", "X00000X", "X00000X",
                                        "X00000X", "X00000X", "XXXXXXX"};
    static const std::vector<Map>& EasyMaps();
    static const std::vector<Map>& HardMaps();

    // A bare board (no cells); tests fill it with createGridFromMap.
    Grid() = default;
    // Builds, strips and traces one question's board.
    Grid(int minMoves, int numUserMirrors, eng::Random& random);

    bool complete = false;
    int minMoves = 0;
    int numUserMirrors = 0;
    int failSafe = 0;
    int sunXAxis = 0, sunYAxis = 0, eyeXAxis = 0, eyeYAxis = 0;
    int lastEasyMapIndex = -1, lastHardMapIndex = -1;
    std::vector<int> usedXAxis, usedYAxis;

    // The complete board as built, before mirrors were taken off and the rest turned: restoring
    // these types (the player's kind where a mirror was taken) completes the beam.
    std::vector<CellType> solvedTypes;
    // Cells whose mirror was taken off for the player, in taking order.
    std::vector<int> removedMirrors;
    // The stored map the board came from (list 0 easy, 1 hard); -1 for a board built procedurally.
    int storedMapList = -1;
    int storedMapIndex = -1;

    std::vector<Cell>& cellList() { return cellList_; }
    const std::vector<Cell>& cellList() const { return cellList_; }
    Cell& getCell(int x, int y) { return cellList_[y * gridSize + x]; }
    const Cell& getCell(int x, int y) const { return cellList_[y * gridSize + x]; }
    Cell& getCell(Point p) { return getCell(p.x, p.y); }
    Cell* sun() { return sun_ < 0 ? nullptr : &cellList_[sun_]; }
    Cell* eye() { return eye_ < 0 ? nullptr : &cellList_[eye_]; }
    const Cell* sun() const { return sun_ < 0 ? nullptr : &cellList_[sun_]; }
    const Cell* eye() const { return eye_ < 0 ? nullptr : &cellList_[eye_]; }

    // Replaces the board by the map (7 texts of 7 characters, legend S E X x 0 / L).
    void createGridFromMap(const Map& map);
    static Direction assignSunDirection(const Cell& sun);
    void editCell(int x, int y, CellType type) { getCell(x, y).type = type; }
    static bool isEdge(const Cell& c);
    void shineLight();
    void shineLight(Cell& from);
    void clearLight();

    void addAxis(const Cell& c);
    bool axisIsFree(std::string_view name, int value) const;
    void resetAxisStore();
    std::vector<Cell*> getAllMirrors();

    // The board as 7 rows of the map legend (player's mirrors as their slant, Broken as "*").
    std::vector<std::string> Rows() const;

  private:
    void makeCompleteBoard(eng::Random& random);
    void takeStoredMap(eng::Random& random);
    void takeFrom(const std::vector<Map>& maps, int& lastIndex, eng::Random& random);
    void placeSunAndEye(eng::Random& random);
    void placeMirrors(int moves, eng::Random& random);
    Cell& addBend(Cell& from, int moves, eng::Random& random);
    Cell& getRandomDirtOnAxis(std::string_view name, int axis, int min, int max, eng::Random& random);
    Direction getSafeRandomDirection(const Cell& c, eng::Random& random) const;
    Direction getEyeFacingMirror(const Cell& c) const;
    void findEye(Cell& end, eng::Random& random);
    bool checkEdges() const;
    void addRandomBricks(eng::Random& random);
    void removeRandomMirrors(int n, eng::Random& random);

    std::vector<Cell> cellList_;
    int sun_ = -1, eye_ = -1;
    // The free cell a search that ran out of budget hands back; never on the board.
    Cell lost_;
};

}  // namespace Mindolo::MiniGamesCollection::LightBeams
