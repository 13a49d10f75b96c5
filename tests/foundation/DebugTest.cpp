#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/PLHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Label.h"

namespace {

using Pellum::PLDebug;
using testing_support::Headless;

class DebugTest : public ::testing::Test {
  protected:
    Headless h;
    eng::Engine& e = h.engine();
    int breaks = 0;
    void SetUp() override {
        PLDebug::debugBreak = [this] { ++breaks; };
    }
    void TearDown() override { PLDebug::debugBreak = nullptr; }
};

TEST_F(DebugTest, AssertWritesOnlyWhenItFails) {
    PLDebug::Assert(true, "x");
    EXPECT_TRUE(h.log().lines().empty());
    EXPECT_EQ(breaks, 0);
    PLDebug::Assert(false, "");
    EXPECT_EQ(h.log().lines(), std::vector<std::string>{"Bad assertion: "});
    EXPECT_EQ(breaks, 1);
    PLDebug::Assert(false, "grid");
    EXPECT_EQ(h.log().lines().back(), "Bad assertion: grid");
    EXPECT_EQ(breaks, 2);
}

TEST_F(DebugTest, TraceEnabledLogsEverySwitch) {
    eng::Object* parent = e.CreateObject("P");
    eng::Object* o = e.CreateObject("T", parent);
    auto* trace = o->AddComponent<TraceEnabled>();
    o->SetActive(false);
    parent->SetActive(false);
    o->SetActive(true);  // still inside an inactive parent
    parent->SetActive(true);
    trace->SetEnabled(false);
    trace->SetEnabled(true);
    EXPECT_EQ(h.log().lines(), (std::vector<std::string>{"[TEMP] Enabled (/P/T)", "[TEMP] Disabled (/P/T)",
                                                         "[TEMP] Enabled (/P/T)", "[TEMP] Disabled (/P/T)",
                                                         "[TEMP] Enabled (/P/T)"}));
}

TEST_F(DebugTest, DebugOnEnableLogsOnEnable) {
    eng::Object* o = e.CreateObject("D");
    o->AddComponent<DebugOnEnable>();
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(h.log().Count("[TEMP] Enable Called"), 2);
}

struct SceneMarker : eng::Component {};

class TimedLoadLevelTest : public DebugTest {
  protected:
    TimedLoadLevel* loader = nullptr;
    void SetUp() override {
        DebugTest::SetUp();
        e.templates().Register("Menu", [](eng::Object* parent) {
            eng::Object* root = parent->engine().CreateObject("MenuRoot", parent);
            root->AddComponent<SceneMarker>();
            return root;
        });
        eng::Object* splash = e.CreateObject("Splash");
        loader = splash->AddComponent<TimedLoadLevel>();
        loader->level = "Menu";
    }
    bool Loaded() const { return e.FindByName("MenuRoot") != nullptr; }
};

TEST_F(TimedLoadLevelTest, ADelayOfZeroLoadsOnTheFrameAfterItsStart) {
    loader->delay = 0;
    h.Frames(1);  // start
    EXPECT_FALSE(Loaded());
    h.Frames(1);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(e.FindByName("Splash"), nullptr);
    EXPECT_EQ(e.sceneLoads(), 1);
}

TEST_F(TimedLoadLevelTest, WaitsItsDelayAndKeepsTheHost) {
    loader->delay = 1;
    PLRoutineHelper* host = Pellum::PLHelper::RoutineHelper();
    h.Frames(64);  // started on frame 1, so 1 s has passed on frame 65
    EXPECT_FALSE(Loaded());
    h.Frames(1);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(Pellum::PLHelper::RoutineHelper(), host);
    EXPECT_FALSE(host->object().destroyed());
}

TEST_F(TimedLoadLevelTest, DeactivatedFirstItNeverLoads) {
    loader->delay = 0.5f;
    h.Frames(3);
    loader->object().SetActive(false);
    h.Seconds(1);
    loader->object().SetActive(true);
    h.Seconds(1);
    EXPECT_FALSE(Loaded());
}

TEST_F(TimedLoadLevelTest, AnUnknownSceneIsLoggedAndTheSceneStays) {
    loader->delay = 0;
    loader->level = "Nowhere";
    h.Frames(2);
    EXPECT_TRUE(h.log().Contains("No scene is registered under \"Nowhere\""));
    EXPECT_NE(e.FindByName("Splash"), nullptr);
}

TEST_F(DebugTest, SpitLabelsCollectsTheActiveLabelsByPath) {
    eng::Object* root = e.CreateObject("Root");
    eng::Object* menu = e.CreateObject("Menu", root);
    e.CreateObject("Title", menu)->AddComponent<ui::Label>()->SetText("Play");
    eng::Object* hidden = e.CreateObject("Hidden", root);
    hidden->AddComponent<ui::Label>()->SetText("secret");
    hidden->SetActive(false);
    auto* spit = e.CreateObject("Tool")->AddComponent<SpitLabelsIntoTextFile>();
    spit->Parse();
    EXPECT_EQ(spit->parsedData, "Localization Data \nRoot.Menu.Title : Play\n");
}

TEST(DateUtilitiesTest, GameTimeSharesThePlayTimeForm) {
    using quorvel::Ticks;
    EXPECT_EQ(DateUtilities::FormatGameTime(Ticks(3599999LL * 10000 + 9999)), "59:59.999");
    EXPECT_EQ(DateUtilities::FormatGameTime(Ticks(3600000LL * 10000)), "1:00:00.000");
}

TEST(DateUtilitiesTest, SpanTexts) {
    using namespace std::chrono;
    auto span = [](auto d) { return duration_cast<quorvel::Ticks>(d); };
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(hours(26) + minutes(5))), "1d 02h 05m ");
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(milliseconds(900))), "");
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(seconds(-90))), "");
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(seconds(61))), "01m 01s ");
    EXPECT_EQ(DateUtilities::FormatTimeSpanDHMMSS(span(hours(5) + seconds(7))), "5h 00m 07s");
    EXPECT_EQ(DateUtilities::FormatTimeSpanDHMMSS(span(hours(49) + minutes(3))), "2d 01h 03m 00s");
}

TEST(DateUtilitiesTest, MonthsAndDates) {
    Headless h;
    EXPECT_EQ(DateUtilities::MonthForIndex(1), "January");
    EXPECT_EQ(DateUtilities::MonthForIndex(12), "December");
    EXPECT_THROW(DateUtilities::MonthForIndex(0), std::out_of_range);
    EXPECT_THROW(DateUtilities::MonthForIndex(13), std::out_of_range);
    EXPECT_EQ(DateUtilities::FormatAsAbbreviatedMonth(quorvel::FromLocal(2017, 3, 4)), "Mar '17");
    EXPECT_EQ(DateUtilities::FormatAsAbbreviatedMonth(quorvel::FromLocal(2005, 12, 31, 23, 30)), "Dec '05");
}

TEST(DateUtilitiesTest, UnixTimeCountsFromTheInstant) {
    using quorvel::Ticks;
    const auto epoch = DateUtilities::DateTimeFromUnixTime(0);
    EXPECT_EQ(epoch.time_since_epoch().count(), 0);
    EXPECT_EQ(DateUtilities::DateTimeToUnixTime(DateUtilities::DateTimeFromUnixTime(1500000000)), 1500000000);
    // Local midnight in Berlin's winter is 23:00 UTC the day before.
    EXPECT_EQ(DateUtilities::DateTimeToUnixTime(quorvel::FromLocal(2021, 1, 1)), 1609455600);
    struct Case {
        int64_t ticks;
        int64_t seconds, ms;
    };
    for (auto c : std::vector<Case>{{5000000, 0, 500},  // 0.5 s: a tie, to even
                                    {15000000, 2, 1500},
                                    {25000000, 2, 2500},
                                    {25000001, 3, 2500},
                                    {5000, 0, 0},  // 0.5 ms: a tie, to even
                                    {15000, 0, 2},
                                    {-5000000, 0, -500},
                                    {-15000000, -2, -1500}}) {
        const quorvel::DateTime d{Ticks(c.ticks)};
        EXPECT_EQ(DateUtilities::DateTimeToUnixTime(d), c.seconds) << c.ticks;
        EXPECT_EQ(DateUtilities::DateTimeToUnixTimeMilliseconds(d), c.ms) << c.ticks;
    }
}

TEST(JSONUtilsTest, TopLevelMembersAsText) {
    Headless h;
    auto map = JSONUtils::ParseJSON(R"({"name":"funnel","n":3,"list":[1,2]})");
    std::vector<std::string> got;
    for (const char* key : {"name", "n", "list", "absent"})
        JSONUtils::GetAsStringIfContainsKey(map, key, [&](const std::string& v) { got.push_back(v); });
    EXPECT_EQ(got, (std::vector<std::string>{"funnel", "3", "[1,2]"}));
    EXPECT_TRUE(JSONUtils::ParseJSON("[1]").empty());
    EXPECT_TRUE(JSONUtils::ParseJSON("nope").empty());
    EXPECT_EQ(h.log().Count("ParseJSON"), 2);
}

TEST(PriceParserTest, ManualParseGivesWholeCents) {
    struct Case {
        const char* text;
        std::optional<int64_t> cents;
    };
    for (auto c : std::vector<Case>{{"$1.99", 199},
                                    {"1,99 €", 199},
                                    {"12", 1200},
                                    {"0.5", 50},
                                    {".5", 50},
                                    {"3.", 300},
                                    {"1.225", 122},
                                    {"1.235", 124},
                                    {"1.2250001", 123},
                                    {"1.2249", 122},
                                    {"1.234,56", std::nullopt},
                                    {"free", std::nullopt},
                                    {"", std::nullopt},
                                    {".", std::nullopt},
                                    {"1234567890123456", std::nullopt},
                                    {"000000000000000001", 100}})
        EXPECT_EQ(PriceParser::ParseManual(c.text), c.cents) << c.text;
}

}  // namespace
