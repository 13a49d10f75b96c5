/*
 * Checks how JSON text fills a record, and that text which cannot be read leaves the record as it
 * was. A case hands SafeJson::Populate a text and a Config, whose Bind pairs names with fields and
 * leads on to the nested Game records. Values set by the constructors are the evidence: a field
 * that still holds its default was not touched. The last case stands apart and compares the build
 * string and its load count over two reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Assets.h"
#include "foundation/SafeJson.h"
#include "platform/testing/Headless.h"

namespace {

using testing_support::Headless;
using Utilities::SafeJson;

struct Game {
    std::string key;
    std::string powerups = "f";
    std::vector<int> timer;
    template <class B>
    void Bind(B& b) {
        b("key", key);
        b("powerups", powerups);
        b("timer", timer);
    }
};

struct Config {
    int mi = 1;
    int appstoreVersion = 0;
    std::string emailAddress = "help@example.com";
    // The list starts with one element so that a test can tell an untouched list, a replaced one
    // and an emptied one apart.
    std::vector<Game> miniGameList = {Game{"seed", "f", {}}};
    template <class B>
    void Bind(B& b) {
        b("mi", mi);
        b("appstoreVersion", appstoreVersion);
        b("emailAddress", emailAddress);
        b("miniGameList", miniGameList);
    }
};

class SafeJsonTest : public ::testing::Test {
  protected:
    Headless h;
    Config config;
};

TEST_F(SafeJsonTest, AKeyFillsItsFieldByExactNameOrIgnoringCase) {
    for (const char* text : {R"({"mi":2})", R"({"MI":2})", R"({"mi":2,"unknown":[1,2]})"}) {
        Config c;
        EXPECT_TRUE(SafeJson::Populate(text, c)) << text;
        EXPECT_EQ(c.mi, 2) << text;
        EXPECT_EQ(c.appstoreVersion, 0);
        EXPECT_EQ(c.emailAddress, "help@example.com");
        ASSERT_EQ(c.miniGameList.size(), 1u);
        EXPECT_EQ(c.miniGameList[0].key, "seed");
    }
    EXPECT_TRUE(h.log().lines().empty());
}

TEST_F(SafeJsonTest, UnreadableTextLogsOneLineAndLeavesTheRecord) {
    EXPECT_FALSE(SafeJson::Populate("not json", config));
    ASSERT_EQ(h.log().lines().size(), 1u);
    const std::string& line = h.log().lines()[0];
    EXPECT_EQ(line.rfind("Json read failed: ", 0), 0u) << line;
    const std::string tail = " bad data: not json";
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    EXPECT_EQ(config.mi, 1);
}

TEST_F(SafeJsonTest, AFailureLateInTheTextChangesNothing) {
    // The bad value comes last, after two good ones, so a reader that wrote fields as it met them
    // would leave mi at 2. 4294967296 is 2^32, which cut to 32 bits would become 0, the field's
    // default.
    for (const char* bad : {R"("x")", "null", "2.5", "4294967296", "true"}) {
        Config c;
        const std::string text =
            std::string(R"({"mi":2,"emailAddress":"a@b.c","appstoreVersion":)") + bad + "}";
        EXPECT_FALSE(SafeJson::Populate(text, c)) << text;
        EXPECT_EQ(c.mi, 1) << text;
        EXPECT_EQ(c.emailAddress, "help@example.com") << text;
    }
    // Here the fault is in the shape: a list that is never closed, then texts whose root is not an
    // object.
    for (const char* cut : {R"({"mi":2,"miniGameList":[{"key":"funnel"})", "[1,2]", "", R"("text")"}) {
        Config c;
        EXPECT_FALSE(SafeJson::Populate(cut, c)) << cut;
        EXPECT_EQ(c.mi, 1) << cut;
        EXPECT_EQ(c.miniGameList.size(), 1u) << cut;
    }
}

TEST_F(SafeJsonTest, ArrayElementsAreMadeWithTheirConstructor) {
    ASSERT_TRUE(SafeJson::Populate(R"({"miniGameList":[{"key":"funnel"}]})", config));
    // The size stays 1 because the new list replaces the "seed" element instead of being added
    // after it.
    ASSERT_EQ(config.miniGameList.size(), 1u);
    EXPECT_EQ(config.miniGameList[0].key, "funnel");
    EXPECT_EQ(config.miniGameList[0].powerups, "f");
    EXPECT_TRUE(config.miniGameList[0].timer.empty());

    // Null empties a list or a string, whereas the integer field above refuses it.
    ASSERT_TRUE(SafeJson::Populate(R"({"miniGameList":null,"emailAddress":null})", config));
    EXPECT_TRUE(config.miniGameList.empty());
    EXPECT_EQ(config.emailAddress, "");
}

TEST(BuildInfoTest, TheBuildStringComesFromTheResourceOnce) {
    Headless h;
    quorvel::assets::RegisterBuiltins(h.engine());
    const std::string& first = BuildInfo::BuildString();
    // Taken after the first read, so the count already includes that load and the second read must
    // leave it at 1.
    const int loads = BuildInfo::loads();
    EXPECT_EQ(first, QUORVEL_VERSION);
    EXPECT_EQ(BuildInfo::BuildString(), first);
    EXPECT_EQ(BuildInfo::loads(), loads);
    EXPECT_EQ(loads, 1);
}

}  // namespace
