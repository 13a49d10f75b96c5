// Pictures of every game at the moments a player sees most (the tutorial, a question at Hard, after a
// right answer, a wrong one and a time-out), for looking at by eye. Written only when QUORVEL_SHOT_DIR
// names a folder; QUORVEL_SHOT_KEYS (comma-separated) picks the games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "core/play/VokConfig.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SafeJson.h"
#include "minigames/Registry.h"
#include "minigames/kit/SharedState.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/contract/Solver.h"

namespace {

using minigame_test::PlayFixture;

// Parses the built-in "defaultConfig" text on each call and returns a copy of the record whose key
// matches, so the result outlives the local config. When the text is absent, does not parse, has
// no game list or lacks the key, the loop falls through to a record that carries just the key.
MiniGame BuiltInRecord(const std::string& key) {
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

// A picture that cannot be saved is a non-fatal failure, so the tour carries on with the next one.
void Shot(PlayFixture& play, const std::string& dir, const std::string& name) {
    std::string error;
    if (!render::SaveScreenshot(play.h.engine(), 750, 1334, dir + "/" + name + ".png", error))
        ADD_FAILURE() << error;
}

// name is the file prefix and the word QUORVEL_SHOT_KEYS is matched against; key selects the
// game's record. They differ for the Unique row, which is picked as "unique" but plays under
// "dontbelong".
struct Entry {
    std::string name, key;
    bool unique = false;
    contract::Answer answer = nullptr;
};

std::vector<Entry> Picked() {
    std::vector<Entry> out;
    const char* keys = std::getenv("QUORVEL_SHOT_KEYS");
    for (const auto& s : contract::AllSolvers()) {
        // The Unique row plays under Don't Belong's key with its setting on.
        if (s.key == "dontbelong_unique")
            out.push_back({"unique", "dontbelong", true, s.answer});
        else
            out.push_back({std::string(s.key), std::string(s.key), false, s.answer});
    }
    // An unset or empty list means every game, in table order.
    if (!keys || !*keys) return out;
    std::vector<Entry> picked;
    std::stringstream list(keys);
    // Matching is exact and keeps the order of the list: "safe,dna1" gives safe first, "safe,
    // dna1" loses dna1 to the space, and an unknown name is dropped without a failure.
    for (std::string k; std::getline(list, k, ',');)
        for (auto& e : out)
            if (e.name == k) picked.push_back(e);
    return picked;
}

// Shared state is reset before the fixture exists, so nothing carries over from the previous game.
// The caller still has to start a run with RunTutorial or RunPractice.
std::unique_ptr<PlayFixture> Play(const Entry& e) {
    gamekit::ResetSharedState();
    auto play = std::make_unique<PlayFixture>(BuiltInRecord(e.key), &Quorvel::RegisterMiniGameTemplates,
                                              testing_support::HeadlessOptions{11});
    // Written as 0 too, so that plain Don't Belong does not depend on the preference's earlier
    // value.
    play->h.prefs().SetInt(Quorvel::kPlaysUniquePreference, e.unique ? 1 : 0);
    return play;
}

bool NextQuestion(PlayFixture& play) {
    // The wait ends on either condition, so Filed is asked again: a finished game has no next
    // question, even though the wait itself succeeded.
    if (!play.Until([&] { return play.TakesAnswers() || play.Filed(); }, 60) || play.Filed()) return false;
    return play.UntilQuestionUncovered(play.controller()->questionIndex(), 10);
}

TEST(ShotTour, EveryGameAtItsMainMoments) {
    const char* dirEnv = std::getenv("QUORVEL_SHOT_DIR");
    if (!dirEnv || !*dirEnv) GTEST_SKIP() << "set QUORVEL_SHOT_DIR to write the pictures";
    const std::string dir = dirEnv;
    for (const auto& e : Picked()) {
        SCOPED_TRACE(e.name);
        {
            // The inner block destroys the tutorial fixture before the Hard run builds its own.
            auto play = Play(e);
            play->RunTutorial();
            if (NextQuestion(*play)) {
                play->Seconds(1.5);
                Shot(*play, dir, e.name + "_tut");
                if (e.answer(*play, true)) {
                    play->Seconds(0.3);
                    Shot(*play, dir, e.name + "_tut_right");
                }
            }
        }
        auto play = Play(e);
        play->RunPractice(MiniGameDifficulty::Hard);
        // A game that runs out of questions ends its own tour here without failing; the remaining
        // games still get their pictures.
        if (!NextQuestion(*play)) continue;
        play->Seconds(0.8);
        Shot(*play, dir, e.name + "_q");
        if (e.answer(*play, true)) {
            play->Seconds(0.25);
            Shot(*play, dir, e.name + "_right");
        }
        if (!NextQuestion(*play)) continue;
        play->Seconds(0.5);
        // If the solver has no wrong answer to give, the picture is skipped and the question may
        // still be open, in which case the next wait returns with that same question.
        if (e.answer(*play, false)) {
            play->Seconds(0.25);
            Shot(*play, dir, e.name + "_wrong");
        }
        if (!NextQuestion(*play)) continue;
        Shot(*play, dir, e.name + "_q2");
        // Nothing is answered from here on, so the answers stop through the clock.
        play->UntilAnswersStop(60);
        play->Seconds(0.1);
        Shot(*play, dir, e.name + "_timeout");
    }
}

}  // namespace
