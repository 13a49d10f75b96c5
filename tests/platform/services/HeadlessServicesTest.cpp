/*
 * Checks that the headless test fixture registers one object per service and hands out that same
 * object through its own accessors. Defaults are in-memory or recording versions; options switch
 * in the SQLite preferences and the curl client. The last two tests cover who owns the data folder
 * and when it is removed.
 */
#include <gtest/gtest.h>

#include "platform/services/CurlHttp.h"
#include "platform/services/SqlitePrefs.h"
#include "platform/testing/Headless.h"

namespace {

using testing_support::Headless;
using testing_support::HeadlessOptions;

TEST(HeadlessServicesTest, ProvidesEveryServiceThroughTheEngine) {
    Headless h;
    eng::Engine& e = h.engine();
    EXPECT_EQ(e.Service<svc::Prefs>(), &h.prefs());
    // The cast tells which implementation sits behind the interface; the null sqlitePrefs()
    // confirms the other one was not built.
    EXPECT_NE(dynamic_cast<svc::MemoryPrefs*>(&h.prefs()), nullptr);
    EXPECT_EQ(h.sqlitePrefs(), nullptr);
    EXPECT_EQ(e.Service<svc::DataFolder>(), &h.dataFolder());
    EXPECT_EQ(h.dataFolder().path(), h.dataDir());
    EXPECT_EQ(e.Service<svc::AnalyticsSink>(), &h.analytics());
    EXPECT_EQ(e.Service<svc::Advert>(), &h.advert());
    EXPECT_EQ(e.Service<svc::Share>(), &h.share());
    EXPECT_EQ(e.Service<svc::UrlOpener>(), &h.urlOpener());
    EXPECT_EQ(e.Service<svc::Vibration>(), &h.vibration());
    EXPECT_EQ(e.Service<svc::Audio>(), &h.audio());
    EXPECT_EQ(e.Service<svc::Http>(), &h.http());
    // Both sides are turned into the interface type, so the comparison is about one object and not
    // about two class types.
    EXPECT_EQ(&h.http(), static_cast<svc::Http*>(&h.fakeHttp()));
    EXPECT_EQ(h.curlHttp(), nullptr);

    e.Service<svc::AnalyticsSink>()->Send("Tutorial:funnel", 3);
    e.Service<svc::Vibration>()->Vibrate();
    e.Service<svc::Audio>()->PlayOneShot("click");
    e.Service<svc::DataFolder>()->WriteText("config", "{}");
    EXPECT_EQ(h.analytics().Count("Tutorial:funnel"), 1);
    EXPECT_EQ(h.vibration().count, 1);
    EXPECT_EQ(h.audio().oneShots, std::vector<std::string>{"click"});
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "config"));
}

TEST(HeadlessServicesTest, RealServicesWhenAsked) {
    // The path is kept outside the inner block so that it can still be checked once the fixture is
    // gone.
    std::filesystem::path dir;
    {
        Headless h(HeadlessOptions{.sqlitePrefs = true, .realHttp = true});
        dir = h.dataDir();
        ASSERT_NE(h.sqlitePrefs(), nullptr);
        EXPECT_EQ(h.sqlitePrefs()->file(), h.dataDir() / "prefs.db");
        ASSERT_NE(h.curlHttp(), nullptr);
        EXPECT_EQ(&h.http(), static_cast<svc::Http*>(h.curlHttp()));
        h.prefs().SetInt("a", 1);
        h.Frames(1);
        EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "prefs.db"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir)) << "the fixture's own folder is removed";
}

TEST(HeadlessServicesTest, AGivenDataFolderIsKeptForTheNextStart) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the path
    // is then built from the finished name.
    std::string t = (std::filesystem::temp_directory_path() / "quorvel-keep-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(t.data());
    {
        Headless h(HeadlessOptions{.sqlitePrefs = true, .dataDir = dir});
        h.prefs().SetString("nameList", "Ann,");
        h.dataFolder().WriteText("config", "{\"mi\":2}");
    }
    {
        // The first fixture has been destroyed by now, so these values can only come from the
        // files in the shared folder.
        Headless h(HeadlessOptions{.sqlitePrefs = true, .dataDir = dir});
        EXPECT_EQ(h.prefs().GetString("nameList"), "Ann,");
        EXPECT_EQ(h.dataFolder().ReadText("config"), "{\"mi\":2}");
    }
    // A folder passed in stays with the caller, so the test deletes it; the error code form
    // reports failure without throwing.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
