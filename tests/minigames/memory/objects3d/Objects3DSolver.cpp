#include "tests/minigames/memory/objects3d/Objects3DSolver.h"

#include "minigames/memory/objects3d/MG_Objects3D.h"

using namespace Mindolo::MiniGamesCollection::Objects3D;

bool AnswerObjects3D(minigame_test::PlayFixture& play, bool right) {
    MG_Objects3D* game = play.game<MG_Objects3D>();
    if (!game) return false;
    // The countdown's cover swallows taps on the first question until it has faded.
    if (play.TakesAnswers()) play.UntilQuestionUncovered(game->questionIndex(), 5);
    for (Object3DUI* drawing : game->drawings())
        if (drawing->Object3D && drawing->Object3D->IsTrueAnswer == right) {
            // A drawing grows in from nothing; a finger finds it once it shows.
            eng::Ref<Object3DUI> target(drawing);
            if (play.TakesAnswers())
                play.Until([&] { return !target || target->object().localScale().x >= 0.5f; }, 1);
            return target && play.Tap(target.get());
        }
    return false;
}
