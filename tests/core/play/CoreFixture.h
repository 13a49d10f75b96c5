// A headless play screen with the test mini-game registered, and stand-ins for the screens
// that are not the core's (navigator, popups, hot-seat panel), recording what was asked.
#pragma once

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
#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "tests/core/play/MG_TestGame.h"

namespace core_test {

// Keeps what the hooks set in WireHooks were asked, in call order. Nothing is cleared between
// plays, so a second play in one fixture adds to the counts of the first.
struct StandInScreens {
    struct Query {
        std::string text, button;
        bool dismissable = false;
        ScreenHooks::PopupHandler handler;
        bool open = true;
    };
    std::vector<std::pair<ResultMode, bool>> swaps;
    int pops = 0;
    // Shared, since the closer handed to the caller refers to the same query and the vector moves
    // its elements as it grows.
    std::vector<std::shared_ptr<Query>> queries;
    std::vector<int> turns;  // what the hot-seat panel received

    // Answers the newest open popup as the player would: 0 the button, -1 the background.
    bool Answer(int index) {
        // Searched from the back, since the newest comes last. Closed queries stay in the list and
        // are passed over: with three asked for and the third closed, the second is answered.
        for (auto it = queries.rbegin(); it != queries.rend(); ++it)
            if ((*it)->open) {
                (*it)->open = false;
                // The query is already marked closed here, so a popup opened by the handler
                // becomes the newest open one. The handler may grow the vector and invalidate the
                // iterator, hence the return straight after.
                if ((*it)->handler) (*it)->handler(index);
                return true;
            }
        return false;
    }
    int openQueries() const {
        int n = 0;
        for (auto& q : queries) n += q->open ? 1 : 0;
        return n;
    }
};

class CoreFixture {
  public:
    // laidOut: the real play screen with its widgets; otherwise bare objects in its place.
    explicit CoreFixture(bool laidOut = false) {
        // MiniGames holds static state that outlives a fixture, so whatever an earlier test left
        // is dropped before this record is loaded.
        MiniGames::Reset();
        eng::Engine& e = h.engine();
        e.templates().Register("MiniGames/MG_testgame", [](eng::Object* parent) {
            eng::Object* o = parent->engine().CreateObject("MG_testgame", parent);
            o->AddComponent<MG_TestGame>();
            return o;
        });
        std::vector<MiniGame> list{TestRecord()};
        MiniGames::LoadList(&list);
        if (laidOut) {
            ui::Root& root = ui::CreateRoot(e);
            gc = BuildGamesController(&root.object());
            screenObject = &gc->object();
            screenObject->SetActive(true);
            h.Frames(1);
        } else {
            BuildPlayScreen();
        }
        // Both branches have set screenObject by now, which the hooks switch off.
        WireHooks();
    }
    // The destructor's body runs before the members are destroyed, so the static state is cleared
    // while the engine still exists.
    ~CoreFixture() { MiniGames::Reset(); }

    // Easy practice has 12 questions of 8 seconds. The penalty of -1 stands for one question time,
    // so a wrong answer at 1.1 s puts the clock at 9.1 s. The expected clocks, bars and dot counts
    // of the tests rest on these numbers.
    static MiniGame TestRecord() {
        MiniGame r;
        r.key = MG_TestGame::kKey;
        r.title = "test game";
        r.timer = {-1, 8};
        r.penalty = {-1};
        r.questions = {3, 12};
        r.pickOrder = 1;
        return r;
    }

    // Replaces the test game's record (same key).
    void SetRecord(const MiniGame& r) {
        std::vector<MiniGame> list{r};
        MiniGames::LoadList(&list);
    }

    MG_TestGame* game() const {
        // Null while no controller is current, and also when the current one is of another type.
        return gc ? dynamic_cast<MG_TestGame*>(gc->current_MG_controller()) : nullptr;
    }

    // Steps until the game's question i is open (at most the given time).
    bool UntilQuestion(int i, double maxSeconds = 30) {
        // 64 steps count as a second, so the default of 30 allows 1920. The check comes before the
        // step: a question already open returns true with no time spent, which keeps the tests'
        // clock sums exact.
        for (int f = 0; f < maxSeconds * 64; ++f) {
            // A game that holds MG_waitForQuestion never meets this and runs into the time limit.
            if (game() && game()->MG_questionOpen() && game()->MG_waitForAnswer &&
                game()->questionIndex() == i && !game()->MG_waitForQuestion)
                return true;
            h.Frames(1);
        }
        return false;
    }

    // Answers every question of the play right, a frame after it opens; false when one never opens.
    bool AnswerAll(int count) {
        for (int i = 0; i < count; ++i) {
            if (!UntilQuestion(i)) return false;
            h.Frames(1);
            game()->Answer(true);
        }
        // Nothing is stepped after the last answer, so the end of the play is still to come when
        // this returns.
        return true;
    }

    void StartPractice(MiniGameDifficulty d = MiniGameDifficulty::Easy, bool tutorialDone = true) {
        // False leaves the mark as it stands; it does not clear one set earlier.
        if (tutorialDone) MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
        MiniGames::currentMgKey = MG_TestGame::kKey;
        MiniGames::SetCurrentDifficulty(d);
        gc->RunPractice(MG_TestGame::kKey, d);
    }

    testing_support::Headless h;
    GamesController* gc = nullptr;
    StandInScreens screens;
    eng::Object* screenObject = nullptr;

  private:
    // Bare objects carry no labels, and some references of the real layout stay unset here, such
    // as goButton, surrenderConfirmBT and tutorialSwipeL. A test that reads text or uses these
    // needs laidOut.
    void BuildPlayScreen() {
        eng::Engine& e = h.engine();
        eng::Object* screen = e.CreateObject("GamesController");
        // Kept off until the components and references are in place, so that the controller is
        // first active with all of those below set.
        screen->SetActive(false);
        screenObject = screen;
        auto child = [&](const char* name, eng::Object* parent = nullptr) {
            return e.CreateObject(name, parent ? parent : screen);
        };
        gc = screen->AddComponent<GamesController>();
        gc->miniGamesParent = child("miniGamesParent");
        gc->gridTimer = child("gridTimer")->AddComponent<GridTimer>();
        gc->noTouchCover = child("noTouchCover");
        eng::Object* countdown = child("countDownPanel");
        countdown->SetActive(false);
        auto* panel = countdown->AddComponent<CoundDownPanel>();
        panel->modeLBL = child("modeLBL", countdown);
        panel->playerNameLBL = child("playerNameLBL", countdown);
        panel->counterLabel = child("counterLabel", countdown);
        gc->countDownPanel = panel;
        eng::Object* dialog = child("surrenderPopup");
        dialog->SetActive(false);
        gc->surrenderPopup.root = dialog;
        gc->surrenderPopup.titleLBL = child("titleLBL", dialog);
        gc->tutorialHand = child("tutorialHand");
        gc->tutorialHandClicking = child("tutorialHandClicking", gc->tutorialHand.get());
        gc->tutorialClickCircleSPT = child("tutorialClickCircleSPT", gc->tutorialHand.get());
        gc->correctAnswerPointer = child("correctAnswerPointer");
        gc->correctAnswerHighlight = child("correctAnswerHighlight");
        gc->penaltyWarningLBL = child("penaltyWarningLBL");
        gc->goodAnswerSPT = child("goodAnswerSPT");
        gc->topBannerLBL = child("topBannerLBL");
        gc->timerSPT = child("timerSPT");
        gc->titleLBL = child("titleLBL");
        gc->footerTutorialTextLBL = child("footerTutorialTextLBL");
        eng::Object* dot = child("questionDotTemplate");
        child("right", dot);
        child("wrong", dot);
        child("ring", dot);
        dot->SetActive(false);
        gc->questionDotTemplate = dot;
        gc->questionProgressDotsGrid = child("questionProgressDotsGrid");
        gc->surrenderBT = child("surrenderBT");
        gc->backBT = child("backBT");
        screen->SetActive(true);
        h.Frames(1);
    }

    // The lambdas capture this, so a fixture must not be copied or moved once built.
    void WireHooks() {
        ScreenHooks& hooks = ScreenHooks::Of(h.engine());
        hooks.swapToResult = [this](ResultMode mode, bool animate) {
            screens.swaps.emplace_back(mode, animate);
            // Stands in for the navigator leaving the screen.
            screenObject->SetActive(false);
        };
        hooks.pop = [this] {
            ++screens.pops;
            screenObject->SetActive(false);
        };
        hooks.queryOne = [this](const std::string& text, const std::string& button, bool dismissable,
                                ScreenHooks::PopupHandler handler) {
            auto q = std::make_shared<StandInScreens::Query>();
            q->text = text;
            q->button = button;
            q->dismissable = dismissable;
            q->handler = std::move(handler);
            screens.queries.push_back(q);
            // The closer holds the query weakly, so it does not keep it alive and does nothing
            // once the query is gone. Closing this way skips the handler, unlike Answer.
            std::weak_ptr<StandInScreens::Query> weak = q;
            return ScreenHooks::PopupCloser([weak] {
                if (auto open = weak.lock()) open->open = false;
            });
        };
        hooks.tavolinTurnCompleted = [this](int ms) { screens.turns.push_back(ms); };
    }
};

}  // namespace core_test
