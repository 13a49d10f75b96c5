/*
 * Turns one line of text into a single RGBA32 image. The line is split into pieces that each need
 * one face, and every piece is rendered in white. Plain pieces are then tinted, pieces of the
 * wrong height are rescaled, and the results are laid side by side. The split, the line height and
 * the scaled widths come from the same font faces object, which also answers whether a text
 * contains emoji.
 */
#include "platform/render/TextRender.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace render {

namespace {

// Takes ownership of s at once, so the original is freed when a converted copy is returned. Null
// input and a failed conversion both give null. Tint and Resample rely on this format, since they
// address pixels as four bytes in R, G, B, A order.
SurfacePtr ToRGBA(SDL_Surface* s) {
    if (!s) return nullptr;
    SurfacePtr owned(s);
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

// Resamples an RGBA32 image in premultiplied space: an area average when shrinking, bilinear
// when enlarging, so transparent edges do not darken.
SurfacePtr Resample(const SDL_Surface& src, int w, int h) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return out;
    const auto* sp = static_cast<const uint8_t*>(src.pixels);
    // Reads one pixel with its colour multiplied by alpha. Coordinates outside the image repeat
    // the nearest edge pixel, which the bilinear branch needs at the borders.
    auto at = [&](int x, int y, float px[4]) {
        x = std::clamp(x, 0, src.w - 1);
        y = std::clamp(y, 0, src.h - 1);
        const uint8_t* p = sp + size_t(y) * src.pitch + x * 4;
        const float a = p[3] / 255.0f;
        for (int k = 0; k < 3; ++k) px[k] = p[k] / 255.0f * a;
        px[3] = a;
    };
    const float sx = float(src.w) / w, sy = float(src.h) / h;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch;
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            if (sx > 1 || sy > 1) {
                // Each output pixel averages a box of whole source pixels. Shrinking 5 columns to
                // 2 gives sx = 2.5, so x = 0 covers columns 0-1 and x = 1 covers 2-4. The max
                // keeps the box at least one pixel wide when only the other axis shrinks.
                const int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
                const int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
                for (int yy = y0; yy < y1; ++yy)
                    for (int xx = x0; xx < x1; ++xx) {
                        float px[4];
                        at(xx, yy, px);
                        for (int k = 0; k < 4; ++k) acc[k] += px[k];
                    }
                const float n = float((x1 - x0) * (y1 - y0));
                for (float& v : acc) v /= n;
            } else {
                // Maps pixel centres to pixel centres. Enlarging 2 columns to 4, x = 0 gives u =
                // -0.25, so ix = -1 and fx = 0.75. Floor is needed here: a plain cast would give
                // ix = 0 and a negative weight.
                const float u = (x + 0.5f) * sx - 0.5f, v = (y + 0.5f) * sy - 0.5f;
                const int ix = int(std::floor(u)), iy = int(std::floor(v));
                const float fx = u - ix, fy = v - iy;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        float px[4];
                        at(ix + dx, iy + dy, px);
                        const float wgt = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                        for (int k = 0; k < 4; ++k) acc[k] += wgt * px[k];
                    }
            }
            const float a = std::clamp(acc[3], 0.0f, 1.0f);
            // Dividing by alpha undoes the premultiplication; fully transparent pixels become
            // white, which avoids dividing by zero.
            for (int k = 0; k < 3; ++k)
                row[x * 4 + k] = a > 0 ? uint8_t(std::lround(std::clamp(acc[k] / a, 0.0f, 1.0f) * 255)) : 255;
            row[x * 4 + 3] = uint8_t(std::lround(a * 255));
        }
    }
    return out;
}

// Multiplies an RGBA32 image's colour by c (the glyphs are white).
void Tint(SDL_Surface& s, SDL_Color c) {
    for (int y = 0; y < s.h; ++y) {
        auto* row = static_cast<uint8_t*>(s.pixels) + size_t(y) * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            row[x * 4] = uint8_t(row[x * 4] * c.r / 255);
            row[x * 4 + 1] = uint8_t(row[x * 4 + 1] * c.g / 255);
            row[x * 4 + 2] = uint8_t(row[x * 4 + 2] * c.b / 255);
        }
    }
}

}  // namespace

TextRender::TextRender() {
    if (!faces_.ready())
        eng::Log::Error(std::string("Render: cannot open ") + kSansPath +
                        "; install fonts-dejavu-core (scripts/install-deps.sh). Text is not drawn.");
}

SurfacePtr TextRender::RenderLine(std::string_view utf8, int pixelSize, SDL_Color tint) {
    if (utf8.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (!faces_.Sans(pixelSize)) return nullptr;
    const SDL_Color white{255, 255, 255, 255};

    const int height = faces_.Height(pixelSize);
    std::vector<SurfacePtr> images;
    int width = 0;
    for (const ui::FontFaces::Piece& piece : faces_.Split(utf8, pixelSize)) {
        // SDL_ttf needs a terminated string, and a piece is only a view into the line.
        const std::string text(piece.text);
        TTF_Font* font = piece.emoji ? faces_.Emoji() : faces_.Sans(pixelSize);
        SurfacePtr img = ToRGBA(TTF_RenderUTF8_Blended(font, text.c_str(), white));
        // A piece that fails to render is left out and the rest of the line is still drawn.
        if (!img) continue;
        if (!piece.emoji && (tint.r != 255 || tint.g != 255 || tint.b != 255)) Tint(*img, tint);
        // Emoji are scaled to the line as ui::FontFaces measures them.
        if (img->h != height) {
            img = Resample(*img, ui::FontFaces::ScaledWidth(img->w, img->h, height), height);
            if (!img) continue;
        }
        width += img->w;
        images.push_back(std::move(img));
    }
    if (images.empty()) return nullptr;
    if (images.size() == 1) return std::move(images[0]);
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!line) return nullptr;
    SDL_FillRect(line.get(), nullptr, 0);
    int x = 0;
    for (auto& img : images) {
        // Copies pixels with their alpha. Blending onto the transparent line would darken soft
        // edges: white at alpha 128 would be stored as grey 128.
        SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{x, 0, img->w, img->h};
        SDL_BlitSurface(img.get(), nullptr, line.get(), &at);
        x += img->w;
    }
    return line;
}

bool TextRender::HasColourGlyphs(std::string_view utf8, int pixelSize) {
    for (const ui::FontFaces::Piece& piece : faces_.Split(utf8, std::clamp(pixelSize, 1, 1024)))
        if (piece.emoji) return true;
    return false;
}

// The painter captures this object, so it must not be called after the TextRender is gone. It
// draws in the default white.
TextPainter TextRender::painter() {
    return [this](const std::string& text, int pixelHeight) { return RenderLine(text, pixelHeight); };
}

}  // namespace render
