/*
 * Draws a recipe of simple shapes into an antialiased RGBA surface. RasterizeRecipe makes a float
 * canvas and paints the shapes in list order; DrawShape turns each unit-space shape into pixels
 * and gives Canvas a function for the coverage at a pixel centre. For everything but glyphs that
 * coverage comes from a signed distance, negative inside the shape, which makes outlines, arcs and
 * soft edges simple combinations of distances. Glyphs are instead sampled from an image supplied
 * by the text painter. Colours stay premultiplied until ToSurface converts them to straight alpha
 * bytes.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {

namespace {

using eng::Vec2;

// A point or vector, mostly in pixels with y up.
struct P {
    float x, y;
};
inline P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
inline float Dot(P a, P b) {
    return a.x * b.x + a.y * b.y;
}
inline float Len(P a) {
    return std::sqrt(Dot(a, a));
}

// Premultiplied RGBA in floats, rows from the top; shapes are given with y up.
class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.0f) {}
    int w() const { return w_; }
    int h() const { return h_; }

    // Runs cover(x, y) (pixel centre, y up, pixel units) over the box and paints or clears.
    template <class Cover>
    void Fill(float x0, float y0, float x1, float y1, eng::Color c, bool hole, Cover cover) {
        // The box grows by a pixel or so on each side to catch the soft edge, then is cut to the
        // canvas.
        const int i0 = std::max(0, int(std::floor(x0)) - 1), i1 = std::min(w_ - 1, int(std::ceil(x1)) + 1);
        // Rows count down while y counts up, so the box's top edge y1 gives the first row: with h_
        // = 10 and y1 = 8 that is row 2, less the margin of 1.
        const int r0 = std::max(0, int(std::floor(h_ - y1)) - 1),
                  r1 = std::min(h_ - 1, int(std::ceil(h_ - y0)) + 1);
        for (int row = r0; row <= r1; ++row) {
            // The pixel's centre with y up: row 0 of a canvas 10 high is at 9.5.
            const float y = h_ - row - 0.5f;
            for (int i = i0; i <= i1; ++i) {
                const float a = std::clamp(cover(i + 0.5f, y), 0.0f, 1.0f);
                if (a <= 0) continue;
                Blend(i, row, c, a, hole);
            }
        }
    }

    void Blend(int i, int row, eng::Color c, float a, bool hole) {
        float* d = &px_[(size_t(row) * w_ + i) * 4];
        // A hole scales colour and alpha alike by what remains, so the pixel stays validly
        // premultiplied; the shape's own colour plays no part.
        if (hole) {
            for (int k = 0; k < 4; ++k) d[k] *= 1 - a;
            return;
        }
        const float sa = c.a * a;
        const float src[4] = {c.r * sa, c.g * sa, c.b * sa, sa};
        // Source-over for premultiplied colour: half-opaque paint on an opaque pixel gives alpha
        // 0.5 + 1 * 0.5 = 1.
        for (int k = 0; k < 4; ++k) d[k] = src[k] + d[k] * (1 - sa);
    }

    // Straight alpha RGBA32.
    SurfacePtr ToSurface() const {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32));
        if (!s) return s;
        for (int row = 0; row < h_; ++row) {
            // Rows are stepped by pitch because a surface may pad them beyond w_ * 4 bytes.
            auto* out = static_cast<uint8_t*>(s->pixels) + size_t(row) * s->pitch;
            for (int i = 0; i < w_; ++i) {
                const float* p = &px_[(size_t(row) * w_ + i) * 4];
                const float a = std::clamp(p[3], 0.0f, 1.0f);
                // Dividing by alpha undoes the premultiplication. A fully transparent pixel has no
                // colour to recover and is written as white.
                for (int k = 0; k < 3; ++k)
                    out[i * 4 + k] =
                        a > 0 ? uint8_t(std::lround(std::clamp(p[k] / a, 0.0f, 1.0f) * 255)) : 255;
                out[i * 4 + 3] = uint8_t(std::lround(a * 255));
            }
        }
        return s;
    }

  private:
    int w_, h_;
    std::vector<float> px_;
};

float Cover(float d) {
    return 0.5f - d;
}

// A band of width stroke just inside the outline whose signed distance is d.
float Inside(float d, float stroke) {
    // With a stroke of 4, d = -1 stays -1 and is painted, while d = -6 becomes 2 and falls outside
    // the band.
    return stroke > 0 ? std::max(d, -(d + stroke)) : d;
}

// Signed distance to a box with rounded corners; q is measured from the corner circle's centre.
// The radius is capped at the shorter half side. With half sides of 10 and r = 2, the centre gives
// -8 - 2 = -10.
float RoundedBox(P p, P centre, P half, float r) {
    r = std::min({r, half.x, half.y});
    const P q{std::fabs(p.x - centre.x) - half.x + r, std::fabs(p.y - centre.y) - half.y + r};
    const P out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(out) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Approximates the distance by dividing the scaled radius's excess over 1 by its gradient. This is
// exact for circles: radius 10 and a point 12 out give 0.2 / 0.1 = 2. An ellipse with no width or
// height counts as far away, so nothing is painted.
float Ellipse(P p, P centre, P radii) {
    const P q = p - centre;
    if (radii.x <= 0 || radii.y <= 0) return 1e9f;
    const P n{q.x / radii.x, q.y / radii.y};
    const float k = Len(n);
    // The gradient has no direction at the centre, so the shorter radius is used there.
    if (k < 1e-6f) return -std::min(radii.x, radii.y);
    const P g{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)};
    const float gl = Len(g) / k;
    return (k - 1) / gl;
}

float SegmentDistance(P p, P a, P b) {
    const P ab = b - a, ap = p - a;
    const float len2 = Dot(ab, ab);
    // A segment of zero length is treated as a point, which avoids dividing by zero.
    const float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
    return Len(P{ap.x - ab.x * t, ap.y - ab.y * t});
}

// Signed distance to the angular range [start, start + sweep] (degrees, counter-clockwise).
float Wedge(P q, float start, float sweep) {
    constexpr float kDeg = 3.14159265358979f / 180;
    float angle = std::atan2(q.y, q.x) / kDeg;
    float rel = std::fmod(angle - start, 360.0f);
    // fmod keeps the sign, so this brings rel into 0 to 360. For start 350 and sweep 20, an angle
    // of 0 gives -350, then 10, which is inside.
    if (rel < 0) rel += 360;
    // Distance to a half-line from the centre: perpendicular when the point lies ahead, otherwise
    // the distance to the centre itself.
    auto ray = [&](float deg) {
        const P u{std::cos(deg * kDeg), std::sin(deg * kDeg)};
        const float along = Dot(q, u);
        return along > 0 ? std::fabs(q.x * u.y - q.y * u.x) : Len(q);
    };
    const float d = std::min(ray(start), ray(start + sweep));
    return rel <= sweep ? -d : d;
}

struct Box {
    float x0, y0, x1, y1;
};

// The recipe's unit box inside the canvas: w x h pixels, pad pixels in from each side.
struct Inner {
    int w, h;
    float pad;
};

Box ToPixels(eng::Rect r, Inner in) {
    return {in.pad + r.x * in.w, in.pad + r.y * in.h, in.pad + (r.x + r.width) * in.w,
            in.pad + (r.y + r.height) * in.h};
}

// A polygon's or line's points in pixels, and the box around them.
std::vector<P> PointsToPixels(const std::vector<Vec2>& points, Inner in, Box& bounds) {
    std::vector<P> pts;
    // Starts inside out so that the first point sets all four sides.
    bounds = {1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 v : points) {
        const P q{in.pad + v.x * in.w, in.pad + v.y * in.h};
        pts.push_back(q);
        bounds.x0 = std::min(bounds.x0, q.x), bounds.x1 = std::max(bounds.x1, q.x);
        bounds.y0 = std::min(bounds.y0, q.y), bounds.y1 = std::max(bounds.y1, q.y);
    }
    return pts;
}

// Asks the painter for an image about as tall as the box, then fits it inside, centred and with
// its proportions kept. The image is read as four bytes per pixel with alpha last.
void DrawGlyph(Canvas& canvas, const ui::Shape& s, const TextPainter& text, Inner in) {
    if (!text || s.text.empty()) return;
    const Box b = ToPixels(s.box, in);
    const float bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    if (bw <= 0 || bh <= 0) return;
    SurfacePtr img = text(s.text, std::max(1, int(std::lround(bh))));
    if (!img || img->w <= 0 || img->h <= 0) return;
    // The tighter side decides: an 80 by 20 image in a 40 by 20 box is halved to 40 by 10, leaving
    // 5 pixels above and below.
    const float scale = std::min(bh / img->h, bw / img->w);
    const float dw = img->w * scale, dh = img->h * scale;
    const float left = b.x0 + (bw - dw) / 2, bottom = b.y0 + (bh - dh) / 2;
    const auto* pixels = static_cast<const uint8_t*>(img->pixels);
    auto texel = [&](int x, int y, int k) {
        // Clamping repeats the border texels, since the four-texel blend reaches one past the
        // edge.
        x = std::clamp(x, 0, img->w - 1);
        y = std::clamp(y, 0, img->h - 1);
        return pixels[size_t(y) * img->pitch + x * 4 + k] / 255.0f;
    };
    const int i0 = std::max(0, int(std::floor(left))),
              i1 = std::min(canvas.w() - 1, int(std::ceil(left + dw)));
    const int r0 = std::max(0, int(std::floor(canvas.h() - (bottom + dh))));
    const int r1 = std::min(canvas.h() - 1, int(std::ceil(canvas.h() - bottom)));
    for (int row = r0; row <= r1; ++row) {
        // Image rows run downwards from the top of the drawn box.
        const float v = ((row + 0.5f) - (canvas.h() - (bottom + dh))) / scale - 0.5f;
        for (int i = i0; i <= i1; ++i) {
            // Maps the pixel's centre into image space; the final 0.5 makes whole numbers fall on
            // texel centres.
            const float u = ((i + 0.5f) - left) / scale - 0.5f;
            if (u < -0.5f || v < -0.5f || u > img->w - 0.5f || v > img->h - 0.5f) continue;
            const int x = int(std::floor(u)), y = int(std::floor(v));
            const float fx = u - x, fy = v - y;
            float premul[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const float wgt = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                    const float a = texel(x + dx, y + dy, 3);
                    // Colours are weighted by alpha so that transparent texels do not bleed their
                    // colour into the glyph's edge.
                    for (int k = 0; k < 3; ++k) premul[k] += wgt * a * texel(x + dx, y + dy, k);
                    premul[3] += wgt * a;
                }
            if (premul[3] <= 0) continue;
            // Divides the alpha weight back out and tints the image with the shape's colour. The
            // blended alpha is passed on as coverage.
            eng::Color c{s.color.r * premul[0] / premul[3], s.color.g * premul[1] / premul[3],
                         s.color.b * premul[2] / premul[3], s.color.a};
            canvas.Blend(i, row, c, premul[3], s.hole);
        }
    }
}

void DrawShape(Canvas& canvas, const ui::Shape& s, const TextPainter& text, Inner in) {
    const int w = in.w, h = in.h;
    // Stroke and corner radius are fractions of the shorter side, so 0.1 on a 200 by 100 recipe is
    // 10 pixels in both directions.
    const float unit = float(std::min(w, h));
    const float stroke = s.stroke * unit;
    switch (s.kind) {
        case ui::Shape::Kind::Rect: {
            const Box b = ToPixels(s.box, in);
            const P centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}, half{(b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2};
            const float r = s.radius * unit;
            canvas.Fill(b.x0, b.y0, b.x1, b.y1, s.color, s.hole, [&](float x, float y) {
                return Cover(Inside(RoundedBox({x, y}, centre, half, r), stroke));
            });
            break;
        }
        case ui::Shape::Kind::Ellipse: {
            const Box b = ToPixels(s.box, in);
            const P centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}, radii{(b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2};
            float start = s.start, sweep = s.sweep;
            // A clockwise arc is turned into the same arc counter-clockwise, as Wedge expects:
            // start 90 with sweep -30 becomes start 60 with sweep 30.
            if (sweep < 0) {
                start += sweep;
                sweep = -sweep;
            }
            const bool whole = sweep >= 360;
            canvas.Fill(b.x0, b.y0, b.x1, b.y1, s.color, s.hole, [&](float x, float y) {
                float d = Inside(Ellipse({x, y}, centre, radii), stroke);
                // The larger of two distances is the overlap of their shapes. A full turn skips
                // this, or the start ray, at distance 0, would show as a faint seam.
                if (!whole) d = std::max(d, Wedge(P{x, y} - centre, start, sweep));
                return Cover(d);
            });
            break;
        }
        case ui::Shape::Kind::Polygon: {
            // Fewer than three points draw nothing, even when a stroke is set.
            if (s.points.size() < 3) break;
            Box b;
            const std::vector<P> pts = PointsToPixels(s.points, in, b);
            const float pad = stroke / 2 + 1;
            canvas.Fill(b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad, s.color, s.hole,
                        [&](float x, float y) {
                            float d = 1e9f;
                            bool in = false;
                            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                                const P a = pts[j], b = pts[i];
                                d = std::min(d, SegmentDistance({x, y}, a, b));
                                // Each edge crossed to the right of the point flips the result, so
                                // doubly covered areas count as outside. The first test also rules
                                // out horizontal edges, whose height would make the division fail.
                                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                                    in = !in;
                            }
                            // An outline is centred on the polygon's edges.
                            return Cover(stroke > 0 ? d - stroke / 2 : (in ? -d : d));
                        });
            break;
        }
        case ui::Shape::Kind::Line: {
            if (s.points.empty()) break;
            Box b;
            const std::vector<P> pts = PointsToPixels(s.points, in, b);
            // Lines are at least one pixel wide, so thin strokes do not fade away at small sizes.
            const float half = std::max(stroke, 1.0f) / 2;
            canvas.Fill(b.x0 - half, b.y0 - half, b.x1 + half, b.y1 + half, s.color, s.hole,
                        [&](float x, float y) {
                            // A single point has no segments and becomes a round dot.
                            float d = pts.size() == 1 ? Len(P{x, y} - pts[0]) : 1e9f;
                            for (size_t i = 1; i < pts.size(); ++i)
                                d = std::min(d, SegmentDistance({x, y}, pts[i - 1], pts[i]));
                            return Cover(d - half);
                        });
            break;
        }
        case ui::Shape::Kind::Glyph:
            DrawGlyph(canvas, s, text, in);
            break;
    }
}

}  // namespace

// Gives null for a size outside 1 to 8192, a padding outside 0 to 64, or a surface that could not
// be created. Padding is added around the requested size: 100 by 50 with padding 4 makes 108 by
// 58.
SurfacePtr RasterizeRecipe(const ui::Recipe& recipe, int width, int height, const TextPainter& text,
                           int padding) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || padding < 0 || padding > 64)
        return nullptr;
    Canvas canvas(width + 2 * padding, height + 2 * padding);
    const Inner in{width, height, float(padding)};
    // Order matters: a hole clears only what earlier shapes have painted.
    for (const ui::Shape& s : recipe.shapes) DrawShape(canvas, s, text, in);
    return canvas.ToSurface();
}

}  // namespace render
