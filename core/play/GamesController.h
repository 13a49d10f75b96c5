// The play screen: finds or makes the mini-game's controller by key, starts its play one frame
// later, owns the chrome around it (buttons, timer bar, clock banner, footer text, dots, hand,
// pointers, labels, stopwatch, sounds, surrender dialog) and files the finished play.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/play/MiniGame.h"
#include "core/play/MiniGameController.h"
#include "core/play/ResultMode.h"
#include "core/widgets/Panel.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Object.h"

class CoundDownPanel;
class GridTimer;
class MG_card;
class SoundManager;

// The surrender dialog's parts; the dialog itself is an object with a UI panel.
struct SurrenderPopup {
    eng::Ref<eng::Object> root;
    eng::Ref<eng::Object> surrenderConfirmBT;
    eng::Ref<eng::Object> replayBT;
    eng::Ref<eng::Object> titleLBL;
    eng::Ref<eng::Object> quitButtonLBL;
    eng::Ref<eng::Object> headerSPT;
};

class GamesController : public Panel {
  public:
    // The clock banner's ink: a penalty flashes it red and fades back to this.
    static eng::Color ClockInk() { return QuorvelPrefs::colorDarkGrey(); }

    // The play screen has no navigation bar.
    bool wantsNavBar() const override { return false; }

    std::string startTurnSound = "startTurn";
    std::string correctSound = "correct";
    std::string mistakeSound = "mistake";
    std::string bubbleSound = "bubble";
    std::string completedTurnSound = "completedTurn";
    std::string defeatSound = "defeat";
    std::string shfffSound = "shfff";
    std::string tutorialSound = "tutorial";

    eng::Ref<eng::Object> miniGamesParent;
    eng::Ref<GridTimer> gridTimer;
    eng::Ref<eng::Object> noTouchCover;
    eng::Ref<CoundDownPanel> countDownPanel;
    SurrenderPopup surrenderPopup;
    eng::Ref<eng::Object> tutorialHandClicking, tutorialClickCircleSPT, tutorialHand;
    eng::Ref<eng::Object> tutorialSwipeL, tutorialSwipeR, tutorialSwipeUp, tutorialSwipeUp2, tutorialSwipeDn;
    eng::Ref<eng::Object> correctAnswerPointer, correctAnswerPointer2;
    eng::Ref<eng::Object> correctAnswerHighlight, correctAnswerHighlight2;
    eng::Ref<eng::Object> penaltyWarningLBL;
    eng::Ref<eng::Object> goodAnswerSPT;
    float tutorialHandAnimationStartTime = -1;
    eng::Ref<eng::Object> topBannerLBL;
    eng::Ref<eng::Object> timerSPT;
    eng::Ref<eng::Object> titleLBL;
    std::string tutorialText;
    eng::Ref<eng::Object> footerTutorialTextLBL;
    eng::Ref<eng::Object> questionDotTemplate, questionProgressDotsGrid;
    eng::Ref<eng::Object> surrenderBT, backBT;
    eng::Ref<MG_card> MG_cardTemplate;
    // The navigator's music manager, faded out while the screen shows.
    eng::Ref<SoundManager> soundManager;

    MiniGameController* current_MG_controller() const { return current_.get(); }

    // Entry points of the menus and the hot-seat panel, called once the screen is shown.
    void RunTutorial(std::string_view miniGameKey, std::function<void()> afterTutorialAction = {});
    void RunPractice(std::string_view miniGameKey, MiniGameDifficulty difficulty);
    void RunTavolin(std::string_view miniGameKey, MiniGameDifficulty difficulty);
    void RunMiniGame(std::string_view miniGameKey, MiniGameModes mgMode, MiniGameDifficulty difficulty,
                     int roundNumber = 0);

    void SetTimerProgressBar(float k);
    void SetChromeForMode(MiniGameModes mgMode, bool isTutorial);
    void ShowTutorialText(bool show);
    void UpdateMsTaken(bool penalized);
    void Buzz();
    void GoodAnswerAnimation();
    int AddPenalty(float penaltySeconds, bool withSound, float progressI, float animDelay);
    int penaltyCount() const { return _penaltyCount; }

    void PracticeCompleted(int msTaken);
    void TutorialModeCompleted();
    void TavolinTurnCompleted(int msTaken);

    MiniGameController* GetControllerInstanceForKey(const std::string& key);
    size_t controllerCount() const { return _controllerInstances.size(); }

    // Button handlers.
    void SurrenderRequest();
    void Surrender();
    // Only while the dialog is open: a dialog left over from an ended play does nothing.
    void SurrenderConfirm_onClick() {
        if (surrenderDialogOpen()) Surrender();
    }
    void Replay_onClick();
    bool surrenderDialogOpen() const;

    // One-shot clip through the audio service; an empty name plays nothing.
    void PlaySound(std::string_view clip);
    // The popup "Tutorial Completed" after a first-run tutorial inside Practice or Tavolin.
    void ShowTutorialCompleted(std::function<void()> onPlay);
    // Ends the current play at once and closes what belongs to it (dialog, query, countdown).
    void EndCurrentPlay();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    eng::Routine RunNextFrame(eng::Ref<MiniGameController> controller, MiniGameModes mode, int difficulty);
    void HandTapMotion();
    void CloseSurrenderDialog();
    void CloseQuery();
    // The best-time rule; true for a beaten best time.
    bool ApplyBestTime(int msTaken);
    MiniGame CurrentRecordOrKey() const;

    eng::Ref<MiniGameController> current_;
    std::map<std::string, eng::Ref<MiniGameController>> _controllerInstances;
    int _penaltyCount = 0;
    std::function<void()> afterTutorialAction_;
    std::string surrenderTitle_;
    std::function<void()> closeQuery_;
    bool dialogOpen_ = false;
};
