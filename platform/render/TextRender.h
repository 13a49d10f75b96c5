// Draws text to images with SDL2_ttf: DejaVu Sans, and Noto Color Emoji (opened at its one
// bitmap size, 109, and scaled) for the characters DejaVu lacks or that ask for emoji style.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/Raster.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

class TextRender {
  public:
    static constexpr const char* kSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int kEmojiSize = 109;

    TextRender();
    ~TextRender();
    TextRender(const TextRender&) = delete;
    TextRender& operator=(const TextRender&) = delete;

    // One line of text, white where the font has no colour, as tall as the font's height at
    // pixelSize; null for empty text or when no font opens.
    SurfacePtr RenderLine(std::string_view utf8, int pixelSize);
    // Adapts RenderLine for glyph shapes of sprite recipes.
    TextPainter painter();

    bool ready() const { return ready_; }
    bool emojiAvailable();

  private:
    TTF_Font* Sans(int size);
    TTF_Font* Emoji();

    bool inited_ = false;
    bool ready_ = false;
    bool emojiTried_ = false;
    TTF_Font* emoji_ = nullptr;
    std::map<int, TTF_Font*> sans_;
};

// Decodes one code point at i and moves i past it; U+FFFD for a bad sequence.
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace render
