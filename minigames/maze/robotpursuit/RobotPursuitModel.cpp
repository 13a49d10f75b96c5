/*
 * Holds the maze and its walker without any graphics. The maze grows from one border cell by
 * opening passages into untouched cells and walling off the rest, which leaves exactly one route
 * between two cells; walls are shared by neighbours and recycled through a pool. The walker first
 * explores by itself to find a goal at a set number of steps with at least two turns, then returns
 * to the start and follows the player. In play, Update announces a move or a bump, and the caller
 * must answer with FinishMove or FinishShake before the next one can happen.
 */
#include "minigames/maze/robotpursuit/RobotPursuitModel.h"

#include <algorithm>

namespace Mindolo::MiniGamesCollection::RobotPursuit {

// Directions run clockwise from up, with y growing upwards: 0 up, 1 right, 2 down, 3 left. Other
// values, such as the -1 for no heading, give no movement.
Vec2 Vec2::DirectionToVec2(int i) {
    switch (i) {
        case 0:
            return {0, 1};
        case 1:
            return {1, 0};
        case 2:
            return {0, -1};
        case 3:
            return {-1, 0};
        default:
            return {0, 0};
    }
}

std::string Vec2::ToString() const {
    return "[" + std::to_string(x) + "," + std::to_string(y) + "]";
}

// An edge is 1 when open, 0 when walled and -1 while undecided, so just the open ones count. One
// marks a dead end, two a corridor, three or more a junction.
int Cell::LegalMoveCount() const {
    int n = 0;
    for (int e : edges) n += e == 1 ? 1 : 0;
    return n;
}

// ---- Maze

Cell* Maze::GetCell(Vec2 c) {
    return HasCell(c) ? &cells_[Index(c)] : nullptr;
}

const Cell* Maze::GetCell(Vec2 c) const {
    return HasCell(c) ? &cells_[Index(c)] : nullptr;
}

bool Maze::IsInBounds(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < gridSize && p.y < gridSize;
}

std::pair<float, float> Maze::LocalPosition(Vec2 c) const {
    return {c.x * static_cast<float>(spriteSize) + Offset(), c.y * static_cast<float>(spriteSize) + Offset()};
}

// Picks a border cell. Range leaves out its upper end, so the first draw is 0 to 9: 6 to 9 (40%)
// picks the top or bottom row, the rest a side column. The far side, gridSize - 1, then comes up
// in 60% of cases.
Vec2 Maze::GetStartPosition(eng::Random& random) const {
    if (random.Range(0, 10) > 5) {
        const int x = random.Range(0, gridSize);
        return {x, random.Range(0, 10) < 6 ? gridSize - 1 : 0};
    }
    const int x = random.Range(0, 10) < 6 ? gridSize - 1 : 0;
    return {x, random.Range(0, gridSize)};
}

// The list is in order of discovery, so this choice shapes the maze: growing from the first entry
// spreads out in short branches, growing from the last digs long corridors. PreferFirst takes the
// first in 60% of draws and the last otherwise.
int Maze::PickIndex(MazeGenMethod method, int n, eng::Random& random) {
    switch (method) {
        case MazeGenMethod::First:
            return 0;
        case MazeGenMethod::PreferFirst:
            return random.Range(0, 10) > 3 ? 0 : n - 1;
        case MazeGenMethod::FirstOrRandom:
            return random.Range(0, 10) > 5 ? 0 : random.Range(0, n - 1);
        case MazeGenMethod::Last:
            return n - 1;
        case MazeGenMethod::PreferLast:
            return random.Range(0, 10) < 4 ? 0 : n - 1;
        case MazeGenMethod::LastOrRandom:
            return random.Range(0, 10) > 5 ? n - 1 : random.Range(0, n - 1);
        case MazeGenMethod::Random:
            return random.Range(0, n);
    }
    return n - 1;
}

Cell& Maze::MakeCell(Vec2 c) {
    Cell& cell = cells_[Index(c)];
    cell = Cell{};
    cell.coordinates = c;
    made_[Index(c)] = true;
    ++cellsMade_;
    return cell;
}

// Prepares a generation. At an unchanged size the cells stay and just lose their edges and walls,
// so HasCell remains true for them; at a new size the cells are made afresh. Either way the old
// walls go to the pool and one border cell starts the list.
void Maze::Init(eng::Random& random) {
    if (gridSize < 1) gridSize = 1;
    if (cellsSize_ == gridSize) {
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (!made_[i]) continue;
            Cell& cell = cells_[i];
            for (int& id : cell.walls) {
                if (id < 0) continue;
                Wall& w = walls_[id];
                // A shared wall is met from both of its cells and pooled once.
                if (!w.pooled) {
                    w.pooled = true;
                    w.active = false;
                    wallPool_.push_back(id);
                }
                w.alpha = 0;
                id = -1;
            }
            cell.edges = {-1, -1, -1, -1};
            cell.initializedEdges = 0;
        }
    } else {
        // A new size (the first generation): every wall made for another size waits in the pool.
        for (int id = 0; id < static_cast<int>(walls_.size()); ++id) {
            Wall& w = walls_[id];
            if (w.pooled) continue;
            w.pooled = true;
            w.active = false;
            w.alpha = 0;
            wallPool_.push_back(id);
        }
        cellsSize_ = gridSize;
        cells_.assign(static_cast<size_t>(gridSize) * gridSize, Cell{});
        made_.assign(cells_.size(), false);
    }
    cellsToProcess_.clear();
    const Vec2 start = GetStartPosition(random);
    if (!HasCell(start)) MakeCell(start);
    cellsToProcess_.push_back(Index(start));
}

void Maze::GenerateMaze(eng::Random& random) {
    Init(random);
    while (!cellsToProcess_.empty()) CreateNextStep(random);
}

// Hands out a pooled wall, or -1 with pooled false, which tells CreateWall to append a new one.
int Maze::TakeWall(bool& pooled) {
    if (!wallPool_.empty()) {
        const int id = wallPool_.back();
        wallPool_.pop_back();
        walls_[id].pooled = false;
        pooled = true;
        return id;
    }
    pooled = false;
    return -1;
}

// Must run once per edge in a generation, since the count decides when a cell is finished. For a
// blocked edge CreateWall comes first: a wall from the pool has alpha 0 and becomes visible here.
void Maze::SetEdge(Cell& cell, int dir, bool blocked) {
    cell.edges[dir] = blocked ? 0 : 1;
    ++cell.initializedEdges;
    if (cell.walls[dir] >= 0) walls_[cell.walls[dir]].alpha = blocked ? 1 : 0;
}

// Gives the edge one wall whose id both neighbours store. If either side already has one, that
// wall is shared and the one just taken returns to the pool.
void Maze::CreateWall(Cell& cell, int dir, int wall, Cell* other, bool pooled) {
    const int opposite = Cell::GetOppositeDirection(dir);
    auto giveBack = [&] {
        if (pooled && wall >= 0) {
            walls_[wall].pooled = true;
            wallPool_.push_back(wall);
        }
    };
    if (other && other->walls[opposite] >= 0) {
        cell.walls[dir] = other->walls[opposite];
        giveBack();
        return;
    }
    if (other && cell.walls[dir] >= 0) {
        other->walls[opposite] = cell.walls[dir];
        giveBack();
        return;
    }
    if (cell.walls[dir] >= 0) {
        giveBack();
        return;
    }
    if (!pooled) {
        // Appending may move the walls in memory, which is why cells keep ids and the reference
        // below is taken afterwards.
        walls_.push_back(Wall{});
        wall = static_cast<int>(walls_.size()) - 1;
    }
    Wall& w = walls_[wall];
    w.active = true;
    w.pooled = false;
    const auto [x, y] = LocalPosition(cell.coordinates);
    const Vec2 v = Vec2::DirectionToVec2(dir);
    // Half a cell from the centre puts the wall on the line between the two cells.
    w.x = x + v.x * spriteSize * 0.5f;
    w.y = y + v.y * spriteSize * 0.5f;
    w.horizontal = dir == 0 || dir == 2;
    w.name = cell.coordinates.ToString() + "_wall";
    cell.walls[dir] = wall;
    if (other) other->walls[opposite] = wall;
}

// Decides one edge of one listed cell, or drops the cell when its four edges are settled. As each
// call does one or the other, the list runs empty.
void Maze::CreateNextStep(eng::Random& random) {
    const int n = static_cast<int>(cellsToProcess_.size());
    const int i = std::clamp(PickIndex(mazeGenMethod, n, random), 0, n - 1);
    Cell& c = cells_[cellsToProcess_[i]];
    if (c.IsFullyInitialized()) {
        cellsToProcess_.erase(cellsToProcess_.begin() + i);
        return;
    }
    // Picks the k-th undecided edge. With edges {1, -1, 0, -1} two are settled, so k is 0 or 1,
    // and k = 1 passes over direction 1 and stops at 3.
    int k = random.Range(0, 4 - c.initializedEdges);
    int d = 0;
    for (; d < 4; ++d)
        if (c.edges[d] == -1 && k-- == 0) break;
    const Vec2 nc = c.GetNeighborCoordinates(d);
    bool pooled = false;
    // The border is walled on one side, with no neighbour to share it.
    if (!IsInBounds(nc)) {
        const int wall = TakeWall(pooled);
        CreateWall(c, d, wall, nullptr, pooled);
        SetEdge(c, d, true);
        return;
    }
    // After the first generation cells exist before they are reached, hence the second test.
    // Opening passages solely into untouched cells keeps the maze free of loops.
    if (!HasCell(nc) || cells_[Index(nc)].IsUninitialized()) {
        // Making a cell may not move `c`: cells_ is sized once per grid size.
        Cell& nb = HasCell(nc) ? cells_[Index(nc)] : MakeCell(nc);
        SetEdge(c, d, false);
        SetEdge(nb, Cell::GetOppositeDirection(d), false);
        cellsToProcess_.push_back(Index(nc));
        return;
    }
    Cell& nb = cells_[Index(nc)];
    const int wall = TakeWall(pooled);
    CreateWall(c, d, wall, &nb, pooled);
    SetEdge(c, d, true);
    SetEdge(nb, Cell::GetOppositeDirection(d), true);
}

// ---- Crawler

MazeCrawler::Intersection::Intersection(const Cell& c, int cameFrom) : coordinates(c.coordinates) {
    // A choice is -1 when walled, 0 when untried and 1 when used. The way back counts as used; at
    // the start there is none, so -1 is passed.
    for (int d = 0; d < 4; ++d) choices[d] = c.IsLegalMove(d) ? 0 : -1;
    if (cameFrom >= 0 && cameFrom < 4) choices[cameFrom] = 1;
}

// Scans from direction 3 down in 60% of calls and from 0 up otherwise, takes the first untried way
// and marks it. Gives -1 when none is left.
int MazeCrawler::Intersection::RandomChoice(eng::Random& random) {
    const bool highFirst = random.Range(0, 10) < 6;
    for (int k = 0; k < 4; ++k) {
        const int d = highFirst ? 3 - k : k;
        if (choices[d] == 0) {
            choices[d] = 1;
            return d;
        }
    }
    return -1;
}

int MazeCrawler::Intersection::AvailableChoiceCount() const {
    return static_cast<int>(std::count(choices.begin(), choices.end(), 0));
}

// Gives the wanted direction if it is open, otherwise -1.
int MazeCrawler::Heading() const {
    const Cell* c = CurrentCell();
    return c && c->IsLegalMove(heading_) ? heading_ : -1;
}

bool MazeCrawler::HasIntersection(Vec2 c) const {
    for (const auto& i : intersections_)
        if (i.coordinates == c) return true;
    return false;
}

// Walking back over the trail adds nothing: the same cell or midpoint yields the same coordinates,
// so the exact comparison finds it.
void MazeCrawler::SetDot(std::pair<float, float> position) {
    if (std::find(dots_.begin(), dots_.end(), position) == dots_.end()) dots_.push_back(position);
}

void MazeCrawler::Init(eng::Random& random) {
    start_ = maze_->GetStartPosition(random);
    cur_ = start_;
    reachedGoal_ = false;
    curSteps_ = curTurns_ = 0;
    lastHeading_ = -1;
    foundEndpoint_ = false;
    deepest_ = start_;
    deepestSteps_ = 0;
    intersections_.clear();
    if (const Cell* c = CurrentCell()) intersections_.emplace_back(*c, -1);
    ClearDots();
}

// Returns to the latest junction with an untried way, dropping exhausted ones. Callers must make
// sure that the list isn't empty.
void MazeCrawler::JumpBack(eng::Random& random, bool moveThere) {
    Intersection top = intersections_.back();
    intersections_.pop_back();
    int choice = top.RandomChoice(random);
    while (choice == -1 && !intersections_.empty()) {
        top = intersections_.back();
        intersections_.pop_back();
        choice = top.RandomChoice(random);
    }
    if (moveThere) cur_ = top.coordinates;
    // Steps spent in the dead end don't count: a junction met after 3 steps and 1 turn resumes
    // with those numbers, even if the walk had gone on to 7.
    curSteps_ = top.steps;
    curTurns_ = top.turns;
    // The next move is compared with the way into the junction, not with the way into the dead end.
    lastHeading_ = top.arrivedHeading;
    if (top.AvailableChoiceCount() > 0) intersections_.push_back(top);
    if (choice >= 0) SetHeading(choice);
}

// Chooses the heading for the next CrawlMove, or accepts the current cell as the goal. False asks
// SetGoal for a new walk: after four or more steps without a turn, at the right distance with
// fewer than two turns, or with nothing left to explore.
bool MazeCrawler::AutonomousCrawl(eng::Random& random) {
    for (;;) {
        if (curSteps_ >= 4 && curTurns_ == 0) return false;
        if (curSteps_ == stepsRequired_) {
            if (curTurns_ > 1) {
                end_ = cur_;
                foundEndpoint_ = true;
                return true;
            }
            return false;
        }
        const Cell* cell = CurrentCell();
        if (!cell) return false;
        const int m = cell->LegalMoveCount();
        // A start with a single opening also passes here: its own junction is popped and supplies
        // the way out.
        if (m == 1) {
            // Nothing left to explore: a new walk, not a step that goes nowhere.
            if (intersections_.empty()) return false;
            JumpBack(random, true);
        } else if (m >= 3) {
            if (!HasIntersection(cur_)) {
                Intersection i(*cell, Cell::GetOppositeDirection(heading_));
                i.steps = curSteps_;
                i.turns = curTurns_;
                i.arrivedHeading = lastHeading_;
                SetHeading(i.RandomChoice(random));
                intersections_.push_back(i);
            } else {
                JumpBack(random, false);
            }
        } else if (m == 2) {
            // The start may be a corridor cell with a junction recorded by Init, as it has no way
            // back to rule out.
            if (HasIntersection(cur_)) {
                Intersection top = intersections_.back();
                intersections_.pop_back();
                SetHeading(top.RandomChoice(random));
                if (top.AvailableChoiceCount() > 0) intersections_.push_back(top);
            } else {
                const int back = Cell::GetOppositeDirection(heading_);
                for (int d = 0; d < 4; ++d)
                    if (d != back && cell->IsLegalMove(d)) {
                        SetHeading(d);
                        break;
                    }
            }
        }
        return true;
    }
}

// Counts a turn when the heading differs from the previous one; the first step has none to compare
// with. Headings 0, 0, 1, 0 make four steps and two turns.
void MazeCrawler::CrawlMove() {
    ++curSteps_;
    if (lastHeading_ >= 0 && lastHeading_ != heading_) ++curTurns_;
    lastHeading_ = heading_;
    const int h = Heading();
    if (h >= 0) {
        lastHeading_ = playerHeading_ = h;
        cur_ = CurrentCell()->GetNeighborCoordinates(h);
    }
    if (curSteps_ > deepestSteps_) {
        deepestSteps_ = curSteps_;
        deepest_ = cur_;
    }
}

// Searches by walking and restarts up to kRestartsPerMaze times. On failure it returns false with
// the goal at the deepest cell of the last walk, since each restart clears that record.
bool MazeCrawler::SetGoal(int stepsRequired, eng::Random& random) {
    stepsRequired_ = stepsRequired;
    curSteps_ = 0;
    wallHit_ = moving_ = false;
    Init(random);
    autoCrawl_ = true;
    end_ = start_;
    const int cells = maze_->gridSize * maze_->gridSize;
    // A walk moves at most once per cell beyond its junction jumps; this bounds even odd values.
    const long maxSteps = static_cast<long>(kRestartsPerMaze + 1) * (4L * cells + 8);
    int restarts = 0;
    long steps = 0;
    while (!foundEndpoint_) {
        if (!AutonomousCrawl(random)) {
            if (++restarts > kRestartsPerMaze) break;
            Init(random);
            continue;
        }
        if (foundEndpoint_) break;
        CrawlMove();
        if (++steps > maxSteps) break;
    }
    const bool found = foundEndpoint_;
    if (!found) end_ = deepest_;
    // The search moved the walker itself, so it is put back for the player.
    cur_ = start_;
    autoCrawl_ = false;
    moving_ = false;
    canUpdate_ = true;
    // With no previous heading, facing a wall before the first move isn't reported as a bump.
    lastHeading_ = -1;
    // The way out of the maze shows at the start; it stays closed to moves.
    if (Cell* c = maze_->GetCell(start_)) {
        // The first side that leaves the grid is hidden, so a corner start shows one opening, not
        // two. The edge itself remains 0.
        for (int d = 0; d < 4; ++d) {
            if (maze_->IsInBounds(c->GetNeighborCoordinates(d))) continue;
            if (c->walls[d] >= 0) maze_->walls()[c->walls[d]].alpha = 0;
            break;
        }
    }
    SetDot(maze_->LocalPosition(start_));
    return found;
}

// Moves the walker to the next cell immediately and marks it as moving; the caller animates the
// way there.
MazeCrawler::Act MazeCrawler::Update() {
    if (autoCrawl_ || moving_ || wallHit_ || !canUpdate_) return Act::None;
    const int h = Heading();
    if (h >= 0) {
        lastHeading_ = playerHeading_ = h;
        moveFrom_ = cur_;
        cur_ = CurrentCell()->GetNeighborCoordinates(h);
        moving_ = true;
        return Act::Move;
    }
    // A bump is reported once: clearing lastHeading_ makes further calls against a wall give None
    // until a move succeeds.
    if (lastHeading_ >= 0) {
        moving_ = wallHit_ = true;
        lastHeading_ = -1;
        return Act::WallHit;
    }
    return Act::None;
}

// The goal counts on arrival, not when the move starts. Each move leaves a dot halfway and one at
// the cell's centre.
void MazeCrawler::FinishMove() {
    moving_ = false;
    reachedGoal_ = cur_ == end_;
    const auto [ax, ay] = maze_->LocalPosition(moveFrom_);
    const auto [bx, by] = maze_->LocalPosition(cur_);
    SetDot({(ax + bx) * 0.5f, (ay + by) * 0.5f});
    SetDot({bx, by});
}

void MazeCrawler::FinishShake() {
    moving_ = wallHit_ = false;
}

void MazeCrawler::Stop() {
    autoCrawl_ = moving_ = canUpdate_ = reachedGoal_ = false;
}

// True on the goal or when an open edge leads to it; a goal next door behind a wall doesn't count.
bool MazeCrawler::IsPenultimateOrUltimateStep() const {
    const Cell* c = CurrentCell();
    if (!c) return false;
    if (cur_ == end_) return true;
    for (int d = 0; d < 4; ++d)
        if (c->IsLegalMove(d) && c->GetNeighborCoordinates(d) == end_) return true;
    return false;
}

// ---- Rules

MazeGenMethod RobotPursuitRules::MethodFor(int difficulty) {
    switch (difficulty) {
        case 0:
        case 1:
            return MazeGenMethod::PreferFirst;
        case 2:
            return MazeGenMethod::Last;
        case 3:
            return MazeGenMethod::LastOrRandom;
        default:
            return MazeGenMethod::Last;
    }
}

int RobotPursuitRules::ClampSteps(int x, int gridSize) {
    // The inner max keeps the upper bound at 3 or more, because std::clamp needs bounds in order.
    return std::clamp(x, 3, std::max(3, gridSize * gridSize - 1));
}

float RobotPursuitRules::TurnInterval(int y) {
    if (y <= 0) return -1;
    // Whole-number division: level 1 gives 3 seconds, levels 2 and 3 both give 1.
    return static_cast<float>(3 / std::min(y, 3));
}

int RobotPursuitRules::CombinedDirection(int direction, int mapDirection) {
    // The second remainder handles negative turns: heading 1 with -2 gives -1, then 3, which is
    // left.
    return ((direction + mapDirection) % 4 + 4) % 4;
}

std::string RobotPursuitRules::WalkSprite(int screenDirection, int frame) {
    // Left borrows the pictures for right, mirrored through WalkScaleX: direction 3 with frame 1
    // gives "robot_1_2".
    const int d = screenDirection == 3 ? 1 : screenDirection;
    return "robot_" + std::to_string(d) + (frame == 1 ? "_2" : "");
}

float RobotPursuitRules::WalkScaleX(int screenDirection) {
    return screenDirection == 1 ? 1.0f : screenDirection == 3 ? -1.0f : 0.0f;
}

// Draws -2 to 2 and repeats on 0, which would be no turn. The limit of 32 tries keeps the loop
// finite, with 1 as the last resort.
int RobotPursuitRules::DrawTurn(eng::Random& random) {
    for (int i = 0; i < 32; ++i) {
        const int r = random.Range(-2, 3);
        if (r != 0) return r;
    }
    return 1;
}

}  // namespace Mindolo::MiniGamesCollection::RobotPursuit
