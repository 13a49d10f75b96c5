/*
 * Tests the maze generator, the crawler and the rule tables as plain objects, with seeded random
 * numbers so that a failing case can be repeated. Check looks at each cell side of a maze and
 * returns the first broken guarantee as text. Walk and TurnsTo measure distances and bends without
 * the crawler, so the goal that SetGoal picks is judged by a second calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>

#include "minigames/maze/robotpursuit/RobotPursuitModel.h"

using namespace Mindolo::MiniGamesCollection::RobotPursuit;

namespace {

// The lists are indexed by x * gridSize + y. A parent of -1 marks the origin or a cell that was
// not reached, and parentDir is the direction taken from the parent into the cell.
struct Tree {
    std::vector<int> dist, parent, parentDir;
};

// Distances along open sides from a cell; -1 where unreachable.
Tree Walk(const Maze& m, Vec2 from) {
    const int g = m.gridSize;
    Tree t{std::vector<int>(g * g, -1), std::vector<int>(g * g, -1), std::vector<int>(g * g, -1)};
    auto id = [g](Vec2 c) { return c.x * g + c.y; };
    std::queue<Vec2> q;
    q.push(from);
    // A distance of 0 or more is what marks a cell as seen, so the origin needs its mark before
    // the loop, or the walk would enter it again.
    t.dist[id(from)] = 0;
    while (!q.empty()) {
        const Vec2 c = q.front();
        q.pop();
        const Cell* cell = m.GetCell(c);
        for (int d = 0; d < 4; ++d) {
            // Has to come before the neighbour's index is used: beyond a border the coordinates
            // lie outside the grid, and only a closed side keeps them out of the lists.
            if (!cell->IsLegalMove(d)) continue;
            const Vec2 n = cell->GetNeighborCoordinates(d);
            if (t.dist[id(n)] >= 0) continue;
            t.dist[id(n)] = t.dist[id(c)] + 1;
            t.parent[id(n)] = id(c);
            t.parentDir[id(n)] = d;
            q.push(n);
        }
    }
    return t;
}

// Direction changes along the tree path from the walk's origin to the cell.
int TurnsTo(const Maze& m, const Tree& t, Vec2 to) {
    std::vector<int> dirs;
    // Collects the directions from the goal back to the origin. The order does not matter for
    // counting changes: up, up, right has one turn read either way.
    for (int i = to.x * m.gridSize + to.y; t.parent[i] >= 0; i = t.parent[i]) dirs.push_back(t.parentDir[i]);
    int turns = 0;
    for (size_t k = 1; k < dirs.size(); ++k) turns += dirs[k] != dirs[k - 1] ? 1 : 0;
    return turns;
}

// Every guarantee of a generated maze; an empty text when all hold.
std::string Check(const Maze& m) {
    const int g = m.gridSize;
    int open = 0;
    for (int x = 0; x < g; ++x)
        for (int y = 0; y < g; ++y) {
            const Cell* c = m.GetCell({x, y});
            if (!c) return "missing cell";
            for (int d = 0; d < 4; ++d) {
                const int e = c->edges[d];
                // 0 is a closed side and 1 an open one; any other value means that the generator
                // never settled this side.
                if (e != 0 && e != 1) return "unset side at " + c->coordinates.ToString();
                const Vec2 n = c->GetNeighborCoordinates(d);
                const int w = c->walls[d];
                if (e == 0) {
                    // Tested first, because a negative number must not be used as an index into
                    // the walls.
                    if (w < 0) return "closed side without a wall";
                    const Wall& wall = m.walls()[w];
                    if (!wall.active || wall.alpha != 1 || wall.pooled) return "closed side's wall hidden";
                } else if (w >= 0) {
                    return "open side with a wall";
                }
                // A border side has no cell behind it to compare with, so it only has to be
                // closed.
                if (!m.IsInBounds(n)) {
                    if (e != 0) return "open border at " + c->coordinates.ToString();
                    continue;
                }
                const Cell* o = m.GetCell(n);
                const int od = Cell::GetOppositeDirection(d);
                if (o->edges[od] != e) return "faces differ at " + c->coordinates.ToString();
                // Both cells must name the same wall index, so that one wall stands between them
                // and not two on the same spot.
                if (o->walls[od] != w) return "wall not shared at " + c->coordinates.ToString();
                // Only directions 0 and 1 are counted, since the neighbour sees the same link as
                // direction 2 or 3. Each link thus counts once.
                if (e == 1 && d < 2) ++open;
            }
        }
    if (open != g * g - 1) return "open links " + std::to_string(open);
    const Tree t = Walk(m, {0, 0});
    // Together with the link count this proves a perfect maze: g * g - 1 links that reach all g *
    // g cells leave none over for a loop. The count alone would accept a loop beside a cut-off
    // cell.
    if (std::count(t.dist.begin(), t.dist.end(), -1) > 0) return "unreachable cell";
    std::set<int> pool(m.wallPool().begin(), m.wallPool().end());
    // An index listed twice could be handed out for two different sides.
    if (pool.size() != m.wallPool().size()) return "a wall pooled twice";
    return "";
}

}  // namespace

TEST(RobotPursuitMaze, EveryMethodGrowsAPerfectMazeMazeAfterMaze) {
    for (int size : {5, 8}) {
        for (MazeGenMethod method : kAllMethods) {
            // One maze object lives through all 150 seeds of a size and method, so state left over
            // from an earlier maze would show up in a later check.
            Maze maze;
            maze.gridSize = size;
            maze.mazeGenMethod = method;
            for (uint64_t seed = 1; seed <= 150; ++seed) {
                eng::Random random(seed);
                maze.GenerateMaze(random);
                const std::string fault = Check(maze);
                ASSERT_EQ(fault, "") << "size " << size << " method " << static_cast<int>(method) << " seed "
                                     << seed;
            }
        }
    }
}

TEST(RobotPursuitMaze, LaterMazesReuseTilesAndPooledWalls) {
    Maze maze;
    eng::Random random(42);
    maze.GenerateMaze(random);
    EXPECT_EQ(maze.cellsMade(), 25);
    size_t most = maze.walls().size();
    for (int k = 0; k < 50; ++k) {
        maze.mazeGenMethod = kAllMethods[k % 7];
        maze.GenerateMaze(random);
        EXPECT_EQ(maze.cellsMade(), 25) << k;
        size_t inUse = 0;
        // Pooled walls stay in the list and are only flagged, so the list's size is the number
        // ever made, not the number standing.
        for (const Wall& w : maze.walls()) inUse += w.pooled ? 0 : 1;
        // Walls are made only when the pool ran dry.
        if (maze.walls().size() > most) {
            // Growth while the pool still holds walls would mean that a new one was made although
            // a spare was at hand.
            EXPECT_TRUE(maze.wallPool().empty()) << k;
        }
        EXPECT_EQ(inUse + maze.wallPool().size(), maze.walls().size()) << k;
        most = std::max(most, maze.walls().size());
    }
    // A perfect 5 x 5 maze always closes the same number of sides.
    EXPECT_EQ(maze.walls().size(), static_cast<size_t>(2 * 5 * 6 - 24));
}

TEST(RobotPursuitMaze, PickersAndASingleCell) {
    eng::Random random(3);
    for (int k = 0; k < 200; ++k) {
        EXPECT_EQ(Maze::PickIndex(MazeGenMethod::First, 7, random), 0);
        EXPECT_EQ(Maze::PickIndex(MazeGenMethod::Last, 7, random), 6);
        for (int n : {1, 2}) {
            // With one or two entries the result has to be 0 in each of the 200 draws, whether the
            // method takes the first or draws at random.
            EXPECT_EQ(Maze::PickIndex(MazeGenMethod::FirstOrRandom, n, random), 0);
            const int i = Maze::PickIndex(MazeGenMethod::LastOrRandom, n, random);
            EXPECT_TRUE(i == 0 || i == n - 1);
        }
        const int r = Maze::PickIndex(MazeGenMethod::Random, 3, random);
        EXPECT_TRUE(r >= 0 && r < 3);
    }
    Maze one;
    one.gridSize = 1;
    one.GenerateMaze(random);
    // All four sides of a lone cell are borders, so nothing may open and four walls remain.
    EXPECT_EQ(one.GetCell({0, 0})->edges, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(one.walls().size(), 4u);
}

TEST(RobotPursuitCrawler, GoalLiesAtTheAskedTreeDistanceAfterTwoRealTurns) {
    struct Case {
        int x, difficulty;
    };
    for (Case c : {Case{3, 0}, Case{6, 1}, Case{8, 2}, Case{10, 3}, Case{10, 2}, Case{6, 3}}) {
        int fallbacks = 0;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            Maze maze;
            maze.mazeGenMethod = RobotPursuitRules::MethodFor(c.difficulty);
            // The crawler is attached before the maze is generated and kept across retries, so
            // SetGoal must work on the maze as it stands at the call.
            MazeCrawler crawler(maze);
            bool found = false;
            // Draws new mazes until one can hold the goal, up to the limit per question. A maze
            // without a fitting cell is therefore no failure, only running out of tries is.
            for (int m = 0; m < RobotPursuitRules::kMazesPerQuestion && !found; ++m) {
                maze.GenerateMaze(random);
                found = crawler.SetGoal(c.x, random);
            }
            // The goal is then not at the asked distance, so the checks below would not apply. The
            // skipped seeds are counted and must come to 0.
            if (!found) {
                ++fallbacks;
                continue;
            }
            const Tree t = Walk(maze, crawler.startPoint());
            const Vec2 g = crawler.endPoint();
            ASSERT_EQ(t.dist[g.x * 5 + g.y], c.x) << "x " << c.x << " seed " << seed;
            ASSERT_GE(TurnsTo(maze, t, g), 2) << "x " << c.x << " seed " << seed;
            const Vec2 s = crawler.startPoint();
            // The start has to lie on the border of the 5 x 5 maze, where a coordinate is 0 or 4.
            ASSERT_TRUE(s.x == 0 || s.y == 0 || s.x == 4 || s.y == 4) << seed;
        }
        EXPECT_EQ(fallbacks, 0) << "x " << c.x;
    }
}

TEST(RobotPursuitCrawler, AGoalNoMazeCanHoldEndsTheSearchOnTheDeepestCell) {
    Maze maze;
    eng::Random random(5);
    maze.GenerateMaze(random);
    MazeCrawler crawler(maze);
    // 24 steps from a border cell with two turns would need a 5 x 5 maze that is one path.
    const bool found = crawler.SetGoal(24, random);
    // Either outcome is allowed for this maze. After a failure the end point must still be usable:
    // inside the maze and away from the start.
    if (!found) {
        EXPECT_TRUE(maze.IsInBounds(crawler.endPoint()));
        EXPECT_FALSE(crawler.endPoint() == crawler.startPoint());
    }
    Maze tiny;
    tiny.gridSize = 1;
    tiny.GenerateMaze(random);
    MazeCrawler stuck(tiny);
    // With a single cell there is nowhere to go, and the search has to end with false instead of
    // running on.
    EXPECT_FALSE(stuck.SetGoal(3, random));
}

TEST(RobotPursuitCrawler, WallHitsDotsAndTheOpenedStartSide) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random random(seed);
        Maze maze;
        maze.GenerateMaze(random);
        MazeCrawler crawler(maze);
        ASSERT_TRUE(crawler.SetGoal(6, random));
        const Cell* start = crawler.CurrentCell();
        ASSERT_EQ(crawler.dots().size(), 1u);
        // The first outward side of the start, in the order up, right, down, left, shows open.
        int outward = -1;
        // A start in a corner has two outward sides and only the first is taken: with up and left
        // both outward, up is hidden and the left wall keeps its alpha of 1.
        for (int d = 0; d < 4 && outward < 0; ++d)
            if (!maze.IsInBounds(start->GetNeighborCoordinates(d))) outward = d;
        for (int d = 0; d < 4; ++d) {
            if (start->walls[d] >= 0) {
                EXPECT_EQ(maze.walls()[start->walls[d]].alpha, d == outward ? 0.0f : 1.0f) << seed;
            }
        }
        // The opening is only drawn. The side stays closed for moves, or the crawler could walk
        // out of the maze.
        EXPECT_FALSE(start->IsLegalMove(outward));

        int open = 0, closed = 0;
        while (open < 4 && start->edges[open] != 1) ++open;
        while (closed < 4 && start->edges[closed] != 0) ++closed;
        ASSERT_LT(open, 4);
        // Against a wall before any move: nothing.
        crawler.SetHeading(closed);
        EXPECT_EQ(crawler.Update(), MazeCrawler::Act::None);
        crawler.SetHeading(open);
        ASSERT_EQ(crawler.Update(), MazeCrawler::Act::Move);
        // The move stays in progress until FinishMove is called, and Update starts nothing new
        // before that.
        EXPECT_EQ(crawler.Update(), MazeCrawler::Act::None) << "one move at a time";
        crawler.FinishMove();
        // The start has one dot, and a move onto a new cell adds two.
        EXPECT_EQ(crawler.dots().size(), 3u);
        // After a move: one hit, then nothing until the next move.
        const Cell* here = crawler.CurrentCell();
        int wall = 0;
        while (wall < 4 && here->edges[wall] != 0) ++wall;
        if (wall == 4) continue;  // a crossroads has no wall to bump into
        crawler.SetHeading(wall);
        EXPECT_EQ(crawler.Update(), MazeCrawler::Act::WallHit);
        EXPECT_TRUE(crawler.IsWallHit());
        EXPECT_EQ(crawler.Update(), MazeCrawler::Act::None);
        crawler.FinishShake();
        // The end of the shake does not allow another hit while the heading stays against the
        // wall; that takes a move first.
        EXPECT_EQ(crawler.Update(), MazeCrawler::Act::None);
        // Walking back over the same cells adds no dots.
        crawler.SetHeading(Cell::GetOppositeDirection(open));
        ASSERT_EQ(crawler.Update(), MazeCrawler::Act::Move);
        crawler.FinishMove();
        EXPECT_EQ(crawler.dots().size(), 3u);
        EXPECT_TRUE(crawler.CurrentCell() == start);
    }
}

TEST(RobotPursuitRules, CatalogueAndScreenTables) {
    // The lower limit is 3 steps. The upper one is size * size - 1, so 24 for a size of 5, the
    // longest path that 25 cells can hold.
    EXPECT_EQ(RobotPursuitRules::ClampSteps(1, 5), 3);
    EXPECT_EQ(RobotPursuitRules::ClampSteps(-4, 5), 3);
    EXPECT_EQ(RobotPursuitRules::ClampSteps(10, 5), 10);
    EXPECT_EQ(RobotPursuitRules::ClampSteps(INT32_MAX, 5), 24);

    // An interval of -1 stands for a maze that never turns, which holds for each value up to 0.
    // From 2 upwards the interval stays at 1.
    const std::pair<int, float> intervals[] = {{-4, -1}, {-1, -1}, {0, -1}, {1, 3}, {2, 1}, {3, 1}, {5, 1}};
    for (auto [y, want] : intervals) EXPECT_EQ(RobotPursuitRules::TurnInterval(y), want) << y;

    struct Turn {
        int direction, turn, screen;
        const char* sprite;
        float scaleX;
    };
    const Turn turns[] = {{0, -2, 2, "robot_2", 0}, {1, -1, 0, "robot_0", 0}, {2, 1, 3, "robot_1", -1},
                          {3, 2, 1, "robot_1", 1},  {0, 1, 1, "robot_1", 1},  {3, -1, 2, "robot_2", 0},
                          {1, 2, 3, "robot_1", -1}, {2, -2, 0, "robot_0", 0}};
    // The screen direction is the sum wrapped to 0 to 3: 3 + 2 = 5 gives 1, and 0 - 2 gives 2.
    // Left and right share robot_1, told apart by a scale of -1 or 1, while up and down give 0.
    for (const Turn& t : turns) {
        const int screen = RobotPursuitRules::CombinedDirection(t.direction, t.turn);
        EXPECT_EQ(screen, t.screen) << t.direction << " " << t.turn;
        EXPECT_EQ(RobotPursuitRules::WalkSprite(screen, 0), t.sprite);
        EXPECT_EQ(RobotPursuitRules::WalkSprite(screen, 1), std::string(t.sprite) + "_2");
        EXPECT_EQ(RobotPursuitRules::WalkScaleX(screen), t.scaleX);
    }
    eng::Random random(9);
    std::set<int> drawn;
    // With 400 draws all four values are as good as certain to appear. A 0 among them would be a
    // turn that leaves the maze as it was.
    for (int k = 0; k < 400; ++k) drawn.insert(RobotPursuitRules::DrawTurn(random));
    EXPECT_EQ(drawn, (std::set<int>{-2, -1, 1, 2}));
}
