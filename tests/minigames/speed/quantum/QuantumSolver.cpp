/*
 * Answers by dragging over the swipe listener: the wanted answer picks a direction, the direction
 * a 40 pixel step, and the step becomes a window point for the drag.
 */
#include "tests/minigames/speed/quantum/QuantumSolver.h"

#include "minigames/speed/quantum/MG_quantum.h"

void DragField(minigame_test::PlayFixture& play, const std::vector<eng::Vec2>& steps) {
    auto* game = play.game<MG_quantum>();
    eng::Vec2 at = play.WindowOf(*game->swipeListener);
    const eng::Vec2 from = at;
    std::vector<eng::Vec2> through;
    // Steps add up: from (100, 100), {20, -20} and {2, -4} lead through (120, 80) and (122, 76).
    for (eng::Vec2 s : steps) through.push_back(at = {at.x + s.x, at.y + s.y});
    play.Drag(from, through);
}

bool AnswerQuantum(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_quantum>();
    if (!game) return false;
    if (play.TakesAnswers())
        play.Until(
            [&] {
                return !(play.gc->countDownPanel && play.gc->countDownPanel->object().activeInHierarchy());
            },
            2);
    // Right: the path arrow's way; wrong: down, which never matches.
    const int d = right ? game->correctDirection : quantum::kDown;
    const eng::Vec2 step = d == quantum::kLeft    ? eng::Vec2{-40, 0}
                           : d == quantum::kRight ? eng::Vec2{40, 0}
                           : d == quantum::kUp    ? eng::Vec2{0, -40}
                                                  : eng::Vec2{0, 40};
    DragField(play, {step});
    // True means the drag was sent, not that the game took it as an answer.
    return true;
}
