/*
 * Tests the game records and the catalogue built from them. Records are filled by hand or from
 * JSON, and the catalogue takes a list of them whole or refuses it and keeps the one it had.
 * Counters, best times and tutorial marks are held in the preferences under names made from the
 * game key, so a Headless engine must be alive while they are used. The catalogue is static and
 * outlives a single test, which is why the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include "core/play/MiniGameController.h"
#include "core/play/MiniGames.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SafeJson.h"
#include "platform/testing/Headless.h"

namespace {

// Makes the smallest record the catalogue can list: a key and a pickOrder. A pickOrder of 0 keeps
// the record out of the catalogue.
MiniGame Entry(std::string key, int pickOrder) {
    MiniGame r;
    r.key = std::move(key);
    r.pickOrder = pickOrder;
    return r;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (auto& e : MiniGames::allMiniGames) keys.push_back(e->key);
    return keys;
}

class Catalogue : public ::testing::Test {
  protected:
    void SetUp() override { MiniGames::Reset(); }
    void TearDown() override { MiniGames::Reset(); }
    testing_support::Headless h;
};

}  // namespace

TEST(MiniGameRecord, PerDifficultyValuesRepeatTheLastAndTrimTexts) {
    struct Case {
        std::vector<int> ints;
        int d;
        int want;
    };
    // An index past the end gives the last value, so {-1, 10} at 3 gives 10. An empty array and a
    // negative index both give 0; a negative index does not fall back to the first value.
    for (const Case& c : {Case{{-1, 10}, 0, -1}, Case{{-1, 10}, 1, 10}, Case{{-1, 10}, 3, 10},
                          Case{{5}, 2, 5}, Case{{}, 1, 0}, Case{{-1, 10, 8, 6}, 5, 6}, Case{{4}, -1, 0}})
        EXPECT_EQ(MiniGameController::BestIntValueInArray(c.ints, c.d), c.want) << c.d;
    EXPECT_EQ(MiniGameController::BestStringValueInArray({"  red "}, 3), "red");
    EXPECT_EQ(MiniGameController::BestStringValueInArray({"a", " b"}, 4), "b");
    EXPECT_EQ(MiniGameController::BestStringValueInArray({}, 0), "");
    EXPECT_EQ(MiniGameController::BestStringValueInArray({"x"}, -1), "");
}

TEST(MiniGameRecord, JsonFillsByNameKeepsDefaultsAndReadsNullTextsAsEmpty) {
    testing_support::Headless h;
    MiniGame r;
    // Field names match whatever their case, as "Key" does here. A field missing from the text
    // keeps its default, so powerups stays "f", and a null list ends up empty.
    ASSERT_TRUE(Utilities::SafeJson::Populate(
        R"({"title": "Rivuv Uzad", "Key": "speedsort", "timer": [-1, 10], "a": [null, " b "], "x": null,
            "pickOrder": 1})",
        r));
    EXPECT_EQ(r.key, "speedsort");
    EXPECT_EQ(r.powerups, "f");
    EXPECT_EQ(MiniGameController::BestIntValueInArray(r.timer, 2), 10);
    ASSERT_EQ(r.a.size(), 2u);
    EXPECT_EQ(MiniGameController::BestStringValueInArray(r.a, 0), "");
    EXPECT_EQ(MiniGameController::BestStringValueInArray(r.a, 1), "b");
    EXPECT_TRUE(r.x.empty());
    MiniGame fresh;
    EXPECT_EQ(fresh.pickOrder, 0);
    EXPECT_FALSE(fresh.isSecret);
    EXPECT_EQ(fresh.QuestionCountForDifficulty(MiniGameDifficulty::Hard), 0);
}

TEST(MiniGameRecord, CountersLiveInTheStoreUnderTheKey) {
    testing_support::Headless h;
    // Two separate records with the same key share one count, because the number is held in the
    // preferences and not in the object. An empty key still works and writes under the bare
    // prefix.
    MiniGame a = Entry("funnel", 1), b = Entry("funnel", 1), none;
    a.SetSoloCount(3);
    EXPECT_EQ(b.soloCount(), 3);
    EXPECT_EQ(h.prefs().GetInt("soloCount_funnel"), 3);
    none.SetVokCount(2);
    EXPECT_EQ(h.prefs().GetInt("vokCount_"), 2);
    MiniGame status;
    EXPECT_EQ(status.releaseStatus(), MiniGameReleaseStatus::Internal);
    EXPECT_EQ(status.status, "internal");
    // A status text that is not recognised reads as Inactive, not as the default Internal.
    status.status = "beta";
    EXPECT_EQ(status.releaseStatus(), MiniGameReleaseStatus::Inactive);
}

TEST_F(Catalogue, LoadListKeepsOrderAndRefusesWholeBadLists) {
    // The entry with pickOrder 0 is left out. The rest keep the order of the list and are not
    // sorted by pickOrder: "a" with 2 stays ahead of "c" with 1, and is the default key.
    std::vector<MiniGame> list{Entry("a", 2), Entry("b", 0), Entry("c", 1)};
    ASSERT_TRUE(MiniGames::LoadList(&list));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(MiniGames::defaultKey(), "a");

    // One repeated or empty key refuses the whole list, and the catalogue loaded before stays in
    // place. A null list is refused in the same way.
    std::vector<MiniGame> repeated{Entry("x", 1), Entry("x", 3)};
    EXPECT_FALSE(MiniGames::LoadList(&repeated));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c"}));
    std::vector<MiniGame> keyless{Entry("x", 1), Entry("", 1)};
    EXPECT_FALSE(MiniGames::LoadList(&keyless));
    EXPECT_FALSE(MiniGames::LoadList(nullptr));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c"}));

    // A left-out entry does not count as a repeat, so this list is accepted although both entries
    // have the same key.
    std::vector<MiniGame> hidden{Entry("a", 1), Entry("a", 0)};
    EXPECT_TRUE(MiniGames::LoadList(&hidden));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a"}));

    // Keys name templates and stored records, so odd ones are dropped, not used.
    std::vector<MiniGame> odd{Entry("Funnel", 1), Entry("a/b", 1), Entry("ok_1", 1)};
    EXPECT_TRUE(MiniGames::LoadList(&odd));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ok_1"}));
    EXPECT_TRUE(h.log().Contains("key \"Funnel\" must be lower-case"));

    // An empty list is valid and clears the catalogue, unlike a refused one. The default key then
    // falls back to a fixed name.
    std::vector<MiniGame> empty;
    EXPECT_TRUE(MiniGames::LoadList(&empty));
    EXPECT_TRUE(MiniGames::allMiniGames.empty());
    EXPECT_EQ(MiniGames::defaultKey(), "puzzle3x3");
}

TEST_F(Catalogue, StoredRecordsPerKeyAndDifficulty) {
    EXPECT_FALSE(MiniGames::IsTutorialComplete("Funnel"));
    // The key is put in lower case before it is stored, so "Funnel" and "funnel" share one mark.
    MiniGames::SetIsTutorialCompleted("Funnel", true);
    EXPECT_TRUE(MiniGames::IsTutorialComplete("funnel"));
    EXPECT_EQ(h.prefs().GetInt("MiniTutorialCompleted:funnel"), 1);

    std::vector<MiniGame> list{Entry("funnel", 1)};
    MiniGames::LoadList(&list);
    MiniGames::currentMgKey = "funnel";
    MiniGames::SetCurrentDifficulty(MiniGameDifficulty::Hard);
    MiniGames::SetBestTimeForCurrentGameDiff(12345);
    // The stored name is the prefix, the key, a dot and the number of the difficulty; Hard gives
    // 3. A pair with no stored time reads as -1.
    EXPECT_EQ(h.prefs().GetInt("BestTime_funnel.3"), 12345);
    EXPECT_EQ(MiniGames::BestTimeFor("funnel", MiniGameDifficulty::Hard), 12345);
    EXPECT_EQ(MiniGames::BestTimeFor("funnel", MiniGameDifficulty::Easy), -1);

    // Gives "Me" as long as no player name is stored under LastPracticePlayer.
    EXPECT_EQ(MiniGames::BestPlayerForCurrentGameDiff(), "Me");
    h.prefs().SetString("LastPracticePlayer", "Ann");
    EXPECT_EQ(MiniGames::BestPlayerForCurrentGameDiff(), "Ann");

    // A current key the catalogue lacks (dropped by a download) still reads and writes.
    MiniGames::currentMgKey = "gone";
    EXPECT_EQ(MiniGames::currentKeyDiff(), "gone.3");
    MiniGames::SetBestTimeForCurrentGameDiff(500);
    EXPECT_EQ(h.prefs().GetInt("BestTime_gone.3"), 500);
    EXPECT_EQ(MiniGames::currentMiniGame(), nullptr);
    EXPECT_TRUE(h.log().Contains("Can not find minigame key: gone"));

    EXPECT_EQ(MiniGames::CompactKey("PuzzleBlox"), "puzzleblox");
    // A key with a comma in it becomes "random" instead of being put in lower case.
    EXPECT_EQ(MiniGames::CompactKey("a,b"), "random");
}
