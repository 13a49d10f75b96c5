/*
 * Checks what is kept in the preferences, which are lists, switches and dates stored as plain text
 * or numbers, and the formatting and palette arithmetic beside it. The stored forms matter as much
 * as the values read back: lists are items that each end in a comma, and dates are signed numbers
 * in text form. Tests therefore write raw values and read them through the helpers, or the other
 * way round. Unusual input such as missing keys, overflowing numbers and indexes out of range has
 * a defined result in each group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/QuorvelPrefs.h"
#include "platform/testing/Headless.h"

namespace {

using testing_support::Headless;

class PrefsTest : public ::testing::Test {
  protected:
    Headless h;
    svc::Prefs& prefs = h.prefs();
};

TEST(FormattedMiliSecondsTest, MinutesBelowAnHourHoursFromThenOn) {
    struct Case {
        int ms;
        const char* text;
    };
    // Below an hour the minutes stand first without padding; from an hour on they are padded to
    // two digits. 3723004 is 3600000 + 2 * 60000 + 3004, so 1:02:03.004. The last case is the
    // largest int.
    for (auto c : std::vector<Case>{{0, "0:00.000"},
                                    {59999, "0:59.999"},
                                    {83456, "1:23.456"},
                                    {3599999, "59:59.999"},
                                    {3600000, "1:00:00.000"},
                                    {3723004, "1:02:03.004"},
                                    {2147483647, "596:31:23.647"}})
        EXPECT_EQ(QuorvelPrefs::FormattedMiliSeconds(c.ms), c.text) << c.ms;
}

TEST(ToTitleCaseTest, OnlyALeadingLowerCaseLetterChanges) {
    EXPECT_EQ(QuorvelPrefs::ToTitleCase("the MiniGame"), "The MiniGame");
    EXPECT_EQ(QuorvelPrefs::ToTitleCase("1st"), "1st");
    EXPECT_EQ(QuorvelPrefs::ToTitleCase("Zed"), "Zed");
    EXPECT_EQ(QuorvelPrefs::ToTitleCase(""), "");
}

// The digits are joined and read as one number, so a text like 1.2.3 would give 123.
TEST(ThisVersionTest, IsTheVersionTextWithoutItsDots) {
    std::string digits;
    for (char c : std::string(QUORVEL_VERSION))
        if (c != '.') digits += c;
    EXPECT_EQ(QuorvelPrefs::thisVersion(), std::stoi(digits));
}

// Each case stores a list or leaves the key absent, applies one operation and compares the raw
// text. Adding puts the item first and drops its earlier copy. Searching the raw text would fail
// here: removing "el" from "funnel," must not leave "funn".
TEST_F(PrefsTest, ListOperationsCompareWholeItems) {
    struct Case {
        const char* name;
        const char* stored;  // null: absent
        enum { Add, Remove } op;
        const char* item;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"add moves an item first", "funnel,safe,", Case::Add, "safe", "safe,funnel,"},
        {"add to an absent list", nullptr, Case::Add, "funnel", "funnel,"},
        {"add a new item", "funnel,", Case::Add, "safe", "safe,funnel,"},
        {"remove", "funnel,safe,", Case::Remove, "funnel", "safe,"},
        {"remove from an absent list stores the empty text", nullptr, Case::Remove, "funnel", ""},
        {"an item that ends another is a different item", "funnel,", Case::Remove, "el", "funnel,"},
        {"an item that starts another is a different item", "funnel,", Case::Add, "fun", "fun,funnel,"},
        {"add an empty item is refused", "funnel,safe,", Case::Add, "", "funnel,safe,"},
        {"add an item with a comma is refused", "funnel,", Case::Add, "a,b", "funnel,"},
        {"remove an empty item is refused", "funnel,safe,", Case::Remove, "", "funnel,safe,"},
    };
    for (auto& c : cases) {
        // Starts each case without the key, so that a null in stored really means absent.
        prefs.DeleteAll();
        if (c.stored) prefs.SetString("recentMinigames", c.stored);
        if (c.op == Case::Add)
            ArrayUtilities::AddToPrefsStringArray("recentMinigames", c.item);
        else
            ArrayUtilities::RemoveFromPrefsStringArray("recentMinigames", c.item);
        // Holds for each case: removing from an absent list also creates the key, with no items in
        // it.
        EXPECT_TRUE(prefs.HasKey("recentMinigames")) << c.name;
        EXPECT_EQ(prefs.GetString("recentMinigames", "(absent)"), c.after) << c.name;
    }
}

TEST_F(PrefsTest, RefusedItemsAreLogged) {
    prefs.SetString("favoriteMinigames", "funnel,");
    ArrayUtilities::AddToPrefsStringArray("favoriteMinigames", "a,b");
    // The comma separates items, so an item holding one would read back as two. It is refused with
    // one log line and the list stays as it was.
    EXPECT_EQ(h.log().Count("holds a comma"), 1);
    EXPECT_EQ(prefs.GetString("favoriteMinigames"), "funnel,");
}

TEST_F(PrefsTest, MembershipIsByWholeItem) {
    prefs.SetString("favoriteMinigames", "funnel,safe,");
    EXPECT_TRUE(ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", "funnel"));
    EXPECT_TRUE(ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", "safe"));
    EXPECT_FALSE(ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", "el"));
    // The comma at the end of the stored text does not produce an extra item without text.
    EXPECT_FALSE(ArrayUtilities::PrefsStringArrayContains("favoriteMinigames", ""));
    EXPECT_FALSE(ArrayUtilities::PrefsStringArrayContains("recentMinigames", "funnel"));
    EXPECT_EQ(ArrayUtilities::PrefsStringArray("favoriteMinigames"),
              (std::vector<std::string>{"funnel", "safe"}));
}

TEST_F(PrefsTest, SettingsAreOnOnlyWhenExactlyOne) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // A missing key counts as on, so the settings start enabled. A stored number is on only if it
    // is 1, and other nonzero values are off.
    for (auto c : std::vector<Case>{{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}}) {
        prefs.DeleteAll();
        if (c.stored) {
            prefs.SetInt("EnableMusic", *c.stored);
            prefs.SetInt("EnableSound", *c.stored);
        }
        EXPECT_EQ(QuorvelPrefs::EnableMusic(), c.on) << c.stored.value_or(-99);
        EXPECT_EQ(QuorvelPrefs::EnableSoundFX(), c.on) << c.stored.value_or(-99);
    }
}

std::string Hex(eng::Color c) {
    // Room for eight characters and the terminator. The colours compared here come out as six
    // digits.
    char buffer[9];
    c.ToHex(buffer);
    return buffer;
}

TEST(PaletteTest, MDcolorRescalesOnlyForRangesBelowThePaletteSize) {
    struct Case {
        int index, range, entry;
    };
    // The palette has 84 entries. A range from 1 to 83 rescales: 5 of 16 is 5 * 84 / 16 = 26.25,
    // so 26. Other ranges, including 0 and negative ones, use the index as it is. Both wrap at 84:
    // 90 gives 6, and 1 of 1 gives 84, so 0.
    for (auto c : std::vector<Case>{{5, 16, 26},
                                    {90, 100, 6},
                                    {84, -1, 0},
                                    {83, 0, 83},
                                    {84, 84, 0},
                                    {1, 1, 0},
                                    {0, 83, 0},
                                    {82, 83, 82}})
        EXPECT_EQ(QuorvelPrefs::MDcolorIndex(c.index, c.range), c.entry) << c.index << "/" << c.range;
    EXPECT_EQ(Hex(QuorvelPrefs::MDcolor(5, 16)), "66c19f");
    EXPECT_EQ(Hex(QuorvelPrefs::MDcolor(90, 100)), "5372c9");
    EXPECT_EQ(QuorvelPrefs::MDcolor(5, 16).a, 1.0f);
}

TEST(PaletteTest, MDcolorArraySpreadsOverEightySixSteps) {
    struct Case {
        int count;
        std::vector<int> entries;
    };
    // Entry i of n is i * 86 / n, rounded down after the multiplication: for three colours the
    // last is 2 * 86 / 3 = 57, where 2 * 28 would give 56. A count of zero or less gives an empty
    // array.
    for (auto& c : std::vector<Case>{{0, {}},
                                     {1, {0}},
                                     {2, {0, 43}},
                                     {3, {0, 28, 57}},
                                     {5, {0, 17, 34, 51, 68}},
                                     {-1, {}},
                                     {-2147483647, {}}}) {
        std::vector<std::string> expected;
        for (int e : c.entries) expected.push_back(QuorvelPrefs::MDcolors[e]);
        std::vector<std::string> got;
        for (auto col : QuorvelPrefs::MDcolorArray(c.count)) got.push_back(Hex(col));
        EXPECT_EQ(got, expected) << c.count;
    }
    // From 43 colours on the last ones wrap to the start of the palette.
    auto many = QuorvelPrefs::MDcolorArray(43);
    // With 43 colours the step is exactly 2, so the last index is 42 * 2 = 84, one past the end,
    // and wraps to 0.
    EXPECT_EQ(Hex(many.back()), QuorvelPrefs::MDcolors[0]);
}

TEST(PaletteTest, RandomColorPicksByFractionOrDraws) {
    Headless h;
    // The fraction is scaled by the 84 entries: 0.5 gives 42. A fraction of 1 gives 84 and wraps
    // to 0, and so does 7 with 588. NaN also ends at 0.
    EXPECT_EQ(QuorvelPrefs::randomColorIndex(0.5f), 42);
    EXPECT_EQ(Hex(QuorvelPrefs::randomColor(0.5f)), "92819a");
    EXPECT_EQ(QuorvelPrefs::randomColorIndex(1), 0);
    EXPECT_EQ(QuorvelPrefs::randomColorIndex(7), 0);
    EXPECT_EQ(QuorvelPrefs::randomColorIndex(0), 0);
    EXPECT_EQ(QuorvelPrefs::randomColorIndex(std::nanf("")), 0);
    std::vector<int> seen(84);
    // A negative fraction asks for a random entry. 5000 draws give about 60 per entry, so an entry
    // left at 0 points to one that can't be drawn, and at() throws for an index outside the
    // palette.
    for (int i = 0; i < 5000; ++i) ++seen.at(QuorvelPrefs::randomColorIndex(-1));
    for (int n : seen) EXPECT_GT(n, 0);
}

TEST(PaletteTest, NamedColours) {
    EXPECT_EQ(Hex(QuorvelPrefs::colorGreen()), "51b38c");
    EXPECT_EQ(Hex(QuorvelPrefs::colorRed()), "ff6d63");
    EXPECT_EQ(Hex(QuorvelPrefs::colorMidGrey()), "808080");
    EXPECT_EQ(Hex(QuorvelPrefs::colorPurple()), "808fff");
}

TEST_F(PrefsTest, SaveDateStoresTheUtcInstantWithTheTopBitSet) {
    // Local 01:00 in Berlin's winter is 00:00 UTC.
    QuorvelPrefs::SaveDate("d", quorvel::FromLocal(2020, 1, 1, 1, 0));
    // The top bit makes the number negative. Adding 2^63 gives back 637134336000000000, the count
    // of 100 ns ticks from the start of year 1 to this instant.
    EXPECT_EQ(prefs.GetString("d"), "-8586237700854775808");
}

TEST_F(PrefsTest, DatesRoundTripToTheHundredNanosecond) {
    using quorvel::DateTime;
    using quorvel::Ticks;
    // Chosen for different offsets, for fractions down to the last tick and for the lowest date.
    // Storing UTC avoids the question of which 2:30 is meant in October. Year 1 has 0 ticks, so
    // its text is the lowest 64-bit number.
    const std::vector<DateTime> dates = {
        quorvel::FromLocal(2021, 1, 15, 8, 30) + Ticks(1234567),   // winter
        quorvel::FromLocal(2021, 7, 15, 23, 59) + Ticks(9999999),  // summer
        quorvel::FromLocal(2021, 10, 31, 2, 30),                   // the hour read twice
        DateTime(Ticks(-quorvel::kUnixEpochTicks)),                // 0001-01-01 UTC
    };
    for (auto d : dates) {
        QuorvelPrefs::SaveDate("d", d);
        EXPECT_EQ(QuorvelPrefs::GetDate("d"), d) << prefs.GetString("d");
    }
}

TEST_F(PrefsTest, TextThatIsNotAStoredDateReadsAsNow) {
    // Compared for equality below, which works because no frame runs in between and the time
    // stands still.
    const quorvel::DateTime now = quorvel::Now();
    // Besides plain rubbish, these are numbers without the top bit, such as 123 and the largest
    // 64-bit number, and one that lies just below the 64-bit range.
    for (const char* text : {"abc", "123", "-", "-12x", "", "-9223372036854775809", "9223372036854775807"}) {
        h.log().Clear();
        prefs.SetString("d", text);
        EXPECT_EQ(QuorvelPrefs::GetDate("d"), now) << text;
        // Text that can't be read is logged once. A value without any text, like a missing key
        // below, falls back to the present without a log line.
        EXPECT_EQ(h.log().Count("not a stored date"), *text ? 1 : 0) << text;
    }
    prefs.DeleteKey("d");
    EXPECT_EQ(QuorvelPrefs::GetDate("d"), now);
}

TEST(DateTest, LocalTicksFollowTheOffsetOfTheirOwnMoment) {
    Headless h;
    const auto winter = quorvel::FromLocal(2021, 1, 15, 12, 0);
    const auto summer = quorvel::FromLocal(2021, 7, 15, 12, 0);
    // The offset belongs to the date asked about and not to the present: one hour in winter, two
    // in summer.
    EXPECT_EQ(quorvel::LocalOffsetSeconds(winter), 3600);
    EXPECT_EQ(quorvel::LocalOffsetSeconds(summer), 7200);
    // Local ticks are the UTC ticks plus the offset, at 10000000 ticks per second.
    EXPECT_EQ(quorvel::LocalTicks(winter) - winter.time_since_epoch().count(), 3600LL * 10000000);
}

TEST(BestIntValueInArrayTest, RepeatsTheLastElement) {
    const std::vector<int> arr = {-1, 10, 8, 6};
    EXPECT_EQ(ArrayUtilities::BestIntValueInArray(arr, 0), -1);
    EXPECT_EQ(ArrayUtilities::BestIntValueInArray(arr, 3), 6);
    // An index past the end takes the last element, so 5 acts like 3. A negative index or an empty
    // array gives 0, which is not an element here.
    EXPECT_EQ(ArrayUtilities::BestIntValueInArray(arr, 5), 6);
    EXPECT_EQ(ArrayUtilities::BestIntValueInArray({12}, 2), 12);
    EXPECT_EQ(ArrayUtilities::BestIntValueInArray({}, 1), 0);
    EXPECT_EQ(ArrayUtilities::BestIntValueInArray(arr, -1), 0);
}

}  // namespace
