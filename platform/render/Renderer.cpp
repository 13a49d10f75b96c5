/*
 * Draws a list of UI items into an SDL renderer. A frame goes from Collect, which sets the UI's
 * screen size and fills the draw list, through Render, which paints background, items and banner
 * strip, to Evict, which ages the texture caches. Each item becomes cached recipe or text textures
 * plus corner quads, sent as plain copies where they are upright and as geometry where they are
 * not. With a software renderer, plain rectangles become fills and items turned in the screen's
 * plane are resampled on the CPU. FrameDigest lets an unchanged frame be skipped, and Offscreen
 * runs the same path into a memory surface for pixel reads and PNG files.
 */
#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/services/Device.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kMaxTexture = 2048;
// Banner height in the same units as ui::Root::kHeight; Layout::For scales it to window pixels.
constexpr float kBannerUnits = 100;
constexpr int kPadding = 2;  // transparent pixels round every sprite texture

// Eight steps an octave, so a widget that grows or shrinks reuses a few textures.
int Bucket(float pixels) {
    // The 0.01 keeps float noise from asking for another pixel: 64.004 stays 64, while 64.5
    // becomes 65.
    const int v = std::clamp(int(std::ceil(pixels - 0.01f)), 1, kMaxTexture);
    if (v <= 32) return v;
    // An eighth of the largest power of two not above v. For v = 100 that power is 64 and the step
    // 8, so the result is 104. Values up to 32 have already returned, so the step is at least 4
    // and the division below cannot be by zero.
    const int step = (1 << (31 - __builtin_clz(unsigned(v)))) / 8;
    return std::min(kMaxTexture, (v + step - 1) / step * step);
}

SDL_Color ToSDL(eng::Color c) {
    // Clamped before scaling, because a value outside 0 to 1 would wrap in the 8-bit channel. 0.5
    // becomes 127.5 and rounds to 128.
    auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

float Length3(float x, float y, float z) {
    return std::sqrt(x * x + y * y + z * z);
}

// The point where a ray from c at angle a (degrees) leaves rect r.
eng::Vec2 RayToRect(eng::Vec2 c, float a, eng::Rect r) {
    const float dx = std::cos(a * kPi / 180), dy = std::sin(a * kPi / 180);
    // Takes the smallest distance at which the ray meets an edge it is heading for. In a 4 x 2
    // rectangle at the origin, from (2, 1) at 0 degrees, only the right edge counts: t = 2 and the
    // point is (4, 1).
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    // The 1e-6 threshold matters when c lies on an edge. At 180 degrees the float sine is about
    // -9e-8, not zero; taken as a real direction, it would meet the bottom edge at distance 0 and
    // fold the rim point back onto c.
    if (dy > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

// Sizes are raised to at least 1, so later ratios have something to work with. The strip scales
// with the window's height and is at least one pixel when a banner shows; 0 means no banner, which
// DrawBanner tests for.
Layout Layout::For(int width, int height, bool banner) {
    Layout l;
    l.width = std::max(1, width);
    l.height = std::max(1, height);
    l.strip = banner ? std::max(1, int(std::lround(l.height * kBannerUnits / ui::Root::kHeight))) : 0;
    return l;
}

// An engine without the advert service counts as having no banner.
bool BannerShown(eng::Engine& engine) {
    auto* advert = engine.Service<svc::Advert>();
    return advert && advert->bannerOnScreen();
}

// What the drawing methods need to know about the current item. Render fills the frame-wide part
// (shake, zToPixels, focal) and the clip, DrawItem sets the rest from the item's matrix, and
// DrawTurned works on an altered copy.
struct Renderer::Context {
    eng::Mat4 toWindow;
    float zToPixels = 1;
    // Viewer distance in pixels. Half the scene height over tan(30 degrees) gives the 0.866 factor
    // that Render uses.
    float focal = 1000;
    bool perspective = false;
    eng::Vec3 centre;
    eng::Vec2 shake;
    SDL_Rect clip{0, 0, 0, 0};  // window pixels the item may touch

    // Maps a point of the item's plane to window pixels. With focal 1000, a point 250 pixels
    // deeper than the centre gets s = 1000 / 1250 = 0.8, so one that was 100 pixels from the
    // centre lands 80 away. The clamp bounds the scale when the depth comes close to the focal
    // length. Shake is added last, so it moves the picture without changing the foreshortening.
    SDL_FPoint Project(eng::Vec2 local) const {
        const eng::Vec3 p = toWindow.MultiplyPoint({local.x, local.y, 0});
        float x = p.x, y = p.y;
        if (perspective) {
            // Nearer parts (lower z) look larger about the item's own centre.
            const float s = std::clamp(focal / (focal + (p.z - centre.z) * zToPixels), 0.2f, 5.0f);
            x = centre.x + (x - centre.x) * s;
            y = centre.y + (y - centre.y) * s;
        }
        return {x + shake.x, y + shake.y};
    }
};

// The SDL renderer is borrowed: the destructor frees the textures made on it but not the renderer.
// If the info query fails, software_ stays false and the ordinary copy and geometry paths are
// used.
Renderer::Renderer(SDL_Renderer* target) : target_(target) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Must run before the SDL renderer is destroyed, because SDL frees a renderer's textures along
// with it and the pointers held here would then dangle.
Renderer::~Renderer() {
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (warped_) SDL_DestroyTexture(warped_);
    for (auto& [k, t] : recipes_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
}

// Returns a cached texture of the recipe at this size, rasterising it on a miss. The entry's w and
// h leave out the padding, so callers have to add pad on both sides when they turn a unit-box
// position into a texture coordinate.
const Renderer::Texture* Renderer::RecipeTexture(const ui::Recipe& recipe, int w, int h, int pad) {
    w = std::clamp(w, 1, kMaxTexture);
    h = std::clamp(h, 1, kMaxTexture);
    auto key = std::make_tuple(&recipe, w, h, pad);
    auto it = recipes_.find(key);
    // The key holds the recipe's address, not its content, so the shapes are compared as well.
    // That catches a recipe edited in place, or another one now living at the same address.
    if (it != recipes_.end() && it->second.shapes == recipe.shapes) {
        it->second.used = frame_;
        // A failed rasterisation is cached too, as an entry without a texture, so it is not tried
        // again on each frame.
        return it->second.tex ? &it->second : nullptr;
    }
    RecipeEntry e;
    e.shapes = recipe.shapes;
    e.w = w;
    e.h = h;
    e.pad = pad;
    e.used = frame_;
    if (SurfacePtr s = RasterizeRecipe(recipe, w, h, text_.painter(), pad)) {
        e.tex = SDL_CreateTextureFromSurface(target_, s.get());
        if (e.tex) {
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
        }
    }
    // The key is present but its shapes are out of date: free the old texture before the entry is
    // overwritten, as the entry holds a raw pointer.
    if (it != recipes_.end()) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it->second = std::move(e);
    } else {
        it = recipes_.emplace(key, std::move(e)).first;
    }
    return it->second.tex ? &it->second : nullptr;
}

// Text is normally rendered once in white and tinted when drawn, so one texture serves every
// colour. Glyphs with colours of their own would be spoiled by a tint, so such a line gets a
// texture per text colour instead. baked tells the caller that the colour is already in the
// pixels.
const Renderer::Texture* Renderer::TextTexture(std::string_view text, int pixelSize, SDL_Color color,
                                               bool& baked) {
    auto make = [&](uint32_t rgb) -> Texture& {
        auto key = std::make_tuple(std::string(text), pixelSize, rgb);
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            Texture t;
            const SDL_Color tint{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
            if (SurfacePtr s = text_.RenderLine(text, pixelSize, tint)) {
                t.tex = SDL_CreateTextureFromSurface(target_, s.get());
                t.w = s->w;
                t.h = s->h;
                if (t.tex) {
                    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
                }
            }
            // Asked only for the white version, since that is the entry consulted when choosing
            // between tinting and baking.
            t.colourGlyphs = rgb == 0xffffff && text_.HasColourGlyphs(text, pixelSize);
            it = texts_.emplace(std::move(key), t).first;
        }
        it->second.used = frame_;
        return it->second;
    };
    const Texture& white = make(0xffffff);
    // Alpha is left out of the key, so a fading line keeps its texture. Orange (255, 128, 0) gives
    // 0xff8000.
    const uint32_t rgb = (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
    // Settled before the second make call, which may insert into texts_; once a line is baked, the
    // white entry is not read again.
    baked = white.colourGlyphs && rgb != 0xffffff;
    const Texture& t = baked ? make(rgb) : white;
    return t.tex ? &t : nullptr;
}

// Draws one textured four-cornered piece. Copy is tried first unless the item is foreshortened; if
// it declines, the piece goes out as triangles. The tint then travels in the vertices, so the
// texture's own modulation, which Copy leaves set, is put back to neutral.
void Renderer::Quad(Context& ctx, SDL_Texture* tex, const Corner (&c)[4], SDL_Color color) {
    if (!ctx.perspective && Copy(ctx, tex, c, color)) return;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    // Corners: lower left, upper left, upper right, lower right; a bilinear grid when foreshortened.
    const int n = ctx.perspective ? 8 : 1;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // A foreshortened piece has 9 x 9 = 81 vertices and 64 cells. Triangles interpolate their
    // texture linearly, so projecting many small cells keeps the image from bending visibly along
    // one long diagonal.
    v.reserve(size_t(n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j) {
        const float t = float(j) / n;
        for (int i = 0; i <= n; ++i) {
            const float s = float(i) / n;
            // Blends along the bottom and top edges by s, then between them by t. Positions and
            // texture coordinates use the same weights and so stay matched.
            auto lerp = [&](eng::Vec2 ll, eng::Vec2 ul, eng::Vec2 ur, eng::Vec2 lr) {
                const eng::Vec2 bottom = ll + (lr - ll) * s, top = ul + (ur - ul) * s;
                return bottom + (top - bottom) * t;
            };
            const eng::Vec2 local = lerp(c[0].local, c[1].local, c[2].local, c[3].local);
            const eng::Vec2 uv = lerp(c[0].uv, c[1].uv, c[2].uv, c[3].uv);
            // SDL refuses texture coordinates outside [0, 1], even by a rounding error.
            v.push_back(
                {ctx.Project(local), color, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
        }
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // The cell's four corners: a and b on one grid row, d and e on the next. For n = 8, j
            // = 1, i = 0 they are 9, 10, 18 and 19, giving the triangles 9-10-19 and 9-19-18.
            const int a = j * (n + 1) + i, b = a + 1, d = a + (n + 1), e = d + 1;
            idx.insert(idx.end(), {a, b, e, a, e, d});
        }
    SDL_RenderGeometry(target_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// True means the piece is dealt with, even if it was too thin to show. False means nothing was
// drawn and Quad must use geometry.
bool Renderer::Copy(Context& ctx, SDL_Texture* tex, const Corner (&c)[4], SDL_Color color) {
    // An upright rectangle is a plain copy, much cheaper than geometry in the software renderer.
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = ctx.Project(c[i].local);
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    // Each side must be vertical or horizontal in the window to within 0.01 pixel. The same test
    // on the texture coordinates follows, because a copy can stretch or mirror but not shear.
    if (!same(p[0].x, p[1].x) || !same(p[2].x, p[3].x) || !same(p[1].y, p[2].y) || !same(p[0].y, p[3].y))
        return false;
    if (!same(c[0].uv.x, c[1].uv.x) || !same(c[2].uv.x, c[3].uv.x) || !same(c[1].uv.y, c[2].uv.y) ||
        !same(c[0].uv.y, c[3].uv.y))
        return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
    const float uL = c[0].uv.x, uR = c[3].uv.x, vT = c[1].uv.y, vB = c[0].uv.y;
    // Whole pixels on both sides, each edge rounded once, so that neighbouring pieces meet.
    const int sx0 = int(std::lround(std::min(uL, uR) * tw)), sx1 = int(std::lround(std::max(uL, uR) * tw));
    const int sy0 = int(std::lround(std::min(vT, vB) * th)), sy1 = int(std::lround(std::max(vT, vB) * th));
    // Edges at 10.4 and 20.6 round to 10 and 21, and a neighbour starting at 20.6 also starts at
    // 21. Rounding a position and a width separately could leave a gap or an overlap.
    const int dx0 = int(std::lround(std::min(p[0].x, p[3].x))),
              dx1 = int(std::lround(std::max(p[0].x, p[3].x)));
    const int dy0 = int(std::lround(std::min(p[0].y, p[1].y))),
              dy1 = int(std::lround(std::max(p[0].y, p[1].y)));
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    const SDL_Rect dst{dx0, dy0, dx1 - dx0, dy1 - dy0};
    // Less than a pixel, or less than a texel, after rounding. It counts as drawn, so that Quad
    // does not send it on as geometry.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
    int flip = SDL_FLIP_NONE;
    // Source and target rectangles were sorted by min and max, which loses the mirroring. It is
    // recovered here: reversed on one side only means a flip, reversed on both sides cancels out.
    if ((uL > uR) != (p[0].x > p[3].x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((vT > vB) != (p[1].y > p[0].y)) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    SDL_RenderCopyEx(target_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return true;
}

// Draws a radial fill as triangles from centre to neighbouring rim points. rect is the whole
// sprite, not the filled part, so the image is cut by the fill and not squeezed into it.
void Renderer::Fan(Context& ctx, const Texture& t, eng::Vec2 centre, const std::vector<eng::Vec2>& rim,
                   eng::Rect rect, bool flipX, bool flipY, SDL_Color color) {
    SDL_Texture* tex = t.tex;
    auto uv = [&](eng::Vec2 p) {
        // Local y grows upwards and texture rows grow downwards, hence the 1 - for w.
        float u = (p.x - rect.x) / rect.width, w = 1 - (p.y - rect.y) / rect.height;
        if (flipX) u = 1 - u;
        if (flipY) w = 1 - w;
        // Skips the transparent border: with t.w = 96 and pad 2, u = 0 maps to 2 / 100 = 0.02 and
        // u = 1 to 98 / 100 = 0.98.
        return SDL_FPoint{std::clamp((t.pad + u * t.w) / (t.w + 2 * t.pad), 0.0f, 1.0f),
                          std::clamp((t.pad + w * t.h) / (t.h + 2 * t.pad), 0.0f, 1.0f)};
    };
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    std::vector<SDL_Vertex> v;
    v.push_back({ctx.Project(centre), color, uv(centre)});
    for (eng::Vec2 p : rim) v.push_back({ctx.Project(p), color, uv(p)});
    std::vector<int> idx;
    // Vertex 0 is the centre. Three rim points give the triangles 0-1-2 and 0-2-3; fewer than two
    // give none, and nothing is drawn.
    for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    if (!idx.empty()) SDL_RenderGeometry(target_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

namespace {

// A recipe that paints its whole box in one colour: one plain rectangle over the unit square.
bool SolidRecipe(const ui::Recipe& recipe, eng::Color& colour) {
    if (recipe.shapes.size() != 1) return false;
    const ui::Shape& s = recipe.shapes.front();
    if (s.kind != ui::Shape::Kind::Rect || s.hole || s.stroke > 0 || s.radius > 0) return false;
    // The box may be larger than the unit square; what counts is that it leaves no part of the
    // square uncovered.
    if (s.box.x > 0 || s.box.y > 0 || s.box.x + s.box.width < 1 || s.box.y + s.box.height < 1) return false;
    colour = s.color;
    return true;
}

}  // namespace

// False means the sprite cannot be drawn as one fill and DrawSprite must go on with a texture;
// true means it is finished, including when nothing of it shows. The item's flip is not consulted,
// as a single colour looks the same mirrored.
bool Renderer::FillSolid(const ui::DrawItem& item, Context& ctx) {
    eng::Color shade;
    if (!SolidRecipe(*item.recipe, shade)) return false;
    // A sliced sprite without its centre is a frame, which one rectangle cannot draw.
    if (item.type == ui::Sprite::Type::Sliced && !item.fillCenter) return false;
    eng::Rect r{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y, item.size.x, item.size.y};
    if (item.type == ui::Sprite::Type::Filled && item.fillAmount < 1) {
        const float f = std::max(0.0f, item.fillAmount);
        if (item.fillDirection == ui::Sprite::FillDirection::Horizontal) {
            const float w = r.width * f;
            // The inverted fill hangs on the far edge: for a width of 200 and f = 0.25, w is 50
            // and r.x moves on by 150.
            if (item.invertFill) r.x += r.width - w;
            r.width = w;
        } else if (item.fillDirection == ui::Sprite::FillDirection::Vertical) {
            const float h = r.height * f;
            if (item.invertFill) r.y += r.height - h;
            r.height = h;
        } else {
            // A partial radial fill is not a rectangle, so it is left to the triangle fan.
            return false;
        }
    }
    const SDL_FPoint ll = ctx.Project({r.x, r.y}), ul = ctx.Project({r.x, r.y + r.height}),
                     ur = ctx.Project({r.x + r.width, r.y + r.height}),
                     lr = ctx.Project({r.x + r.width, r.y});
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    // Turned or foreshortened corners no longer form an upright rectangle.
    if (!same(ll.x, ul.x) || !same(ur.x, lr.x) || !same(ul.y, ur.y) || !same(ll.y, lr.y)) return false;
    const int x0 = int(std::lround(std::min(ll.x, lr.x))), x1 = int(std::lround(std::max(ll.x, lr.x)));
    const int y0 = int(std::lround(std::min(ll.y, ul.y))), y1 = int(std::lround(std::max(ll.y, ul.y)));
    if (x1 <= x0 || y1 <= y0) return true;
    // Tint and recipe colour are multiplied as floats, so rounding to 8 bits happens once.
    const eng::Color c{item.color.r * shade.r, item.color.g * shade.g, item.color.b * shade.b,
                       item.color.a * shade.a};
    const SDL_Color sc = ToSDL(c);
    if (sc.a == 0) return true;
    // Clipped here: the fill touches only the pixels that show.
    const int cx0 = std::max(x0, ctx.clip.x), cy0 = std::max(y0, ctx.clip.y);
    const int cx1 = std::min(x1, ctx.clip.x + ctx.clip.w), cy1 = std::min(y1, ctx.clip.y + ctx.clip.h);
    if (cx1 <= cx0 || cy1 <= cy0) return true;
    const SDL_Rect fill{cx0, cy0, cx1 - cx0, cy1 - cy0};
    // An opaque colour replaces the pixels outright, which spares the software renderer reading
    // and blending each one.
    SDL_SetRenderDrawBlendMode(target_, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, sc.r, sc.g, sc.b, sc.a);
    SDL_RenderFillRect(target_, &fill);
    return true;
}

// Turns a sprite into quads or a fan. The matrix gives the pixel scale, the scale picks a texture
// size, and the sprite's type decides how the rectangle is cut up: nine pieces, one whole or part
// rectangle, or a radial fan.
void Renderer::DrawSprite(const ui::DrawItem& item, Context& ctx) {
    if (!item.recipe) return;
    const ui::Recipe& recipe = *item.recipe;
    // The software renderer blends a big texture copy slowly; a plain rectangle is a fill.
    if (software_ && FillSolid(item, ctx)) return;
    const eng::Mat4& m = ctx.toWindow;
    // The length of the matrix's x column is the number of window pixels per local unit, whatever
    // the rotation: a column of (3, 4, 0) gives 5. Depth is brought to pixels first, so a sprite
    // tilted away keeps its full resolution.
    const float kx = Length3(m.m[0], m.m[1], m.m[2] * ctx.zToPixels);
    const float ky = Length3(m.m[4], m.m[5], m.m[6] * ctx.zToPixels);
    const eng::Rect r{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y, item.size.x, item.size.y};
    const bool flipX = item.flip == ui::Sprite::Flip::Horizontal || item.flip == ui::Sprite::Flip::Both;
    const bool flipY = item.flip == ui::Sprite::Flip::Vertical || item.flip == ui::Sprite::Flip::Both;
    const SDL_Color color = ToSDL(item.color);
    // Unit-box coordinates of p within the rectangle in, mirrored for flips. v is turned over
    // because local y points up and image rows run down.
    auto uvOf = [&](eng::Vec2 p, eng::Rect in) {
        float u = (p.x - in.x) / in.width, v = 1 - (p.y - in.y) / in.height;
        return eng::Vec2{flipX ? 1 - u : u, flipY ? 1 - v : v};
    };
    // Pieces come with uv in the recipe's unit box; the sprite's outer edges move out over the
    // texture's transparent padding, so a turned sprite keeps its anti-aliased edge.
    const float ex = kPadding / std::max(kx, 1e-6f), ey = kPadding / std::max(ky, 1e-6f);
    // Tells outer edges from inner cuts; it scales with the sprite, so 500 units wide allows 0.05.
    const float tol = 1e-4f * std::max({1.0f, std::fabs(r.width), std::fabs(r.height)});
    // Moves the corners on the sprite's outline outwards by the padding and carries their uv along
    // at the same slope, so the image itself does not shift. With 96 units at 1 pixel each and a
    // 96-pixel texture, the left corner moves by -2 to u = -2/96, which becomes (2 - 2) / 100 = 0,
    // the very edge of the padded texture. Corners at an inner cut stay where they are.
    auto emit = [&](const Texture& t, Corner(&c)[4]) {
        const float dudx = (c[3].uv.x - c[0].uv.x) / (c[3].local.x - c[0].local.x);
        const float dvdy = (c[1].uv.y - c[0].uv.y) / (c[1].local.y - c[0].local.y);
        for (Corner& k : c) {
            float dx = 0, dy = 0;
            if (std::fabs(k.local.x - r.x) < tol) dx = -ex;
            if (std::fabs(k.local.x - (r.x + r.width)) < tol) dx = ex;
            if (std::fabs(k.local.y - r.y) < tol) dy = -ey;
            if (std::fabs(k.local.y - (r.y + r.height)) < tol) dy = ey;
            // A piece without width or height has no usable slope; the check leaves that axis
            // alone, so no infinity or NaN reaches the corner.
            if (std::isfinite(dudx)) k.local.x += dx, k.uv.x += dudx * dx;
            if (std::isfinite(dvdy)) k.local.y += dy, k.uv.y += dvdy * dy;
            k.uv = {(t.pad + k.uv.x * t.w) / (t.w + 2 * t.pad), (t.pad + k.uv.y * t.h) / (t.h + 2 * t.pad)};
        }
        Quad(ctx, t.tex, c, color);
    };
    auto rectQuad = [&](const Texture& t, eng::Rect part, eng::Rect uvSpace) {
        const eng::Vec2 ll{part.x, part.y}, ul{part.x, part.y + part.height},
            ur{part.x + part.width, part.y + part.height}, lr{part.x + part.width, part.y};
        Corner c[4] = {{ll, uvOf(ll, uvSpace)},
                       {ul, uvOf(ul, uvSpace)},
                       {ur, uvOf(ur, uvSpace)},
                       {lr, uvOf(lr, uvSpace)}};
        emit(t, c);
    };

    // The texture is sized from the recipe's own size and not the widget's, so resizing the widget
    // stretches the middle pieces but reuses the same texture.
    if (item.type == ui::Sprite::Type::Sliced && recipe.sliceable()) {
        const Texture* t =
            RecipeTexture(recipe, Bucket(recipe.size.x * kx), Bucket(recipe.size.y * ky), kPadding);
        if (!t) return;
        // Borders keep their size in local units, shrunk together when the widget is smaller.
        float b[4] = {recipe.border[0], recipe.border[1], recipe.border[2], recipe.border[3]};
        // Borders of 30 + 30 in a widget 40 wide give fx = 40 / 60, so each border shrinks to 20
        // and no middle is left. Without the limit the two borders would overlap.
        const float fx = std::min(1.0f, r.width / std::max(1e-6f, b[0] + b[2]));
        const float fy = std::min(1.0f, r.height / std::max(1e-6f, b[1] + b[3]));
        const float xs[4] = {r.x, r.x + b[0] * fx, r.x + r.width - b[2] * fx, r.x + r.width};
        const float ys[4] = {r.y, r.y + b[1] * fy, r.y + r.height - b[3] * fy, r.y + r.height};
        // Cuts in the recipe's unit box. A size of 100 with borders of 30 gives 0, 0.3, 0.7, 1.
        // The borders run left, bottom, right, top, so vs counts from the bottom and is turned
        // over when the pieces are made.
        const float us[4] = {0, b[0] / recipe.size.x, 1 - b[2] / recipe.size.x, 1};
        const float vs[4] = {0, b[1] / recipe.size.y, 1 - b[3] / recipe.size.y, 1};
        // A flipped sprite is the mirror image of the whole: mirror the pieces' places.
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        auto place = [&](float x, float y) {
            return eng::Vec2{flipX ? 2 * cx - x : x, flipY ? 2 * cy - y : y};
        };
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !item.fillCenter) continue;
                // Drops the middle column or row when the borders have used up all the room.
                if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
                const float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
                const float u0 = us[i], u1 = us[i + 1], v0 = 1 - vs[j], v1 = 1 - vs[j + 1];
                Corner c[4] = {{place(x0, y0), {u0, v0}},
                               {place(x0, y1), {u0, v1}},
                               {place(x1, y1), {u1, v1}},
                               {place(x1, y0), {u1, v0}}};
                emit(*t, c);
            }
        return;
    }

    // Here the image stretches with the sprite, so the texture follows the drawn size, rounded by
    // Bucket.
    const Texture* t = RecipeTexture(recipe, Bucket(r.width * kx), Bucket(r.height * ky), kPadding);
    if (!t) return;
    if (item.type != ui::Sprite::Type::Filled || item.fillAmount >= 1) {
        rectQuad(*t, r, r);
        return;
    }
    const float f = item.fillAmount;
    if (f <= 0) return;
    using D = ui::Sprite::FillDirection;
    switch (item.fillDirection) {
        case D::Horizontal: {
            const float w = r.width * f;
            // The part shrinks, but uv is still taken against the whole rectangle r, so the fill
            // uncovers the image instead of squeezing it.
            rectQuad(*t, {item.invertFill ? r.x + r.width - w : r.x, r.y, w, r.height}, r);
            return;
        }
        case D::Vertical: {
            const float h = r.height * f;
            rectQuad(*t, {r.x, item.invertFill ? r.y + r.height - h : r.y, r.width, h}, r);
            return;
        }
        default:
            break;
    }
    // Radial: 360 about the centre from the top, 180 about the bottom middle from the right,
    // 90 about the lower-left corner from the right; counter-clockwise unless inverted.
    eng::Vec2 centre;
    float start = 0, full = 0;
    switch (item.fillDirection) {
        case D::Radial360:
            centre = {r.x + r.width / 2, r.y + r.height / 2}, start = 90, full = 360;
            break;
        case D::Radial180:
            centre = {r.x + r.width / 2, r.y}, start = item.invertFill ? 180 : 0, full = 180;
            break;
        default:
            centre = {r.x, r.y}, start = item.invertFill ? 90 : 0, full = 90;
            break;
    }
    // Negative runs clockwise. An inverted half circle at 0.25 starts at 180 and sweeps -45,
    // ending at 135 degrees.
    const float sweep = (item.invertFill ? -1.0f : 1.0f) * full * f;
    // The rim needs the start, the end and each rectangle corner passed between them; without the
    // corners the fan would cut straight across them. For a square filled a quarter of 360, the
    // angles are 90, 135 and 180: top middle, upper-left corner, left middle.
    std::vector<float> angles{start};
    const eng::Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (eng::Vec2 c : corners) {
        const eng::Vec2 d = c - centre;
        // In the quarter fill one corner is the centre itself and has no direction.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * 180 / kPi;
        // The corner's angle measured along the sweep from its start.
        float along = sweep >= 0 ? a - start : start - a;
        // Brings the angle into 0 to 360 even when it is negative: from start 90, a corner at -135
        // gives -225 and then 135.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // Strict on both ends, since the start and end rays are in the list anyway and a corner
        // lying on one of them would be doubled.
        if (along > 0 && along < std::fabs(sweep))
            angles.push_back(sweep >= 0 ? start + along : start - along);
    }
    // Sorted in the direction of the sweep with the start kept in first place, so that
    // neighbouring rim points form the fan's triangles.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep >= 0 ? a < b : a > b; });
    angles.push_back(start + sweep);
    std::vector<eng::Vec2> rim;
    for (float a : angles) rim.push_back(RayToRect(centre, a, r));
    Fan(ctx, *t, centre, rim, r, flipX, flipY, color);
}

// Draws an image through a uv rectangle that may show a part of it, repeat it, or mirror it with a
// negative extent.
void Renderer::DrawTexture(const ui::DrawItem& item, Context& ctx) {
    if (!item.image) return;
    const eng::Mat4& m = ctx.toWindow;
    const float kx = Length3(m.m[0], m.m[1], m.m[2] * ctx.zToPixels);
    const float ky = Length3(m.m[4], m.m[5], m.m[6] * ctx.zToPixels);
    const eng::Rect r{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y, item.size.x, item.size.y};
    const eng::Rect uv = item.uv;
    // Both extents are divisors below, for the texture size and for localX and localY.
    if (std::fabs(uv.width) < 1e-6f || std::fabs(uv.height) < 1e-6f) return;
    // The whole image at the resolution its visible part is drawn at.
    // No padding here: repeated images must meet without a seam.
    const Texture* t = RecipeTexture(*item.image, Bucket(r.width * kx / std::fabs(uv.width)),
                                     Bucket(r.height * ky / std::fabs(uv.height)), 0);
    if (!t) return;
    const SDL_Color color = ToSDL(item.color);
    // Past 1 the image repeats: one quad per whole image the uv rectangle touches.
    auto pieces = [](float a, float b) {
        // Cuts a range at whole numbers: 0.5 to 2.25 gives (0.5, 1), (1, 2) and (2, 2.25). The
        // ends are sorted first, so a negative extent is cut the same way; its mirroring comes
        // back through localX and localY.
        std::vector<std::pair<float, float>> out;
        const float lo = std::min(a, b), hi = std::max(a, b);
        for (float k = std::floor(lo); k < hi; k += 1) {
            const float p = std::max(lo, k), q = std::min(hi, k + 1);
            if (q - p > 1e-6f) out.push_back({p, q});
        }
        return out;
    };
    auto localX = [&](float u) { return r.x + (u - uv.x) / uv.width * r.width; };
    auto localY = [&](float v) { return r.y + (v - uv.y) / uv.height * r.height; };
    for (auto [u0, u1] : pieces(uv.x, uv.x + uv.width))
        for (auto [v0, v1] : pieces(uv.y, uv.y + uv.height)) {
            // The small addition keeps a start of 0.9999999 from being counted with the image
            // before. Both ends subtract the same whole number, so a piece from 1 to 2 maps to 0
            // to 1; taking fractions separately would turn its end into 0.
            const float ku = std::floor(u0 + 1e-6f), kv = std::floor(v0 + 1e-6f);
            const float tu0 = u0 - ku, tu1 = u1 - ku, tv0 = 1 - (v0 - kv), tv1 = 1 - (v1 - kv);
            const float x0 = localX(u0), x1 = localX(u1), y0 = localY(v0), y1 = localY(v1);
            const Corner c[4] = {{{x0, y0}, {tu0, tv0}},
                                 {{x0, y1}, {tu0, tv1}},
                                 {{x1, y1}, {tu1, tv1}},
                                 {{x1, y0}, {tu1, tv0}}};
            Quad(ctx, t->tex, c, color);
        }
}

// Draws the label's runs, each a line of text placed by its upper-left corner. Glyphs are rendered
// at a whole pixel size and scaled back to local units.
void Renderer::DrawLabel(const ui::DrawItem& item, const ui::DrawList& list, Context& ctx) {
    if (item.fontSize <= 0) return;
    const eng::Mat4& m = ctx.toWindow;
    const float kx = Length3(m.m[0], m.m[1], m.m[2] * ctx.zToPixels);
    const float ky = Length3(m.m[4], m.m[5], m.m[6] * ctx.zToPixels);
    // Font size 30 at a scale of 1.25 is 37.5, so 38 pixels are rendered and each is worth 30 / 38
    // of a unit. Below half a pixel the label is skipped.
    const int px = int(std::lround(item.fontSize * std::max(kx, ky)));
    if (px < 1) return;
    const float unitsPerPixel = float(item.fontSize) / px;
    // The second bound guards against an item whose run range goes past the end of the list.
    for (size_t i = item.firstRun; i < item.firstRun + item.runCount && i < list.runs.size(); ++i) {
        const ui::DrawRun& run = list.runs[i];
        // Blank or fully transparent runs are passed over before a texture is made for them.
        if (run.text.find_first_not_of(" \t") == std::string_view::npos || run.color.a <= 0) continue;
        const SDL_Color color = ToSDL(run.color);
        bool baked = false;
        const Texture* t = TextTexture(run.text, px, color, baked);
        if (!t) continue;
        const float w = t->w * unitsPerPixel, h = t->h * unitsPerPixel;
        const float x0 = run.pos.x, x1 = run.pos.x + w, y1 = run.pos.y, y0 = run.pos.y - h;
        const Corner c[4] = {{{x0, y0}, {0, 1}}, {{x0, y1}, {0, 0}}, {{x1, y1}, {1, 0}}, {{x1, y0}, {1, 1}}};
        // A baked texture already carries its colour, so only the alpha is applied; tinting it
        // again would darken it.
        Quad(ctx, t->tex, c, baked ? SDL_Color{255, 255, 255, color.a} : color);
    }
}

// Makes sure both work textures are at least w x h. They grow and do not shrink, and the earlier
// size is kept in the other direction: from 256 x 256, a request for 300 x 100 gives 300 x 256. On
// failure both are dropped and the sizes zeroed, so a later call tries again.
bool Renderer::Scratch(int w, int h) {
    if (scratch_ && w <= scratchW_ && h <= scratchH_) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (warped_) SDL_DestroyTexture(warped_);
    scratchW_ = std::max({w, scratchW_, 256});
    scratchH_ = std::max({h, scratchH_, 256});
    scratch_ =
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_);
    // The RGBA32 format matches the byte order in which DrawTurned writes its resampled pixels.
    warped_ =
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
    if (!scratch_ || !warped_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        if (warped_) SDL_DestroyTexture(warped_);
        scratch_ = warped_ = nullptr;
        scratchW_ = scratchH_ = 0;
        return false;
    }
    SDL_SetTextureBlendMode(warped_, SDL_BLENDMODE_BLEND);
    return true;
}

// Draws the item upright into a scratch texture, reads it back, and resamples it bilinearly into
// its turned place. True means it is done or has nothing to show. False means it is too big or a
// step failed, and DrawItem then draws it the ordinary way.
bool Renderer::DrawTurned(const ui::DrawItem& item, const ui::DrawList& list, Context& ctx) {
    const eng::Mat4& m = item.toWindow;
    const float kx = Length3(m.m[0], m.m[1], m.m[2] * ctx.zToPixels);
    const float ky = Length3(m.m[4], m.m[5], m.m[6] * ctx.zToPixels);
    if (kx < 1e-4f || ky < 1e-4f) return true;
    // What the item covers in its local units: its rectangle, and for a label its lines of text.
    float x0 = -item.pivot.x * item.size.x, y0 = -item.pivot.y * item.size.y;
    float x1 = x0 + item.size.x, y1 = y0 + item.size.y;
    if (item.kind == ui::DrawItem::Kind::Label) {
        // Text may run outside the label's rectangle. At font size 40 a run is taken to reach 10
        // units past its sides and top and 50 below its top, so letters are not cut off.
        const float margin = 0.25f * float(item.fontSize);
        for (size_t i = item.firstRun; i < item.firstRun + item.runCount && i < list.runs.size(); ++i) {
            const ui::DrawRun& run = list.runs[i];
            x0 = std::min(x0, run.pos.x - margin), x1 = std::max(x1, run.pos.x + run.width + margin);
            y0 = std::min(y0, run.pos.y - 1.25f * float(item.fontSize)),
            y1 = std::max(y1, run.pos.y + margin);
        }
    }
    // Room round the edges for the sprites' transparent padding and the filter.
    const int pad = kPadding + 2;
    const int w = int(std::ceil((x1 - x0) * kx)) + 2 * pad, h = int(std::ceil((y1 - y0) * ky)) + 2 * pad;
    if (w <= 0 || h <= 0 || w > kMaxTexture || h > kMaxTexture) return false;

    // Where the item lands: the window pixels of its turned box, within the clip.
    const float a = m.m[0], b = m.m[4], c = m.m[12] + ctx.shake.x;
    const float d = m.m[1], e = m.m[5], f = m.m[13] + ctx.shake.y;
    const float det = a * e - b * d;
    // The two axes have collapsed onto one line, so there is no area to draw; det is also the
    // divisor of the inverse below.
    if (std::fabs(det) < 1e-8f) return true;
    float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
    for (eng::Vec2 p : {eng::Vec2{x0, y0}, eng::Vec2{x1, y0}, eng::Vec2{x0, y1}, eng::Vec2{x1, y1}}) {
        const float X = a * p.x + b * p.y + c, Y = d * p.x + e * p.y + f;
        bx0 = std::min(bx0, X), bx1 = std::max(bx1, X), by0 = std::min(by0, Y), by1 = std::max(by1, Y);
    }
    // Only the visible part is resampled. The two extra pixels on each side hold the softened
    // edge.
    const int ox0 = std::max(ctx.clip.x, int(std::floor(bx0)) - 2);
    const int oy0 = std::max(ctx.clip.y, int(std::floor(by0)) - 2);
    const int ox1 = std::min(ctx.clip.x + ctx.clip.w, int(std::ceil(bx1)) + 2);
    const int oy1 = std::min(ctx.clip.y + ctx.clip.h, int(std::ceil(by1)) + 2);
    if (ox1 <= ox0 || oy1 <= oy0) return true;
    if (ox1 - ox0 > kMaxTexture * 2 || oy1 - oy0 > kMaxTexture * 2) return false;
    if (!Scratch(std::max(w, ox1 - ox0), std::max(h, oy1 - oy0))) return false;

    // Upright: local units to scratch pixels, y down, the box pad pixels in from the corner.
    Context upright = ctx;
    upright.perspective = false;
    upright.shake = {};
    // The window's clip was applied to the turned box above; the scratch itself is all drawable.
    upright.clip = {0, 0, w, h};
    upright.toWindow = eng::Mat4{};
    upright.toWindow.m[0] = kx;
    upright.toWindow.m[5] = -ky;
    // Places local x0 and y1, the upper-left corner, at (pad, pad). The negative y scale set above
    // turns local up into rows that run down.
    upright.toWindow.m[12] = pad - x0 * kx;
    upright.toWindow.m[13] = pad + y1 * ky;
    // From here until the target is set back to null, drawing goes to the scratch. SDL keeps the
    // window's clip aside meanwhile, so Render's record of the current clip stays true.
    if (SDL_SetRenderTarget(target_, scratch_) != 0) return false;
    const SDL_Rect all{0, 0, w, h};
    // Without blending, the fill writes zeros, alpha included, over what an earlier item left.
    // Blending a transparent colour would change nothing.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderFillRect(target_, &all);
    switch (item.kind) {
        case ui::DrawItem::Kind::Sprite:
            DrawSprite(item, upright);
            break;
        case ui::DrawItem::Kind::Texture:
            DrawTexture(item, upright);
            break;
        case ui::DrawItem::Kind::Label:
            DrawLabel(item, list, upright);
            break;
    }
    upright_.resize(size_t(w) * h * 4);
    // Must come before the target is switched back, because SDL reads from the current target.
    const bool read =
        SDL_RenderReadPixels(target_, &all, SDL_PIXELFORMAT_RGBA32, upright_.data(), w * 4) == 0;
    SDL_SetRenderTarget(target_, nullptr);
    if (!read) return false;

    // Drawn over transparent, the scratch holds premultiplied colour. Each window pixel centre
    // maps back to scratch pixel coordinates (u, v), affine in X and Y.
    const float ia = e / det, ib = -b / det, id = -d / det, ie = a / det;
    auto toLocal = [&](float X, float Y) {
        return eng::Vec2{ia * (X - c) + ib * (Y - f), id * (X - c) + ie * (Y - f)};
    };
    // The mapping is affine, so its value at the origin and its change per pixel along each axis
    // describe it completely, and the loops need only additions and multiplications.
    const eng::Vec2 o = toLocal(0, 0), ux = toLocal(1, 0) - o, uy = toLocal(0, 1) - o;
    // Sample positions in scratch pixels, texel centres at whole numbers.
    const float su = ux.x * kx, sv = -ux.y * ky;  // per window pixel to the right
    const float tu = uy.x * kx, tv = -uy.y * ky;  // per window pixel down
    // The half pixel puts texel centres on whole numbers. With pad = 4 the box's left edge lands
    // at 3.5, midway between texels 3 and 4.
    const float u0 = (o.x - x0) * kx + pad - 0.5f, v0 = (y1 - o.y) * ky + pad - 0.5f;
    const int ow = ox1 - ox0, oh = oy1 - oy0;
    // Zeroed, so pixels that no sample reaches stay transparent.
    resampled_.assign(size_t(ow) * oh * 4, 0);
    const uint8_t* src = upright_.data();
    for (int row = 0; row < oh; ++row) {
        const float Y = float(oy0 + row) + 0.5f;
        // The run of columns whose samples touch the image: -1 < u < w and -1 < v < h.
        float lo = float(ox0), hi = float(ox1);
        auto bound = [&](float base, float step, float limit) {
            // base + step * X within (-1, limit)
            if (std::fabs(step) < 1e-9f) {
                // Along this row the coordinate hardly changes, so either the whole row can touch
                // the image or none of it; setting hi to lo empties the run.
                if (base <= -1 || base >= limit) hi = lo;
                return;
            }
            // Solves for the window X at both limits. Base 10, step 0.5 and limit 50 give -22 and
            // 80, and after the half-pixel shift and outward rounding the run is -23 to 81. A
            // column too many does no harm, as each texel is range-checked below.
            float p = (-1 - base) / step, q = (limit - base) / step;
            if (p > q) std::swap(p, q);
            lo = std::max(lo, std::floor(p - 0.5f)), hi = std::min(hi, std::ceil(q + 0.5f));
        };
        const float ub = u0 + tu * Y, vb = v0 + tv * Y;
        bound(ub, su, float(w));
        bound(vb, sv, float(h));
        uint8_t* out = resampled_.data() + size_t(row) * ow * 4;
        for (int X = int(lo); X < int(hi); ++X) {
            const float Xc = float(X) + 0.5f;
            const float u = ub + su * Xc, v = vb + sv * Xc;
            const int iu = int(std::floor(u)), iv = int(std::floor(v));
            const float fu = u - float(iu), fv = v - float(iv);
            // Weighted sum of the four nearest texels. Those outside the image add nothing, which
            // fades the border towards transparent.
            float acc[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                const int yy = iv + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = 0; dx < 2; ++dx) {
                    const int xx = iu + dx;
                    if (xx < 0 || xx >= w) continue;
                    // The four weights add up to 1: fu = 0.25 and fv = 0.5 give 0.375 and 0.125 in
                    // each row.
                    const float wgt = (dx ? fu : 1 - fu) * (dy ? fv : 1 - fv);
                    const uint8_t* p = src + (size_t(yy) * w + xx) * 4;
                    for (int k = 0; k < 4; ++k) acc[k] += wgt * p[k];
                }
            }
            // Such an alpha would round to 0, and skipping it also keeps the division below away
            // from zero.
            if (acc[3] < 0.5f) continue;
            uint8_t* q = out + size_t(X - ox0) * 4;
            // Back to straight alpha for the blended copy: a premultiplied 64 at alpha 128 gives
            // 127.5, stored as 128. Filtering had to come first, so that transparent texels do not
            // bleed their black into the edge.
            for (int k = 0; k < 3; ++k) q[k] = Uint8(std::min(255.0f, acc[k] * 255.0f / acc[3] + 0.5f));
            q[3] = Uint8(std::min(255.0f, acc[3] + 0.5f));
        }
    }
    const SDL_Rect part{0, 0, ow, oh};
    if (SDL_UpdateTexture(warped_, &part, resampled_.data(), ow * 4) != 0) return false;
    const SDL_Rect at{ox0, oy0, ow, oh};
    SDL_RenderCopy(target_, warped_, &part, &at);
    ++itemsResampled_;
    return true;
}

// Sets the per-item part of ctx, then picks the route. ctx is reused from item to item, so the
// matrix, centre and perspective flag have to be set anew each time.
void Renderer::DrawItem(const ui::DrawItem& item, const ui::DrawList& list, Context& ctx) {
    ctx.toWindow = item.toWindow;
    const eng::Rect r{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y, item.size.x, item.size.y};
    ctx.centre = item.toWindow.MultiplyPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    // Foreshortening only where a turn about x or y gives the item depth.
    float zMin = 1e30f, zMax = -1e30f;
    for (eng::Vec2 p : {eng::Vec2{r.x, r.y}, eng::Vec2{r.x + r.width, r.y}, eng::Vec2{r.x, r.y + r.height},
                        eng::Vec2{r.x + r.width, r.y + r.height}}) {
        const float z = item.toWindow.MultiplyPoint({p.x, p.y, 0}).z * ctx.zToPixels;
        zMin = std::min(zMin, z), zMax = std::max(zMax, z);
    }
    // Half a pixel of depth across the corners is the least that counts; flat items keep the
    // cheaper copy path.
    ctx.perspective = zMax - zMin > 0.5f;
    // Turned in the screen's plane (not a plain mirror): resampled where the renderer cannot filter.
    const float turn = std::fabs(item.toWindow.m[1]) + std::fabs(item.toWindow.m[4]);
    // Off-diagonal terms appear when x and y mix. Measuring them against the diagonal makes the
    // test independent of scale. Mirrors and half turns stay below the limit and go to the flips
    // in Copy, while a quarter turn has almost no diagonal and is resampled.
    const float size = std::fabs(item.toWindow.m[0]) + std::fabs(item.toWindow.m[5]);
    if (software_ && !ctx.perspective && turn > 1e-4f * size && DrawTurned(item, list, ctx)) return;
    switch (item.kind) {
        case ui::DrawItem::Kind::Sprite:
            DrawSprite(item, ctx);
            break;
        case ui::DrawItem::Kind::Texture:
            DrawTexture(item, ctx);
            break;
        case ui::DrawItem::Kind::Label:
            DrawLabel(item, list, ctx);
            break;
    }
}

// Paints a placeholder strip below the scene. A strip of 50 pixels gets an edge line of 2 and text
// 20 pixels high.
void Renderer::DrawBanner(const Layout& layout) {
    if (layout.strip <= 0) return;
    // The last item's clip is still set and could cut the strip away.
    SDL_RenderSetClipRect(target_, nullptr);
    const SDL_Rect strip{0, layout.sceneHeight(), layout.width, layout.strip};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 226, 226, 222, 255);
    SDL_RenderFillRect(target_, &strip);
    SDL_SetRenderDrawColor(target_, 150, 150, 146, 255);
    const SDL_Rect edge{0, layout.sceneHeight(), layout.width, std::max(1, layout.strip / 25)};
    SDL_RenderFillRect(target_, &edge);
    bool baked = false;
    if (const Texture* t = TextTexture("Advertisement", std::max(6, layout.strip * 2 / 5),
                                       SDL_Color{255, 255, 255, 255}, baked)) {
        // White text takes the shared white texture, so the grey is a tint on a cached entry and
        // is put back to neutral after the copy.
        SDL_SetTextureColorMod(t->tex, 120, 120, 116);
        const SDL_Rect at{(layout.width - t->w) / 2, layout.sceneHeight() + (layout.strip - t->h) / 2, t->w,
                          t->h};
        SDL_RenderCopy(target_, t->tex, nullptr, &at);
        SDL_SetTextureColorMod(t->tex, 255, 255, 255);
    }
}

// Prepares layout and list_ for a frame. The screen size, without the banner strip, must be set
// before collecting, because the list is built from the UI's current size. False means there is no
// usable output size and no new list.
bool Renderer::Collect(eng::Engine& engine, Layout& layout) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    layout = Layout::For(w, h, BannerShown(engine));
    ui::UI& ui = ui::UI::Of(engine);
    ui.SetScreenSize(layout.width, layout.sceneHeight());
    ui::CollectDrawList(engine, list_);
    return true;
}

// Combines what decides the picture: draw list, window layout, atlas and texture revisions, and
// shake. It reads list_, so it is valid only after Collect.
uint64_t Renderer::FrameDigest(eng::Engine& engine, const Layout& layout, eng::Vec2 shake) const {
    ui::UI& ui = ui::UI::Of(engine);
    const uint64_t seed = (uint64_t(uint32_t(layout.width)) << 40) ^
                          (uint64_t(uint32_t(layout.height)) << 20) ^ uint64_t(uint32_t(layout.strip)) ^
                          ((ui.atlases().revision() + ui.textures().revision()) << 48);
    uint64_t d = ui::Fingerprint(list_, seed);
    uint32_t sx, sy;
    // Shake is compared by its exact bits, so any change of value counts. With zero shake the last
    // term is zero and leaves d as it is.
    std::memcpy(&sx, &shake.x, 4);
    std::memcpy(&sy, &shake.y, 4);
    return d ^ ((uint64_t(sx) << 32 | sy) * 0x9e3779b97f4a7c15ull);
}

// Renders without comparing, but still records the digest, so that a following DrawIfChanged can
// recognise the same frame.
void Renderer::Draw(eng::Engine& engine, eng::Vec2 shake) {
    Layout layout;
    if (!Collect(engine, layout)) return;
    Render(layout, shake);
    drawn_ = FrameDigest(engine, layout, shake);
    hasDrawn_ = true;
}

// Returns whether a frame was rendered. force skips the comparison, for when the target's content
// has been lost, but still needs a successful Collect.
bool Renderer::DrawIfChanged(eng::Engine& engine, eng::Vec2 shake, bool force) {
    Layout layout;
    if (!Collect(engine, layout)) return false;
    const uint64_t digest = FrameDigest(engine, layout, shake);
    if (!force && hasDrawn_ && digest == drawn_) return false;
    Render(layout, shake);
    drawn_ = digest;
    hasDrawn_ = true;
    return true;
}

void Renderer::Render(const Layout& layout, eng::Vec2 shake) {
    // Counted first, since the caches stamp their entries with this number and Evict compares
    // against it.
    ++frame_;
    itemsDrawn_ = 0;
    itemsResampled_ = 0;
    // A clip left on the target would cut the background fill.
    SDL_RenderSetClipRect(target_, nullptr);
    const SDL_Color bars = ToSDL(kLetterbox), back = ToSDL(kBackground);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(target_);
    // The reference rectangle fitted into the scene area; outside it are the letter-box bars.
    const float fit =
        std::min(float(layout.width) / ui::Root::kWidth, float(layout.sceneHeight()) / ui::Root::kHeight);
    // The smaller of the two ratios is used on both axes, so the rectangle keeps its proportions,
    // and the spare room is split evenly on either side.
    const float rw = ui::Root::kWidth * fit, rh = ui::Root::kHeight * fit;
    const SDL_Rect base{int(std::lround((layout.width - rw) / 2 + shake.x)),
                        int(std::lround((layout.sceneHeight() - rh) / 2 + shake.y)), int(std::lround(rw)),
                        int(std::lround(rh))};
    SDL_SetRenderDrawColor(target_, back.r, back.g, back.b, 255);
    SDL_RenderFillRect(target_, &base);

    Context ctx;
    ctx.shake = shake;
    ctx.zToPixels = list_.pixelsPerUIUnit / ui::Root::WorldScale();
    // A 60 degree field of view over the scene height.
    ctx.focal = 0.866f * float(layout.sceneHeight());
    // No real clip has a negative width, so the first item is certain to set its own.
    SDL_Rect current{-1, -1, -1, -1};
    for (const ui::DrawItem& item : list_.items) {
        SDL_Rect clip = base;
        if (item.clipped) {
            // An item's clip moves with the shake, like its content, and is cut to the reference
            // rectangle so that nothing spills onto the bars.
            const float x0 = std::max<float>(base.x, item.clip.x + shake.x);
            const float y0 = std::max<float>(base.y, item.clip.y + shake.y);
            const float x1 = std::min<float>(base.x + base.w, item.clip.x + item.clip.width + shake.x);
            const float y1 = std::min<float>(base.y + base.h, item.clip.y + item.clip.height + shake.y);
            if (x1 <= x0 || y1 <= y0) continue;
            // Rounded outwards, so partly covered pixels stay drawable: 10.3 to 20.2 becomes x =
            // 10 with a width of 11.
            clip = {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1) - std::floor(x0)),
                    int(std::ceil(y1) - std::floor(y0))};
        }
        if (clip.x != current.x || clip.y != current.y || clip.w != current.w || clip.h != current.h) {
            SDL_RenderSetClipRect(target_, &clip);
            current = clip;
        }
        ctx.clip = clip;
        DrawItem(item, list_, ctx);
        ++itemsDrawn_;
    }
    DrawBanner(layout);
    SDL_RenderSetClipRect(target_, nullptr);
    Evict();
}

// Runs on every 60th frame, or on each frame once the caches hold 4096 entries together. Age is
// counted in rendered frames: at frame 240, entries last used before frame 60 go. Textures are
// destroyed before their entries are erased, as an entry does not free its own.
void Renderer::Evict() {
    if (frame_ % 60 != 0 && recipes_.size() + texts_.size() < 4096) return;
    const uint64_t keep = 180;
    for (auto it = recipes_.begin(); it != recipes_.end();) {
        if (it->second.used + keep < frame_) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = recipes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used + keep < frame_) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Either step can fail; renderer_ then stays empty and error_ says why, so Draw does nothing and
// Save reports the message.
Offscreen::Offscreen(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("no surface: ") + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
}

// The order matters: Renderer's textures go first, then the SDL renderer they belong to, then the
// surface it draws on. Left to the member destructors, renderer_ would outlive its SDL renderer.
Offscreen::~Offscreen() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Draw(eng::Engine& engine) {
    if (!renderer_) return;
    renderer_->Draw(engine);
    // SDL may queue drawing commands; flushing makes the surface's pixels current before they are
    // read or saved.
    SDL_RenderFlush(sdl_);
}

// Positions outside the image, or a missing surface, give transparent black.
SDL_Color Offscreen::Pixel(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return c;
    // Rows are pitch bytes apart, which may be more than width * 4. The channels are unpacked
    // through the surface's own format.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch;
    Uint32 p;
    std::memcpy(&p, row + x * 4, 4);
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Draws a fresh frame before writing. On failure error holds the reason, taken from construction
// or from the PNG writer.
bool Offscreen::Save(eng::Engine& engine, const std::string& file, std::string& error) {
    if (!ok()) {
        error = error_;
        return false;
    }
    Draw(engine);
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool SaveScreenshot(eng::Engine& engine, int width, int height, const std::string& file, std::string& error) {
    Offscreen off(width, height);
    return off.Save(engine, file, error);
}

// Gives the UI the same scene size as Collect would for this window, banner strip included,
// without needing a renderer. It is worked out anew each frame because the banner can come and go.
void FixedScreen::OnFrameBegin(eng::Engine& engine) {
    const Layout layout = Layout::For(width_, height_, BannerShown(engine));
    ui::UI::Of(engine).SetScreenSize(layout.width, layout.sceneHeight());
}

}  // namespace render
