/*
 * Tests how the configuration is loaded, first from the cache on disk or the built-in default,
 * then from a download. The first load happens while the component is being added to an active
 * object, so a test must prepare files, preferences and addresses before that point. The download
 * runs over the following frames against a fake HTTP service, and its text replaces the cache only
 * if it can be read and gives at least one game. The loaded configuration and the game catalogue
 * are static, so the tests read them without going through the loader.
 */
#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "core/play/ConfigLoader.h"
#include "core/play/MiniGames.h"
#include "core/play/VokConfig.h"
#include "foundation/Debug.h"
#include "foundation/SoundManager.h"
#include "platform/testing/Headless.h"

namespace {

// The texts differ in their keys and in "mi", so a test can tell from the catalogue and the
// configuration which one was loaded.
constexpr const char* kDefault = R"({"mi": 1, "miniGameList": [{"key": "alpha", "pickOrder": 1}]})";
constexpr const char* kGoodCache = R"({"mi": 2, "miniGameList": [{"key": "cached", "pickOrder": 1}]})";
// Has no "mi" on purpose, to show that a field missing from a download keeps the value loaded
// before it.
constexpr const char* kFresh =
    R"({"appstoreVersion": 231, "miniGameList": [{"key": "fresh", "pickOrder": 1}, {"key": "more", "pickOrder": 2}]})";

enum class Cache { None, Good, Unreadable };
enum class Download { Good, NotFound, NotJson, RepeatedKey, NoAnswer, Server500, NoGameList, EmptyList };

// Holds an engine whose built-in default is kDefault, but does not create the loader yet. Tests
// write the cache or change settings between construction and Start().
struct LoaderFixture {
    testing_support::Headless h;
    ConfigLoader* loader = nullptr;

    LoaderFixture() {
        // The catalogue is static, so games from an earlier test would still be listed without
        // this.
        MiniGames::Reset();
        h.engine().resources().AddText("defaultConfig", kDefault);
    }
    ~LoaderFixture() { MiniGames::Reset(); }

    void Start() {
        eng::Object* o = h.engine().CreateObject("ConfigLoader");
        // The object is active, so this call already does the first load: catalogue and cache are
        // ready when it returns. A test that must set up the component before its load creates the
        // object itself and switches it off first.
        loader = o->AddComponent<ConfigLoader>();
    }
    // The marker text sets a missing file apart from an empty one.
    std::string CacheText() { return h.dataFolder().ReadText("config").value_or("<none>"); }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (auto& e : MiniGames::allMiniGames) keys.push_back(e->key);
        return keys;
    }
};

struct LoaderCase {
    Cache cache;
    Download download;
};

class ConfigLoaderTable : public ::testing::TestWithParam<LoaderCase> {};

}  // namespace

// Runs every cache state against every download result. The first half checks the state right
// after the local load, and the second half checks what the download changed. Anything but a good
// download must leave the cache file and the catalogue as they were.
TEST_P(ConfigLoaderTable, OnlyAWholeConfigurationReplacesTheCache) {
    const LoaderCase c = GetParam();
    LoaderFixture f;
    if (c.cache == Cache::Good) f.h.dataFolder().WriteText("config", kGoodCache);
    if (c.cache == Cache::Unreadable) f.h.dataFolder().WriteText("config", "not json {");
    f.Start();

    // The catalogue is there before the first frame.
    const std::vector<std::string> before =
        c.cache == Cache::Good ? std::vector<std::string>{"cached"} : std::vector<std::string>{"alpha"};
    EXPECT_EQ(f.Keys(), before);
    const std::string cacheBefore = f.CacheText();
    // A missing cache and an unreadable one end alike: the default is loaded and also written to
    // the cache file, so later comparisons start from a readable text.
    EXPECT_EQ(cacheBefore, c.cache == Cache::Good ? kGoodCache : kDefault);
    EXPECT_EQ(ConfigLoader::Config.mi, c.cache == Cache::Good ? 2 : 1);

    svc::FakeHttp& http = f.h.fakeHttp();
    const std::string url = ConfigLoader::kDefaultConfigUrl;
    switch (c.download) {
        case Download::Good:
            http.RespondOk(url, kFresh);
            break;
        case Download::NotFound:
            http.RespondStatus(url, 404, R"({"miniGameList": []})");
            break;
        case Download::Server500:
            http.RespondStatus(url, 500, "<html>Internal error</html>");
            break;
        case Download::NotJson:
            // The request succeeds but the body is a web page, as a network with a sign-in page
            // may return. Success of the request is therefore not enough to accept the text.
            http.RespondOk(url, "<html><body>Please sign in</body></html>");
            break;
        case Download::RepeatedKey:
            http.RespondOk(
                url, R"({"miniGameList": [{"key": "x", "pickOrder": 1}, {"key": "x", "pickOrder": 2}]})");
            break;
        case Download::NoGameList:
            // Valid JSON with known fields but no list of games is refused, so a partial
            // configuration cannot replace a whole one.
            http.RespondOk(url, R"({"mi": 2, "appstoreVersion": 0})");
            break;
        case Download::EmptyList:
            // The list is there, but its one entry has pickOrder 0 and is left out of the
            // catalogue, so there would be nothing to play.
            http.RespondOk(url, R"({"mi": 2, "miniGameList": [{"key": "off", "pickOrder": 0}]})");
            break;
        case Download::NoAnswer:
            // No answer is registered, so the request stays open through the frames below.
            break;
    }
    f.h.Frames(5);
    // One request in five frames: neither a refusal nor a missing answer leads to another try in
    // that time.
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0], url);

    // The searched text stops right after "error = ", so the count covers every reason for a
    // failure.
    const int failures = f.h.log().Count("ConfigDownloadFailed{ configUrl = " + url + ", error = ");
    if (c.download == Download::Good) {
        EXPECT_EQ(f.CacheText(), kFresh);
        EXPECT_EQ(f.Keys(), (std::vector<std::string>{"fresh", "more"}));
        EXPECT_EQ(ConfigLoader::Config.appstoreVersion, 231);
        // "mi" is not in the new text, so the cached value stays.
        EXPECT_EQ(ConfigLoader::Config.mi, c.cache == Cache::Good ? 2 : 1);
        EXPECT_TRUE(f.h.log().Contains("[CONFIG] Loading from url: " + url + ", caching to: "));
        EXPECT_TRUE(f.loader->IsConfigLoaded());
        EXPECT_EQ(failures, 0);
    } else {
        EXPECT_EQ(f.CacheText(), cacheBefore);
        EXPECT_EQ(f.Keys(), before);
        EXPECT_FALSE(f.loader->IsConfigLoaded());
        // An open request has not failed yet, so it logs nothing and the loader still reports that
        // it is loading. The refused downloads log exactly one failure each and end the loading.
        EXPECT_EQ(failures, c.download == Download::NoAnswer ? 0 : 1);
        EXPECT_EQ(f.loader->isConfigLoading(), c.download == Download::NoAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(CacheTimesDownload, ConfigLoaderTable, ::testing::ValuesIn([] {
                             std::vector<LoaderCase> cases;
                             // Three cache states times eight download results give 24 runs.
                             for (Cache cache : {Cache::None, Cache::Good, Cache::Unreadable})
                                 for (Download d :
                                      {Download::Good, Download::NotFound, Download::NotJson,
                                       Download::RepeatedKey, Download::NoAnswer, Download::Server500,
                                       Download::NoGameList, Download::EmptyList})
                                     cases.push_back({cache, d});
                             return cases;
                         }()));

TEST(ConfigLoader, AnUnreadableCacheIsSeededAgainWithALogLine) {
    LoaderFixture f;
    // This is valid JSON, but the list is a text where an array is expected. The read has to fail
    // on the type and not only on broken syntax.
    f.h.dataFolder().WriteText("config", R"({"miniGameList": "nope"})");
    f.Start();
    EXPECT_EQ(f.CacheText(), kDefault);
    EXPECT_EQ(f.Keys(), (std::vector<std::string>{"alpha"}));
    EXPECT_TRUE(f.h.log().Contains("Json read failed: "));
    EXPECT_TRUE(f.h.log().Contains("[CONFIG] The cached configuration is unusable"));
}

TEST(ConfigLoader, ACacheThatGivesNoGameIsSeededAgainWithALogLine) {
    // Three lists that can be read but leave the catalogue empty: no entries, only an entry with
    // pickOrder 0, and only a key that breaks the naming rule.
    for (const char* cache :
         {R"({"miniGameList": []})", R"({"miniGameList": [{"key": "off", "pickOrder": 0}]})",
          R"({"miniGameList": [{"key": "Bad-Key", "pickOrder": 1}]})"}) {
        SCOPED_TRACE(cache);
        // A new fixture for each text gives an empty log and a reset catalogue, so a message from
        // one pass cannot satisfy the next.
        LoaderFixture f;
        f.h.dataFolder().WriteText("config", cache);
        f.Start();
        EXPECT_EQ(f.CacheText(), kDefault);
        EXPECT_EQ(f.Keys(), (std::vector<std::string>{"alpha"}));
        EXPECT_TRUE(f.h.log().Contains("[CONFIG] The game list gives no game to play"));
        EXPECT_TRUE(f.h.log().Contains("[CONFIG] The cached configuration is unusable"));
    }
}

TEST(ConfigLoader, TestModePicksTheTestAddressAndTheSettingsOverrideTheDefaults) {
    {
        LoaderFixture f;
        // Has to be set before the loader starts and picks its address.
        f.h.prefs().SetInt("TestMode", 1);
        f.Start();
        f.h.Frames(1);
        ASSERT_EQ(f.h.fakeHttp().requests.size(), 1u);
        EXPECT_EQ(f.h.fakeHttp().requests[0], ConfigLoader::kDefaultConfigTestUrl);
        EXPECT_EQ(f.h.analytics().initialized, 1);
    }
    {
        LoaderFixture f;
        // With TestMode off, the first address in the engine's settings takes the place of the
        // built-in one.
        f.h.engine().Emplace<ConfigAddresses>(ConfigAddresses{"https://a.example/c.txt", ""});
        f.Start();
        f.h.Frames(1);
        ASSERT_EQ(f.h.fakeHttp().requests.size(), 1u);
        EXPECT_EQ(f.h.fakeHttp().requests[0], "https://a.example/c.txt");
    }
}

TEST(ConfigLoader, EveryLoadRaisesTheEventAndAFailedDownloadLoadsTheCacheAgain) {
    LoaderFixture f;
    int updates = 0;
    f.h.dataFolder().WriteText("config", kGoodCache);
    eng::Object* o = f.h.engine().CreateObject("ConfigLoader");
    // On an inactive object the component does not load when it is added. That leaves time to
    // attach the handler, which would otherwise miss the first load; switching the object on then
    // starts it.
    o->SetActive(false);
    f.loader = o->AddComponent<ConfigLoader>();
    f.loader->AddOnConfigUpdated([&updates] { ++updates; });
    o->SetActive(true);
    EXPECT_EQ(updates, 1);
    f.h.fakeHttp().RespondError(ConfigLoader::kDefaultConfigUrl, "could not resolve host");
    f.h.Frames(3);
    // The second event comes from the failed download, after which the loader loads the cache
    // again and reports that like any other load.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(
        f.h.log().Count("ConfigDownloadFailed{ configUrl = " + std::string(ConfigLoader::kDefaultConfigUrl) +
                        ", error = could not resolve host }"),
        1);
}

TEST(ConfigLoader, TheBuiltInCopyReadsWholeAndNamesOnlyRegisteredGames) {
    testing_support::Headless h;
    MiniGames::Reset();
    // Uses the real built-in resources in place of kDefault, so LoaderFixture is not used here.
    // They must be registered before the component is added, because adding it reads them at once.
    quorvel::assets::RegisterBuiltins(h.engine());
    h.engine().CreateObject("ConfigLoader")->AddComponent<ConfigLoader>();
    EXPECT_FALSE(h.log().Contains("Json read failed"));
    EXPECT_FALSE(h.log().Contains("unusable"));
    EXPECT_EQ(ConfigLoader::Config.appstoreVersion, 0);
    // rfind with start 0 can match only at the beginning, so this checks that the text starts with
    // "id".
    EXPECT_EQ(ConfigLoader::Config.iTunesAppId.rfind("id", 0), 0u);
    EXPECT_TRUE(ConfigLoader::Config.miniGameList.has_value());
    MiniGames::Reset();
}

TEST(ConfigLoader, EachLoadStartsTheChosenMusicASecondLaterAndNoManagerMeansNoMusic) {
    for (bool withManager : {true, false}) {
        LoaderFixture f;
        f.h.dataFolder().WriteText("config", kGoodCache);
        eng::Object* o = f.h.engine().CreateObject("ConfigLoader");
        o->SetActive(false);
        f.loader = o->AddComponent<ConfigLoader>();
        // The manager is handed over while the object is still off, so it is in place when the
        // first load schedules the music.
        if (withManager)
            f.loader->_soundManager = f.h.engine().CreateObject("music")->AddComponent<SoundManager>();
        o->SetActive(true);
        // The first load is at 0, so its music is due at 1 second. Nothing has started at 0.9, and
        // one start is seen at 1.1. The answer is set at 0.9, so the second load comes just after
        // that and its music before the last check at 2.1.
        f.h.Seconds(0.9);
        EXPECT_EQ(f.h.audio().music[1].starts, 0);
        f.h.fakeHttp().RespondOk(ConfigLoader::kDefaultConfigUrl, kFresh);
        f.h.Seconds(0.2);
        EXPECT_EQ(f.h.audio().music[1].starts, withManager ? 1 : 0)
            << "the cached \"mi\" 2 picks the second track";
        f.h.Seconds(1);
        EXPECT_EQ(f.h.audio().music[1].starts, withManager ? 2 : 0) << "the download's load starts it again";
        // The download has no "mi", so the cached 2 still applies and the first track is never
        // started.
        EXPECT_EQ(f.h.audio().music[0].starts, 0);
    }
}

TEST(ConfigLoader, TheConfigurationRecordAsAMapOfItsFields) {
    VokConfig config;
    config.appstoreVersion = 232;
    SerializerUtilities::Map map = SerializerUtilities::Serialize(config);
    // The list is optional and has no entry in the map when it is unset; the other four fields
    // appear even with their default values.
    EXPECT_EQ(map.size(), 4u) << "no game list: the field is left out";
    EXPECT_EQ(map.at("mi"), 1);
    EXPECT_EQ(map.at("appstoreVersion"), 232);
    EXPECT_EQ(map.at("emailAddress"), VokConfig::kDefaultEmailAddress);
    EXPECT_EQ(map.at("iTunesAppId"), VokConfig::kDefaultITunesAppId);

    MiniGame safe;
    safe.key = "safe";
    safe.timer = {-1, 60, 20, 10};
    config.miniGameList = std::vector<MiniGame>{safe};
    map = SerializerUtilities::Serialize(config);
    ASSERT_EQ(map.count("miniGameList"), 1u);
    // The records inside the list are turned into JSON as well, so their fields can be read by
    // name and their arrays compared with parsed text.
    const svc::json::Json& list = map.at("miniGameList");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].at("key"), "safe");
    EXPECT_EQ(list[0].at("timer"), svc::json::Json::parse("[-1,60,20,10]"));
    // A game record writes out all its fields, set or not. Adding a field to the record changes
    // this number.
    EXPECT_EQ(SerializerUtilities::Serialize(safe).size(), 21u) << "every field of a game record";
}
