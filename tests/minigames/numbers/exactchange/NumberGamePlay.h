// A headless play screen laid out as in the program, with one number mini-game registered
// under its key and its built-in record in the catalogue, stand-ins for the screens around the
// play, and touches that go through the UI toolkit's input at a widget's place on screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoundDownPanel.h"
#include "core/GamesController.h"
#include "core/GamesControllerLayout.h"
#include "core/MiniGames.h"
#include "core/ScreenHooks.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace numbers_test {

class NumberGamePlay {
  public:
    using Factory = eng::Object* (*)(eng::Object* parent);

    NumberGamePlay(const std::string& key, Factory factory, MiniGame record, uint64_t seed = 12345)
        : h(testing_support::HeadlessOptions{seed}), key_(key) {
        MiniGames::Reset();
        eng::Engine& e = h.engine();
        e.templates().Register(MiniGames::ControllerTemplatePath(key), factory);
        record.key = key;
        record.pickOrder = 1;
        std::vector<MiniGame> list{record};
        MiniGames::LoadList(&list);
        ui::Root& root = ui::CreateRoot(e);
        gc = BuildGamesController(&root.object());
        gc->object().SetActive(true);
        WireHooks();
        h.Frames(1);
    }
    ~NumberGamePlay() { MiniGames::Reset(); }

    template <class T>
    T* game() const {
        return gc ? dynamic_cast<T*>(gc->current_MG_controller()) : nullptr;
    }
    MiniGameController* controller() const { return gc ? gc->current_MG_controller() : nullptr; }

    void Tutorial() {
        MiniGames::currentMgKey = key_;
        gc->RunTutorial(key_);
    }
    void Practice(MiniGameDifficulty d, bool tutorialDone = true) {
        if (tutorialDone) MiniGames::SetIsTutorialCompleted(key_, true);
        MiniGames::currentMgKey = key_;
        MiniGames::SetCurrentDifficulty(d);
        gc->RunPractice(key_, d);
    }
    void Tavolin(MiniGameDifficulty d) {
        MiniGames::SetIsTutorialCompleted(key_, true);
        MiniGames::currentMgKey = key_;
        MiniGames::SetCurrentDifficulty(d);
        gc->RunTavolin(key_, d);
    }

    // Steps until question i takes answers and nothing covers it (the countdown fades out
    // after the first question has opened); false when it does not within the time.
    bool UntilQuestion(int i, double maxSeconds = 30) {
        for (int f = 0; f < maxSeconds * 64; ++f) {
            MiniGameController* c = controller();
            const bool covered = gc->countDownPanel && gc->countDownPanel->object().activeInHierarchy();
            if (c && c->MG_questionOpen() && c->MG_waitForAnswer && !c->MG_waitForQuestion &&
                c->questionIndex() == i && !covered)
                return true;
            h.Frames(1);
        }
        return false;
    }
    // Steps until the current question has been judged (its answer phase is over).
    bool UntilJudged(double maxSeconds = 5) {
        for (int f = 0; f < maxSeconds * 64; ++f) {
            MiniGameController* c = controller();
            if (c && !c->MG_questionOpen()) return true;
            h.Frames(1);
        }
        return false;
    }
    bool Finished() const { return !screens.swaps.empty() || screens.pops > 0 || !screens.turns.empty(); }
    bool UntilFinished(double maxSeconds = 10) {
        for (int f = 0; f < maxSeconds * 64 && !Finished(); ++f) h.Frames(1);
        return Finished();
    }

    // Window pixels of a point of an object (its widget's centre, else its position).
    eng::Vec2 WindowOf(const eng::Object& o) const {
        eng::Vec3 world = o.position();
        if (auto* w = o.GetComponent<ui::Widget>()) {
            auto c = w->worldCorners();
            world = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        }
        return WindowOfWorld(world);
    }
    eng::Vec2 WindowOfWorld(eng::Vec3 world) const {
        ui::Camera* cam = ui().camera();
        return cam->ScreenToWindow(cam->WorldToScreen(world).xy());
    }
    // A UI offset in window pixels (window y runs down).
    eng::Vec2 WindowDelta(eng::Vec2 uiDelta) const {
        const float ppu = ui().camera()->PixelsPerUIUnit();
        return {uiDelta.x * ppu, -uiDelta.y * ppu};
    }

    // A press and release on the object, each delivered in its own frame.
    void Tap(const eng::Object& o) {
        const eng::Vec2 at = WindowOf(o);
        ui().TouchDown(at);
        h.Frames(1);
        ui().TouchUp(at);
        h.Frames(1);
    }
    // A press at the window point, moved through the points (one frame each), released at the last.
    void Drag(eng::Vec2 from, const std::vector<eng::Vec2>& through) {
        ui().TouchDown(from);
        h.Frames(1);
        for (eng::Vec2 p : through) {
            ui().TouchMove(p);
            h.Frames(1);
        }
        ui().TouchUp(through.empty() ? from : through.back());
        h.Frames(1);
    }

    ui::UI& ui() const { return ui::UI::Of(const_cast<testing_support::Headless&>(h).engine()); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& s : const_cast<testing_support::Headless&>(h).audio().oneShots) n += s == clip ? 1 : 0;
        return n;
    }

    struct Screens {
        struct Query {
            std::string text;
            ScreenHooks::PopupHandler handler;
            bool open = true;
        };
        std::vector<ResultMode> swaps;
        int pops = 0;
        std::vector<int> turns;
        std::vector<std::shared_ptr<Query>> queries;
        // Presses the button of the newest open popup.
        bool Answer() {
            for (auto it = queries.rbegin(); it != queries.rend(); ++it)
                if ((*it)->open) {
                    (*it)->open = false;
                    if ((*it)->handler) (*it)->handler(0);
                    return true;
                }
            return false;
        }
    };

    testing_support::Headless h;
    GamesController* gc = nullptr;
    Screens screens;

  private:
    void WireHooks() {
        ScreenHooks& hooks = ScreenHooks::Of(h.engine());
        hooks.swapToResult = [this](ResultMode mode, bool) {
            screens.swaps.push_back(mode);
            gc->object().SetActive(false);
        };
        hooks.pop = [this] {
            ++screens.pops;
            gc->object().SetActive(false);
        };
        hooks.queryOne = [this](const std::string& text, const std::string&, bool,
                                ScreenHooks::PopupHandler handler) {
            auto q = std::make_shared<Screens::Query>();
            q->text = text;
            q->handler = std::move(handler);
            screens.queries.push_back(q);
            std::weak_ptr<Screens::Query> weak = q;
            return ScreenHooks::PopupCloser([weak] {
                if (auto open = weak.lock()) open->open = false;
            });
        };
        hooks.tavolinTurnCompleted = [this](int ms) { screens.turns.push_back(ms); };
    }

    std::string key_;
};

}  // namespace numbers_test
