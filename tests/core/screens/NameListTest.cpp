/*
 * Checks the stored name list through its static calls, without the editor. The list lives in one
 * preference string, newest name first and a comma after each name, so the tests either build it
 * with Add or write the raw string, then compare the string or the names offered from it.
 */
#include <gtest/gtest.h>

#include "core/screens/NameList.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/testing/Headless.h"

namespace {

using Names = std::vector<std::string>;

class NameListTest : public ::testing::Test {
  protected:
    std::string Stored() { return QuorvelPrefs::GetString("nameList", "<absent>"); }
    testing_support::Headless h;
};

TEST_F(NameListTest, AddKeepsNewestFirstAndEachNameOnce) {
    NameList::Add("Ann");
    EXPECT_EQ(Stored(), "Ann,");
    NameList::Add("Bob");
    EXPECT_EQ(Stored(), "Bob,Ann,");
    NameList::Add("Ann");  // already there: does not move
    EXPECT_EQ(Stored(), "Bob,Ann,");
    NameList::Add("ann");  // letter case makes a new name
    EXPECT_EQ(Stored(), "ann,Bob,Ann,");
    NameList::Remove("Bob");
    EXPECT_EQ(Stored(), "ann,Ann,");
    NameList::Remove("Cid");  // not stored: nothing written
    EXPECT_EQ(Stored(), "ann,Ann,");
}

TEST_F(NameListTest, OfferedLeavesOutTheNamesInUse) {
    struct Case {
        const char* stored;
        Names used;
        bool withUsed;
        Names offered;
    };
    // Empty pieces, as in "Bob,,Ann,", are skipped. A used name takes out only its first match:
    // from "Bob,Ann,Bob," one used "Bob" leaves "Ann" and "Bob".
    const std::vector<Case> cases = {
        {"", {}, false, {}},
        {"Bob,Ann,", {}, false, {"Bob", "Ann"}},
        {"Bob,Ann,", {"Ann"}, true, {"Bob"}},
        {"Bob,Ann,", {"Me", "", "Player 3"}, true, {"Bob", "Ann"}},
        {"Bob,,Ann,", {}, false, {"Bob", "Ann"}},
        {"Bob,Ann,Bob,", {"Bob"}, true, {"Ann", "Bob"}},
    };
    for (const Case& c : cases) {
        QuorvelPrefs::SetString("nameList", c.stored);
        EXPECT_EQ(NameList::Offered(c.withUsed ? &c.used : nullptr), c.offered) << c.stored;
    }
}

TEST_F(NameListTest, CleanDropsCommasAndTrims) {
    EXPECT_EQ(NameList::Clean(" Cid "), "Cid");
    EXPECT_EQ(NameList::Clean("A,B"), "AB");
    EXPECT_EQ(NameList::Clean(" , "), "");
    EXPECT_EQ(NameList::Clean("[ff0000]Bob"), "[ff0000]Bob");
    // Cleaning comes before adding: a comma kept in the name would split it into two entries when
    // read back.
    NameList::Add(NameList::Clean("A,B"));
    EXPECT_EQ(Stored(), "AB,");
    EXPECT_EQ(NameList::Offered(nullptr), Names{"AB"});
}

}  // namespace
