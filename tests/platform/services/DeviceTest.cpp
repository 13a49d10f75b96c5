/*
 * Exercises the desktop versions of the device services: opening links, writing analytics, sharing
 * text and showing adverts. The outside world is replaced by things a test can inspect: a helper
 * program, a temporary folder, an adjustable clock and a captured log. Each test makes its calls,
 * then reads the files, log or counters they left.
 */
#include <gtest/gtest.h>

#include <vector>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/Json.h"
#include "platform/testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::TempDir;

// A file that cannot be opened gives an empty list, so comparing with expected lines also catches
// a missing file.
std::vector<std::string> Lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(UrlRuleTest, OnlyHttpsAndMailtoAreOpened) {
    // The scheme is matched without regard to case, and something must follow it: a host for
    // https, an address for mailto. A space is accepted, as in "Hi there", but a line break is
    // refused, as is text that looks like a command option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/legal", true},
        {"HTTPS://example.org", true},
        {"mailto:help@example.org?subject=Hi there", true},
        {"MailTo:help@example.org", true},
        {"http://example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.org/\nsecond", false},
    };
    for (auto [url, allowed] : cases) EXPECT_EQ(svc::UrlAllowed(url), allowed) << url;

    // The recorder applies the same rule and files each address under opened or refused, so
    // callers can be tested without starting a program.
    svc::RecordingUrlOpener rec;
    EXPECT_TRUE(rec.Open("https://example.org"));
    EXPECT_FALSE(rec.Open("http://example.org"));
    EXPECT_EQ(rec.opened, std::vector<std::string>{"https://example.org"});
    EXPECT_EQ(rec.refused, std::vector<std::string>{"http://example.org"});
}

TEST(DesktopUrlOpenerTest, PassesTheUrlAsOneArgumentWithoutAShell) {
    TempDir tmp;
    // The variable has to be set before Open, because the helper inherits its environment when it
    // starts.
    const fs::path argsFile = tmp.path() / "args";
    // The helper stands in for xdg-open and writes the arguments it got to this file.
    setenv("QUORVEL_ARGS_FILE", argsFile.c_str(), 1);
    // A shell would split this address at the space, semicolon, ampersand and pipe, and would run
    // the touch command. One intact line in the arguments file and no "pwned" file show that no
    // shell took part.
    const std::string url =
        "https://example.org/a b?x=$(touch " + (tmp.path() / "pwned").string() + ");`id`&y='1'|cat";
    svc::DesktopUrlOpener opener(SERVICES_TEST_HELPER);
    EXPECT_TRUE(opener.Open(url));
    // The helper must have finished before its file is read, so Reap comes ahead of the
    // comparison.
    EXPECT_EQ(opener.Reap(true), 0);
    unsetenv("QUORVEL_ARGS_FILE");
    EXPECT_EQ(Lines(argsFile), std::vector<std::string>{url});
    EXPECT_FALSE(fs::exists(tmp.path() / "pwned"));

    eng::LogCapture log;
    EXPECT_FALSE(opener.Open("http://example.org"));
    EXPECT_TRUE(log.Contains("Refused to open \"http://example.org\""));
}

TEST(DesktopUrlOpenerTest, MissingProgramIsAFailureWithALogLine) {
    eng::LogCapture log;
    svc::DesktopUrlOpener opener("quorvel-no-such-program");
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("Could not open"));
}

TEST(FileAnalyticsTest, AppendsOneJsonLinePerEvent) {
    TempDir tmp;
    svc::DiskDataFolder folder(tmp.path());
    auto t = std::chrono::system_clock::time_point(std::chrono::milliseconds(1781524800123));
    // The clock captures t by reference, so moving t forward changes later timestamps:
    // 12:00:00.123 plus 61 seconds gives 12:01:01.123.
    svc::FileAnalytics sink(folder, [&] { return t; });
    sink.Initialize();
    sink.Send("Tutorial:funnel", 3);
    t += std::chrono::seconds(61);
    // The quote and backslash need escaping and the byte \xff is not valid UTF-8, yet the line
    // must still parse. Only the first 16 characters are compared below, which leaves open what
    // the bad byte turns into.
    sink.Send("Quote\"and\\slash \xff", 0.5);
    const auto lines = Lines(tmp.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"Tutorial:funnel","value":3,"time":"2026-06-15T12:00:00.123Z"})");
    svc::json::Json second;
    std::string error;
    ASSERT_TRUE(svc::json::Parse(lines[1], second, error)) << error;
    EXPECT_EQ(second["value"], 0.5);
    EXPECT_EQ(second["time"], "2026-06-15T12:01:01.123Z");
    EXPECT_EQ(second["event"].get<std::string>().substr(0, 16), "Quote\"and\\slash ");
}

TEST(DesktopShareTest, WritesTheTextToShareTxt) {
    TempDir tmp;
    svc::DiskDataFolder folder(tmp.path());
    svc::DesktopShare share(folder);
    eng::LogCapture log;
    std::vector<std::string> notices;
    share.SetNotice([&](const std::string& m) { notices.push_back(m); });
    share.ShareText("I did it in 1:23.456", "My time", true);
    EXPECT_EQ(folder.ReadText("share.txt"), "I did it in 1:23.456");
    EXPECT_TRUE(log.Contains("My time"));
    ASSERT_EQ(notices.size(), 1u) << "the player is told where the text went";
    EXPECT_NE(notices[0].find((tmp.path() / "share.txt").string()), std::string::npos) << notices[0];
}

TEST(DesktopAdvertTest, RecordsTheBannerState) {
    svc::DesktopAdvert ad;
    EXPECT_FALSE(ad.bannerShown());
    ad.ShowBanner();
    // Two shows followed by one hide leave the banner hidden, so the state is a plain flag, while
    // shows and hides count calls.
    ad.ShowBanner();
    EXPECT_TRUE(ad.bannerShown());
    ad.HideBanner();
    EXPECT_FALSE(ad.bannerShown());
    EXPECT_EQ(ad.shows, 2);
    EXPECT_EQ(ad.hides, 1);
    ad.ShowBanner();
    EXPECT_FALSE(ad.bannerOnScreen()) << "the desktop draws no banner";
    svc::RecordingAdvert recording;
    recording.ShowBanner();
    EXPECT_TRUE(recording.bannerOnScreen());
}

}  // namespace
