/*
 * Turns text with colour codes into measured lines and coloured runs. LayoutText first has
 * ParseColorCodes split the text into spans, joins them into one plain string with colour marks at
 * byte offsets, breaks that string into line ranges, and finally cuts each line into runs where
 * the colour changes. Widths come from Fonts, which falls back to rough formulas when the font
 * cannot be used. Offsets are bytes throughout, and stepping by characters relies on CharLen.
 */
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/ui/FontFaces.h"

namespace ui {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads n hex digit pairs at text[at...]; false when any is not a hex digit.
bool HexBytes(std::string_view text, size_t at, int pairs, float* out) {
    for (int p = 0; p < pairs; ++p) {
        // The caller must have checked that text reaches past the last pair, as nothing is checked
        // here. On failure, out may be partly written.
        const int hi = Hex(text[at + 2 * p]), lo = Hex(text[at + 2 * p + 1]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, so about 0.502; "ff" gives 1.
        out[p] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return true;
}

size_t CharLen(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xe) return 3;
    if ((c >> 3) == 0x1e) return 4;
    // A stray continuation byte or a bad lead byte counts as one character, so loops that step by
    // this length always move on.
    return 1;
}

}  // namespace

std::vector<TextSpan> ParseColorCodes(std::string_view text, eng::Color base, bool literal) {
    std::vector<TextSpan> out;
    if (literal) {
        if (!text.empty()) out.push_back({std::string(text), base});
        return out;
    }
    // The innermost open colour is on top. The base at the bottom is never popped, so surplus
    // "[-]" codes do no harm and back() is valid.
    std::vector<eng::Color> stack{base};
    std::string buf;
    auto flush = [&] {
        if (buf.empty()) return;
        // Neighbours of equal colour are merged, so redundant codes don't split the text.
        if (!out.empty() && out.back().color == stack.back())
            out.back().text += buf;
        else
            out.push_back({buf, stack.back()});
        buf.clear();
    };
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        if (text[i] != '[') {
            buf += text[i++];
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, 3) == "[[]") {
            buf += '[';
            i += 3;
            continue;
        }
        if (rest.substr(0, 3) == "[-]") {
            // Flush before the stack changes, since the buffered text belongs to the colour that
            // was on top. "a[ff0000]b[-]c" gives "a" in the base colour, "b" in red and "c" in the
            // base again.
            flush();
            if (stack.size() > 1) stack.pop_back();
            i += 3;
            continue;
        }
        float ch[4];
        // The size test must come first: it guards both rest[7] and the unchecked reads in
        // HexBytes.
        if (rest.size() >= 8 && rest[7] == ']' && HexBytes(rest, 1, 3, ch)) {
            flush();
            // Six digits carry no alpha, so the enclosing colour's alpha is kept; the eight-digit
            // form below sets its own.
            stack.push_back({ch[0], ch[1], ch[2], stack.back().a});
            i += 8;
            continue;
        }
        if (rest.size() >= 10 && rest[9] == ']' && HexBytes(rest, 1, 4, ch)) {
            flush();
            stack.push_back({ch[0], ch[1], ch[2], ch[3]});
            i += 10;
            continue;
        }
        // A bracket that opens no known code is ordinary text.
        buf += text[i++];
    }
    flush();
    return out;
}

std::string StripColorCodes(std::string_view text) {
    std::string out;
    // "[[]" comes out as "[", so the result is plain text and may itself look like a code if
    // parsed again.
    for (auto& s : ParseColorCodes(text)) out += s.text;
    return out;
}

std::string EscapeCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping the opening bracket is enough: "[-]" becomes "[[]-]", which parses back to
        // "[-]".
        if (c == '[')
            out += "[[]";
        else
            out += c;
    }
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += CharLen(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

size_t Utf8Prefix(std::string_view text, size_t codePoints) {
    size_t i = 0;
    for (size_t k = 0; k < codePoints && i < text.size(); ++k)
        i += CharLen(static_cast<unsigned char>(text[i]));
    // A character cut off at the end of the text would step past it, hence the clamp.
    return std::min(i, text.size());
}

Fonts::Fonts() : faces_(std::make_unique<FontFaces>()) {
    ready_ = faces_->ready();
    if (!ready_)
        eng::Log::Error(std::string("Fonts: cannot open ") + kPath + " (" + TTF_GetError() +
                        "); install fonts-dejavu-core. Labels are measured with rough metrics");
}

// Defined here, where FontFaces is a complete type, as unique_ptr needs that to delete it.
Fonts::~Fonts() = default;

float Fonts::Width(std::string_view utf8, int size) {
    if (utf8.empty()) return 0;
    if (ready_) {
        const int w = faces_->Width(utf8, std::clamp(size, 1, 1000));
        // A negative width means the measurement failed, and the estimate below takes over: four
        // characters at size 20 give 44.
        if (w >= 0) return static_cast<float>(w);
    }
    return 0.55f * static_cast<float>(size) * static_cast<float>(Utf8Length(utf8));
}

float Fonts::LineHeight(int size) {
    if (TTF_Font* f = ready_ ? faces_->Sans(std::clamp(size, 1, 1000)) : nullptr)
        return static_cast<float>(TTF_FontLineSkip(f));
    return 1.17f * static_cast<float>(size);
}

float Fonts::Ascent(int size) {
    if (TTF_Font* f = ready_ ? faces_->Sans(std::clamp(size, 1, 1000)) : nullptr)
        return static_cast<float>(TTF_FontAscent(f));
    return 0.93f * static_cast<float>(size);
}

namespace {

using Range = std::pair<size_t, size_t>;

Range Trim(const std::string& v, size_t a, size_t b) {
    while (b > a && v[b - 1] == ' ') --b;
    return {a, b};
}

void Wrap(Fonts& fonts, const std::string& v, size_t ps, size_t pe, const TextStyle& st,
          std::vector<Range>& out) {
    // Greedy wrapping in byte offsets: [lineStart, i) is known to fit, and lastSpace is the latest
    // place to break it.
    size_t lineStart = ps, lastSpace = std::string::npos, i = ps;
    while (i < pe) {
        const size_t next = std::min(pe, i + CharLen(static_cast<unsigned char>(v[i])));
        // Spaces never force a break; those hanging past the width are trimmed when the line is
        // closed.
        if (v[i] == ' ') {
            lastSpace = i;
            i = next;
            continue;
        }
        // Needing i > lineStart leaves at least one character on each line, so the loop ends even
        // when the width is narrower than a character. The whole piece is measured anew because
        // glyph widths need not simply add up.
        if (i > lineStart &&
            fonts.Width(std::string_view(v).substr(lineStart, next - lineStart), st.fontSize) > st.maxWidth) {
            // With room for three equal characters, "aa bb" breaks at the space into "aa" and
            // "bb". A space at the very start of the line doesn't count, as breaking there would
            // give an empty line.
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                out.push_back(Trim(v, lineStart, lastSpace));
                lineStart = lastSpace + 1;
                while (lineStart < pe && v[lineStart] == ' ') ++lineStart;
                // Goes back to the start of the moved word, which is measured again on its new
                // line.
                i = lineStart;
            } else {
                // No usable space, so the word is cut before the character that overflows: "abcd"
                // with room for three becomes "abc" and "d".
                out.push_back({lineStart, i});
                lineStart = i;
            }
            lastSpace = std::string::npos;
            continue;
        }
        i = next;
    }
    out.push_back(Trim(v, lineStart, pe));
}

}  // namespace

TextLayout LayoutText(Fonts& fonts, std::string_view text, const TextStyle& style) {
    TextLayout out;
    out.fontSize = std::max(1, style.fontSize);
    const float rawLine = fonts.LineHeight(out.fontSize);
    out.lineHeight = rawLine + style.spacingY;
    out.ascent = fonts.Ascent(out.fontSize);
    // Empty text still reports font size, line height and ascent, with no lines and zero size.
    if (text.empty()) return out;

    std::string v;
    std::vector<std::pair<size_t, eng::Color>> marks;
    for (auto& s : ParseColorCodes(text, eng::Color::White(), style.literal)) {
        // Each mark is the offset in v where a colour begins, taken after dropped "\r" bytes so
        // that it matches v and not the source text.
        marks.push_back({v.size(), s.color});
        for (char c : s.text)
            if (c != '\r') v += c;
    }
    if (v.empty()) return out;
    std::vector<Range> ranges;
    size_t ps = 0;
    // The <= lets a trailing newline produce a last empty line: for "a\n", ps reaches 2, which
    // equals the size, and the range is empty.
    while (ps <= v.size()) {
        size_t pe = v.find('\n', ps);
        if (pe == std::string::npos) pe = v.size();
        if (style.maxWidth > 0)
            Wrap(fonts, v, ps, pe, TextStyle{out.fontSize, style.maxWidth, 0, 0, false}, ranges);
        else
            ranges.push_back({ps, pe});
        ps = pe + 1;
    }
    // Cut before the runs are built, so dropped lines add nothing to the runs or the size. Zero
    // means no limit.
    if (style.maxLines > 0 && static_cast<int>(ranges.size()) > style.maxLines) ranges.resize(style.maxLines);

    const std::string_view sv(v);
    for (auto [a, b] : ranges) {
        TextLine line;
        line.firstRun = out.runs.size();
        line.width = fonts.Width(sv.substr(a, b - a), out.fontSize);
        // Finds the last mark at or before the line's start, so a colour carries over line breaks.
        size_t m = 0;
        while (m + 1 < marks.size() && marks[m + 1].first <= a) ++m;
        size_t at = a;
        while (at < b) {
            size_t end = b;
            if (m + 1 < marks.size() && marks[m + 1].first < b) end = marks[m + 1].first;
            if (end > at) {
                TextRun run;
                run.text = std::string(sv.substr(at, end - at));
                run.color = marks.empty() ? eng::Color::White() : marks[m].second;
                // Measured from the line's start, not summed from earlier runs, so it agrees with
                // how line.width is measured.
                run.x = fonts.Width(sv.substr(a, at - a), out.fontSize);
                run.width = fonts.Width(run.text, out.fontSize);
                out.runs.push_back(std::move(run));
            }
            at = end;
            while (m + 1 < marks.size() && marks[m + 1].first <= at) ++m;
        }
        line.runCount = out.runs.size() - line.firstRun;
        out.size.x = std::max(out.size.x, line.width);
        out.lines.push_back(line);
    }
    const float n = static_cast<float>(out.lines.size());
    // Spacing belongs between lines, not after the last: three lines of 35 with spacing 5 give 3 *
    // 40 - 5 = 115.
    out.size.y = n > 0 ? n * out.lineHeight - style.spacingY : 0;
    return out;
}

}  // namespace ui
