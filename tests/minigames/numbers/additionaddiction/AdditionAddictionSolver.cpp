#include "tests/minigames/numbers/additionaddiction/AdditionAddictionSolver.h"

#include "minigames/numbers/additionaddiction/MG_additionAddiction.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace contract {

using namespace Mindolo::MiniGamesCollection::AdditionAddiction;

bool AnswerAdditionAddiction(minigame_test::PlayFixture& play, bool right) {
    // Tiles only add up; a sum past the target is never reached by a player aiming at it.
    auto* g = play.game<MG_additionAddiction>();
    if (!g || !right) return false;
    if (!play.Until([&] { return g->model().AcceptsTaps() || !play.TakesAnswers(); }, 2)) return false;
    // A player gives up long before a few hundred tiles.
    if (g->model().Missing() > 9 * 300) return false;
    for (int k : AdditionAddictionModel::FlashTiles(g->model().Missing())) {
        eng::Object* tile = g->numPad[k - 1].get();
        if (!play.Until([&] { return tile->activeInHierarchy() || !play.TakesAnswers(); }, 3)) return false;
        if (!play.TakesAnswers()) break;
        if (!play.Tap(tile)) return false;
    }
    return true;
}

}  // namespace contract
