/*
 * Walks the robot to its goal by tapping one arrow per cell along the shortest open path.
 * AnswerRobotPursuit waits until the crawler rests, asks RobotPursuitNextMove for a direction and
 * taps it, again and again until the goal is reached.
 */
#include "tests/minigames/maze/robotpursuit/RobotPursuitSolver.h"

#include <queue>
#include <vector>

#include "minigames/maze/robotpursuit/MG_robotPursuit.h"

using namespace Mindolo::MiniGamesCollection::RobotPursuit;

int RobotPursuitNextMove(const Maze& maze, Vec2 from, Vec2 to) {
    const int g = maze.gridSize;
    std::vector<int> dist(g * g, -1);
    auto id = [g](Vec2 c) { return c.x * g + c.y; };
    std::queue<Vec2> q;
    // The search starts at the target, so each distance counts the steps still to go and a
    // neighbour with one less is on a shortest path.
    q.push(to);
    dist[id(to)] = 0;
    while (!q.empty()) {
        const Vec2 c = q.front();
        q.pop();
        const Cell* cell = maze.GetCell(c);
        for (int d = 0; cell && d < 4; ++d) {
            const Vec2 n = cell->GetNeighborCoordinates(d);
            if (!cell->IsLegalMove(d) || dist[id(n)] >= 0) continue;
            dist[id(n)] = dist[id(c)] + 1;
            q.push(n);
        }
    }
    const Cell* here = maze.GetCell(from);
    for (int d = 0; here && d < 4; ++d) {
        const Vec2 n = here->GetNeighborCoordinates(d);
        if (here->IsLegalMove(d) && dist[id(n)] == dist[id(from)] - 1) return d;
    }
    // Reached when from is the target itself or is cut off from it, since no neighbour is then one
    // step nearer.
    return -1;
}

bool AnswerRobotPursuit(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_robotPursuit>();
    if (!game || !game->crawler() || !game->MG_answerOpen()) return false;
    if (!right) {
        // The only wrong answer is the clock running out; a tutorial question has no clock.
        if (game->MG_isTutorial()) return false;
        return play.Until([&] { return !game->MG_answerOpen(); }, game->MG_questionMaxDuration + 5);
    }
    MazeCrawler* crawler = game->crawler();
    // Keeps a stuck walk from running forever: a size of 5 allows 100 moves, while no shortest
    // path has more than 24.
    for (int moves = 0; moves < 4 * game->m_Maze.gridSize * game->m_Maze.gridSize; ++moves) {
        if (!play.Until([&] { return !crawler->IsMoving() && !crawler->IsWallHit(); }, 3)) return false;
        if (crawler->HasReachedGoal()) return true;
        if (!game->MG_answerOpen()) return false;
        const int d =
            RobotPursuitNextMove(game->m_Maze, crawler->CurrentCell()->coordinates, crawler->endPoint());
        if (d < 0 || !play.Tap(game->arrowButton(d))) return false;
        // Gives the tap a frame to start the move; otherwise the next round could find the crawler
        // still at rest and tap twice.
        play.Step(1);
    }
    return false;
}
