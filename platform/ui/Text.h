// Text for labels: the inline colour codes, font metrics from SDL2_ttf (DejaVu Sans, with Noto
// Color Emoji for emoji, as drawn; also headless) and line layout with word wrap. Codes: "[rrggbb]" sets the
// colour and keeps the current alpha, "[rrggbbaa]" sets all four, either case; "[-]" returns to the previous
// colour (past the first it stays on the base); "[[]" is a literal "["; anything else is plain text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace ui {

class FontFaces;

struct TextSpan {
    std::string text;
    eng::Color color;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The spans of text between codes, empty ones left out. literal: one span, no codes.
std::vector<TextSpan> ParseColorCodes(std::string_view text, eng::Color base = eng::Color::White(),
                                      bool literal = false);
// The text a reader sees (codes removed).
std::string StripColorCodes(std::string_view text);
// Makes text safe to put inside coded text: every "[" shows as itself.
std::string EscapeCodes(std::string_view text);

// Number of code points, and the byte length of the first n code points.
size_t Utf8Length(std::string_view text);
size_t Utf8Prefix(std::string_view text, size_t codePoints);

// Font metrics in UI units at a font size (the size is the font's pixel size at one pixel per
// UI unit). Widths follow the renderer's rule (FontFaces): emoji are measured in the emoji face
// scaled to the line. Without the font file it falls back to rough metrics and logs once.
class Fonts {
  public:
    static constexpr const char* kPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    float Width(std::string_view utf8, int size);
    float LineHeight(int size);
    float Ascent(int size);
    bool real() const { return ready_; }
    const char* path() const { return kPath; }

  private:
    std::unique_ptr<FontFaces> faces_;
    bool ready_ = false;
};

struct TextRun {
    std::string text;
    eng::Color color;  // the code colour (the label's colour multiplies it)
    float x = 0;       // from the line's left edge
    float width = 0;
};

struct TextLine {
    float width = 0;
    size_t firstRun = 0, runCount = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    int fontSize = 0;
    float lineHeight = 0;  // line to line, spacing included
    float ascent = 0;
    eng::Vec2 size;  // widest line x (lines x line height - spacing)
};

struct TextStyle {
    int fontSize = 30;
    float maxWidth = 0;  // 0: no wrapping, lines break only at "\n"
    float spacingY = 0;
    int maxLines = 0;  // 0: no limit
    bool literal = false;
};

TextLayout LayoutText(Fonts& fonts, std::string_view text, const TextStyle& style);

}  // namespace ui
