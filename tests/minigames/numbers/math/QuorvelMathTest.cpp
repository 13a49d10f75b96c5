/*
 * Checks the static helpers that turn a number into another written form, such as a sum, a
 * product, a power, a word or a row of binary squares. Forms with random parts are run over many
 * seeds and compared with the full set of texts they may give; fixed forms are compared with one
 * text. The random source is passed in by the caller, while the localizer for words is shared
 * state that a test has to put back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "minigames/numbers/math/QuorvelMath.h"

namespace {

using Quorvel::QuorvelMath;
using Mode = QuorvelMath::DisplayMode;

std::set<std::string> Texts(std::initializer_list<const char*> texts) {
    return std::set<std::string>(texts.begin(), texts.end());
}

// Builds the allowed set by calling text for each p, with both ends included.
std::set<std::string> Range(int from, int to, const std::function<std::string(int)>& text) {
    std::set<std::string> out;
    for (int p = from; p <= to; ++p) out.insert(text(p));
    return out;
}

// One call of the character-code form, together with its complete set of results. An empty text in
// the set means that the code has no form for that number.
struct CodeCase {
    char code;
    int number;
    // Puts parentheses round a calculation; plain numbers and variable letters ignore it, so 42
    // stays "42".
    bool brackets;
    // Drops the spaces round the operator, so with brackets 4 becomes "(2x2)" and not "(2 x 2)".
    bool compact;
    std::set<std::string> allowed;  // every text the call may give
};

// Each case runs over many seeds: the text stays in its set, and a random form reaches all of it.
TEST(QuorvelMathTest, CodeFormsStayInTheirSets) {
    // The numbers sit at the edges of each form. A product takes the factor pair nearest the root,
    // larger factor first: for 12 the search starts at 3 and gives "4 x 3", while a prime gives
    // nothing. A sum takes its first part from 1 to the number minus 2, so 3 gives only "1 + 2"
    // and 20 ends at "18+2". A difference adds 1 to 9 to the number, and a quotient multiplies it
    // by 2 to 8.
    const std::vector<CodeCase> cases = {
        {'x', 7, false, false, Texts({""})},
        {'x', 4, false, false, Texts({"2 x 2"})},
        {'x', 4, true, true, Texts({"(2x2)"})},
        {'x', 12, false, false, Texts({"4 x 3"})},
        {'x', 16, true, false, Texts({"(4 x 4)"})},
        {'x', 6, true, false, Texts({"(3 x 2)"})},
        {'x', 0, false, false, Texts({""})},
        {'x', 1, false, false, Texts({""})},
        {'x', 3, false, false, Texts({""})},
        {'x', -4, false, false, Texts({""})},
        {'x', 2147483647, false, false, Texts({""})},  // a prime: the search runs from its root down
        {'x', 2147395600, false, false, Texts({"46340 x 46340"})},
        {'+', 2, false, false, Texts({""})},
        {'+', 21, false, false, Texts({""})},
        {'+', 3, false, false, Texts({"1 + 2"})},
        {'+', 20, true, true,
         Range(1, 18, [](int p) { return "(" + std::to_string(p) + "+" + std::to_string(20 - p) + ")"; })},
        {'-', 10, false, false,
         Range(1, 9, [](int p) { return std::to_string(10 + p) + " - " + std::to_string(p); })},
        {'-', 11, false, false, Texts({""})},
        {'-', -5, true, true,
         Range(1, 9, [](int p) { return "(" + std::to_string(-5 + p) + "-" + std::to_string(p) + ")"; })},
        {'/', 1, false, false, Texts({""})},
        {'/', 11, false, false, Texts({""})},
        {'/', 3, false, false,
         Range(2, 8, [](int p) { return std::to_string(3 * p) + " / " + std::to_string(p); })},
        {'t', 11, false, false, Texts({""})},
        {'t', -1, false, false, Texts({""})},
        {'t', 0, false, false, Texts({"Zero"})},
        {'t', 10, false, false, Texts({"Ten"})},
        {'X', 4, false, false, Texts({""})},
        {'*', 4, false, false, Texts({""})},
        {' ', 4, false, false, Texts({""})},
        {'s', 1, false, false, Texts({""})},
        {'s', 2, false, false, Texts({"√4"})},
        {'s', 9, false, false, Texts({"3²"})},
        {'s', 16, false, false, Texts({"4²"})},
        {'s', 17, false, false, Texts({""})},
        {'p', 16, false, false, Texts({"2⁴", "4²", "√256"})},
        {'p', 8, false, false, Texts({"2³", "√64"})},
        {'p', 9, false, false, Texts({"3²", "√81"})},
        {'p', 4, false, false, Texts({"2²", "√16"})},
        {'p', 5, false, false, Texts({"√25"})},
        {'p', 1, false, false, Texts({""})},
        {'p', 17, false, false, Texts({""})},
        {'a', -3, false, false, Texts({"A"})},
        {'b', 3, false, false, Texts({"B"})},
        {'c', 3, true, true, Texts({"C"})},
        {'n', 42, true, false, Texts({"42"})},
        {'n', -7, false, false, Texts({"-7"})},
    };
    for (const CodeCase& c : cases) {
        std::set<std::string> seen;
        // The widest set has 18 texts. If they are equally likely, the chance that 300 seeds miss
        // a given one is about 4 in 100 million, and fixed seeds make the outcome repeatable.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            const std::string text =
                QuorvelMath::ToComplicatedForm(c.number, c.code, c.brackets, c.compact, random);
            // Stops at the first text outside the set and prints the seed, which is enough to
            // repeat the call.
            ASSERT_TRUE(c.allowed.count(text)) << "code '" << c.code << "' number " << c.number << " seed "
                                               << seed << " gave \"" << text << "\"";
            seen.insert(text);
        }
        // The check inside the loop finds texts that are not allowed; this one finds allowed texts
        // that never came up.
        EXPECT_EQ(seen, c.allowed) << "code '" << c.code << "' number " << c.number;
    }
}

TEST(QuorvelMathTest, ModeFormsWithoutCodes) {
    struct ModeCase {
        Mode mode;
        int number;
        const char* text;
    };
    // Filled squares are ones, highest bit first, so 5 is 0101. In the four-place mode 16 widens
    // to eight places, while -5 shows four empty squares and 256 in the eight-place mode shows
    // eight. Hexadecimal writes a negative number as its 32-bit two's complement, so -1 is
    // FFFFFFFF. Modes without a text form give an empty string.
    const std::vector<ModeCase> cases = {
        {Mode::Binary4, 5, "□■□■"},
        {Mode::Binary4, 15, "■■■■"},
        {Mode::Binary4, 16, "□□□■□□□□"},
        {Mode::Binary4, -5, "□□□□"},
        {Mode::Binary8, 5, "□□□□□■□■"},
        {Mode::Binary8, 256, "□□□□□□□□"},
        {Mode::Hexadecimal, 0, "0"},
        {Mode::Hexadecimal, 255, "FF"},
        {Mode::Hexadecimal, 4096, "1000"},
        {Mode::Hexadecimal, -1, "FFFFFFFF"},
        {Mode::Dice, 3, ""},
        {Mode::Flower, 3, ""},
        {Mode::Clock, 3, ""},
        {static_cast<Mode>(17), 3, ""},
        {static_cast<Mode>(-1), 3, ""},
    };
    // The overload needs a random source, but each of these cases has just one valid text, so the
    // seed does not matter.
    eng::Random random(5);
    for (const ModeCase& c : cases) {
        EXPECT_EQ(QuorvelMath::ToComplicatedForm(c.number, c.mode, false, false, random), c.text)
            << "mode " << static_cast<int>(c.mode) << " number " << c.number;
    }
}

TEST(QuorvelMathTest, EveryCodeMapsToItsMode) {
    const std::vector<std::pair<char, Mode>> table = {
        {'n', Mode::Number},       {'t', Mode::Text},           {'+', Mode::Addition},
        {'-', Mode::Subtraction},  {'x', Mode::Multiplication}, {'/', Mode::Division},
        {'s', Mode::SquareNumber}, {'p', Mode::PowerNumber},    {'a', Mode::VariableA},
        {'b', Mode::VariableB},    {'c', Mode::VariableC},
    };
    // A known code gives a result that compares equal to the plain mode; an unknown one gives a
    // result that tests as false.
    for (auto [code, mode] : table) EXPECT_EQ(QuorvelMath::DisplayModeForChar(code), mode) << code;
    // Codes are case sensitive: 'n', 'x' and 'a' are known, but their capitals are not.
    for (char code : {'N', 'X', 'A', '?', '\0', 'd'})
        EXPECT_FALSE(QuorvelMath::DisplayModeForChar(code)) << code;
}

TEST(QuorvelMathTest, ReadableSquareAndClampHelpers) {
    EXPECT_EQ(QuorvelMath::ToReadableString(7), "Seven");
    // Outside the range that has words, this helper falls back to digits, unlike the 't' code,
    // which gives an empty text for 11.
    EXPECT_EQ(QuorvelMath::ToReadableString(11), "11");
    EXPECT_EQ(QuorvelMath::ToReadableString(-2), "-2");
    EXPECT_EQ(QuorvelMath::ToSquareNumbers(0), "√0");
    EXPECT_EQ(QuorvelMath::ToSquareNumbers(1), "1²");
    // Called directly, the helper returns 17 as plain digits and 1 as a square, where the 's' code
    // gives an empty text for both.
    EXPECT_EQ(QuorvelMath::ToSquareNumbers(17), "17");
    EXPECT_EQ(QuorvelMath::Clamp(5, 0, 10), 5);
    EXPECT_EQ(QuorvelMath::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(QuorvelMath::Clamp(11, 0, 10), 10);
    EXPECT_EQ(QuorvelMath::Clamp(5, 10, 0), 10);  // the lower bound wins when the bounds cross
    EXPECT_EQ(QuorvelMath::Min(3, -2), -2);
    EXPECT_EQ(QuorvelMath::Max(3, -2), 3);
}

TEST(QuorvelMathTest, WordsGoThroughTheInstalledLocalizer) {
    // The localizer receives the English word as its key. This one knows only "Zero", so "null"
    // can only have come through it.
    QuorvelMath::SetLocalizer(
        [](std::string_view key) { return key == "Zero" ? std::string("null") : std::string(); });
    eng::Random random(1);
    EXPECT_EQ(QuorvelMath::ToComplicatedForm(0, 't', false, false, random), "null");
    // The localizer is static and would outlive this test; passing nullptr brings the English
    // words back for the tests that expect them.
    QuorvelMath::SetLocalizer(nullptr);
    EXPECT_EQ(QuorvelMath::ToComplicatedForm(0, 't', false, false, random), "Zero");
}

// The power form of 16 takes the fourth power on a draw of 4 to 8 out of 1 to 8, else the square
// on 4 to 6 out of 1 to 6; over many draws each text comes near its share.
TEST(QuorvelMathTest, PowerFormOfSixteenFollowsItsDraws) {
    eng::Random random(99);
    std::map<std::string, int> counts;
    // With 40000 draws the standard deviation of a share is at most about 0.0025, so the tolerance
    // of 0.02 is some eight times as wide.
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[QuorvelMath::ToPowerString(16, random)];
    EXPECT_NEAR(counts["2⁴"] / double(n), 5.0 / 8, 0.02);
    // The square is reached in 3 of 8 cases and then chosen in 3 of 6, which is 0.1875 or about
    // 7500 draws. The root has the same share, and the fourth power takes the other 25000.
    EXPECT_NEAR(counts["4²"] / double(n), 3.0 / 8 * 3.0 / 6, 0.02);
    EXPECT_NEAR(counts["√256"] / double(n), 3.0 / 8 * 3.0 / 6, 0.02);
}

}  // namespace
