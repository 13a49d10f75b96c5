/*
 * Checks how a disk-backed data folder chooses its directory and how it stores, reads and refuses
 * files by plain name. The first test drives the path choice through HOME and XDG_DATA_HOME alone.
 * The others build a folder below a fresh temporary directory, then compare what the calls report
 * with what is really on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/services/DesktopDevice.h"
#include "platform/testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::TempDir;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the variable changes, since setenv and unsetenv may
        // invalidate the pointer from getenv. An empty old_ means the variable was unset, which
        // the destructor restores differently from a variable set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is held, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, DesktopPathFollowsTheBaseDirectoryRules) {
    struct Case {
        std::optional<std::string> xdg;
        std::string overridePath;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME counts: unset, empty and relative values fall back to
    // .local/share under HOME. The folder name is appended in both situations, while an override
    // comes back exactly as given.
    const Case cases[] = {
        {"/x/data", "", "/x/data/quorvel"},
        {std::nullopt, "", "/home/tester/.local/share/quorvel"},
        {"", "", "/home/tester/.local/share/quorvel"},
        {"relative/data", "", "/home/tester/.local/share/quorvel"},
        {"/x/data", "/given/dir", "/given/dir"},
    };
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(svc::DiskDataFolder::DesktopPath(c.overridePath), fs::path(c.expected))
            << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)");
    }
}

TEST(DataFolderTest, MakesTheFolderAndRoundTripsWholeFiles) {
    TempDir tmp;
    // Neither "a" nor "quorvel" exists yet, so the constructor has to create both levels.
    svc::DiskDataFolder folder(tmp.path() / "a" / "quorvel");
    ASSERT_TRUE(folder.usable());
    EXPECT_TRUE(fs::is_directory(folder.path()));
    EXPECT_FALSE(folder.Exists("config"));
    EXPECT_EQ(folder.ReadText("config"), std::nullopt);

    // The text has a line break, a three-byte UTF-8 character and no final newline, so a
    // line-based or translating read would show up.
    const std::string text = "{\"mi\":1}\nline two\n\xE2\x96\xA0";
    ASSERT_TRUE(folder.WriteText("config", text));
    EXPECT_TRUE(folder.Exists("config"));
    EXPECT_EQ(folder.ReadText("config"), text);
    ASSERT_TRUE(folder.WriteText("config", ""));
    EXPECT_EQ(folder.ReadText("config"), "") << "an empty file is not a missing one";
    ASSERT_TRUE(folder.WriteText("config", "second"));
    EXPECT_EQ(folder.ReadText("config"), "second");

    int entries = 0;
    for (auto& e : fs::directory_iterator(folder.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(DataFolderTest, NamesOutsideTheFolderAreRefused) {
    TempDir tmp;
    svc::DiskDataFolder folder(tmp.path() / "quorvel");
    // Each name must be turned down by all three calls: empty, dot names, and names holding a
    // separator.
    for (const char* bad : {"", ".", "..", "../escape", "sub/file", "/etc/passwd"}) {
        EXPECT_FALSE(folder.WriteText(bad, "x")) << bad;
        EXPECT_EQ(folder.ReadText(bad), std::nullopt) << bad;
        EXPECT_FALSE(folder.Exists(bad)) << bad;
    }
    EXPECT_FALSE(fs::exists(tmp.path() / "escape"));
}

TEST(DataFolderTest, AFailedWriteKeepsTheOldFile) {
    TempDir tmp;
    svc::DiskDataFolder folder(tmp.path() / "quorvel");
    // A good file is stored first, so the end of the test can show that the failure on "cache" did
    // not touch its neighbour.
    ASSERT_TRUE(folder.WriteText("config", "good"));
    fs::create_directory(folder.path() / "cache");  // a folder cannot be replaced by a file
    EXPECT_FALSE(folder.WriteText("cache", "text"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "cache"));
    EXPECT_EQ(folder.ReadText("cache"), std::nullopt);
    EXPECT_EQ(folder.ReadText("config"), "good");
}

}  // namespace
