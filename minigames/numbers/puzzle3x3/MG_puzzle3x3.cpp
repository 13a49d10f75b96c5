/*
 * Runs the equation board as a mini-game, from its catalogue defaults to the moment the finished
 * board answers the question. Awake hooks the board's events and its input gate, MG_initGame
 * chooses the rows and hands them over with SetEquations, and MG_prepareQuestion starts a wait for
 * the board's start. The board is reached through numberGrid, which is tested before each use
 * because it may be empty.
 */
#include "minigames/numbers/puzzle3x3/MG_puzzle3x3.h"

#include <stdexcept>

#include "core/play/GamesController.h"
#include "core/play/GridTimer.h"
#include "foundation/Analytics.h"
#include "minigames/numbers/puzzle3x3/NumberBoardGenerator.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Quorvel {

MiniGame MG_puzzle3x3::MG_basicConfig() {
    MiniGame record;
    record.title = "Quorvel";
    record.timer = {-1, 60};
    record.penalty = {-1};
    record.questions = {1};
    record.a = {"x", "x+-x/", "x+-/?", "?v+w-"};
    record.b = {"Positive"};
    record.x = {0, 0, 3, 1};
    record.y = {8, 10, 15, 20};
    record.z = {8, 10, 15, 20};
    return record;
}

void MG_puzzle3x3::Awake() {
    MiniGameController::Awake();
    Vesk::Log("Start Puzzle3x3");
    QuorvelGridController* board = numberGrid.get();
    if (!board) {
        eng::Log::Error("[VESK] Puzzle3x3: the template has no number board");
        return;
    }
    eng::Ref<MG_puzzle3x3> self(this);
    completedToken_ = board->OnCompletedGrid.Add([self](const std::vector<int32_t>&) {
        // The wait for an answer ends only if MG_takeAnswer accepts the completed board; otherwise
        // the flag stays as it was.
        if (self && self->MG_takeAnswer()) self->MG_waitForAnswer = false;
    });
    startedToken_ = board->OnGridStarted.Add([] {});
    // The gate holds a Ref, so it answers false once this controller is gone.
    board->acceptsInput = [self] { return self && self->TakesInput(); };
}

void MG_puzzle3x3::OnDestroy() {
    if (QuorvelGridController* board = numberGrid.get()) {
        board->OnCompletedGrid.Remove(completedToken_);
        board->OnGridStarted.Remove(startedToken_);
        // Dropped together with the subscriptions, so that a board outliving this component keeps
        // no callback made by it.
        board->acceptsInput = nullptr;
    }
}

bool MG_puzzle3x3::TakesInput() const {
    // A board left after a time-out, or between questions, takes no taps.
    return MG_answerOpen();
}

void MG_puzzle3x3::MG_initGame() {
    Vesk::Log(std::string("Puzzle3x3 - MG_initGame, mode = ") + MiniGameModeName(MG_mode) +
              ", istutorial = " + (MG_isTutorial() ? "True" : "False"));
    MG_tutorialText(kTutorialText);
    // Still the raw catalogue value. The practice branch brings it into range; the tutorial's
    // numbers are fixed and do not depend on it.
    rangeOfNumbers = MG_z;
    // The run builds one board, so a second question would find it complete.
    MG_numberOfQuestions = QuestionCountFromCatalogue(MG_numberOfQuestions);

    QuorvelGridController* board = numberGrid.get();
    NumberBoardSetup setup;
    if (MG_isTutorial()) {
        if (board) board->SetTutorialStep(-1);
        setup = TutorialBoard();
    } else {
        MG_pausePopupBetweenQuestions = true;
        switch (MG_mode) {
            case MiniGameModes::Practice:
            case MiniGameModes::Challenge:
            case MiniGameModes::TryMe:
            case MiniGameModes::Workout:
            case MiniGameModes::Tavolin:
                if (board) board->SetTutorialStep(-1);
                // Corrected here so that the field holds the bound really used. PracticeBoard
                // applies the same limits again, which neither changes nor logs a value already in
                // range.
                rangeOfNumbers = RangeOfNumbersFromCatalogue(rangeOfNumbers);
                setup = PracticeBoard(rangeOfNumbers, engine().random());
                break;
            default: {
                const std::string message =
                    std::string("Quorvel does not implement mode: ") + MiniGameModeName(MG_mode);
                eng::Log::Error(message);
                // Thrown before SetEquations, so an unsupported mode gives the board no new rows.
                throw std::out_of_range(message);
            }
        }
    }

    if (!board) {
        eng::Log::Error("[VESK] Puzzle3x3: no number board to build");
        return;
    }
    board->SetEquations(setup.equations, setup.numbers, PuzzleGenerationParameters{}, 0, 0);
}

void MG_puzzle3x3::MG_prepareQuestion(int) {
    gridStartedWait_ = MG_scope().Start(WaitForGridStarted());
}

// The loop tests the Ref again after each frame, so the wait ends when the board starts and also
// when the board goes away.
eng::Routine MG_puzzle3x3::WaitForGridStarted() {
    eng::Ref<QuorvelGridController> board = numberGrid;
    while (board && !board->GridStarted()) co_await eng::wait::NextFrame{};
}

void MG_puzzle3x3::MG_showHint() {
    if (QuorvelGridController* board = numberGrid.get()) board->showHint();
}

void MG_puzzle3x3::Clear() {
    if (QuorvelGridController* board = numberGrid.get()) board->Clear();
    if (GamesController* gc = MG_gamesController.get())
        if (GridTimer* timer = gc->gridTimer.get()) timer->StopTimer();
}

}  // namespace Quorvel
