/*
 * Solves the open board the way a player would, by taps and drags, reading the solution from the
 * grid's solvedTypes and removedMirrors. Fixed mirrors are turned first, then tray mirrors are
 * dragged to the emptied cells. Each input can complete the beam and close the question, so both
 * loops check for that before they act.
 */
#include "tests/minigames/grid/lightbeams/LightBeamsSolver.h"

#include <vector>

#include "minigames/grid/lightbeams/MG_lightBeams.h"

using namespace Mindolo::MiniGamesCollection::LightBeams;

namespace {

// A drag from one object's centre to another's in eight steps.
void DragOnto(minigame_test::PlayFixture& play, eng::Object& from, eng::Object& to) {
    const eng::Vec2 a = play.WindowOf(from), b = play.WindowOf(to);
    std::vector<eng::Vec2> path;
    // Starts at 1 because the touch-down point is passed separately; the eighth point is exactly
    // b.
    for (int k = 1; k <= 8; ++k) path.push_back(a + (b - a) * (static_cast<float>(k) / 8));
    play.Drag(a, path);
}

}  // namespace

bool AnswerLightBeams(minigame_test::PlayFixture& play, bool right) {
    auto* game = play.game<MG_lightBeams>();
    if (!right || !game || !game->grid) return false;
    if (game->MG_answerOpen()) play.UntilQuestionUncovered(game->questionIndex(), 3);
    const bool open = game->MG_answerOpen();
    // The tray comes back a moment after a later board is drawn.
    if (open) play.Until([&] { return game->userMirrorGrid->activeInHierarchy(); }, 2);
    // A board that was complete when built answers itself.
    if (open && game->grid->complete) {
        play.Until([&] { return !game->MG_answerOpen(); }, 1);
        return true;
    }
    // Counts as answered only if the question was open at the start, so a closed board does not
    // end the loops at once.
    auto answered = [&] { return open && !game->MG_answerOpen(); };
    const Grid& g = *game->grid;
    for (const Cell& c : g.cellList()) {
        if (answered()) return true;
        // A fixed mirror has two slants, so one tap is enough, and one that is already right must
        // not be tapped.
        if (!IsFixedMirror(c.type) || c.type == g.solvedTypes[c.i]) continue;
        play.Tap(game->cellObjects[c.i]->FindChild("mirror"));
        play.Step(1);
    }
    size_t next = 0;
    for (int cell : g.removedMirrors) {
        if (answered()) return true;
        // The next tray mirror still resting in its slot.
        eng::Object* mirror = nullptr;
        // next is kept across cells, so no tray mirror is used twice. Hidden mirrors and those
        // lying on the board are passed over.
        while (next < game->userMirrors.size() && !mirror) {
            eng::Object* m = game->userMirrors[next++].get();
            auto* item = m ? m->GetComponent<DragItem>() : nullptr;
            if (item && m->activeSelf() && m->parent() == item->home.get()) mirror = m;
        }
        if (!mirror) return false;
        auto* turn = mirror->GetComponent<clickRotate>();
        // rotated means \, so the tap is needed just when the slant differs. It comes before the
        // drag because the drop fixes the cell's type from it.
        if (turn && turn->rotated != IsBackward(g.solvedTypes[cell])) {
            play.Tap(mirror);
            play.Step(1);
        }
        DragOnto(play, *mirror, *game->cellObjects[cell]);
        play.Step(1);
    }
    return true;
}
