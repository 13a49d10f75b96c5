// Every screen of the game built headless, as the program builds them, over a catalogue of
// test records, with the test mini-game behind the key "testgame".
#pragma once

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/play/GamesController.h"
#include "core/play/MiniGames.h"
#include "core/screens/GameScreens.h"
#include "core/screens/LandingPanel.h"
#include "core/screens/MenuPanel.h"
#include "core/screens/MinigameDetailsPanel.h"
#include "core/screens/MinigameSelectPanel.h"
#include "core/screens/NameEditorPanel.h"
#include "core/screens/NewRecordPanel.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Popup.h"
#include "core/screens/RandomGamePanel.h"
#include "core/screens/TavolinPanel.h"
#include "tests/core/play/MG_TestGame.h"

namespace screens_test {

class GameTest : public ScreensTest {
  protected:
    explicit GameTest(std::vector<MiniGame> catalogue = DefaultCatalogue()) {
        MiniGames::Reset();
        Build(catalogue);
        MiniGames::LoadList(&catalogue);
        screens = BuildGameScreens(&root.object(), false);
        h.Frames(1);
    }
    ~GameTest() override { MiniGames::Reset(); }

    // Each record's key gets a template (the test mini-game), as if this version had its game.
    void Build(const std::vector<MiniGame>& catalogue) {
        for (const MiniGame& r : catalogue)
            engine().templates().Register("MiniGames/MG_" + r.key, [](eng::Object* parent) {
                eng::Object* o = parent->engine().CreateObject("MG_testgame", parent);
                o->AddComponent<MG_TestGame>();
                return o;
            });
    }
    static MiniGame Record(const std::string& key, int pickOrder, const std::string& category = "logic") {
        MiniGame r;
        r.key = key;
        r.title = "Game " + key;
        r.category = category;
        r.timer = {-1, 8};
        r.penalty = {-1};
        r.questions = {3};
        r.pickOrder = pickOrder;
        return r;
    }
    static std::vector<MiniGame> DefaultCatalogue() {
        return {Record("testgame", 1), Record("alpha", 2), Record("beta", 3, "numbers")};
    }

    PanelManager& nav() { return *screens.navigator; }
    IPanel* current() { return nav().currentActivePanel(); }
    MG_TestGame* game() {
        return screens.play ? dynamic_cast<MG_TestGame*>(screens.play->current_MG_controller()) : nullptr;
    }
    // Steps until the current play's question is open; false after maxSeconds.
    bool UntilQuestionOpen(double maxSeconds = 10) {
        for (int f = 0; f < maxSeconds * 64; ++f) {
            if (game() && game()->MG_questionOpen() && game()->MG_waitForAnswer) return true;
            h.Frames(1);
        }
        return false;
    }
    // Answers every question of the current play right, waitFrames after each opens.
    bool AnswerAll(int questions, int waitFrames = 4) {
        for (int i = 0; i < questions; ++i) {
            if (!UntilQuestionOpen()) return false;
            h.Frames(waitFrames);
            game()->Answer(true);
            h.Frames(1);
        }
        return true;
    }
    eng::Object& At(const std::string& path) {
        eng::Object* o = engine().Find("/UI Root/" + path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : root.object();
    }
    bool Shown(const std::string& path) {
        eng::Object* o = engine().Find("/UI Root/" + path);
        return o && o->activeInHierarchy();
    }

    GameScreens screens;
};

}  // namespace screens_test
