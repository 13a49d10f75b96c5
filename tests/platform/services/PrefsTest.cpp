/*
 * Runs the preference stores, the folder lock and the store's crash handling against real files in
 * temporary folders. The shared behaviour tests drive the memory and SQLite stores through one
 * interface, while the SQLite tests look at the file through a second connection, so they see what
 * was committed and not what the store merely remembers. Changes gather in the store and reach the
 * file at the end of a frame, on pause, on quit, on an explicit save or when the store is
 * destroyed. Tests that need another user or a sudden death start a helper program and read its
 * standard output through a pipe.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/services/FolderLock.h"
#include "platform/services/Prefs.h"
#include "platform/services/SqlitePrefs.h"
#include "platform/testing/Headless.h"
#include "platform/testing/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::Headless;
using testing_support::HeadlessOptions;

// Reads the committed value of a key through a connection of its own, as text.
std::optional<std::string> Committed(const fs::path& file, const std::string& key) {
    // A failed open, a missing table and a missing key all come back as nullopt, so a test
    // expecting a value fails in each of these cases.
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    // Opened read-only so that looking can neither create the file nor change it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // The cast lets one helper check every kind of value: the integer 7 comes back as "7" and
        // the real 2.5 as "2.5".
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &s, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW)
                out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                  static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        }
        // Finalizing a null statement does nothing, so this also serves when the prepare failed.
        // It has to come before the close, because sqlite3_close refuses a connection that still
        // has statements.
        sqlite3_finalize(s);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths.
    sqlite3_close(db);
    return out;
}

// A file that can't be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read back on the next line.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Appended rather than "literal" + text, which GCC 12 misreports at -O3.
std::string Text(const char* prefix, long n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

using testing_support::TempDir;

// The same behaviour from both stores; the SQLite one must also keep it across a reopen.
class PrefsBehaviour : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { Reopen(); }
    svc::Prefs& prefs() { return *prefs_; }
    void Reopen() {
        // The memory store has no file to reload from, so it is created once and the same object
        // stays through later calls. The tests can therefore call Reopen without asking which
        // store they run on.
        if (!GetParam()) {
            if (!prefs_) prefs_ = std::make_unique<svc::MemoryPrefs>();
            return;
        }
        // The old store must be destroyed first. Plain assignment would build the new one while
        // the old one still had the file open and its last changes unwritten.
        prefs_.reset();
        prefs_ = std::make_unique<svc::SqlitePrefs>(dir_.path() / "prefs.db");
    }
    // Declared before the store so that it is destroyed after it: the store closes its file while
    // the folder still exists.
    TempDir dir_;
    std::unique_ptr<svc::Prefs> prefs_;
};

TEST_P(PrefsBehaviour, ReadsGiveDefaultsForMissingKeysAndTheOtherKind) {
    EXPECT_EQ(prefs().GetInt("missing"), 0);
    EXPECT_EQ(prefs().GetInt("missing", -1), -1);
    EXPECT_EQ(prefs().GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(prefs().HasKey("missing"));
    prefs().SetInt("n", 7);
    prefs().SetString("s", "seven");
    // An empty string is a stored value, not a missing one, so below it must win over the default.
    prefs().SetString("empty", "");
    Reopen();
    EXPECT_EQ(prefs().GetInt("n", -1), 7);
    EXPECT_EQ(prefs().GetString("n", "dflt"), "dflt");
    EXPECT_EQ(prefs().GetString("s"), "seven");
    // Text is not converted to a number; a read of the wrong kind gives the default, just as a
    // missing key does.
    EXPECT_EQ(prefs().GetInt("s", -1), -1);
    EXPECT_TRUE(prefs().HasKey("empty"));
    EXPECT_EQ(prefs().GetString("empty", "dflt"), "");
}

TEST_P(PrefsBehaviour, KeepsExtremeValuesAndAnyText) {
    static const char kOdd[] = "quote ' \" ; -- \xE2\x96\xA0 and a \0 inside";
    // Built from the array's size less its terminator. Building it from the pointer alone would
    // stop at the embedded zero byte and lose " inside".
    const std::string odd(kOdd, sizeof kOdd - 1);
    prefs().SetInt("max", INT_MAX);
    prefs().SetInt("min", INT_MIN);
    prefs().SetString("odd", odd);
    prefs().SetString(odd, "key too");
    // Setting a key again with the other kind replaces the value and its kind, so no integer may
    // be left behind for the last check.
    prefs().SetInt("kind", 1);
    prefs().SetString("kind", "now text");
    Reopen();
    EXPECT_EQ(prefs().GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs().GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs().GetString("odd"), odd);
    EXPECT_EQ(prefs().GetString(odd), "key too");
    EXPECT_EQ(prefs().GetString("kind"), "now text");
    EXPECT_EQ(prefs().GetInt("kind", -5), -5);
}

TEST_P(PrefsBehaviour, DeleteKeyAndDeleteAll) {
    for (const char* k : {"a", "b", "c"}) prefs().SetInt(k, 1);
    prefs().DeleteKey("b");
    // Deleting a key that doesn't exist must be harmless.
    prefs().DeleteKey("never-there");
    Reopen();
    EXPECT_TRUE(prefs().HasKey("a"));
    EXPECT_FALSE(prefs().HasKey("b"));
    prefs().DeleteAll();
    // Written after the wipe and before any reopen, so the store has to keep the order of the two:
    // a wipe applied last would take this key too.
    prefs().SetInt("after", 2);
    Reopen();
    EXPECT_FALSE(prefs().HasKey("a"));
    EXPECT_FALSE(prefs().HasKey("c"));
    EXPECT_EQ(prefs().GetInt("after"), 2);
    EXPECT_TRUE(prefs().Save());
}

// The parameter picks the store, false for memory and true for SQLite, and the lambda turns it
// into a readable test name.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsBehaviour, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// Writes three keys per frame while its budget lasts, so a test can tell one commit per frame from
// one commit per change.
struct Setter : eng::Component {
    // Must be set before the first frame that writes; with no frames left, Update returns before
    // using it.
    svc::Prefs* prefs = nullptr;
    int frames = 0;  // how many frames write
    void Update() override {
        if (frames <= 0) return;
        --frames;
        // The count already includes the running frame: the first Update stores 1, as the test
        // below expects.
        const int f = static_cast<int>(engine().frameCount());
        prefs->SetInt("a", f);
        prefs->SetInt("b", f);
        prefs->SetString("c", std::to_string(f));
    }
};

TEST(SqlitePrefsTest, CommitsOnceAtTheEndOfEachFrameThatChangedSomething) {
    Headless h(HeadlessOptions{.sqlitePrefs = true});
    svc::SqlitePrefs& store = *h.sqlitePrefs();
    ASSERT_TRUE(store.persistent());
    // Game code that asks the engine for the preferences must get this very store, or its changes
    // would miss the commits counted here.
    EXPECT_EQ(h.engine().Service<svc::Prefs>(), &store);
    auto* setter = h.engine().CreateObject("setter")->AddComponent<Setter>();
    setter->prefs = &store;
    setter->frames = 2;
    h.Frames(1);
    EXPECT_EQ(store.commits(), 1) << "three changes, one transaction";
    EXPECT_EQ(Committed(store.file(), "a"), "1");
    EXPECT_EQ(Committed(store.file(), "c"), "1");
    h.Frames(1);
    EXPECT_EQ(store.commits(), 2);
    EXPECT_EQ(Committed(store.file(), "b"), "2");
    // The setter's budget of two is used up, so these five frames run without a change.
    h.Frames(5);
    EXPECT_EQ(store.commits(), 2) << "frames that change nothing write nothing";

    // A change between frames waits for the end of the next frame.
    store.SetInt("between", 9);
    EXPECT_EQ(Committed(store.file(), "between"), std::nullopt);
    EXPECT_TRUE(store.hasPendingChanges());
    h.Frames(1);
    EXPECT_EQ(Committed(store.file(), "between"), "9");
    EXPECT_EQ(store.commits(), 3);
}

// Pausing commits at once, without waiting for a frame, because a paused program may never get
// another one. Resuming does not commit; a change made during the pause waits for the next frame's
// end.
TEST(SqlitePrefsTest, CommitsOnPauseButNotOnResume) {
    Headless h(HeadlessOptions{.sqlitePrefs = true});
    svc::SqlitePrefs& store = *h.sqlitePrefs();
    store.SetInt("beforePause", 1);
    h.engine().Pause();
    EXPECT_EQ(Committed(store.file(), "beforePause"), "1");
    EXPECT_EQ(store.commits(), 1);
    store.SetInt("whilePaused", 2);
    h.engine().Resume();
    EXPECT_EQ(Committed(store.file(), "whilePaused"), std::nullopt);
    h.Frames(1);
    EXPECT_EQ(Committed(store.file(), "whilePaused"), "2");
}

// On quit the store is written before the scene is torn down, so the file is already whole
// while the last destroy hooks run.
struct QuitWatcher : eng::Component {
    fs::path file;
    // Points outside the engine, since it is written while the engine is being torn down and read
    // after that.
    std::optional<std::string>* seen = nullptr;
    void OnDestroy() override { *seen = Committed(file, "atQuit"); }
};

TEST(SqlitePrefsTest, CommitsOnQuit) {
    // Both outlive the inner block: the watcher writes its result during the engine's destruction,
    // and the second run opens the same folder.
    std::optional<std::string> seen;
    TempDir dir;
    {
        Headless h(HeadlessOptions{.sqlitePrefs = true, .dataDir = dir.path()});
        auto* w = h.engine().CreateObject("watcher")->AddComponent<QuitWatcher>();
        w->file = h.sqlitePrefs()->file();
        w->seen = &seen;
        h.Frames(1);
        // Set after the last frame, so no end of frame can commit it and only the quit path is
        // left to do so.
        h.prefs().SetString("atQuit", "kept");
    }
    EXPECT_EQ(seen, "kept");
    Headless again(HeadlessOptions{.sqlitePrefs = true, .dataDir = dir.path()});
    EXPECT_EQ(again.prefs().GetString("atQuit"), "kept");
}

// Keys and values hold text that would change the statement if it were pasted into SQL. Pasted in,
// the delete's key would give a condition ending in OR '1'='1', which matches every row; as a
// bound value it matches none, so both entries remain.
TEST(SqlitePrefsTest, KeysAndValuesNeverBecomeSql) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    const std::string key = "x'); DROP TABLE prefs; --";
    const std::string value = "'); DELETE FROM prefs; --";
    {
        svc::SqlitePrefs store(file);
        store.SetInt("other", 1);
        store.SetString(key, value);
        store.DeleteKey("a' OR '1'='1");
    }
    svc::SqlitePrefs store(file);
    EXPECT_EQ(store.GetString(key), value);
    EXPECT_EQ(store.GetInt("other"), 1);
    EXPECT_EQ(store.size(), 2u);
}

TEST(SqlitePrefsTest, ValuesOfOtherKindsInTheFileReadAsAbsentAndAreKept) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    { svc::SqlitePrefs make(file); }
    // The store made just above has already been closed and leaves an empty table behind, which is
    // now filled by hand with kinds the store itself does not write.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The wide number is 2 to the 40th, far beyond INT_MAX. Cut to 32 bits it would read as 0, so
    // the default of -1 below shows it is refused rather than truncated.
    ASSERT_EQ(
        sqlite3_exec(db, "INSERT INTO prefs VALUES ('real', 2.5), ('wide', 1099511627776), ('blob', x'00')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    {
        svc::SqlitePrefs store(file);
        EXPECT_TRUE(store.HasKey("real"));
        EXPECT_EQ(store.GetInt("real", -1), -1);
        EXPECT_EQ(store.GetInt("wide", -1), -1);
        EXPECT_EQ(store.GetString("blob", "d"), "d");
        // An unreadable value can still be replaced through its key. The write must leave the
        // other foreign rows alone, which the check on "real" confirms.
        store.SetInt("wide", 3);
        store.SetInt("new", 1);
    }
    EXPECT_EQ(Committed(file, "real"), "2.5");
    EXPECT_EQ(Committed(file, "wide"), "3");
}

// One way to ruin a store. The name becomes the test's suffix, so it may hold only letters, digits
// and underscores.
struct CorruptCase {
    const char* name;
    // Called with a path where nothing exists yet, inside an existing folder; it must leave a file
    // there.
    std::function<void(const fs::path& file)> spoil;
    // GoogleTest finds this by name lookup and prints the case's name instead of its raw bytes.
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class CorruptStoreTest : public ::testing::TestWithParam<CorruptCase> {};

// Each ruined file must be renamed with its content unchanged, and an empty store that can be
// written must take its place. The last reopen shows that the replacement is itself sound and is
// not moved aside again.
TEST_P(CorruptStoreTest, IsMovedAsideAndAFreshStoreWorks) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    WriteFile(dir.path() / "config", "{\"mi\":1}");
    GetParam().spoil(file);
    // Read before the store opens, because opening moves the file away.
    const std::string spoiled = ReadFile(file);
    // Has to exist before the store is constructed, since the message is logged during opening.
    eng::LogCapture log;
    {
        svc::SqlitePrefs store(file);
        ASSERT_TRUE(store.persistent());
        EXPECT_EQ(store.size(), 0u);
        store.SetInt("fresh", 1);
    }
    EXPECT_EQ(log.Count("moved to"), 1);
    EXPECT_TRUE(log.Contains(dir.path().string() + "/prefs.db.corrupt-1"));
    EXPECT_TRUE(ReadFile(dir.path() / "prefs.db.corrupt-1") == spoiled) << "moved as it was";
    EXPECT_EQ(ReadFile(dir.path() / "config"), "{\"mi\":1}") << "nothing else is touched";
    svc::SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Spoiled, CorruptStoreTest,
                         ::testing::Values(CorruptCase{"NotADatabase",
                                                       [](const fs::path& f) {
                                                           // Makes 4000 bytes of plain text, which lack the
                                                           // header that every SQLite file starts with.
                                                           std::string junk;
                                                           for (int i = 0; i < 200; ++i)
                                                               junk += "this is not a store ";
                                                           WriteFile(f, junk);
                                                       }},
                                           CorruptCase{"Truncated",
                                                       [](const fs::path& f) {
                                                           {
                                                               // The values alone come to 3000 times 40, or 120,000
                                                               // bytes, far more than the cut leaves. The inner
                                                               // block closes the store first, so that its content
                                                               // is in the file when it is cut.
                                                               svc::SqlitePrefs s(f);
                                                               for (int i = 0; i < 3000; ++i)
                                                                   s.SetString(Text("key", i),
                                                                               std::string(40, 'v'));
                                                           }
                                                           // Keeps the first 12,288 bytes: the header still
                                                           // looks right, but the pages it speaks of are gone.
                                                           fs::resize_file(f, 3 * 4096);
                                                       }},
                                           CorruptCase{"ForeignTable",
                                                       [](const fs::path& f) {
                                                           // A perfectly valid database whose table has the
                                                           // right name and the wrong columns. It shows that
                                                           // the store checks the table's shape and not just
                                                           // whether SQLite can open the file.
                                                           sqlite3* db = nullptr;
                                                           sqlite3_open(f.c_str(), &db);
                                                           sqlite3_exec(db, "CREATE TABLE prefs (a, b, c)",
                                                                        nullptr, nullptr, nullptr);
                                                           sqlite3_close(db);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsTest, ASecondCorruptStoreGetsTheNextNumberAndTakesItsLogAlong) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    // The first number is taken, so the store must go on to 2 and not overwrite the earlier copy.
    WriteFile(dir.path() / "prefs.db.corrupt-1", "an earlier one");
    WriteFile(file, std::string(5000, 'x'));
    // SQLite looks for a write-ahead log under the database's name plus "-wal". Left behind, this
    // one would lie beside the fresh store, so it has to move along with the file it belongs to.
    WriteFile(dir.path() / "prefs.db-wal", std::string(5000, 'w'));
    {
        svc::SqlitePrefs store(file);
        EXPECT_TRUE(store.persistent());
    }
    EXPECT_EQ(ReadFile(dir.path() / "prefs.db.corrupt-1"), "an earlier one");
    EXPECT_TRUE(ReadFile(dir.path() / "prefs.db.corrupt-2") == std::string(5000, 'x'));
    EXPECT_TRUE(ReadFile(dir.path() / "prefs.db.corrupt-2-wal") == std::string(5000, 'w'));
}

// Unlike a corrupt file, a folder is not moved aside. The store works from memory instead: reads
// and writes succeed, while persistent() and Save() report that nothing will be kept.
TEST(SqlitePrefsTest, AFolderInThePlaceOfTheStoreIsLeftAloneAndTheGameGoesOn) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    fs::create_directory(file);
    WriteFile(file / "inside", "keep");
    eng::LogCapture log;
    svc::SqlitePrefs store(file);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(log.Contains("run in memory"));
    EXPECT_TRUE(log.Contains("it is a folder, not a file"));
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(file / "inside"), "keep");
}

// Runs the helper with its output piped back; as an unprivileged user when the tests run as root,
// so that file modes bind it.
std::string RunHelper(std::vector<std::string> args, pid_t* running = nullptr) {
    // Without a second argument this reads until the helper closes its output, then waits for it.
    // With one it returns after the first full line and hands over the process id, and the caller
    // must then kill and reap the helper.
    int fds[2];
    // Both ends close on exec, so the helper keeps only the copy that dup2 puts on its standard
    // output; dup2 does not pass the flag on.
    if (pipe2(fds, O_CLOEXEC) != 0) return "pipe failed";
    std::string helper = SERVICES_TEST_HELPER;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        // The group has to be changed first, because after giving up root the process may no
        // longer change it. The child leaves through _exit so that it doesn't run the test
        // program's exit handlers or flush its copied buffers.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
        // These pointers refer to the strings themselves, which is why the arguments were taken by
        // value: execv wants writable char pointers and a null at the end.
        std::vector<char*> argv = {helper.data()};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Returns only on failure. The exit code isn't passed on, so the test sees such a failure
        // as empty output.
        execv(helper.c_str(), argv.data());
        _exit(8);
    }
    // While the parent holds a write end open, the read below would never see the end of the
    // output.
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<size_t>(n));
        if (running && out.find('\n') != std::string::npos) break;  // it runs on; the caller ends it
    }
    close(fds[0]);
    if (running) {
        *running = pid;
    } else {
        int status = 0;
        // Reaps the child so that it does not stay behind as a zombie.
        waitpid(pid, &status, 0);
    }
    return out;
}

TEST(SqlitePrefsTest, AStoreInAFolderThatCannotBeWrittenGivesItsValues) {
    TempDir dir;
    const fs::path folder = dir.path() / "ro";
    fs::create_directory(folder);
    {
        svc::SqlitePrefs store(folder / "prefs.db");
        store.SetInt("played", 7);
        // Saved while the folder is still writable, so the value is in the file before the modes
        // change.
        ASSERT_TRUE(store.Save());
    }
    // Others get the right to pass through, as the helper may run as another user and has to reach
    // the folder inside.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Takes write permission from everyone, the owner included, so the test also holds when it
    // runs without root and the helper has the same user.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string out = RunHelper({"prefs-reader", (folder / "prefs.db").string(), "played"});
    // Given back before the check, so that the temporary folder can be emptied whatever the
    // result.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(out, "0 7\n") << "read, and said to keep nothing";
}

// The lock excludes a second holder in the same process as well as one in another process, and it
// must go away with its process even when that gets no chance to clean up.
TEST(FolderLockTest, OneHolderAtATimeAndAKilledHolderLetsGo) {
    TempDir dir;
    std::unique_ptr<svc::FolderLock> first, second;
    std::string why;
    ASSERT_EQ(svc::FolderLock::Take(dir.path(), first, why), svc::FolderLock::Result::Held) << why;
    EXPECT_EQ(svc::FolderLock::Take(dir.path(), second, why), svc::FolderLock::Result::InUse);
    first.reset();
    ASSERT_EQ(svc::FolderLock::Take(dir.path(), second, why), svc::FolderLock::Result::Held) << why;
    second.reset();

    // The helper may run as another user and needs to open the folder to lock it.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    pid_t holder = 0;
    // The helper prints this line only once it has the lock, so the next attempt cannot run ahead
    // of it.
    ASSERT_EQ(RunHelper({"hold-folder", dir.path().string()}, &holder), "held\n");
    EXPECT_EQ(svc::FolderLock::Take(dir.path(), first, why), svc::FolderLock::Result::InUse);
    kill(holder, SIGKILL);
    // Waits until the process is really gone; kill only sends the signal, and the lock might still
    // be held for a moment.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(svc::FolderLock::Take(dir.path(), first, why), svc::FolderLock::Result::Held) << why;
}

TEST(SqlitePrefsTest, APathTooLongForTheStoreIsSaidSo) {
    TempDir dir;
    // Each name is below the 255 bytes that common file systems allow, but the two come to 500
    // together, so it is the length of the whole path that gets refused.
    const fs::path file = dir.path() / std::string(250, 'a') / std::string(250, 'b') / "prefs.db";
    EXPECT_FALSE(svc::SqlitePrefs::PathFits(file));
    EXPECT_TRUE(svc::SqlitePrefs::PathFits(dir.path() / "prefs.db"));
    eng::LogCapture log;
    svc::SqlitePrefs store(file);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(log.Contains("is too long for the store; changes made now will not be kept"));
}

// A writer process is killed with SIGKILL at various moments; the store it leaves must hold
// every frame it reported finished, and one whole frame's values.
TEST(SqlitePrefsTest, AKilledProcessLosesAtMostTheFrameItWasIn) {
    // Early and late kills meet the store in different states, from its first transaction to one
    // with many behind it.
    for (int killAfter : {1, 6, 40, 150}) {
        SCOPED_TRACE(Text("kill after frame ", killAfter));
        TempDir dir;
        const fs::path file = dir.path() / "prefs.db";
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        // Named strings rather than literals, because argv needs writable pointers that stay valid
        // through the spawn.
        std::string helper = SERVICES_TEST_HELPER, mode = "prefs-writer", path = file.string();
        char* argv[] = {helper.data(), mode.data(), path.data(), nullptr};
        pid_t pid = 0;
        // posix_spawn returns the error number itself and 0 on success.
        ASSERT_EQ(posix_spawn(&pid, helper.c_str(), &fa, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&fa);
        // With this end closed, the writer's death shows up below as the end of the pipe.
        close(fds[1]);

        std::string out;
        long last = 0;
        bool killed = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            // Past the deadline the writer is killed once and the failure noted, but the loop goes
            // on until the pipe ends, so the child is still reaped.
            if (std::chrono::steady_clock::now() > end && !killed) {
                kill(pid, SIGKILL);
                killed = true;
                ADD_FAILURE() << "the writer did not reach the frame in time";
            }
            // The wait is short so that a silent writer can't keep the loop from checking its
            // deadline.
            if (poll(&p, 1, 50) <= 0) continue;
            char buf[4096];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
            const size_t lineEnd = out.rfind('\n');
            if (lineEnd == std::string::npos) continue;
            // Finds the last complete line. With "5\n6\n7" read so far, the last newline is at 3
            // and the one before at 1, so parsing starts at 2 and gives 6; the unfinished 7 is
            // left for a later read.
            const size_t lineStart = out.rfind('\n', lineEnd - 1);
            last = std::stol(out.substr(lineStart == std::string::npos ? 0 : lineStart + 1));
            if (!killed && last >= killAfter) {
                // Spreads the kill over different points of the following frame: the four cases
                // wait 97, 582, 280 and 150 microseconds.
                std::this_thread::sleep_for(std::chrono::microseconds(killAfter * 97 % 900));
                kill(pid, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // A writer that ended by itself, for example because it could not open the store, would
        // prove nothing about being killed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        // The last frame number the writer printed (it may have finished one more).
        const size_t lineEnd = out.rfind('\n');
        const size_t lineStart = out.rfind('\n', lineEnd - 1);
        last = std::stol(out.substr(lineStart == std::string::npos ? 0 : lineStart + 1));

        svc::SqlitePrefs store(file);
        ASSERT_TRUE(store.persistent());
        const int frame = store.GetInt("frame", -1);
        // The writer prints a frame's number only after the step that commits it, so the file
        // can't be behind the output. It can be one ahead when the kill lands between the commit
        // and the print.
        EXPECT_GE(frame, last);
        EXPECT_LE(frame, last + 1);
        int whole = 0;
        // Counts the keys that carry the frame's number; 200 is how many the helper writes each
        // frame. A half-applied transaction would leave some at the previous number.
        for (int k = 0; k < 200; ++k) whole += store.GetInt(Text("k", k), -1) == frame;
        EXPECT_EQ(whole, 200) << "one frame's changes are one transaction";
        EXPECT_EQ(store.GetString("text"), Text("frame ", frame));
        // The writer sets this key on odd frames and deletes it on even ones, so deletions must be
        // part of the same transaction too.
        EXPECT_EQ(store.HasKey("odd"), frame % 2 == 1);
    }
}

}  // namespace
