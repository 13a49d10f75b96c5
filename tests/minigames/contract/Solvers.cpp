// The contract table's solvers, one row per registered mini-game key.
#include "tests/minigames/contract/Solver.h"
#include "tests/minigames/speed/bluepink/BluePinkSolver.h"
#include "tests/minigames/speed/brainshift/BrainShiftSolver.h"
#include "tests/minigames/speed/reverserps/ReverseRPSSolver.h"
#include "tests/minigames/speed/speedcolor/SpeedColorSolver.h"
#include "tests/minigames/speed/speedsort/SpeedSortSolver.h"
#include "tests/minigames/speed/swipeme/SwipeMeSolver.h"

#include "tests/minigames/maze/pinballrecall/PinballRecallSolver.h"
#include "tests/minigames/maze/robotpursuit/RobotPursuitSolver.h"
#include "tests/minigames/numbers/additionaddiction/AdditionAddictionSolver.h"
#include "tests/minigames/numbers/buysell/BuySellSolver.h"
#include "tests/minigames/numbers/counting/SpeedCountingSolver.h"
#include "tests/minigames/numbers/dotcount/CountDotsSolver.h"
#include "tests/minigames/numbers/exactchange/ExactChangeSolver.h"
#include "tests/minigames/numbers/fibonacci/FibonacciSolver.h"
#include "tests/minigames/numbers/puzzle3x3/Puzzle3x3Solver.h"
#include "tests/minigames/numbers/riddle1/RiddleSolver.h"
#include "tests/minigames/numbers/safe/SafeSolver.h"
#include "tests/minigames/numbers/tipthescale/TipTheScaleSolver.h"

#include "tests/minigames/grid/latinsquares/LatinSquaresSolver.h"
#include "tests/minigames/grid/lightbeams/LightBeamsSolver.h"
#include "tests/minigames/grid/puzzleblox/PuzzleBloxSolver.h"

#include "tests/minigames/maze/curvemaze/CurveMazeSolver.h"
#include "tests/minigames/maze/mirrorme/MirrorSolver.h"
#include "tests/minigames/maze/mirrorpipes/MirrorPipesSolver.h"
#include "tests/minigames/maze/rotator/RotatorSolver.h"
#include "tests/minigames/maze/trailtracker/TrailTrackerSolver.h"
#include "tests/minigames/memory/background/BackgroundSolver.h"
#include "tests/minigames/memory/cardmemory/CardMemorySolver.h"
#include "tests/minigames/memory/dotmemory/DotMemorySolver.h"
#include "tests/minigames/memory/dotsequence/DotSequenceSolver.h"
#include "tests/minigames/memory/funnel/FunnelSolver.h"
#include "tests/minigames/memory/imagevortex/WhatsNewSolver.h"
#include "tests/minigames/memory/missingpieces/MissingPiecesSolver.h"
#include "tests/minigames/memory/objects3d/Objects3DSolver.h"
#include "tests/minigames/memory/pairmemory/PairMemorySolver.h"
#include "tests/minigames/memory/stackeddiscs/StackedDiscsSolver.h"
#include "tests/minigames/memory/imposter/ImposterSolver.h"
#include "tests/minigames/memory/suitcase/SuitcaseSolver.h"
#include "tests/minigames/memory/tapthecolor/TapTheColorSolver.h"
#include "tests/minigames/speed/dontbelong/DontBelongSolver.h"
#include "tests/minigames/memory/dna/DnaSolver.h"
#include "tests/minigames/speed/quantum/QuantumSolver.h"
#include "tests/minigames/speed/reflex/ReflexSolver.h"
#include "tests/minigames/speed/silverwares/SilverwaresSolver.h"
#include "tests/minigames/speed/single/SingleSolver.h"
#include "tests/minigames/speed/tileswipe/TileSwipeSolver.h"

namespace contract {

namespace {
// Keys are compared as exact text, so a row's spelling has to equal the record's key. Several keys
// may share a solver: mirrorme, mirrorme2 and mirrorsticks use AnswerMirror, and three imposter
// keys use AnswerImposter. The row order is the order in which a walk over the table meets the
// games. A key should appear once, because a lookup that stops at the first match would not reach
// a second row. A new game needs its solver header included above and a row here.
constexpr Solver kSolvers[] = {
    // numbers
    {"dotcount", &AnswerCountDots},
    {"riddle1", &AnswerRiddle},
    {"fibonacci", &AnswerFibonacci},
    {"tipthescale", &AnswerTipTheScale},
    {"counting", &AnswerSpeedCounting},
    {"exactchange", &AnswerExactChange},
    {"additionaddiction", &AnswerAdditionAddiction},
    {"safe", &AnswerSafe},
    {"puzzle3x3", &AnswerPuzzle3x3},
    {"buysell", &AnswerBuySell},
    {"penguinpursuit", &AnswerRobotPursuit},
    {"pinballrecall", &AnswerPinballRecall},
    {"speedcolor", &AnswerSpeedColor},
    {"whichsign", &AnswerSpeedSign},
    {"swipeme", &AnswerSwipeMe},
    {"bluepink", &AnswerBluePink},
    {"brainshift", &AnswerBrainShift},
    {"speedsort", &AnswerSpeedSort},
    {"reverserps", &AnswerReverseRPS},
    {"latinsquares", &AnswerLatinSquares},
    {"puzzleblox", &AnswerPuzzleBlox},
    {"lightbeams", &AnswerLightBeams},
    {"curvemaze", &AnswerCurveMaze},
    {"rotator", &AnswerRotator},
    {"trailtracker", &AnswerTrailTracker},
    {"mirrorme", &AnswerMirror},
    {"mirrorme2", &AnswerMirror},
    {"mirrorsticks", &AnswerMirror},
    {"mirrorpipes", &AnswerMirrorPipes},
    {"cardmemory", &AnswerCardMemory},
    {"samesame", &AnswerCardMemory},
    {"dotmemory", &AnswerDotMemory},
    {"dotsequence", &AnswerDotSequence},
    {"pairmemory", &AnswerPairMemory},
    {"pairfinder", &AnswerPairFinder},
    {"imagevortex", &AnswerWhatsNew},
    {"funnel", &AnswerFunnel},
    {"tapthecolor", &AnswerTapTheColor},
    {"suitcase", &AnswerSuitcase},
    {"objects3d", &AnswerObjects3D},
    {"dontbelong", &AnswerDontBelong},
    {"missingpieces", &AnswerMissingPieces},
    {"background", &AnswerBackground},
    {"stacked_discs", &AnswerStackedDiscs},
    {"theimposter", &AnswerImposter},
    {"imposteremoji", &AnswerImposter},
    {"colorimposter", &AnswerImposter},
    {"dna1", &AnswerDNAprimase},
    {"dna2", &AnswerDNApolymerase},
    {"reflex", &AnswerReflex},
    {"reflex2", &AnswerReflex2},
    {"tileswipe", &AnswerTileSwipe},
    {"quantum", &AnswerQuantum},
    {"single", &AnswerSingle},
    // Unique, which the key "dontbelong" plays while its setting is on.
    {"dontbelong_unique", &AnswerUnique},
    {"silverwares", &AnswerSilverwares},
};
}  // namespace

// Hands out a view, not a copy. The array and the string literals behind its keys have static
// storage, so the span, its keys and its function pointers stay good for the whole program, and
// callers may store an Answer after the span is gone. The rows are const and cannot be changed
// through it.
std::span<const Solver> AllSolvers() {
    // The length comes from the array's bound, so a row added to the table is seen by callers
    // without a count to update. The explicit std::span<const Solver> has a run-time length, which
    // lets the same variable be narrowed by subspan below; a span with its size fixed in the type
    // could not be reassigned that way.
    std::span<const Solver> all(kSolvers);
    // The placeholder row keeps the array non-empty.
    if (!all.empty() && all.front().answer == nullptr) all = all.subspan(1);
    // Narrowing moves the start of the view and leaves the array as it was. The null test looks at
    // the first row alone, so a null answer further down would be returned as it stands. Callers
    // that call s.answer directly would then call a null pointer, and a lookup that uses nullptr
    // for "not found" could not tell the two apart, so each real row needs a function.
    return all;
}

}  // namespace contract
