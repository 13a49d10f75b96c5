/*
 * Checks event tracking against a recording service, a captured log, stored preferences and a wall
 * clock that the tests move by hand. The tests call static functions and then read what was sent,
 * logged or stored. The once-a-day path keeps the date of its last send in the preferences,
 * compares it with the local time at the next call and rewrites it when it sends. The first-time
 * path touches only an integer preference.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/Analytics.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/testing/Headless.h"

namespace {

using Quorvel::Cloud::Analytics;
using testing_support::Headless;

class AnalyticsTest : public ::testing::Test {
  protected:
    Headless h;
    // Bound to h, so it must stay declared after it: members are initialised in declaration order.
    svc::RecordingAnalytics& sent = h.analytics();

    // Moves the wall clock by a count of 100-ns units.
    void Advance(int64_t ticks) {
        h.clocks().SetWall(h.clocks().WallNow() + std::chrono::nanoseconds(ticks * 100));
    }
};

constexpr int64_t kSecond = 10000000;
constexpr int64_t kHour = 3600 * kSecond;

TEST_F(AnalyticsTest, TrackEventLogsOneLineAndSendsThePair) {
    Analytics::TrackEvent("Tutorial:funnel", 3);
    EXPECT_EQ(h.log().lines(), std::vector<std::string>{"[VESK] QA: Track Tutorial:funnel, value = 3"});
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_EQ(sent.events[0].first, "Tutorial:funnel");
    EXPECT_EQ(sent.events[0].second, 3.0);
}

TEST_F(AnalyticsTest, ValuesAreWrittenInTheirShortestForm) {
    EXPECT_EQ(Analytics::ValueText(0.5f), "0.5");
    // 0.1f widened to double has extra digits (0.10000000149...), so the text has to be the
    // shortest one for the float itself.
    EXPECT_EQ(Analytics::ValueText(0.1f), "0.1");
    EXPECT_EQ(Analytics::ValueText(12345), "12345");
    EXPECT_EQ(Analytics::ValueText(-2), "-2");
}

TEST_F(AnalyticsTest, InitLogsTheServiceAndInitialisesIt) {
    Analytics::Init();
    EXPECT_TRUE(h.log().Contains("[VESK] QuorvelAnalytics.Initialize"));
    EXPECT_EQ(sent.initialized, 1);
}

TEST_F(AnalyticsTest, OnceDailyWindowIsMeasuredFromTheLastSend) {
    const std::string ev = "PlayedToday:funnel:Easy";
    const std::string key = "DateOfLast_" + ev;
    // A call sends up to and including 1 s after the last send, is held back from there until just
    // before 24 h, and sends again from 24 h on or when the clock reads earlier than the stored
    // date. The held-back steps add up from the last send: 1 s + 1 tick, 10 min, 24 h - 1 tick.
    // The single tick after them therefore lands on exactly 24 h.
    struct Step {
        const char* what;
        int64_t advance;  // from the previous step
        bool sends;
    };
    // Each sending step restarts the window.
    const std::vector<Step> steps = {
        {"first call", 0, true},
        {"0.5 s later", kSecond / 2, true},
        {"exactly 1 s after that", kSecond, true},
        {"1 s + 100 ns after that", kSecond + 1, false},
        {"10 min after the last send", 10 * 60 * kSecond - kSecond - 1, false},
        {"24 h - 100 ns after it", 24 * kHour - 10 * 60 * kSecond - 1, false},
        {"exactly 24 h after it", 1, true},
        {"25 h after that", 25 * kHour, true},
        {"the clock set back 1 h", -kHour, true},
    };
    int expected = 0;
    for (auto& s : steps) {
        Advance(s.advance);
        const std::string before = h.prefs().GetString(key, "(absent)");
        Analytics::TrackEventOnceDaily(ev, 1);
        if (s.sends) ++expected;
        EXPECT_EQ(sent.Count(ev + "_UniqueP"), expected) << s.what;
        if (s.sends) {
            EXPECT_EQ(h.prefs().GetString(key), QuorvelPrefs::EncodeDate(quorvel::Now())) << s.what;
            // The unique event carries 0, not the 1 passed in.
            EXPECT_EQ(sent.events.back().second, 0.0) << s.what;
        } else {
            EXPECT_EQ(h.prefs().GetString(key), before) << s.what;
        }
    }
    EXPECT_EQ(sent.events.size(), static_cast<size_t>(expected));
}

TEST_F(AnalyticsTest, OnceDailyNamesAreThrottledApart) {
    Analytics::TrackEventOnceDaily("PlayedToday:funnel:Easy", 1);
    // Ten minutes is inside the blocked window, so the repeat is dropped while the other name,
    // with its own stored date, goes out.
    Advance(10 * 60 * kSecond);
    Analytics::TrackEventOnceDaily("PlayedToday:funnel:Easy", 1);
    Analytics::TrackEventOnceDaily("PlayedToday:safe:Hard", 2);
    EXPECT_EQ(sent.Count("PlayedToday:funnel:Easy_UniqueP"), 1);
    EXPECT_EQ(sent.Count("PlayedToday:safe:Hard_UniqueP"), 1);
}

TEST_F(AnalyticsTest, AnUnreadableStoredDateSendsAndIsRewritten) {
    h.prefs().SetString("DateOfLast_x", "abc");
    Analytics::TrackEventOnceDaily("x", 1);
    EXPECT_EQ(sent.Count("x_UniqueP"), 1);
    EXPECT_EQ(h.prefs().GetString("DateOfLast_x"), QuorvelPrefs::EncodeDate(quorvel::Now()));
}

TEST_F(AnalyticsTest, OnceDailyWindowFollowsTheLocalClockAcrossAnOffsetChange) {
    // 2021-03-28 Berlin moves from UTC+1 to UTC+2: noon to noon is 23 real hours, one local day.
    h.clocks().SetWall(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        quorvel::FromLocal(2021, 3, 27, 12, 0)));
    Analytics::TrackEventOnceDaily("x", 1);
    // The local clock goes from noon to noon, a difference of 24 h. Measured between instants it
    // would be 23 h, and the second call would be held back.
    Advance(23 * kHour);
    Analytics::TrackEventOnceDaily("x", 1);
    EXPECT_EQ(sent.Count("x_UniqueP"), 2);
}

TEST_F(AnalyticsTest, FirstTimeRecordsOnlyAFlag) {
    struct Case {
        std::optional<int> stored;
        int after;
    };
    // No value, 0 and -1 become 1, while 1 and 5 stay as they are: a positive flag keeps its
    // value.
    for (auto c : std::vector<Case>{{std::nullopt, 1}, {0, 1}, {-1, 1}, {1, 1}, {5, 5}}) {
        h.prefs().DeleteAll();
        h.log().Clear();
        if (c.stored) h.prefs().SetInt("FirstTime_FavoriteOn:funnel", *c.stored);
        Analytics::TrackEventForFirstTime("FavoriteOn:funnel", 1);
        EXPECT_EQ(h.prefs().GetInt("FirstTime_FavoriteOn:funnel"), c.after);
        EXPECT_TRUE(h.log().lines().empty());
    }
    EXPECT_TRUE(sent.events.empty());
}

}  // namespace
