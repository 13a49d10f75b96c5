// Draws text to images with SDL2_ttf in the faces of ui::FontFaces: DejaVu Sans, and Noto Color
// Emoji scaled to the line for the characters DejaVu lacks or that ask for emoji style. A line's
// image is as wide as ui::Fonts measures it.
#pragma once

#include <string_view>

#include "platform/render/Raster.h"
#include "platform/ui/FontFaces.h"

namespace render {

class TextRender {
  public:
    static constexpr const char* kSansPath = ui::FontFaces::kSansPath;
    static constexpr const char* kEmojiPath = ui::FontFaces::kEmojiPath;
    static constexpr int kEmojiSize = ui::FontFaces::kEmojiSize;

    TextRender();
    TextRender(const TextRender&) = delete;
    TextRender& operator=(const TextRender&) = delete;

    // One line of text, as tall as the font's height at pixelSize: plain glyphs in tint (white by
    // default), emoji in their own colours; null for empty text or when no font opens.
    SurfacePtr RenderLine(std::string_view utf8, int pixelSize, SDL_Color tint = {255, 255, 255, 255});
    // True when some of the line is drawn in the colour emoji face.
    bool HasColourGlyphs(std::string_view utf8, int pixelSize);
    // Adapts RenderLine for glyph shapes of sprite recipes.
    TextPainter painter();

    bool ready() const { return faces_.ready(); }
    bool emojiAvailable() { return faces_.Emoji() != nullptr; }
    ui::FontFaces& faces() { return faces_; }

  private:
    ui::FontFaces faces_;
};

}  // namespace render
