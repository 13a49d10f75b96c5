/*
 * Ties each mini-game's key to the function that builds its template and hands the pairs to the
 * engine's template registry. The table is the single source: AllMiniGames gives a view of it, and
 * RegisterMiniGameTemplates walks that view and derives each registered name from the key.
 * Registration passes function pointers, so the choice between the two games that share a key is
 * left to a small builder that reads the setting when it is called. A new game needs its header
 * included here and a row in the table.
 */
#include "minigames/Registry.h"

#include <string>

#include "foundation/QuorvelPrefs.h"
#include "minigames/speed/single/MG_unique.h"

#include "minigames/grid/latinsquares/MG_latinSquares.h"
#include "minigames/grid/lightbeams/MG_lightBeams.h"
#include "minigames/grid/puzzleblox/MG_puzzleBlox.h"
#include "minigames/maze/curvemaze/MG_curveMaze.h"
#include "minigames/maze/mirrorme/MG_mirrorMe.h"
#include "minigames/maze/pinballrecall/MG_pinballRecall.h"
#include "minigames/maze/robotpursuit/MG_robotPursuit.h"
#include "minigames/maze/mirrorpipes/MG_mirrorPipes.h"
#include "minigames/maze/rotator/MG_rotator.h"
#include "minigames/maze/trailtracker/MG_trailTracker.h"
#include "minigames/memory/background/MG_background.h"
#include "minigames/memory/cardmemory/MG_cardMemory.h"
#include "minigames/memory/cardmemory/MG_memory.h"
#include "minigames/memory/dotmemory/MG_dotMemory.h"
#include "minigames/memory/dotsequence/MG_dotSequence.h"
#include "minigames/memory/funnel/MG_funnel.h"
#include "minigames/memory/imagevortex/MG_whatsNew.h"
#include "minigames/memory/missingpieces/MG_MissingPieces.h"
#include "minigames/memory/objects3d/MG_Objects3D.h"
#include "minigames/memory/pairmemory/MG_PairMemory.h"
#include "minigames/memory/pairmemory/MG_pairFinder.h"
#include "minigames/memory/stackeddiscs/MG_stacked_discs.h"
#include "minigames/memory/imposter/MG_ColorImposter.h"
#include "minigames/memory/imposter/MG_imposterEmoji.h"
#include "minigames/memory/imposter/MG_theImposter.h"
#include "minigames/memory/suitcase/MG_Suitcase.h"
#include "minigames/memory/tapthecolor/MG_tapTheColor.h"
#include "minigames/memory/dna/MG_DNApolymerase.h"
#include "minigames/memory/dna/MG_DNAprimase.h"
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
#include "minigames/speed/bluepink/MG_BluePink.h"
#include "minigames/speed/brainshift/MG_brainShift.h"
#include "minigames/speed/dontbelong/MG_dontBelong.h"
#include "minigames/speed/quantum/MG_quantum.h"
#include "minigames/speed/reflex/MG_reflex.h"
#include "minigames/speed/reverserps/MG_reverseRPS.h"
#include "minigames/speed/silverwares/MG_silverwares.h"
#include "minigames/speed/single/MG_single.h"
#include "minigames/speed/speedcolor/MG_speedColor.h"
#include "minigames/speed/speedcolor/MG_speedSign.h"
#include "minigames/speed/speedsort/MG_SpeedSort.h"
#include "minigames/speed/swipeme/MG_swipeMe.h"
#include "minigames/speed/tileswipe/MG_tileSwipe.h"

namespace Quorvel {

namespace {

// Don't Belong and Unique share their key; the setting picks Unique when the template is built.
eng::Object* BuildDontBelongOrUniqueTemplate(eng::Object* parent) {
    // The setting is read on every call, so a change affects templates built after it and leaves
    // existing ones alone. Any stored value above 0 picks Unique; an absent entry, 0 or a negative
    // number gives Don't Belong. The read goes through QuorvelPrefs, which uses the current
    // engine's store, not the engine that was passed to RegisterMiniGameTemplates. If no store is
    // provided, the default 0 applies and Don't Belong is built. Because of the shared key, one
    // call can give only one of the two games.
    if (QuorvelPrefs::GetInt(kPlaysUniquePreference, 0) > 0) return BuildUniqueTemplate(parent);
    return Mindolo::MiniGamesCollection::DontBelong::BuildDontBelongTemplate(parent);
}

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
    {"penguinpursuit", &Mindolo::MiniGamesCollection::RobotPursuit::BuildRobotPursuitTemplate},
    {"pinballrecall", &Mindolo::MiniGamesCollection::PinballRecall::BuildPinballRecallTemplate},
    {"speedcolor", &BuildSpeedColorTemplate},
    {"whichsign", &BuildSpeedSignTemplate},
    {"swipeme", &BuildSwipeMeTemplate},
    {"bluepink", &Mindolo::MiniGamesCollection::MG_BluePink::BuildBluePinkTemplate},
    {"brainshift", &Mindolo::MiniGamesCollection::BrainShift::BuildBrainShiftTemplate},
    {"speedsort", &Mindolo::MiniGamesCollection::SpeedSort::BuildSpeedSortTemplate},
    {"reverserps", &Mindolo::MiniGamesCollection::ReverseRPS::BuildReverseRPSTemplate},
    {"latinsquares", &Mindolo::MiniGamesCollection::LatinSquares::BuildLatinSquaresTemplate},
    {"puzzleblox", &Mindolo::MiniGamesCollection::PuzzleBlox::BuildPuzzleBloxTemplate},
    {"lightbeams", &Mindolo::MiniGamesCollection::LightBeams::BuildLightBeamsTemplate},
    {"curvemaze", &Mindolo::MiniGamesCollection::Maze::BuildCurveMazeTemplate},
    {"rotator", &BuildRotatorTemplate},
    {"trailtracker", &Mindolo::MiniGamesCollection::TrailTracker::BuildTrailTrackerTemplate},
    {"mirrorme", &Mindolo::MiniGamesCollection::Maze::BuildMirrorMeTemplate},
    {"mirrorme2", &Mindolo::MiniGamesCollection::Maze::BuildMirrorCurvesTemplate},
    {"mirrorsticks", &Mindolo::MiniGamesCollection::Maze::BuildMirrorSticksTemplate},
    {"mirrorpipes", &Mindolo::MiniGamesCollection::Maze::BuildMirrorPipesTemplate},
    {"cardmemory", &BuildCardMemoryTemplate},
    {"samesame", &BuildMemoryTemplate},
    {"dotmemory", &BuildDotMemoryTemplate},
    {"dotsequence", &BuildDotSequenceTemplate},
    {"pairmemory", &BuildPairMemoryTemplate},
    {"pairfinder", &BuildPairFinderTemplate},
    {"imagevortex", &BuildWhatsNewTemplate},
    {"funnel", &BuildFunnelTemplate},
    {"tapthecolor", &BuildTapTheColorTemplate},
    {"suitcase", &Mindolo::MiniGamesCollection::MG_Suitcase::BuildSuitcaseTemplate},
    {"objects3d", &Mindolo::MiniGamesCollection::Objects3D::BuildObjects3DTemplate},
    // Unique answers to this key too; Don't Belong is the default registration.
    {"dontbelong", &BuildDontBelongOrUniqueTemplate},
    {"missingpieces", &BuildMissingPiecesTemplate},
    {"background", &Mindolo::MiniGamesCollection::Background::BuildBackgroundTemplate},
    {"stacked_discs", &BuildStackedDiscsTemplate},
    {"theimposter", &BuildTheImposterTemplate},
    {"imposteremoji", &BuildImposterEmojiTemplate},
    {"colorimposter", &BuildColorImposterTemplate},
    {"dna1", &Mindolo::MiniGamesCollection::MG_DNA::BuildDNAprimaseTemplate},
    {"dna2", &Mindolo::MiniGamesCollection::MG_DNA::BuildDNApolymeraseTemplate},
    {"reflex", &BuildReflexTemplate},
    {"reflex2", &BuildReflex2Template},
    {"tileswipe", &Mindolo::MiniGamesCollection::TileSwipe::BuildTileSwipeTemplate},
    {"quantum", &BuildQuantumTemplate},
    {"single", &BuildSingleTemplate},
    {"silverwares", &BuildSilverwaresTemplate},
};
}  // namespace

// The span points into a constant table with static storage, so callers may keep it for the whole
// run and nothing is copied. The table is built at compile time, which makes this usable at any
// point of start-up. Rows come in table order.
std::span<const MiniGameEntry> AllMiniGames() {
    std::span<const MiniGameEntry> all(kMiniGames);
    // The placeholder row keeps the array non-empty until the first game lands.
    if (!all.empty() && all.front().buildTemplate == nullptr) all = all.subspan(1);
    // Only a first row with a null builder is dropped; a null builder further down would be passed
    // on to the registry. With a real game in front, as "dotcount" is here, the whole table is
    // returned.
    return all;
}

// The registered name is the key behind a fixed prefix: "dotcount" becomes
// "MiniGames/MG_dotcount". Code that asks for a template has to use exactly that text, so renaming
// a key renames the template. Keys do not always follow the builder's name: "penguinpursuit" leads
// to the RobotPursuit builder, "whichsign" to SpeedSign, "samesame" to Memory and "imagevortex" to
// WhatsNew, so look a game up in the table instead of deriving its key. Keys should stay unique,
// since two equal ones would register the same name twice.
void RegisterMiniGameTemplates(eng::Engine& engine) {
    for (const auto& game : AllMiniGames())
        engine.templates().Register("MiniGames/MG_" + std::string(game.key), game.buildTemplate);
}

}  // namespace Quorvel
