/*
 * Runs the built quorvel executable as a child process and judges it from outside, by exit code,
 * merged output text and the files it leaves behind. The fixture gives each test a fresh temporary
 * folder; a test builds its argument string, often with Data() and Script(), and hands it to
 * Quorvel(), which starts a shell and waits for the end. The exit codes checked are 0 for a
 * finished run, 1 for a failed script step, 2 for bad options or an unreadable script, and 3 for a
 * data folder in use.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/services/FolderLock.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    // Stays -1 when popen fails, and is also -1 when the shell did not exit normally, so it cannot
    // be mistaken for a real exit code, which is 0 to 255.
    int code = -1;
    std::string out;
};

// Runs the real quorvel program through the shell, standard error joined to the output, with
// SDL's dummy drivers (no display, no sound card).
Result Quorvel(const std::string& args, const std::string& input = "") {
    // args goes in unquoted, so the shell acts on quotes and redirections inside it. Callers must
    // quote paths themselves, and a case such as "--script - <&-" relies on this to close standard
    // input.
    std::string cmd =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + QUORVEL_BINARY + "' " + args + " 2>&1";
    // The SDL variables stand right before the program, so they still apply to it behind the pipe.
    // A pipeline's status is that of its last command, so the code read below is quorvel's and not
    // printf's.
    if (!input.empty()) cmd = "printf '%s' '" + input + "' | " + cmd;
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // The output is read to its end first; closing the pipe earlier could kill a program that is
    // still writing. pclose gives a wait status, from which the exit code has to be unpacked.
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class ProgramTest : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string and
        // not a literal.
        std::string tmpl = (fs::temp_directory_path() / "quorvel-app-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Script(const std::string& text) {
        // The name is fixed, so a second call in the same test replaces the first script. The
        // temporary stream closes at the end of its statement, which puts the text on disk before
        // the program starts.
        const fs::path f = dir / "script.txt";
        std::ofstream(f) << text;
        return f.string();
    }
    // Downloads go to a closed port on this machine, never out.
    std::string Data() const {
        return "--data-dir '" + (dir / "data").string() + "' --config-url https://127.0.0.1:9/config";
    }
};

TEST_F(ProgramTest, AHeadlessScriptRunsToTheEndAndAFailedExpectationEndsWithOne) {
    const std::string shot = (dir / "shot.png").string();
    Result ok = Quorvel(
        "--headless " + Data() + " --seed 7 --script " +
        Script("expect visible /UI Root\nprint pref nothing\nwait 1\npause 0.5\nscreenshot " + shot + "\n"));
    EXPECT_EQ(ok.code, 0) << ok.out;
    EXPECT_NE(ok.out.find("(not set)"), std::string::npos) << ok.out;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));

    Result failed = Quorvel("--headless " + Data() + " --script " +
                            Script("expect visible /UI Root\n# the main scene has no such screen yet\n"
                                   "tap /UI Root/Landing/startButton\nquit\n"));
    EXPECT_EQ(failed.code, 1) << failed.out;
    EXPECT_NE(
        failed.out.find("line 3: tap /UI Root/Landing/startButton: no object \"Landing\" under /UI Root"),
        std::string::npos)
        << failed.out;
}

TEST_F(ProgramTest, TheScriptCanComeFromStandardInput) {
    Result r = Quorvel("--headless " + Data() + " --script -", "print pref x\\nquit\\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("(not set)"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, BadOptionsAndUnreadableScriptsEndWithTwo) {
    struct Case {
        std::string args;
        std::string says;
    };
    // The table covers option errors, scripts that cannot be read or parsed, and an unusable data
    // folder. The two 250-letter names each fit the usual limit of 255 for one name, so it is the
    // whole path that is too long.
    const Case cases[] = {
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--frames", "--frames needs a value"},
        {"--headless --script '" + (dir / "missing.txt").string() + "'", "cannot read the script"},
        {"--headless " + Data() + " --script " + Script("tap\n"), "line 1: tap: expected: tap PATH"},
        {"--headless " + Data() + " --script '" + dir.string() + "'", "it is a folder"},
        {"--headless " + Data() + " --script - < '" + dir.string() + "'", "standard input: it is a folder"},
        {"--headless " + Data() + " --script - <&-", "standard input: it is closed"},
        {"--headless --data-dir '" + (dir / std::string(250, 'a') / std::string(250, 'b')).string() +
             "' --frames 1",
         "the data folder path is too long"},
    };
    for (const Case& c : cases) {
        Result r = Quorvel(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    Result help = Quorvel("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--config-url URL"), std::string::npos);
}

TEST_F(ProgramTest, ASecondRunOnAFolderInUseIsRefused) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::unique_ptr<svc::FolderLock> held;
    std::string why;
    // The test process itself holds the lock, so the child started next meets a folder that
    // another process is using.
    ASSERT_EQ(svc::FolderLock::Take(data, held, why), svc::FolderLock::Result::Held) << why;
    Result refused = Quorvel("--headless " + Data() + " --frames 1");
    EXPECT_EQ(refused.code, 3) << refused.out;
    EXPECT_NE(refused.out.find("the data folder " + data.string() + " is in use"), std::string::npos)
        << refused.out;
    EXPECT_FALSE(fs::exists(data / "prefs.db")) << "nothing was written";
    // Destroying the lock frees the folder; the same command line must now succeed, which shows
    // the refusal came from the lock alone.
    held.reset();
    Result ok = Quorvel("--headless " + Data() + " --frames 1");
    EXPECT_EQ(ok.code, 0) << ok.out;
}

TEST_F(ProgramTest, HeadlessFramesAndAScreenshotWithoutAScript) {
    const std::string shot = (dir / "frames.png").string();
    Result r = Quorvel("--headless " + Data() + " --frames 5 --screenshot '" + shot + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(ProgramTest, TheWindowRunsOnTheDummyVideoDriver) {
    // The dummy video driver gives a window with no display.
    const std::string shot = (dir / "window.png").string();
    // Without --headless the program takes its window path, and --frames 3 makes it end by itself.
    Result r = Quorvel(Data() + " --frames 3 --screenshot '" + shot + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
