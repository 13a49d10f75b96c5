/*
 * Exercises diagnostics, a timed scene change, date and span texts, JSON helpers, price parsing
 * and record serialisation. Tests with engine objects drive a headless engine and read its
 * captured log, while the text functions are checked against tables of inputs and expected
 * results. Prices reach the parser by three routes: a manual scan, a locale passed in with
 * hand-made currency rules, and a locale picked from the environment variables. The assertion hook
 * and those variables are shared by the whole process, so the tests reset them after use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <map>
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
        // The hook is static while the lambda captures this fixture; TearDown clears it so that no
        // later call reaches a destroyed object.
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
    // The log follows the effective state, not each call. Adding the component logs the first
    // Enabled and turning the object off logs Disabled. Turning the parent off and the object back
    // on log nothing, since one of the two is still off each time; the parent's return logs the
    // third line.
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
    // Adding the component to an active object already enables it, which gives the first of the
    // two lines.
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
        // The override replaces the base version, which must still run to put the break counter in
        // place.
        DebugTest::SetUp();
        // The template builds MenuRoot under the parent it is given, and Loaded looks for that
        // name, so it turns true only once the template has run.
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
    // Fetched before the scene change, to prove that the same helper object outlives it.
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
    // The wait has begun by now, and deactivation drops it for good. Both later waits of 1 s are
    // longer than the 0.5 s delay, yet turning the object back on neither resumes nor restarts it.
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
    // Paths are joined with dots and start at the root. Hidden is left out because it is inactive,
    // and Tool has no label to report.
    EXPECT_EQ(spit->parsedData, "Localization Data \nRoot.Menu.Title : Play\n");
}

TEST(DateUtilitiesTest, GameTimeSharesThePlayTimeForm) {
    using quorvel::Ticks;
    // One tick is 100 ns, so this span is a single tick short of an hour. What lies below a
    // millisecond is cut off; rounding would already give 1:00:00.000.
    EXPECT_EQ(DateUtilities::FormatGameTime(Ticks(3599999LL * 10000 + 9999)), "59:59.999");
    EXPECT_EQ(DateUtilities::FormatGameTime(Ticks(3600000LL * 10000)), "1:00:00.000");
}

TEST(DateUtilitiesTest, SpanTexts) {
    using namespace std::chrono;
    auto span = [](auto d) { return duration_cast<quorvel::Ticks>(d); };
    // Zero units are left out here, such as the seconds after 05m, and each part ends with a
    // space. Spans under one second or below zero give an empty text.
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(hours(26) + minutes(5))), "1d 02h 05m ");
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(milliseconds(900))), "");
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(seconds(-90))), "");
    EXPECT_EQ(DateUtilities::FormatTimeSpanExpiration(span(seconds(61))), "01m 01s ");
    // In this form the zeros after the leading unit stay, as in 00m, and the leading unit isn't
    // padded.
    EXPECT_EQ(DateUtilities::FormatTimeSpanDHMMSS(span(hours(5) + seconds(7))), "5h 00m 07s");
    EXPECT_EQ(DateUtilities::FormatTimeSpanDHMMSS(span(hours(49) + minutes(3))), "2d 01h 03m 00s");
}

TEST(DateUtilitiesTest, MonthsAndDates) {
    Headless h;
    EXPECT_EQ(DateUtilities::MonthForIndex(1), "January");
    EXPECT_EQ(DateUtilities::MonthForIndex(12), "December");
    // Months count from 1, so 0 and 13 are the nearest refused values.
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
    // Seconds and milliseconds are each rounded from the ticks, with ties to even. 25000001 ticks
    // shows why the seconds can't come from the rounded milliseconds: 2500.0001 ms rounds to 2500,
    // and 2.5 s would then tie down to 2 instead of 3.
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
    // The callback runs only for a key that is present, so absent adds nothing. A string arrives
    // without its quotes and a nested list as compact JSON.
    for (const char* key : {"name", "n", "list", "absent"})
        JSONUtils::GetAsStringIfContainsKey(map, key, [&](const std::string& v) { got.push_back(v); });
    EXPECT_EQ(got, (std::vector<std::string>{"funnel", "3", "[1,2]"}));
    // Valid JSON that isn't an object and text that isn't JSON both give an empty map and a log
    // line.
    EXPECT_TRUE(JSONUtils::ParseJSON("[1]").empty());
    EXPECT_TRUE(JSONUtils::ParseJSON("nope").empty());
    EXPECT_EQ(h.log().Count("ParseJSON"), 2);
}

TEST(PriceParserTest, ManualParseGivesWholeCents) {
    struct Case {
        const char* text;
        std::optional<int64_t> cents;
    };
    // Either a point or a comma may mark the decimals, but the text with both is refused. Further
    // digits round half to even: 1.225 is 122.5 cents and gives 122, 1.235 is 123.5 and gives 124,
    // and 1.2250001 lies above the tie and gives 123. Sixteen digits are refused, yet leading
    // zeros don't count: the last text has 18 characters and means 1.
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

// A currency style with the symbol after the amount, "." grouping and "," before the cents.
struct EuroStyle : std::moneypunct<char, false> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the number 3 as a byte, not the digit, and the last group size repeats for
    // all further groups.
    std::string do_grouping() const override { return "\3"; }
    std::string do_curr_symbol() const override { return "\xE2\x82\xAC"; }
    std::string do_negative_sign() const override { return "-"; }
    int do_frac_digits() const override { return 2; }
    // The pattern lists the parts in reading order, so the symbol comes after the amount and a
    // space.
    pattern do_pos_format() const override { return {{sign, value, space, symbol}}; }
    pattern do_neg_format() const override { return {{sign, value, space, symbol}}; }
};

// The symbol first and three decimals.
struct DinarStyle : std::moneypunct<char, false> {
    char do_decimal_point() const override { return '.'; }
    std::string do_curr_symbol() const override { return "KD"; }
    std::string do_negative_sign() const override { return "-"; }
    // Three decimals put the amount in thousandths, which then have to be rounded to cents.
    int do_frac_digits() const override { return 3; }
    pattern do_pos_format() const override { return {{symbol, space, sign, value}}; }
    pattern do_neg_format() const override { return {{symbol, space, sign, value}}; }
};

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
  public:
    explicit LocaleEnvironment(std::map<std::string, const char*> values) {
        // A name without a given value is unset, so that the machine's own settings can't leak
        // into a test; LC_ALL would override the other two.
        for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
            const char* old = std::getenv(name);
            // Copies the text at once, since a later setenv may invalidate the pointer from
            // getenv. An empty optional records an unset variable, which differs from one set to
            // an empty text.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            auto it = values.find(name);
            if (it != values.end() && it->second)
                setenv(name, it->second, 1);
            else
                unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

struct PriceCase {
    const char* text;
    std::optional<int64_t> cents;
};

void ExpectPrices(const std::locale& locale, const std::vector<PriceCase>& cases) {
    for (const PriceCase& c : cases)
        EXPECT_EQ(PriceParser::Parse(c.text, locale), c.cents) << "\"" << c.text << "\"";
}

TEST(PriceParserTest, CurrencyStyleOfTheLocale) {
    SCOPED_TRACE("euro style");
    // The locale takes ownership of the facet and deletes it. Decimals may be missing altogether
    // but not in part: 12 gives 1200 while 12,5 is refused. The symbol, its place and the group
    // sizes must match too, as 1.23,00 shows.
    ExpectPrices(std::locale(std::locale::classic(), new EuroStyle),
                 {{"1.234,56 \xE2\x82\xAC", 123456},
                  {"1.234,56", std::nullopt},
                  {"12 \xE2\x82\xAC", 1200},
                  {"0,99 \xE2\x82\xAC", 99},
                  {"-3,50 \xE2\x82\xAC", -350},
                  {"  7,00 \xE2\x82\xAC  ", 700},
                  {"1,234.56", std::nullopt},
                  {"12,5 \xE2\x82\xAC", std::nullopt},
                  {"\xE2\x82\xAC 12,00", std::nullopt},
                  {"1.23,00", std::nullopt},
                  {"free", std::nullopt},
                  {"", std::nullopt},
                  {"1234567890123456,00 \xE2\x82\xAC", std::nullopt},
                  {"123.456.789.012.345,00 \xE2\x82\xAC", 12345678901234500}});
}

TEST(PriceParserTest, ThirdDecimalRoundsHalfToEven) {
    // 1.225 is 1225 thousandths or 122.5 cents, a tie that goes to 122; -0.015 is -1.5 cents and
    // goes to -2.
    ExpectPrices(std::locale(std::locale::classic(), new DinarStyle), {{"KD 1.225", 122},
                                                                       {"KD 1.235", 124},
                                                                       {"KD 1.226", 123},
                                                                       {"KD 1.004", 100},
                                                                       {"KD -0.015", -2},
                                                                       {"KD 5", 500},
                                                                       {"1.22 KD", std::nullopt}});
}

TEST(PriceParserTest, CLocaleWhenTheDesktopSetsNone) {
    struct Case {
        const char* what;
        std::map<std::string, const char*> environment;
        int warnings;
    };
    // LC_ALL wins over LANG, so in the third case the uninstalled name causes no warning. All four
    // cases end up with the plain C rules.
    const std::vector<Case> cases = {
        {"nothing set", {}, 0},
        {"C", {{"LC_MONETARY", "C"}}, 0},
        {"POSIX over another LANG", {{"LC_ALL", "POSIX"}, {"LANG", "xx_XX.UTF-8"}}, 0},
        {"a locale that is not installed", {{"LC_MONETARY", "xx_XX.UTF-8"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Headless h;
        LocaleEnvironment environment(c.environment);
        const std::vector<PriceCase> prices = {
            {"12.34", 1234},          {"1,234.56", 123456},    {"12", 1200},
            {"-3.50", -350},          {" 0.99 ", 99},          {"12.3", std::nullopt},
            {"12.345", std::nullopt}, {"$1.00", std::nullopt}, {"1,99", std::nullopt}};
        for (const PriceCase& p : prices)
            EXPECT_EQ(PriceParser::Parse(p.text), p.cents) << "\"" << p.text << "\"";
        // Each Parse logs its own warning, so the last case expects nine lines for its nine
        // prices.
        EXPECT_EQ(h.log().Count("is not installed"), c.warnings * static_cast<int>(prices.size()));
    }
}

TEST(PriceParserTest, NamedDesktopLocale) {
    struct Case {
        const char* locale;
        const char* text;
        int64_t cents;
    };
    const std::vector<Case> cases = {{"en_US.UTF-8", "$1,234.56", 123456},
                                     {"de_DE.UTF-8", "1.234,56", 123456}};
    int ran = 0;
    for (const Case& c : cases) {
        try {
            // Constructing a locale by name throws when the system doesn't have it, and that case
            // is then passed over.
            std::locale probe(c.locale);
        } catch (const std::runtime_error&) {
            continue;
        }
        SCOPED_TRACE(c.locale);
        LocaleEnvironment environment(std::map<std::string, const char*>{{"LC_MONETARY", c.locale}});
        EXPECT_EQ(PriceParser::Parse(c.text), c.cents);
        ++ran;
    }
    // With both cases passed over the test would succeed without checking anything, so it reports
    // itself as skipped.
    if (ran == 0) GTEST_SKIP() << "none of the named locales is installed (locale -a)";
}

struct Base {
    int id = 7;
    // The caller's object b receives each field together with its name, so the record itself needs
    // to know nothing about the output format.
    template <class B>
    void Bind(B& b) {
        b("id", id);
    }
};

struct Nested {
    std::optional<int> inner;
    template <class B>
    void Bind(B& b) {
        b("inner", inner);
    }
};

struct Derived : Base {
    std::string name = "safe";
    std::optional<std::string> note;
    std::optional<std::vector<int>> list;
    std::vector<std::optional<int>> gaps{1, std::nullopt};
    Nested nested;
    double ratio = 0.5;
    bool secret = false;
    template <class B>
    void Bind(B& b) {
        // Bind in Derived hides the one in Base, so without this call id would be missing from the
        // map.
        Base::Bind(b);
        b("name", name);
        b("note", note);
        b("list", list);
        b("gaps", gaps);
        b("nested", nested);
        b("ratio", ratio);
        b("secret", secret);
    }
};

TEST(SerializerUtilitiesTest, FieldsByNameWithoutNulls) {
    using svc::json::Json;
    Derived record;
    SerializerUtilities::Map map = SerializerUtilities::Serialize(record);
    // Empty optionals directly on the record, note and list, are dropped, while those deeper down
    // stay as null in gaps and nested. That leaves six of the eight fields.
    const SerializerUtilities::Map expected = {{"id", 7},
                                               {"name", "safe"},
                                               {"gaps", Json::parse("[1,null]")},
                                               {"nested", Json::parse(R"({"inner":null})")},
                                               {"ratio", 0.5},
                                               {"secret", false}};
    EXPECT_EQ(map, expected);

    // An empty text and an empty list are values, not nulls, so both fields now appear and the map
    // has all eight.
    record.note = "";
    record.list = std::vector<int>{};
    record.nested.inner = 3;
    map = SerializerUtilities::Serialize(record);
    EXPECT_EQ(map.at("note"), "");
    EXPECT_EQ(map.at("list"), Json::array());
    EXPECT_EQ(map.at("nested"), Json::parse(R"({"inner":3})"));
    EXPECT_EQ(map.size(), 8u);
}

}  // namespace
