// What a player sees of every registered mini-game's first question: every text legible against
// what lies behind it, and colour-coded labels drawn white. With QUORVEL_SHOTS naming a folder the
// frames are also written there, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "minigames/Registry.h"
#include "minigames/kit/SharedState.h"
#include "tests/core/play/Contrast.h"
#include "tests/minigames/support/PlayFixture.h"

namespace {

using minigame_test::PlayFixture;

// Starts a throwaway fixture that knows just the key, and asks its controller for the game's
// default settings. Without a controller the record stays blank. The key is written last, so it is
// set whatever the settings hold.
MiniGame DefaultRecord(std::string_view key) {
    MiniGame keyOnly;
    keyOnly.key = std::string(key);
    PlayFixture probe(keyOnly, &Quorvel::RegisterMiniGameTemplates);
    MiniGameController* c = probe.gc->GetControllerInstanceForKey(std::string(key));
    MiniGame record = c ? c->MG_basicConfig() : MiniGame{};
    record.key = std::string(key);
    return record;
}

struct Looks : ::testing::TestWithParam<std::string> {
    // Shared state is reset on both sides of a test, so nothing passes from one game to the next.
    void SetUp() override { gamekit::ResetSharedState(); }
    void TearDown() override { gamekit::ResetSharedState(); }
};

TEST_P(Looks, TheFirstQuestionReadsAtEveryDifficulty) {
    for (MiniGameDifficulty d : {MiniGameDifficulty::Easy, MiniGameDifficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(d));
        // A new fixture for each difficulty, with the same seed, keeps the frames repeatable.
        PlayFixture play(DefaultRecord(GetParam()), &Quorvel::RegisterMiniGameTemplates,
                         testing_support::HeadlessOptions{3});
        play.StartPractice(d);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        play.Seconds(1.5);
        render::Offscreen shot(750, 1334);
        ASSERT_TRUE(shot.ok()) << shot.error();
        // Each finding is a non-fatal failure, so one run lists them all.
        for (const contrast::Finding& f : contrast::Check(play.h.engine(), shot)) ADD_FAILURE() << f.Line();
        // An unset or empty variable writes nothing; otherwise the name is the key plus _easy.png
        // or _hard.png.
        if (const char* dir = std::getenv("QUORVEL_SHOTS"); dir && *dir) {
            std::string error;
            const std::string file = std::string(dir) + "/" + GetParam() +
                                     (d == MiniGameDifficulty::Easy ? "_easy" : "_hard") + ".png";
            EXPECT_TRUE(shot.Save(play.h.engine(), file, error)) << error;
        }
    }
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& g : Quorvel::AllMiniGames()) keys.emplace_back(g.key);
    return keys;
}

// The key becomes part of the test's name, so GoogleTest needs keys that are unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, Looks, ::testing::ValuesIn(Keys()),
                         [](const auto& info) { return info.param; });

}  // namespace
