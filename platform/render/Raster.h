// Rasterises a procedural sprite recipe (platform/ui/Atlas.h) into an RGBA image of a given
// pixel size, anti-aliased, so the renderer can draw it as a texture. Glyph shapes are drawn
// by a text painter (the renderer's fonts); without one they are left out.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Atlas.h"

namespace render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns the text drawn at about this pixel height as an RGBA32 image (white where the font
// has no colour of its own), or null.
using TextPainter = std::function<SurfacePtr(const std::string& text, int pixelHeight)>;

// An SDL_PIXELFORMAT_RGBA32 surface of width x height with straight alpha; null on bad sizes.
// padding adds that many transparent pixels on every side, so that edges drawn at the border of
// the recipe keep their anti-aliasing when the texture is turned.
SurfacePtr RasterizeRecipe(const ui::Recipe& recipe, int width, int height, const TextPainter& text = {},
                           int padding = 0);

}  // namespace render
