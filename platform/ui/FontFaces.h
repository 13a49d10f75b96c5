// The two faces text is set in: DejaVu Sans, and Noto Color Emoji (opened at its one bitmap
// size, 109, and scaled to the line's height) for the characters DejaVu lacks or that ask for
// emoji style. Measuring (ui::Fonts) and drawing (render::TextRender) split a line the same way
// here, so a label is as wide as the image of its text.
#pragma once

#include <map>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace ui {

class FontFaces {
  public:
    static constexpr const char* kSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int kEmojiSize = 109;

    FontFaces();
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // SDL2_ttf started and DejaVu Sans opened.
    bool ready() const { return ready_; }
    // DejaVu at a pixel size (1 to 1024); a pointer is good until the next call.
    TTF_Font* Sans(int size);
    // Opened on the first need; null, with one warning, when the font is missing.
    TTF_Font* Emoji();

    struct Piece {
        std::string_view text;
        bool emoji = false;
    };
    // The line in runs of one face each, in order; joiners and modifiers stay with their base.
    std::vector<Piece> Split(std::string_view utf8, int size);
    // The height of a line image at size: the sans face's height.
    int Height(int size);
    // The width in pixels of a line drawn at size: each run measured in its face, emoji runs
    // scaled to the line's height; -1 when the sans face is missing.
    int Width(std::string_view utf8, int size);
    // An image w x h (an emoji run at kEmojiSize) scaled to a line height.
    static int ScaledWidth(int w, int h, int lineHeight);

  private:
    bool inited_ = false;
    bool ready_ = false;
    bool emojiTried_ = false;
    TTF_Font* emoji_ = nullptr;
    std::map<int, TTF_Font*> sans_;
};

// Decodes one code point at i and moves i past it; U+FFFD for a bad sequence.
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace ui
