#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/Label.h"
#include "platform/ui/Text.h"

namespace {

using eng::Color;
using ui::TextSpan;

Color Hex(const char* h) {
    Color c;
    EXPECT_TRUE(Color::FromHex(h, c)) << h;
    return c;
}

const Color W = Color::White();

struct CodeCase {
    const char* text;
    bool literal;
    std::vector<TextSpan> spans;
};

TEST(ColorCodes, ParseTable) {
    const Color red = Hex("ff0000"), green = Hex("00ff00"), grey = Hex("333333");
    const std::vector<CodeCase> cases = {
        {"plain", false, {{"plain", W}}},
        {"", false, {}},
        {"[ff0000]red[-]back", false, {{"red", red}, {"back", W}}},
        {"[333333]grey", false, {{"grey", grey}}},
        // Nested: each [-] returns to the colour before.
        {"[ff0000]a[00ff00]b[-]c[-]d", false, {{"a", red}, {"b", green}, {"c", red}, {"d", W}}},
        // [-] past the first stays on the base colour.
        {"[-]x", false, {{"x", W}}},
        {"[ff0000]a[-][-][-]b", false, {{"a", red}, {"b", W}}},
        // Either case; eight digits carry alpha; six keep the current alpha.
        {"[FF0000]A[-]", false, {{"A", red}}},
        {"[Ff00aA]m", false, {{"m", Hex("ff00aa")}}},
        {"[ff000080]half", false, {{"half", Hex("ff000080")}}},
        {"[00ff0080]a[ff0000]b", false, {{"a", Hex("00ff0080")}, {"b", Hex("ff000080")}}},
        // A stray "[" and text that only looks like a code stay text.
        {"a[b", false, {{"a[b", W}}},
        {"[", false, {{"[", W}}},
        {"x[", false, {{"x[", W}}},
        {"[12345]", false, {{"[12345]", W}}},
        {"[1234567]", false, {{"[1234567]", W}}},
        {"[gg0000]", false, {{"[gg0000]", W}}},
        {"[ff0000", false, {{"[ff0000", W}}},
        {"[ff0000 ]", false, {{"[ff0000 ]", W}}},
        {"[-", false, {{"[-", W}}},
        {"[+]", false, {{"[+]", W}}},
        {"[1:2]", false, {{"[1:2]", W}}},
        {"[[ff0000]x", false, {{"[", W}, {"x", red}}},
        // The escape "[[]" is a literal "[", so escaped names never turn into codes.
        {"[[]ff0000]x", false, {{"[ff0000]x", W}}},
        // Literal mode: brackets mean nothing.
        {"[ff0000]Bob[-]", true, {{"[ff0000]Bob[-]", W}}},
        {"[[]", true, {{"[[]", W}}},
        // Codes between codes leave no empty spans; equal neighbours merge.
        {"[ff0000][-]", false, {}},
        {"[ff0000]a[-][ff0000]b", false, {{"ab", red}}},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(ui::ParseColorCodes(c.text, W, c.literal), c.spans) << c.text;
}

TEST(ColorCodes, EscapedTextReadsBackAsItself) {
    for (const char* name : {"[ff0000]Eve", "Bob", "[-]", "a[b]c", "[[]", "[00ff00ff]"}) {
        const std::string coded = "[333333]" + ui::EscapeCodes(name) + "[-]!";
        EXPECT_EQ(ui::StripColorCodes(coded), std::string(name) + "!") << name;
    }
}

TEST(ColorCodes, BaseColourIsTheStartAndEnd) {
    const Color base{0.5f, 0.5f, 0.5f, 0.5f};
    const auto spans = ui::ParseColorCodes("a[ff0000]b[-]c", base);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].color, base);
    EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(spans[2].color, base);
}

TEST(Utf8, LengthAndPrefix) {
    EXPECT_EQ(ui::Utf8Length("a√b²"), 4u);
    EXPECT_EQ(ui::Utf8Prefix("a√b²", 2), 4u);  // "a" + 3-byte root sign
    EXPECT_EQ(ui::Utf8Prefix("ab", 5), 2u);
}

TEST(FontFaces, SplitsALineBetweenTheFaces) {
    ui::FontFaces faces;
    ASSERT_TRUE(faces.ready()) << "DejaVu Sans is needed for these tests";
    if (!faces.Emoji()) GTEST_SKIP() << "needs Noto Color Emoji (fonts-noto-color-emoji)";
    struct Case {
        const char* line;
        std::vector<std::pair<std::string, bool>> pieces;  // text, emoji face
    };
    const std::vector<Case> cases = {
        {"plain", {{"plain", false}}},
        {"\u221a2\u00d73", {{"\u221a2\u00d73", false}}},  // DejaVu has these
        {"a\U0001F34Eb", {{"a", false}, {"\U0001F34E", true}, {"b", false}}},
        // A skin tone and a joiner stay with the emoji before them.
        {"\U0001F44D\U0001F3FD!", {{"\U0001F44D\U0001F3FD", true}, {"!", false}}},
        {"\U0001F468\u200D\U0001F469 x", {{"\U0001F468\u200D\U0001F469", true}, {" x", false}}},
        // DejaVu has the heart; the variation selector asks for the emoji face.
        {"\u2764 \u2764\uFE0F", {{"\u2764 ", false}, {"\u2764\uFE0F", true}}},
        {"\xff"
         "a",
         {{"\xff"
           "a",
           false}}},  // a bad byte stays text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::pair<std::string, bool>> got;
        for (const auto& p : faces.Split(c.line, 30)) got.push_back({std::string(p.text), p.emoji});
        EXPECT_EQ(got, c.pieces);
    }
    // A line is as wide as its pieces; emoji are scaled to the line's height.
    EXPECT_EQ(faces.Width("a\U0001F34Eb", 30),
              faces.Width("a", 30) + faces.Width("\U0001F34E", 30) + faces.Width("b", 30));
    EXPECT_NEAR(faces.Width("\U0001F34E", 60), 2 * faces.Width("\U0001F34E", 30), 2);
    EXPECT_GT(faces.Width("\U0001F34E", 30), faces.Height(30) * 0.9);
}

class LabelTest : public uitest::UITest {
  protected:
    ui::Label* Make(const std::string& text, int size = 30) {
        auto* l = engine().CreateObject("label", &root.object())->AddComponent<ui::Label>();
        l->SetFontSize(size);
        l->SetText(text);
        return l;
    }
};

TEST_F(LabelTest, MeasuresWithTheRealFont) {
    ASSERT_TRUE(ui.fonts().real()) << "DejaVu Sans is needed for these tests";
    ui::Label* l = Make("Hello");
    const eng::Vec2 s = l->printedSize();
    EXPECT_GT(s.x, 40);
    EXPECT_LT(s.x, 120);
    EXPECT_EQ(s.y, ui.fonts().LineHeight(30));
    // Resize-freely labels take the measured size; codes are not measured.
    EXPECT_EQ(l->size(), s);
    ui::Label* coded = Make("[ff0000]Hel[-]lo");
    EXPECT_EQ(coded->printedSize(), s);
    // Wider text, bigger font, more lines.
    EXPECT_GT(Make("Hello world")->printedSize().x, s.x);
    EXPECT_GT(Make("Hello", 60)->printedSize().x, s.x * 1.8f);
    EXPECT_NEAR(Make("a\nb\nc")->printedSize().y, 3 * ui.fonts().LineHeight(30), 0.01);
    EXPECT_EQ(Make("")->printedSize(), (eng::Vec2{0, 0}));
}

TEST_F(LabelTest, LiteralShowsBrackets) {
    ui::Label* l = Make("[ff0000]Bob");
    const float coded = l->printedSize().x;
    l->SetLiteral(true);
    EXPECT_GT(l->printedSize().x, coded);
    ASSERT_EQ(l->layout().runs.size(), 1u);
    EXPECT_EQ(l->layout().runs[0].text, "[ff0000]Bob");
    EXPECT_EQ(l->layout().runs[0].color, W);
}

TEST_F(LabelTest, RunsCarryColoursAndPositions) {
    ui::Label* l = Make("ab[ff0000]cd[-]ef");
    const auto& runs = l->layout().runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "cd");
    EXPECT_EQ(runs[1].color, Hex("ff0000"));
    EXPECT_EQ(runs[0].x, 0);
    EXPECT_NEAR(runs[1].x, ui.fonts().Width("ab", 30), 0.01);
    EXPECT_NEAR(runs[2].x, ui.fonts().Width("abcd", 30), 0.01);
    // A centred label places its text symmetrically about the pivot.
    const auto placed = l->PlacedRuns();
    EXPECT_NEAR(placed.front().pos.x, -l->printedSize().x / 2, 0.01);
    EXPECT_NEAR(placed.front().pos.y, l->printedSize().y / 2, 0.01);
}

TEST_F(LabelTest, WrapsClampsAndShrinks) {
    ui::Label* l = Make("one two three four five six");
    l->SetOverflow(ui::Label::Overflow::ResizeHeight);
    l->SetWidth(120);
    const float line = ui.fonts().LineHeight(30);
    ASSERT_GE(l->layout().lines.size(), 3u);
    for (auto& ln : l->layout().lines) EXPECT_LE(ln.width, 120);
    EXPECT_NEAR(l->height(), line * static_cast<float>(l->layout().lines.size()), 0.01);

    l->SetOverflow(ui::Label::Overflow::Clamp);
    l->SetSize(120, line * 2 + 1);
    EXPECT_EQ(l->layout().lines.size(), 2u);

    l->SetOverflow(ui::Label::Overflow::Shrink);
    l->SetSize(120, line * 2 + 1);
    EXPECT_LT(l->finalFontSize(), 30);
    EXPECT_LE(l->printedSize().y, l->height() + 0.5f);
    // A word longer than the width breaks inside itself.
    ui::Label* w = Make("abcdefghijklmnopqrstuvwxyz");
    w->SetOverflow(ui::Label::Overflow::ResizeHeight);
    w->SetWidth(100);
    EXPECT_GE(w->layout().lines.size(), 3u);
}

TEST_F(LabelTest, ColourSurvivesALineBreak) {
    ui::Label* l = Make("[ff0000]aaa bbb[-] ccc");
    l->SetOverflow(ui::Label::Overflow::ResizeHeight);
    l->SetWidth(ui.fonts().Width("aaa bb", 30));
    const auto& lay = l->layout();
    ASSERT_GE(lay.lines.size(), 2u);
    const ui::TextRun& second = lay.runs[lay.lines[1].firstRun];
    EXPECT_EQ(second.text, "bbb");
    EXPECT_EQ(second.color, Hex("ff0000"));
}

}  // namespace
