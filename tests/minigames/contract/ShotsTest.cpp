// Pictures of every game at the moments a player meets (the question, after a right and a wrong
// answer, after a time-out), for looking at by eye. Written only when QUORVEL_SHOT_DIR names a
// folder; QUORVEL_SHOT_KEYS (comma separated) picks the games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "core/play/VokConfig.h"
#include "foundation/SafeJson.h"
#include "minigames/Registry.h"
#include "minigames/kit/SharedState.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/contract/Solver.h"

namespace {

using minigame_test::PlayFixture;

// The config is parsed anew on each call and the match is returned by value, since the list dies
// with the local config. An unknown key still yields a usable record holding that key and default
// fields.
MiniGame RecordOf(const std::string& key) {
    for (auto& t : quorvel::assets::BuiltinTexts()) {
        if (t.name != "defaultConfig") continue;
        VokConfig config;
        if (Utilities::SafeJson::Populate(std::string(t.text), config) && config.miniGameList)
            for (auto& g : *config.miniGameList)
                if (g.key == key) return g;
    }
    MiniGame record;
    record.key = key;
    return record;
}

// Linear search by the table's own key. nullptr stands for "no such row", which the test turns
// into a failure.
contract::Answer SolverOf(const std::string& key) {
    for (const auto& s : contract::AllSolvers())
        if (s.key == key) return s.answer;
    return nullptr;
}

// Reports a failed save without stopping, so the later moments are still attempted.
void Shot(PlayFixture& play, const std::string& dir, const std::string& name) {
    std::string error;
    if (!render::SaveScreenshot(play.h.engine(), 750, 1334, dir + "/" + name + ".png", error))
        ADD_FAILURE() << error;
}

// The digits in the file names, 1 to 6, make a game's pictures sort in the order of play. An
// ASSERT that fails here ends the whole test, games still to come included, while continue gives
// up the current game alone.
TEST(Shots, EveryPickedGameAtItsMoments) {
    const char* dir = std::getenv("QUORVEL_SHOT_DIR");
    const char* keys = std::getenv("QUORVEL_SHOT_KEYS");
    // Both variables are required; an empty key list does not fall back to all games.
    if (!dir || !*dir || !keys || !*keys) GTEST_SKIP() << "set QUORVEL_SHOT_DIR and QUORVEL_SHOT_KEYS";
    std::stringstream list(keys);
    for (std::string key; std::getline(list, key, ',');) {
        SCOPED_TRACE(key);
        contract::Answer answer = SolverOf(key);
        ASSERT_NE(answer, nullptr);
        const std::string d = dir;
        {
            // The scope ends the tutorial fixture before shared state is reset again for the Hard
            // run.
            gamekit::ResetSharedState();
            PlayFixture play(RecordOf(key), &Quorvel::RegisterMiniGameTemplates);
            play.RunTutorial();
            ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
            play.Seconds(1.5);
            Shot(play, d, key + "_1tut");
            if (answer(play, false)) {
                play.Seconds(0.3);
                Shot(play, d, key + "_2tutwrong");
            }
        }
        gamekit::ResetSharedState();
        PlayFixture play(RecordOf(key), &Quorvel::RegisterMiniGameTemplates);
        play.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        play.Seconds(0.5);
        Shot(play, d, key + "_3hard");
        // The controller belongs to play, so this pointer is good until the end of the loop pass.
        MiniGameController* c = play.controller();
        ASSERT_TRUE(answer(play, true));
        play.Seconds(0.25);
        Shot(play, d, key + "_4right");
        // False when question 1 does not come within the limit; the rest of this game is then left
        // out.
        if (!play.UntilQuestion(1, 30)) continue;
        play.Seconds(0.5);
        if (answer(play, false)) {
            play.Seconds(0.25);
            Shot(play, d, key + "_5wrong");
        }
        // Question indexes start at 0, so index 2 needs at least three questions. Checking the
        // count first avoids a pointless wait.
        if (c->MG_numberOfQuestions < 3 || !play.UntilQuestion(2, 30)) continue;
        // The limit follows the game's own longest question with 30 to spare: a maximum of 60
        // waits up to 90.
        ASSERT_TRUE(play.UntilAnswersStop(c->MG_questionMaxDuration + 30));
        play.Seconds(0.1);
        Shot(play, d, key + "_6timeout");
    }
    // Leaves no state from the last game for tests that run later in the same process. A failed
    // ASSERT above returns before reaching this.
    gamekit::ResetSharedState();
}

}  // namespace
