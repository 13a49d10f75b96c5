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

    // One line of text, white where the font has no colour, as tall as the font's height at
    // pixelSize; null for empty text or when no font opens.
    SurfacePtr RenderLine(std::string_view utf8, int pixelSize);
    // Adapts RenderLine for glyph shapes of sprite recipes.
    TextPainter painter();

    bool ready() const { return faces_.ready(); }
    bool emojiAvailable() { return faces_.Emoji() != nullptr; }
    ui::FontFaces& faces() { return faces_; }

  private:
    ui::FontFaces faces_;
};

}  // namespace render
