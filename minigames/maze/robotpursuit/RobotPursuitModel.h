// Robot Pursuit without its widgets: the square maze grown as a tree by one of seven cell pickers,
// its walls shared by the two cells they part and recycled from maze to maze, and the walker that
// picks the robot's border start and the cheese's cell, then moves the robot one cell per command.
// Walls, tiles and breadcrumb dots are records here; the controller keeps a sprite for each.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::RobotPursuit {

// Directions: 0 up, 1 right, 2 down, 3 left; x grows to the right, y upwards.
struct Vec2 {
    int x = 0, y = 0;
    Vec2() = default;
    Vec2(int _x, int _y) : x(_x), y(_y) {}
    static Vec2 DirectionToVec2(int i);
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    // "[x,y]"
    std::string ToString() const;
};

enum class MazeGenMethod { First = 0, PreferFirst, FirstOrRandom, Last, PreferLast, LastOrRandom, Random };
inline constexpr MazeGenMethod kAllMethods[] = {
    MazeGenMethod::First,      MazeGenMethod::PreferFirst,  MazeGenMethod::FirstOrRandom, MazeGenMethod::Last,
    MazeGenMethod::PreferLast, MazeGenMethod::LastOrRandom, MazeGenMethod::Random};

// A thin bar on one side of a cell; `horizontal` for the up and down sides.
struct Wall {
    bool active = false;  // shown by its sprite (pooled walls are inactive)
    bool pooled = false;
    float alpha = 0;
    float x = 0, y = 0;
    bool horizontal = true;
    std::string name;
};

class Cell {
  public:
    Vec2 coordinates;
    int initializedEdges = 0;
    std::array<int, 4> edges{-1, -1, -1, -1};  // -1 unset, 0 wall, 1 open
    std::array<int, 4> walls{-1, -1, -1, -1};  // wall ids, -1 none

    bool IsFullyInitialized() const { return initializedEdges > 3; }
    bool IsUninitialized() const { return initializedEdges == 0; }
    int LegalMoveCount() const;
    bool IsLegalMove(int dir) const { return dir >= 0 && dir < 4 && edges[dir] == 1; }
    Vec2 GetNeighborCoordinates(int dir) const { return coordinates + Vec2::DirectionToVec2(dir); }
    static int GetOppositeDirection(int i) { return i < 0 ? i : (i + 2) % 4; }
};

class Maze {
  public:
    int gridSize = 5;
    int spriteSize = 100;
    MazeGenMethod mazeGenMethod = MazeGenMethod::PreferLast;

    // A complete new perfect maze in place; cells and walls are reused from the last one.
    void GenerateMaze(eng::Random& random);
    Cell* GetCell(Vec2 coord);
    const Cell* GetCell(Vec2 coord) const;
    bool IsInBounds(Vec2 pos) const;
    Vec2 GetStartPosition(eng::Random& random) const;
    // The index the picker of the method takes from a list of n cells.
    static int PickIndex(MazeGenMethod method, int n, eng::Random& random);

    float Offset() const { return spriteSize * 0.5f - gridSize * spriteSize * 0.5f; }
    // A cell's centre in the maze container.
    std::pair<float, float> LocalPosition(Vec2 c) const;

    // Every wall made so far, by id; a wall is made only when the pool is empty.
    const std::vector<Wall>& walls() const { return walls_; }
    std::vector<Wall>& walls() { return walls_; }
    const std::vector<int>& wallPool() const { return wallPool_; }
    // Cells made so far (tiles live as long as the maze).
    int cellsMade() const { return cellsMade_; }
    bool HasCell(Vec2 c) const { return IsInBounds(c) && made_[Index(c)]; }

  private:
    int Index(Vec2 c) const { return c.x * gridSize + c.y; }
    Cell& MakeCell(Vec2 c);
    void Init(eng::Random& random);
    void CreateNextStep(eng::Random& random);
    int TakeWall(bool& pooled);
    void CreateWall(Cell& cell, int dir, int wall, Cell* other, bool pooled);
    void SetEdge(Cell& cell, int dir, bool blocked);

    int cellsSize_ = 0;
    std::vector<Cell> cells_;
    std::vector<bool> made_;
    std::vector<int> cellsToProcess_;
    std::vector<Wall> walls_;
    std::vector<int> wallPool_;
    int cellsMade_ = 0;
};

// Picks the start and the goal of a question, then moves the robot at the player's command.
class MazeCrawler {
  public:
    // Restarts of the goal search on one maze before the maze is replaced.
    static constexpr int kRestartsPerMaze = 200;

    struct Intersection {
        Vec2 coordinates;
        int steps = 0, turns = 0;
        int arrivedHeading = -1;  // the heading the walk came in with; -1 at the start
        std::array<int, 4> choices{-1, -1, -1, -1};
        Intersection(const Cell& c, int cameFrom);
        int RandomChoice(eng::Random& random);
        int AvailableChoiceCount() const;
    };

    enum class Act { None, Move, WallHit };

    explicit MazeCrawler(Maze& maze) : maze_(&maze) {}

    // The search for a goal x steps from a border start with at least two turns. False when
    // kRestartsPerMaze restarts found none; the goal is then the last walk's deepest cell.
    bool SetGoal(int stepsRequired, eng::Random& random);
    // One step of play: a move or a wall hit when allowed.
    Act Update();
    // The move's tween ended: goal check and the two dots.
    void FinishMove();
    // The wall shake ended.
    void FinishShake();
    void Stop();

    int Heading() const;
    void SetHeading(int value) { heading_ = value < 0 ? 0 : (value > 3 ? 3 : value); }
    int PlayerHeading() const { return playerHeading_; }
    bool CanUpdate() const { return canUpdate_; }
    void SetCanUpdate(bool on) { canUpdate_ = on; }
    bool IsMoving() const { return moving_; }
    bool IsWallHit() const { return wallHit_; }
    bool HasReachedGoal() const { return reachedGoal_ && !autoCrawl_; }
    bool IsPenultimateOrUltimateStep() const;
    const Cell* CurrentCell() const { return maze_->GetCell(cur_); }
    Vec2 startPoint() const { return start_; }
    Vec2 endPoint() const { return end_; }
    // The cells of the last move (from, to).
    Vec2 moveFrom() const { return moveFrom_; }
    // Breadcrumb dots, at most one per position, in the order they were set.
    const std::vector<std::pair<float, float>>& dots() const { return dots_; }
    void SetDot(std::pair<float, float> position);
    void ClearDots() { dots_.clear(); }
    int stepsRequired() const { return stepsRequired_; }

  private:
    void Init(eng::Random& random);
    bool AutonomousCrawl(eng::Random& random);  // false: the walk restarts
    void CrawlMove();
    bool HasIntersection(Vec2 c) const;
    void JumpBack(eng::Random& random, bool moveThere);

    Maze* maze_;
    int heading_ = -1;
    int lastHeading_ = -1;
    int playerHeading_ = 0;
    int stepsRequired_ = 0;
    int curSteps_ = 0, curTurns_ = 0;
    bool autoCrawl_ = false;
    bool moving_ = false;
    bool canUpdate_ = false;
    bool reachedGoal_ = false;
    bool wallHit_ = false;
    bool foundEndpoint_ = false;
    Vec2 start_, end_, cur_, moveFrom_;
    Vec2 deepest_;
    int deepestSteps_ = -1;
    std::vector<std::pair<float, float>> dots_;
    std::vector<Intersection> intersections_;
};

// Robot Pursuit's rules beside the maze: the catalogue ranges, the turn interval, the screen
// direction of a move and the walk sprites.
struct RobotPursuitRules {
    static constexpr const char* kKey = "penguinpursuit";
    static constexpr const char* kTitle = "Robot Pursuit";
    static constexpr const char* kTutorialText = "Pursuit the cheese, \nusing arrow keys below";
    // Mazes tried for one question before the deepest cell of the last walk stands as the goal.
    static constexpr int kMazesPerQuestion = 10;

    static MazeGenMethod MethodFor(int difficulty);
    // Goal steps that a maze of this size can hold with two turns.
    static int ClampSteps(int x, int gridSize);
    // Seconds between turns: -1 never (y <= 0); 3 div y with y at most 3.
    static float TurnInterval(int y);
    // (direction + mapDirection) mod 4, never negative.
    static int CombinedDirection(int direction, int mapDirection);
    // The walk sprite of a screen direction: frame 0 or 1, and the x scale (0 keeps it).
    static std::string WalkSprite(int screenDirection, int frame);
    static float WalkScaleX(int screenDirection);
    // A quarter-turn count drawn from -2, -1, 1, 2.
    static int DrawTurn(eng::Random& random);
};

}  // namespace Mindolo::MiniGamesCollection::RobotPursuit
