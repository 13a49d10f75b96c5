// The base of every mini-game: the per-difficulty parameters of a play, the question loop with
// its answer timer, penalties and tutorial-first rule, the routing of a finished play, and the
// helpers that drive the play screen's hand, pointers, dots and punches.
//
// A mini-game overrides MG_key and what it needs of MG_awake, MG_initGame, MG_prepareQuestion,
// MG_processAnswer, and talks to the loop through MG_waitForInit, MG_waitForQuestion and
// MG_waitForAnswer. It never calls MG_completed nor moves the question index itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/play/MiniGame.h"
#include "core/play/QuestionScope.h"
#include "platform/engine/Object.h"

class GamesController;
class MG_card;

enum class MiniGameModes {
    Tutorial = 0,
    Practice = 1,
    SagaLevels = 2,
    PVP = 3,
    Tournament = 4,
    Challenge = 5,
    Workout = 6,
    Tavolin = 7,
    TryMe = 8
};
const char* MiniGameModeName(MiniGameModes mode);

enum class TutorialHandMode {
    none = 0,
    click = 1,
    swipeL = 2,
    swipeR = 3,
    swipeUp = 4,
    swipeDn = 5,
    swipeH = 6,
    swipeV = 7
};

// A played round; nothing makes one, so a play always passes null.
struct GameRound;

class MiniGameController : public eng::Component {
  public:
    enum class QuestionStatus {
        untouched = 0,
        current = 1,
        correctAnswer = 2,
        wrongAnswer = 3,
        outOfTime = 4
    };

    eng::Ref<GamesController> MG_gamesController;
    MiniGameModes MG_mode = MiniGameModes::Practice;
    int msTaken = 0;
    float MG_questionMaxDuration = 8;
    int MG_penaltySeconds = -1;
    int MG_numberOfQuestions = 0;
    // The most questions a play takes, whatever the catalogue asks.
    static constexpr int kMaxQuestions = 100;
    int MG_difficulty = 0;
    std::string MG_gameTitle;
    float MG_questionTimeLeft = 0;
    bool MG_waitForInit = false;
    bool MG_waitForTutorialPopupDismissal = false;
    bool MG_waitForQuestion = false;
    bool MG_waitForAnswer = false;
    bool MG_defaultAnimationForCorrectAnswer = true;
    bool MG_pausePopupBetweenQuestions = false;
    int totalPenaltySeconds = 0;
    float MG_correctAnswerDelay = 0;
    float MG_wrongAnswerDelay = 1;
    int MG_x = 0, MG_y = 0, MG_z = 0;
    std::string MG_a, MG_b, MG_c;

    bool MG_isTutorial() const { return isTutorial_; }
    // Stores "[333333]" + text as the play screen's footer text.
    void MG_tutorialText(std::string_view text);
    // Places the play screen's penalty label at (0, y, 0).
    void MG_penaltyLabelY(int y);

    // The contract, in slot order (the creation hook is Awake).
    virtual std::string MG_key() const = 0;
    virtual bool redoQuestionInTutorialMode() const { return true; }
    virtual MiniGame MG_basicConfig();
    virtual void MG_awake() {}
    virtual void MG_initGame() {}
    virtual void MG_prepareQuestion(int /*i*/) {}
    virtual bool MG_processAnswer() { return true; }
    virtual void MG_showHint() {}

    static int BestIntValueInArray(const std::vector<int>& arr, int i);
    static std::string BestStringValueInArray(const std::vector<std::string>& arr, int i);
    // (int) of a float, truncated toward zero and saturated at the int range; NaN gives 0.
    static int SaturatedInt(float value);

    // Starts a play; the play screen calls it one frame after placing the controller.
    void Run(const GameRound* gameRound, MiniGameModes inMode, int inDiff);
    // Buzz, then the penalty (or, in a tutorial play, the redo of the question). Always false.
    bool MG_processWrongAnswer(bool timerExpired);
    void MG_completed();
    // Ends the play where it is: nothing is judged, completed or recorded.
    void EndPlay();

    // Whether the current question takes answers: from its MG_prepareQuestion to its judging.
    bool MG_questionOpen() const { return questionOpen_; }
    // The answer gate: input counts only while the question is open, MG_waitForAnswer is still set
    // and no deciding answer was taken. Between questions, in the countdown and after a time-out
    // it is shut.
    bool MG_answerOpen() const { return questionOpen_ && MG_waitForAnswer && !answerTaken_; }
    // Takes the question's deciding answer: true once per question, and only while the gate is
    // open. The first answering input stands; the game then clears MG_waitForAnswer (at once or
    // when its own answer animation ends).
    bool MG_takeAnswer();
    // Changes whenever a question opens (a tutorial redo too) and when the play ends, so a
    // callback can tell whether its question is still the current one.
    uint64_t MG_questionStamp() const { return questionStamp_; }
    // Everything the current question started through it ends when the next question opens,
    // when the play ends and when the controller is disabled.
    QuestionScope& MG_scope() { return questionScope_; }
    // The same for what a whole play started (copies made once per play, say).
    QuestionScope& MG_playScope() { return playScope_; }
    int questionIndex() const { return _qi; }
    const std::vector<QuestionStatus>& questionStatus() const { return _questionStatus; }
    bool playRunning() const;
    // Changes whenever a play starts or ends; handlers of a play compare it to know they still belong.
    uint64_t playId() const { return playId_; }

    // Helpers of the play screen's shared pieces.
    MG_card* Create_MG_card();
    void MG_showTutorialHand(eng::Object* position, float delay, TutorialHandMode tutorialHandMode);
    void MG_hideTutorialHand();
    void MG_showAnswerPointers(eng::Object* position, float size, bool correctlyAnswered, bool withDelay,
                               eng::Object* position2 = nullptr);
    eng::Routine MG_showAnswerPointers_Routine(eng::Ref<eng::Object> correctPosition,
                                               eng::Ref<eng::Object> correctPosition2, float size,
                                               bool withDelay, bool celebrating);
    void MG_hideAnswerPointers();
    void MG_pulseClickedButton(eng::Object* button, float amplitude, float duration);
    void MG_wrongAnswerShake(eng::Object* button, float amplitude);
    void MG_setStagePopupY(int /*spY*/) {}
    void RefreshDotChain(bool reset);

    // The alpha of the controller's own widget.
    void SetWidgetAlpha(float alpha);
    float widgetAlpha() const { return widgetAlpha_; }

  protected:
    void OnApplicationPause(bool paused) override;
    // Ends the question and play scopes; an override calls the base's.
    void OnDisable() override;

  private:
    eng::Routine QuestionLoop();
    eng::Routine HandRoutine(eng::Ref<eng::Object> target, float delay, TutorialHandMode mode);
    void StartLoop(uint64_t playId);
    void SetTimerBar(float k);
    void SetStatus(int i, QuestionStatus status);
    void StopHelperRoutines();

    const GameRound* _gameRound = nullptr;
    eng::RoutineHandle _mainRunRoutine;
    std::vector<QuestionStatus> _questionStatus;
    int _qi = 0;
    bool _isInitialized = false;
    int _initialDifficulty = 0;
    eng::Ref<eng::Object> _latestTutHandPosition;
    bool _latestTutHandSet = false;
    uint64_t _handRequest = 0;
    std::vector<eng::RoutineHandle> _helperRoutines;

    bool isTutorial_ = false;
    bool questionOpen_ = false;
    bool redoQuestion_ = false;
    uint64_t playId_ = 0;
    float widgetAlpha_ = 1;
    bool answerTaken_ = false;
    uint64_t questionStamp_ = 0;
    QuestionScope questionScope_{*this};
    QuestionScope playScope_{*this};

    void EndScopes();
};
