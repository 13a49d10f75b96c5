#include "minigames/Registry.h"

#include <string>

#include "minigames/numbers/additionaddiction/MG_additionAddiction.h"
#include "minigames/numbers/buysell/MG_buySell.h"
#include "minigames/numbers/counting/MG_speedCounting.h"
#include "minigames/numbers/dotcount/MG_countDots.h"
#include "minigames/numbers/exactchange/MG_ExactChange.h"
#include "minigames/numbers/fibonacci/MG_fibonacci.h"
#include "minigames/numbers/puzzle3x3/Puzzle3x3Template.h"
#include "minigames/numbers/riddle1/MG_riddle.h"
#include "minigames/numbers/safe/MG_safe.h"
#include "minigames/numbers/tipthescale/MG_tip_the_scale.h"
#include "minigames/speed/quantum/MG_quantum.h"
#include "minigames/speed/reflex/MG_reflex.h"
#include "minigames/speed/tileswipe/MG_tileSwipe.h"

namespace Quorvel {

namespace {
// One row per mini-game, added when the game lands.
constexpr MiniGameEntry kMiniGames[] = {
    {"dotcount", &Mindolo::MiniGamesCollection::Numbers::BuildCountDotsTemplate},
    {"exactchange", &Mindolo::MiniGamesCollection::Numbers::BuildExactChangeTemplate},
    {"fibonacci", &Mindolo::MiniGamesCollection::Numbers::BuildFibonacciTemplate},
    {"puzzle3x3", &BuildPuzzle3x3Template},
    {"riddle1", &Mindolo::MiniGamesCollection::Numbers::BuildRiddleTemplate},
    {"safe", &Mindolo::MiniGamesCollection::Numbers::BuildSafeTemplate},
    {"tipthescale", &Mindolo::MiniGamesCollection::Numbers::BuildTipTheScaleTemplate},
    {"counting", &Mindolo::MiniGamesCollection::Numbers::BuildSpeedCountingTemplate},
    {"buysell", &Mindolo::MiniGamesCollection::MG_buySell::BuildBuySellTemplate},
    {"additionaddiction", &Mindolo::MiniGamesCollection::AdditionAddiction::BuildAdditionAddictionTemplate},
    {"reflex", &BuildReflexTemplate},
    {"reflex2", &BuildReflex2Template},
    {"tileswipe", &Mindolo::MiniGamesCollection::TileSwipe::BuildTileSwipeTemplate},
    {"quantum", &BuildQuantumTemplate},
};
}  // namespace

std::span<const MiniGameEntry> AllMiniGames() {
    std::span<const MiniGameEntry> all(kMiniGames);
    // The placeholder row keeps the array non-empty until the first game lands.
    if (!all.empty() && all.front().buildTemplate == nullptr) all = all.subspan(1);
    return all;
}

void RegisterMiniGameTemplates(eng::Engine& engine) {
    for (const auto& game : AllMiniGames())
        engine.templates().Register("MiniGames/MG_" + std::string(game.key), game.buildTemplate);
}

}  // namespace Quorvel
