// A headless play screen (the real layout, under a UI root) with a mini-game's template registered,
// its catalogue record loaded, taps and drags delivered through the toolkit's input queue on the
// fixed step, and stand-ins for the screens around a play that record what the play asked of them.
// Every mini-game's play tests build on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/play/CoundDownPanel.h"
#include "core/play/GamesController.h"
#include "core/play/GamesControllerLayout.h"
#include "core/play/GridTimer.h"
#include "core/play/MiniGames.h"
#include "core/play/ScreenHooks.h"
#include "foundation/Collections.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace minigame_test {

class PlayFixture {
  public:
    using BuildTemplate = eng::Object* (*)(eng::Object* parent);
    using RegisterTemplates = std::function<void(eng::Engine&)>;

    // The game's template registered under its key; the record is its only catalogue entry.
    PlayFixture(std::string key, BuildTemplate build, MiniGame record,
                testing_support::HeadlessOptions options = {});
    // The templates registered by the caller (e.g. every game's, from the registry); the record's
    // key is the game's.
    PlayFixture(MiniGame record, const RegisterTemplates& registerTemplates,
                testing_support::HeadlessOptions options = {});
    ~PlayFixture();
    PlayFixture(const PlayFixture&) = delete;
    PlayFixture& operator=(const PlayFixture&) = delete;

    // Replaces the catalogue record (the key stays, first in the pick order).
    void SetRecord(MiniGame record);

    template <class T>
    T* game() const {
        return gc ? dynamic_cast<T*>(gc->current_MG_controller()) : nullptr;
    }
    MiniGameController* controller() const { return gc ? gc->current_MG_controller() : nullptr; }

    // Starts a play with the play screen shown first and the difficulty made current (Easy for a
    // tutorial); tutorialDone marks the game's tutorial as played before.
    void Start(MiniGameModes mode, MiniGameDifficulty d = MiniGameDifficulty::Easy, bool tutorialDone = true);
    void StartTutorial() { Start(MiniGameModes::Tutorial, MiniGameDifficulty::Easy, false); }
    void StartPractice(MiniGameDifficulty d, bool tutorialDone = true) {
        Start(MiniGameModes::Practice, d, tutorialDone);
    }
    void StartTavolin(MiniGameDifficulty d) { Start(MiniGameModes::Tavolin, d); }
    // Starts a play as the panels call the play screen: it shows itself, and a tutorial keeps the
    // difficulty that is current.
    void RunTutorial();
    void RunPractice(MiniGameDifficulty d, bool tutorialDone = true);
    void RunTavolin(MiniGameDifficulty d);

    // The current question is open and its answer timer runs (not while the game holds it back).
    bool TakesAnswers() const;
    // Steps until question i takes answers; false when it does not within maxSeconds.
    bool UntilQuestion(int i, double maxSeconds = 30);
    // As UntilQuestion, and nothing covers it either (the countdown fades out after the first
    // question has opened).
    bool UntilQuestionUncovered(int i, double maxSeconds = 30);
    // Steps until the question that takes answers now stops taking them (answered or timed out).
    bool UntilAnswersStop(double maxSeconds = 30);
    // Steps until the current question has been judged (MG_questionOpen is over).
    bool UntilJudged(double maxSeconds = 5);
    // The play ended and reached a screen around it.
    bool Filed() const { return !results.empty() || pops > 0 || !turns.empty(); }
    bool UntilFiled(double maxSeconds = 10);
    // Steps until the condition holds, testing it before each of the maxSeconds x 64 frames.
    bool Until(const std::function<bool()>& condition, double maxSeconds);

    // Window pixels of an object's place on screen (its widget's centre, else its position).
    eng::Vec2 WindowOf(const eng::Object& o) const;
    eng::Vec2 WindowOfWorld(eng::Vec3 world) const;
    // A UI offset in window pixels (window y runs down).
    eng::Vec2 WindowDelta(eng::Vec2 uiDelta) const;

    // A press and release at the object's centre, each delivered in its own frame. False when the
    // object is missing or inactive, as a finger could not reach it.
    bool Tap(eng::Object* object);
    bool Tap(const eng::Component* component) { return component && Tap(&component->object()); }
    // A press and release at the object's place whether or not it shows; what lies there takes them.
    void TapAt(const eng::Object& o);
    // A press at the window point, moved through the points (one frame each), released at the last.
    void Drag(eng::Vec2 from, const std::vector<eng::Vec2>& through);

    // Frames; with answerQueries, the popups a frame opened are answered after it, as the player
    // would (never inside the call that opened one).
    void Step(int frames);
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }
    // Presses the button of the newest popup still open.
    bool AnswerQuery();

    ui::UI& ui() const;
    // How often the one-shot sound was played.
    int Played(const std::string& clip) const;

    testing_support::Headless h;
    ui::Root* root = nullptr;
    GamesController* gc = nullptr;
    std::vector<ResultMode> results;
    int pops = 0;
    std::vector<int> turns;
    std::vector<std::string> queries;
    std::vector<std::string> alerts;
    // Answers every popup ("Tutorial Completed", "Surrender?") with its button at once.
    bool answerQueries = true;
    // Frames the fixture may still step, or -1 for no limit: a bounded play (the fuzzer's) stops
    // there however long its solver would go on tapping.
    int frameBudget = -1;

  private:
    struct Query {
        ScreenHooks::PopupHandler handler;
        bool open = true;
    };

    PlayFixture(std::string key, MiniGame record, const RegisterTemplates& registerTemplates,
                testing_support::HeadlessOptions options);
    void Prepare(MiniGameDifficulty d, bool tutorialDone);
    void Run(MiniGameModes mode, MiniGameDifficulty d);
    void WireHooks();

    std::string key_;
    std::vector<std::shared_ptr<Query>> opened_;
    std::vector<std::shared_ptr<Query>> pendingAnswers_;
};

}  // namespace minigame_test
