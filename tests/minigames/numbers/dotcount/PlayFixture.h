// A headless play screen (the real layout, under a UI root) with one mini-game registered from
// its template, taps delivered through the toolkit's input queue, and stand-ins for the
// screens around a play that record what the play asked of them. The number games share it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GamesController.h"
#include "core/GamesControllerLayout.h"
#include "core/GridTimer.h"
#include "core/MiniGames.h"
#include "core/ScreenHooks.h"
#include "foundation/Collections.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace numbers_test {

class PlayFixture {
  public:
    using Build = eng::Object* (*)(eng::Object* parent);

    PlayFixture(std::string key, Build build, MiniGame record, testing_support::HeadlessOptions options = {})
        : h(options), key_(std::move(key)) {
        MiniGames::Reset();
        Utilities::ArrayUtilities::seed = 0;
        eng::Engine& e = h.engine();
        ui::UI::Of(e);
        root = &ui::CreateRoot(e);
        e.templates().Register(MiniGames::ControllerTemplatePath(key_), build);
        record.key = key_;
        record.pickOrder = 1;
        record_ = record;
        std::vector<MiniGame> list{record};
        MiniGames::LoadList(&list);
        gc = BuildGamesController(&root->object());
        WireHooks();
        gc->object().SetActive(true);
        Step(1);
    }
    ~PlayFixture() { MiniGames::Reset(); }

    // Replaces the catalogue record (the key stays).
    void SetRecord(MiniGame record) {
        record.key = key_;
        record.pickOrder = 1;
        std::vector<MiniGame> list{record};
        MiniGames::LoadList(&list);
    }

    template <class T>
    T* game() const {
        return gc ? dynamic_cast<T*>(gc->current_MG_controller()) : nullptr;
    }
    MiniGameController* controller() const { return gc ? gc->current_MG_controller() : nullptr; }

    void StartTutorial() {
        MiniGames::currentMgKey = key_;
        MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Easy);
        gc->object().SetActive(true);
        gc->RunTutorial(key_);
    }
    void StartPractice(MiniGameDifficulty d, bool tutorialDone = true) {
        if (tutorialDone) MiniGames::SetIsTutorialCompleted(key_, true);
        MiniGames::currentMgKey = key_;
        MiniGames::SetCurrentDifficulty(d);
        gc->object().SetActive(true);
        gc->RunPractice(key_, d);
    }
    void StartTavolin(MiniGameDifficulty d) {
        MiniGames::SetIsTutorialCompleted(key_, true);
        MiniGames::currentMgKey = key_;
        MiniGames::SetCurrentDifficulty(d);
        gc->object().SetActive(true);
        gc->RunTavolin(key_, d);
    }

    // The current question is open and its answer timer runs (not while the game holds it back).
    bool QuestionOpen() const {
        MiniGameController* c = controller();
        return c && c->MG_questionOpen() && c->MG_waitForAnswer && !c->MG_waitForQuestion;
    }
    // Steps until question i is open; false when it does not open within maxSeconds.
    bool UntilQuestion(int i, double maxSeconds = 30) {
        return Until([&] { return QuestionOpen() && controller()->questionIndex() == i; }, maxSeconds);
    }
    // Steps until the question that is open now has been judged.
    bool UntilJudged(double maxSeconds = 30) {
        return Until([&] { return !QuestionOpen(); }, maxSeconds);
    }
    bool Until(const std::function<bool()>& condition, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 64);
        for (int f = 0; f <= frames; ++f) {
            if (condition()) return true;
            Step(1);
        }
        return false;
    }

    // A press and release at the object's centre, delivered at the next frame's input step.
    // False when the object is missing or inactive, as a finger could not reach it.
    bool Tap(eng::Object* object) {
        eng::Vec2 window;
        if (!Centre(object, window)) return false;
        ui::UI& ui = ui::UI::Of(h.engine());
        ui.TouchDown(window);
        Step(1);
        ui.TouchUp(window);
        Step(1);
        return true;
    }
    bool Tap(const eng::Component* component) { return component && Tap(&component->object()); }

    // Frames, answering popups between them as the player would (never inside the call that opened one).
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Frames(1);
            auto pending = std::move(pendingAnswers_);
            pendingAnswers_.clear();
            for (auto& answer : pending) answer(0);
        }
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }

    // The play ended and reached a screen around it.
    bool Filed() const { return !results.empty() || pops > 0 || !turns.empty(); }

    testing_support::Headless h;
    ui::Root* root = nullptr;
    GamesController* gc = nullptr;
    std::vector<ResultMode> results;
    int pops = 0;
    std::vector<int> turns;
    std::vector<std::string> queries;
    std::vector<std::string> alerts;
    // Answers "Tutorial Completed" with its button at once, as the player would.
    bool answerQueries = true;

  private:
    bool Centre(eng::Object* o, eng::Vec2& window) const {
        if (!o || !o->activeInHierarchy()) return false;
        ui::Camera* camera = root->camera();
        if (!camera) return false;
        eng::Vec3 world = o->position();
        if (auto* w = o->GetComponent<ui::Widget>()) {
            auto corners = w->worldCorners();
            world = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
        }
        window = camera->ScreenToWindow(camera->WorldToScreen(world).xy());
        return true;
    }

    void WireHooks() {
        ScreenHooks& hooks = ScreenHooks::Of(h.engine());
        hooks.swapToResult = [this](ResultMode mode, bool) {
            results.push_back(mode);
            gc->object().SetActive(false);
        };
        hooks.pop = [this] {
            ++pops;
            gc->object().SetActive(false);
        };
        hooks.queryOne = [this](const std::string& text, const std::string&, bool,
                                ScreenHooks::PopupHandler handler) {
            queries.push_back(text);
            if (answerQueries && handler) pendingAnswers_.push_back(std::move(handler));
            return ScreenHooks::PopupCloser{};
        };
        hooks.timedAlert = [this](const std::string& text, float, std::function<void()>) {
            alerts.push_back(text);
        };
        hooks.tavolinTurnCompleted = [this](int ms) { turns.push_back(ms); };
    }

    std::string key_;
    MiniGame record_;
    std::vector<ScreenHooks::PopupHandler> pendingAnswers_;
};

}  // namespace numbers_test
