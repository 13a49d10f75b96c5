#include "platform/render/TextRender.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Log.h"

namespace render {

namespace {

bool Joins(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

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
            for (int k = 0; k < 3; ++k)
                row[x * 4 + k] = a > 0 ? uint8_t(std::lround(std::clamp(acc[k] / a, 0.0f, 1.0f) * 255)) : 255;
            row[x * 4 + 3] = uint8_t(std::lround(a * 255));
        }
    }
    return out;
}

}  // namespace

char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        i = extra < 0 ? i + 1 : s.size();
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

TextRender::TextRender() {
    if (TTF_Init() != 0) {
        eng::Log::Error(std::string("Render: SDL2_ttf did not start: ") + TTF_GetError());
        return;
    }
    inited_ = true;
    ready_ = Sans(30) != nullptr;
    if (!ready_)
        eng::Log::Error(std::string("Render: cannot open ") + kSansPath +
                        "; install fonts-dejavu-core (scripts/install-deps.sh). Text is not drawn.");
}

TextRender::~TextRender() {
    for (auto& [size, f] : sans_) TTF_CloseFont(f);
    if (emoji_) TTF_CloseFont(emoji_);
    if (inited_) TTF_Quit();
}

TTF_Font* TextRender::Sans(int size) {
    auto it = sans_.find(size);
    if (it != sans_.end()) return it->second;
    if (!inited_) return nullptr;
    // Sizes come and go as texts are tweened; keep a bounded set open.
    if (sans_.size() >= 48) {
        for (auto& [s, f] : sans_) TTF_CloseFont(f);
        sans_.clear();
    }
    TTF_Font* f = TTF_OpenFont(kSansPath, size);
    if (f) sans_[size] = f;
    return f;
}

TTF_Font* TextRender::Emoji() {
    if (!emojiTried_ && inited_) {
        emojiTried_ = true;
        emoji_ = TTF_OpenFont(kEmojiPath, kEmojiSize);
        if (!emoji_)
            eng::Log::Warning(std::string("Render: cannot open ") + kEmojiPath +
                              "; emoji are drawn in plain text (install fonts-noto-color-emoji)");
    }
    return emoji_;
}

bool TextRender::emojiAvailable() {
    return Emoji() != nullptr;
}

SurfacePtr TextRender::RenderLine(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    TTF_Font* sans = Sans(pixelSize);
    if (!sans) return nullptr;
    const SDL_Color white{255, 255, 255, 255};

    struct Segment {
        std::string text;
        bool emoji;
    };
    std::vector<Segment> segments;
    std::vector<char32_t> cps;
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        cps.push_back(NextCodePoint(utf8, i));
        spans.push_back({start, i});
    }
    for (size_t k = 0; k < cps.size(); ++k) {
        const char32_t cp = cps[k];
        bool emoji;
        if (Joins(cp) && !segments.empty()) {
            emoji = segments.back().emoji;
        } else {
            const bool asksEmoji = k + 1 < cps.size() && cps[k + 1] == 0xFE0F;
            const bool sansHas = TTF_GlyphIsProvided32(sans, cp);
            emoji = (!sansHas || asksEmoji) && cp > 0x7F && Emoji() && TTF_GlyphIsProvided32(emoji_, cp);
        }
        const std::string_view piece = utf8.substr(spans[k].first, spans[k].second - spans[k].first);
        if (segments.empty() || segments.back().emoji != emoji)
            segments.push_back({std::string(piece), emoji});
        else
            segments.back().text += piece;
    }

    const int height = std::max(1, TTF_FontHeight(sans));
    std::vector<SurfacePtr> images;
    int width = 0;
    for (const Segment& seg : segments) {
        SurfacePtr img = ToRGBA(TTF_RenderUTF8_Blended(seg.emoji ? emoji_ : sans, seg.text.c_str(), white));
        if (!img) continue;
        if (img->h != height) {
            const int w = std::max(1, int(std::lround(double(img->w) * height / img->h)));
            img = Resample(*img, w, height);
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
        SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{x, 0, img->w, img->h};
        SDL_BlitSurface(img.get(), nullptr, line.get(), &at);
        x += img->w;
    }
    return line;
}

TextPainter TextRender::painter() {
    return [this](const std::string& text, int pixelHeight) { return RenderLine(text, pixelHeight); };
}

}  // namespace render
