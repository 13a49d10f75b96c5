/*
 * Checks the binding between JSON text and plain records, in both directions. A record lists its
 * fields once in Bind, and that list serves for filling from text, for writing and for naming the
 * place of an error. Tables of inputs cover the accepted forms and the rejected ones, the latter
 * with the promise that a failed fill changes nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/Json.h"

namespace {

namespace json = svc::json;

// A nested record used as a list element. Its default of "f" for powerups shows whether an element
// was built from defaults or from leftovers.
struct Entry {
    std::string key;
    std::string powerups = "f";
    // An optional list keeps "no value" apart from an empty list; null in the text leaves it
    // without a value.
    std::optional<std::vector<int>> timer;
    std::optional<std::vector<std::string>> a;
    bool isSecret = false;
    // The binder type is a template parameter, so one list of names works for every direction.
    // Each call passes a key and a reference to the field it belongs to.
    template <class B>
    void Bind(B& b) {
        b("key", key);
        b("powerups", powerups);
        b("timer", timer);
        b("a", a);
        b("isSecret", isSecret);
    }
    bool operator==(const Entry&) const = default;
};

// Several defaults are deliberately distinct, such as 100, 0.25 and three nines, so a field that
// was wrongly reset to zero or emptied differs from one that was left alone.
struct Config {
    int mi = 1;
    int appstoreVersion = 100;
    long long big = 0;
    float ratio = 0.25f;
    double weight = 0;
    bool flag = false;
    std::string title = "t";
    std::optional<std::string> type;
    std::vector<int> x{9, 9, 9};
    std::vector<std::string> names{"n"};
    std::vector<Entry> miniGameList;
    std::optional<int> maybe;
    template <class B>
    void Bind(B& b) {
        b("mi", mi);
        b("appstoreVersion", appstoreVersion);
        b("big", big);
        b("ratio", ratio);
        b("weight", weight);
        b("flag", flag);
        b("title", title);
        b("type", type);
        b("x", x);
        b("names", names);
        b("miniGameList", miniGameList);
        b("maybe", maybe);
    }
    bool operator==(const Config&) const = default;
};

struct GoodCase {
    const char* text;
    std::function<void(Config&)> expect;  // applied to a default record: the expected result
};

TEST(JsonBinderTest, FillsByFieldName) {
    const GoodCase cases[] = {
        {R"({"mi":2})", [](Config& c) { c.mi = 2; }},
        {R"({"MI":2})", [](Config& c) { c.mi = 2; }},
        {R"({"Mi":3,"mi":2})", [](Config& c) { c.mi = 2; }},  // exact key wins
        {R"({"unknown":[1,{"a":2}],"mi":2})", [](Config& c) { c.mi = 2; }},
        {R"({})", [](Config&) {}},
        {R"({"x":[1]})", [](Config& c) { c.x = {1}; }},
        {R"({"x":[]})", [](Config& c) { c.x.clear(); }},
        {R"({"x":null,"title":null,"type":null})",
         [](Config& c) {
             // For a plain list or text, null means empty and not "keep the default": the nines
             // and the "t" disappear. The optional type simply stays without a value.
             c.x.clear();
             c.title.clear();
         }},
        {R"({"type":"kind","maybe":5})",
         [](Config& c) {
             c.type = "kind";
             c.maybe = 5;
         }},
        {R"({"ratio":3,"weight":-2.5,"flag":true})",
         [](Config& c) {
             c.ratio = 3;
             c.weight = -2.5;
             c.flag = true;
         }},
        {R"({"mi":2147483647,"appstoreVersion":-2147483648,"big":9007199254740993})",
         [](Config& c) {
             c.mi = 2147483647;
             // Written as a subtraction because 2147483648 does not fit an int, so negating that
             // literal would give a wider type.
             c.appstoreVersion = -2147483647 - 1;
             // This is 2 to the power 53 plus 1, which a double cannot hold. Going through
             // floating point would yield 9007199254740992.
             c.big = 9007199254740993LL;
         }},
        {R"({"names":["a",null," b "]})",
         [](Config& c) {
             // A null inside a list of texts becomes an empty text, so positions are kept, and the
             // spaces around b are not trimmed.
             c.names = {"a", "", " b "};
         }},
        {R"({"miniGameList":[{"key":"funnel"},{"KEY":"maze","timer":[5,10],"a":null},null]})",
         [](Config& c) {
             Entry funnel;
             funnel.key = "funnel";
             Entry maze;
             maze.key = "maze";
             maze.timer = std::vector<int>{5, 10};
             // The null element gives a record with its defaults. "KEY" also shows that ignoring
             // case works inside nested records.
             c.miniGameList = {funnel, maze, Entry{}};
         }},
    };
    for (const GoodCase& c : cases) {
        Config got;
        Config expected;
        c.expect(expected);
        // Starting with old text proves that a successful fill clears the error.
        std::string error = "stale";
        EXPECT_TRUE(json::Fill(c.text, got, error)) << c.text << ": " << error;
        EXPECT_EQ(error, "");
        EXPECT_TRUE(got == expected) << c.text << " gave " << json::Dump(json::ToJson(got));
    }
}

TEST(JsonBinderTest, ArraysAreReplacedNotMerged) {
    Config c;
    // Three elements exist and the first is altered, so reusing old elements would show as a wrong
    // count or as "changed".
    c.miniGameList.resize(3);
    c.miniGameList[0].powerups = "changed";
    std::string error;
    ASSERT_TRUE(json::Fill(R"({"miniGameList":[{"key":"a"}]})", c, error));
    ASSERT_EQ(c.miniGameList.size(), 1u);
    EXPECT_EQ(c.miniGameList[0].powerups, "f") << "elements start from the record's defaults";
}

struct BadCase {
    const char* text;
    const char* error;  // a part of the description
};

TEST(JsonBinderTest, FailuresLeaveTheRecordAsItWas) {
    // Most object cases begin with a valid mi of 2, so writing fields as they are read would leave
    // a trace before the bad one is met. Integers must be written as such: even 2.0 is refused,
    // and 4294967296 is reported in full and not wrapped to 0. Errors give the full path with
    // indexes counted from zero, as in miniGameList[1].timer[1].
    const BadCase cases[] = {
        {"not json", "parse error"},
        {R"({"mi":2,)", "parse error"},
        {"", "parse error"},
        {"[1,2]", "the top level: expected an object"},
        {"\"text\"", "the top level: expected an object"},
        {R"({"mi":2,"appstoreVersion":"x"})",
         "appstoreVersion: expected a 32-bit integer, got the text \"x\""},
        {R"({"mi":2,"appstoreVersion":null})", "appstoreVersion: expected a 32-bit integer, got null"},
        {R"({"mi":2,"appstoreVersion":2.5})", "appstoreVersion: expected a 32-bit integer, got 2.5"},
        {R"({"mi":2,"appstoreVersion":2.0})", "appstoreVersion: expected a 32-bit integer"},
        {R"({"mi":2,"appstoreVersion":4294967296})", "got 4294967296"},
        {R"({"mi":2,"appstoreVersion":2147483648})", "got 2147483648"},
        {R"({"mi":2,"appstoreVersion":-2147483649})", "got -2147483649"},
        {R"({"mi":2,"big":18446744073709551615})", "big: expected a 64-bit integer"},
        {R"({"mi":2,"ratio":"1"})", "ratio: expected a number"},
        {R"({"mi":2,"ratio":1e300})", "ratio: expected a number in the range of a float"},
        {R"({"mi":2,"flag":1})", "flag: expected true or false, got 1"},
        {R"({"mi":2,"title":5})", "title: expected a text, got 5"},
        {R"({"mi":2,"x":{"a":1}})", "x: expected an array, got an object"},
        {R"({"mi":2,"x":[1,null]})", "x[1]: expected a 32-bit integer, got null"},
        {R"({"mi":2,"miniGameList":[{"key":"a"},{"timer":[1,"2"]}]})", "miniGameList[1].timer[1]"},
        {R"({"mi":2,"miniGameList":[5]})", "miniGameList[0]: expected an object, got 5"},
        {R"({"mi":2,"maybe":true})", "maybe: expected a 32-bit integer"},
    };
    for (const BadCase& c : cases) {
        Config record;
        // The record is moved away from its defaults, so a failure that resets it is caught as
        // well as one that fills it halfway.
        record.title = "kept";
        record.miniGameList.resize(2);
        const Config before = record;
        std::string error;
        EXPECT_FALSE(json::Fill(c.text, record, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        EXPECT_TRUE(record == before) << c.text << " changed the record";
    }
}

TEST(JsonBinderTest, ToJsonWritesTheFieldNamesAndReadsBack) {
    Config c;
    c.mi = 4;
    c.type = "kind";
    c.miniGameList.resize(1);
    c.miniGameList[0].key = "funnel";
    c.miniGameList[0].timer = std::vector<int>{1, 2};
    const json::Json j = json::ToJson(c);
    EXPECT_EQ(j["mi"], 4);
    // An optional without a value is written as null and not left out.
    EXPECT_TRUE(j["maybe"].is_null());
    EXPECT_EQ(j["miniGameList"][0]["timer"], json::Json::parse("[1,2]"));
    EXPECT_TRUE(j["miniGameList"][0]["a"].is_null());
    Config back;
    // The target starts with a different list, so equality at the end requires x to be really read
    // from the text.
    back.x = {7};
    std::string error;
    ASSERT_TRUE(json::Fill(json::Dump(j), back, error)) << error;
    EXPECT_TRUE(back == c);
}

TEST(JsonBinderTest, CaseInsensitiveLookupAndSafeDump) {
    const json::Json j = json::Json::parse(R"({"Title":"a","other":1})");
    ASSERT_NE(json::FindKey(j, "title"), nullptr);
    EXPECT_EQ(*json::FindKey(j, "TITLE"), "a");
    EXPECT_EQ(json::FindKey(j, "titles"), nullptr);
    // Looking in something that is not an object gives null, the same as a missing key.
    EXPECT_EQ(json::FindKey(json::Json::array(), "title"), nullptr);
    // The byte \xff is not valid UTF-8. It comes out as the replacement character, bytes EF BF BD,
    // and the text around it survives.
    EXPECT_EQ(json::Dump(json::Json(std::string("bad \xff byte"))), "\"bad \xEF\xBF\xBD byte\"");
}

}  // namespace
