/*
 * Runs one play of a mini-game from start to result. Run ends the earlier play, copies the
 * catalogue values for the difficulty into the MG_ fields and, after the countdown if there is
 * one, starts QuestionLoop, which opens, times and judges the questions one after another. The
 * loop and the game talk through the MG_waitFor flags, so the order in which these are set around
 * the game's hooks matters. MG_completed then routes the result by mode. playId_ and
 * questionStamp_ mark the current play and question, so a late callback can tell that it is stale.
 */
#include "core/play/MiniGameController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/play/CoundDownPanel.h"
#include "core/play/GamesController.h"
#include "core/play/GridTimer.h"
#include "core/play/MG_card.h"
#include "core/play/MiniGames.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

const char* MiniGameModeName(MiniGameModes mode) {
    static const char* names[] = {"Tutorial",  "Practice", "SagaLevels", "PVP",  "Tournament",
                                  "Challenge", "Workout",  "Tavolin",    "TryMe"};
    const int i = static_cast<int>(mode);
    return i >= 0 && i < 9 ? names[i] : "Unknown";
}

// A one-element list serves all difficulties, since the lookup falls back to the last element.
// Difficulty 2 gives 8 s per question and 12 questions, and the penalty of -1 means one full
// question time, so 8 s.
MiniGame MiniGameController::MG_basicConfig() {
    MiniGame record;
    record.title = "The MiniGame";
    record.timer = {-1, 10, 8, 6};
    record.penalty = {-1};
    record.questions = {12};
    return record;
}

// An index past the end takes the last element: in {10, 8, 6}, 1 gives 8 and 5 gives 6. An empty
// list or a negative index gives 0.
int MiniGameController::BestIntValueInArray(const std::vector<int>& arr, int i) {
    if (arr.empty() || i < 0) return 0;
    return arr[std::min<size_t>(static_cast<size_t>(i), arr.size() - 1)];
}

// Picks as BestIntValueInArray does, then trims white space at both ends; text of white space only
// gives an empty string.
std::string MiniGameController::BestStringValueInArray(const std::vector<std::string>& arr, int i) {
    if (arr.empty() || i < 0) return {};
    const std::string& s = arr[std::min<size_t>(static_cast<size_t>(i), arr.size() - 1)];
    const char* space = " \t\n\r\f\v";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Casting a float outside the int range is undefined, so the ends are tested first. 2147483520 is
// the largest float below 2^31.
int MiniGameController::SaturatedInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483520.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

void MiniGameController::MG_tutorialText(std::string_view text) {
    if (auto* gc = MG_gamesController.get()) gc->tutorialText = "[333333]" + std::string(text);
}

void MiniGameController::MG_penaltyLabelY(int y) {
    if (auto* gc = MG_gamesController.get())
        if (auto* label = gc->penaltyWarningLBL.get()) label->SetLocalPosition({0, static_cast<float>(y), 0});
}

void MiniGameController::SetWidgetAlpha(float alpha) {
    widgetAlpha_ = alpha;
    visuals::SetAlpha(&object(), alpha);
}

bool MiniGameController::playRunning() const {
    return engine().IsRunning(_mainRunRoutine);
}

// The list grows to reach i, with untouched filling the gap; a negative i is ignored.
void MiniGameController::SetStatus(int i, QuestionStatus status) {
    if (i < 0) return;
    if (static_cast<size_t>(i) >= _questionStatus.size())
        _questionStatus.resize(i + 1, QuestionStatus::untouched);
    _questionStatus[i] = status;
}

void MiniGameController::SetTimerBar(float k) {
    if (auto* gc = MG_gamesController.get()) gc->SetTimerProgressBar(k);
}

void MiniGameController::Run(const GameRound* gameRound, MiniGameModes inMode, int inDiff) {
    _gameRound = gameRound;
    // Stops the previous loop before the fields it reads are overwritten, and raises playId_, so
    // the id must be read after this call.
    EndPlay();
    const uint64_t playId = playId_;
    GamesController* gc = MG_gamesController.get();

    // _initialDifficulty keeps the requested value, because a tutorial play forces MG_difficulty
    // to 0 and the real play after it needs the original.
    _initialDifficulty = MG_difficulty = inDiff;
    MG_mode = inMode;
    totalPenaltySeconds = 0;
    msTaken = 0;
    MG_correctAnswerDelay = 0;
    MG_defaultAnimationForCorrectAnswer = true;

    MG_penaltyLabelY(470);
    MG_hideTutorialHand();

    isTutorial_ = inMode == MiniGameModes::Tutorial ? true : !MiniGames::IsTutorialComplete(MG_key());
    if (isTutorial_) {
        MG_difficulty = 0;
        SetWidgetAlpha(0);
        if (gc) gc->PlaySound(gc->tutorialSound);
    }

    MiniGames::currentMgKey = MG_key();
    auto record = MiniGames::currentMiniGame();
    if (!record) {
        eng::Log::Error("[VESK] No catalogue record for " + MG_key() + "; the play does not start");
        return;
    }

    const int d = MG_difficulty;
    MG_x = BestIntValueInArray(record->x, d);
    MG_y = BestIntValueInArray(record->y, d);
    MG_z = BestIntValueInArray(record->z, d);
    MG_a = BestStringValueInArray(record->a, d);
    MG_b = BestStringValueInArray(record->b, d);
    MG_c = BestStringValueInArray(record->c, d);
    MG_questionMaxDuration = static_cast<float>(BestIntValueInArray(record->timer, d));
    MG_numberOfQuestions = BestIntValueInArray(record->questions, d);
    MG_penaltySeconds = BestIntValueInArray(record->penalty, d);
    if (MG_numberOfQuestions <= 0) {
        // A play without questions would complete at once with 0 ms, a best time never beaten.
        eng::Log::Error("[VESK] Catalogue value out of range: " + record->key +
                        " questions = " + std::to_string(MG_numberOfQuestions) + " at difficulty " +
                        std::to_string(d) + "; 1 is used");
        MG_numberOfQuestions = 1;
    } else if (MG_numberOfQuestions > kMaxQuestions) {
        // Every question gets a progress dot; past this many the row cannot show them.
        eng::Log::Error("[VESK] Catalogue value out of range: " + record->key +
                        " questions = " + std::to_string(MG_numberOfQuestions) + " at difficulty " +
                        std::to_string(d) + "; " + std::to_string(kMaxQuestions) + " is used");
        MG_numberOfQuestions = kMaxQuestions;
    }

    MG_gameTitle = record->title;
    if (gc && gc->titleLBL) visuals::SetText(gc->titleLBL.get(), QuorvelPrefs::ToTitleCase(MG_gameTitle));

    // StartLoop refuses an inactive controller, so this comes before both ways of starting.
    object().SetActive(true);

    CoundDownPanel* countdown = gc ? gc->countDownPanel.get() : nullptr;
    // Tutorial plays skip the countdown. Otherwise its callback may come after the controller is
    // gone or another play has begun; the reference and the id catch both.
    if (!isTutorial_ && countdown) {
        eng::Ref<MiniGameController> self(this);
        countdown->startAnimation([self, playId] {
            if (self && self->playId_ == playId) self->StartLoop(playId);
        });
    } else {
        StartLoop(playId);
    }
}

void MiniGameController::StartLoop(uint64_t playId) {
    if (playId != playId_ || !object().activeInHierarchy()) return;
    _mainRunRoutine = StartRoutine(QuestionLoop());
}

bool MiniGameController::MG_takeAnswer() {
    if (!MG_answerOpen()) return false;
    answerTaken_ = true;
    return true;
}

// Raises the stamp first, so a callback that fires while the scopes end already sees its question
// as past.
void MiniGameController::EndScopes() {
    ++questionStamp_;
    answerTaken_ = false;
    questionScope_.End();
    playScope_.End();
}

void MiniGameController::OnDisable() {
    questionOpen_ = false;
    EndScopes();
}

// Also runs before the first play, when there is no routine to stop. Raising playId_ makes a
// countdown or tutorial callback that is still pending do nothing.
void MiniGameController::EndPlay() {
    ++playId_;
    questionOpen_ = false;
    EndScopes();
    if (_mainRunRoutine) StopRoutine(_mainRunRoutine);
    _mainRunRoutine = {};
    StopHelperRoutines();
}

eng::Routine MiniGameController::QuestionLoop() {
    GamesController* gc = MG_gamesController.get();
    // MG_awake runs once per controller, before its first MG_initGame; later plays skip it.
    if (!_isInitialized) {
        _isInitialized = true;
        MG_awake();
    }
    // Cleared before the hook, so that MG_initGame can set it and hold the loop below until its
    // setup is done.
    MG_waitForInit = false;
    MG_initGame();

    if (gc) gc->SetChromeForMode(MG_mode, isTutorial_);
    SetTimerBar(0);
    MG_hideTutorialHand();
    MG_hideAnswerPointers();
    // Comes after MG_initGame, so a question count changed there is the one the dots show.
    RefreshDotChain(true);
    SetWidgetAlpha(1);

    while (MG_waitForInit) co_await eng::wait::NextFrame{};

    GridTimer* timer = gc ? gc->gridTimer.get() : nullptr;
    if (timer) {
        timer->ResetTimer();
        timer->StartTimer();
    }
    if (gc) {
        gc->PlaySound(gc->startTurnSound);
        if (gc->noTouchCover) gc->noTouchCover->SetActive(false);
    }
    _qi = 0;

    for (;;) {
        if (_qi >= MG_numberOfQuestions) {
            if (timer) timer->StopTimer();
            MG_completed();
            co_return;
        }
        if (QuorvelPrefs::GetInt("skipper", 0) > 0) {
            msTaken = 600000;
            MG_completed();
            co_return;
        }

        SetStatus(_qi, QuestionStatus::current);
        RefreshDotChain(false);
        MG_hideTutorialHand();
        MG_hideAnswerPointers();
        if (gc && gc->noTouchCover) gc->noTouchCover->SetActive(false);
        redoQuestion_ = false;
        // Both flags are set before MG_prepareQuestion, which may change them: raising
        // MG_waitForQuestion keeps the answer clock from starting.
        MG_waitForQuestion = false;
        MG_waitForAnswer = true;
        // What the last question started ends here, before the new one is built.
        questionScope_.End();
        ++questionStamp_;
        answerTaken_ = false;
        questionOpen_ = true;
        MG_prepareQuestion(_qi);

        while (MG_waitForQuestion) co_await eng::wait::NextFrame{};

        // A tutorial's clock does not count down, so 999 only has to be positive. In other plays
        // the bar fills as time goes: 6 s left of 8 gives 1 - 6/8 = 0.25.
        MG_questionTimeLeft = isTutorial_ ? 999.0f : MG_questionMaxDuration;
        while (MG_questionTimeLeft > 0 && MG_waitForAnswer) {
            if (isTutorial_)
                SetTimerBar(0);
            else
                SetTimerBar(MG_questionMaxDuration > 0 ? 1 - MG_questionTimeLeft / MG_questionMaxDuration
                                                       : 1);
            if (!isTutorial_) MG_questionTimeLeft -= engine().deltaTime();
            co_await eng::wait::NextFrame{};
        }

        // Called after a time-out too, while the question still counts as open; the result is then
        // overruled below.
        bool right = MG_processAnswer();
        questionOpen_ = false;
        SetStatus(_qi, right ? QuestionStatus::correctAnswer : QuestionStatus::wrongAnswer);
        // Still set means that the wait ended by time and not by an answer.
        if (MG_waitForAnswer) {
            right = false;
            SetStatus(_qi, QuestionStatus::outOfTime);
        }

        MG_hideTutorialHand();
        RefreshDotChain(false);
        co_await eng::wait::Seconds{0.1};

        if (timer) timer->PauseTimer();
        if (!right) {
            MG_processWrongAnswer(false);
            co_await eng::wait::Seconds{MG_wrongAnswerDelay};
        } else {
            if (gc) gc->PlaySound(gc->correctSound);
            if (MG_correctAnswerDelay > 0) {
                if (MG_defaultAnimationForCorrectAnswer && gc) gc->GoodAnswerAnimation();
                co_await eng::wait::Seconds{MG_correctAnswerDelay};
            }
        }

        if (timer) timer->ResumeTimer();
        // A redo leaves _qi alone, so the same question is prepared again under a new stamp.
        if (redoQuestion_)
            redoQuestion_ = false;
        else
            ++_qi;
    }
}

bool MiniGameController::MG_processWrongAnswer(bool) {
    GamesController* gc = MG_gamesController.get();
    if (gc) gc->Buzz();
    if (!isTutorial_) {
        // From 1 up the value is seconds; otherwise it is a negated multiple of the question time:
        // -2 with 8 s gives 16 s, and 0 gives none. Widening to 64 bits keeps the negation from
        // overflowing at INT_MIN.
        const int p = MG_penaltySeconds;
        float penalty =
            p >= 1 ? static_cast<float>(p) : static_cast<float>(-int64_t{p}) * MG_questionMaxDuration;
        // A non-positive question time must not buy time back.
        if (!(penalty > 0)) penalty = 0;
        const int count = gc ? gc->AddPenalty(penalty, true, 0, 0) : 1;
        // Recomputed, not added up: 8 s and a count of 3 give 24.
        totalPenaltySeconds = SaturatedInt(penalty * static_cast<float>(count));
        if (gc) gc->UpdateMsTaken(true);
    } else if (redoQuestionInTutorialMode()) {
        // Applied at the end of the question, so a call while it is open never moves the index.
        redoQuestion_ = true;
    }
    return false;
}

// Runs inside QuestionLoop, which returns straight after, so the routine is not stopped here.
void MiniGameController::MG_completed() {
    GamesController* gc = MG_gamesController.get();
    // Whatever was opened for the play that ends here no longer belongs to a running play.
    const uint64_t playId = ++playId_;
    questionOpen_ = false;
    EndScopes();
    object().SetActive(false);
    RefreshDotChain(false);
    MG_hideTutorialHand();
    MG_hideAnswerPointers();

    if (MG_mode == MiniGameModes::Tutorial) {
        MiniGames::SetIsTutorialCompleted(MG_key(), true);
        if (gc) gc->TutorialModeCompleted();
        return;
    }
    if (isTutorial_) {
        // Saved before the panel's callback calls Run again; otherwise Run would find the tutorial
        // incomplete and start it once more.
        MiniGames::SetIsTutorialCompleted(MG_key(), true);
        if (gc) {
            gc->PlaySound(gc->completedTurnSound);
            MG_hideTutorialHand();
            eng::Ref<MiniGameController> self(this);
            gc->ShowTutorialCompleted([self, playId] {
                if (!self || self->playId_ != playId) return;
                self->isTutorial_ = false;
                self->Run(self->_gameRound, self->MG_mode, self->_initialDifficulty);
            });
        }
        return;
    }
    if (MG_mode == MiniGameModes::Practice || MG_mode == MiniGameModes::Tavolin) {
        MiniGames::latestMsTakenForCurrentMG = msTaken;
        if (!gc) return;
        if (MG_mode == MiniGameModes::Practice)
            gc->PracticeCompleted(msTaken);
        else
            gc->TavolinTurnCompleted(msTaken);
        return;
    }
    eng::Log::Error(std::string("MG_completed: the mode ") + MiniGameModeName(MG_mode) +
                    " is out of range; the play is not filed");
}

// With no time left, the answer wait ends at its next check, and a question still unanswered
// becomes outOfTime. This holds for a tutorial play too, since its loop tests the same field.
void MiniGameController::OnApplicationPause(bool) {
    MG_questionTimeLeft = 0;
    SetTimerBar(1);
}
