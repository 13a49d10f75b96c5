/*
 * Turns a direction into a real drag across the gesture area. AnswerSwipeMe picks the direction
 * from the open question and SwipeOnSwipeMe performs it, doing nothing if the game or its collider
 * is absent.
 */
#include "tests/minigames/speed/swipeme/SwipeMeSolver.h"

#include "minigames/speed/swipeme/MG_swipeMe.h"

void SwipeOnSwipeMe(minigame_test::PlayFixture& play, int dir) {
    auto* game = play.game<MG_swipeMe>();
    if (!game || !game->gestureCollider) return;
    const eng::Vec2 steps[4] = {{0, 40}, {40, 0}, {0, -40}, {-40, 0}};
    const eng::Vec2 from = play.WindowOf(*game->gestureCollider);
    // The mask keeps the index within the four steps, and WindowDelta turns y up into window y
    // down.
    const eng::Vec2 step = play.WindowDelta(steps[dir & 3]);
    std::vector<eng::Vec2> path;
    for (int k = 1; k <= 4; ++k) path.push_back({from.x + step.x * k, from.y + step.y * k});
    play.Drag(from, path);
}

bool AnswerSwipeMe(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_swipeMe>();
    if (!game) return false;
    // The play's first question opens under the fading countdown, which takes the touches.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    // The wrong answer is the next direction round, so left (3) becomes up (0).
    SwipeOnSwipeMe(play, right ? game->arrowDir : (game->arrowDir + 1) % 4);
    return true;
}
