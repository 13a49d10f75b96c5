/*
 * Draws small UI scenes into an offscreen surface and reads pixels back to check colours, depth,
 * transforms, clipping, text and screenshots. Tests add widgets under the fixture's root, call
 * Draw, then compare pixels found by At with an expected colour through Near. At reads what was
 * last drawn, so a change to the scene needs another Draw before it can be checked. The last test
 * rasterizes a shape recipe directly, with no engine.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextRender.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/Device.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

using eng::Color;
using eng::Vec2;

// The offscreen surface is the reference resolution, so one UI unit is one pixel and UI (x, y)
// is window pixel (375 + x, 667 - y).
constexpr int kW = 750, kH = 1334;

// Plain ints, so differences can go negative before abs is taken.
struct Px {
    int r, g, b;
};

::testing::AssertionResult Near(SDL_Color got, Px want, int tolerance = 8) {
    // Each channel is compared by itself and alpha is ignored. The default tolerance of 8 absorbs
    // rounding and blending, while tests of exact colour pass a smaller one.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") want (" << want.r << ", " << want.g << ", " << want.b << ")";
}

class RendererTest : public ::testing::Test {
  protected:
    // Declared in order of need: the engine reference comes from h, and the UI and root are made
    // from the engine.
    testing_support::Headless h;
    eng::Engine& e = h.engine();
    ui::UI& ui = ui::UI::Of(e);
    ui::Root& root = ui::CreateRoot(e);
    render::Offscreen off{kW, kH};

    // Hangs the sprite under the root unless a parent is given; the place is then relative to that
    // parent. The object is returned so the caller can turn it or reach its widget.
    eng::Object* Sprite(const std::string& name, const std::string& sprite, Vec2 at, Vec2 size, Color c,
                        eng::Object* parent = nullptr) {
        eng::Object* o = e.CreateObject(name, parent ? parent : &root.object());
        auto* s = o->AddComponent<ui::Sprite>();
        s->SetSpriteName(sprite);
        s->SetSize(size);
        s->SetColor(c);
        o->SetLocalPosition({at.x, at.y, 0});
        return o;
    }
    SDL_Color At(float x, float y) const {
        // The origin of the UI is the window's middle, so (0, 0) reads pixel (375, 667), and a
        // larger y reads a higher row on screen.
        return off.Pixel(int(std::lround(375 + x)), int(std::lround(667 - y)));
    }
    void Draw() {
        ASSERT_TRUE(off.ok()) << off.error();
        off.Draw(e);
    }
    // The float background colour turned into bytes, so that tests follow the renderer's constant
    // and not a copied value.
    Px Background() const {
        const SDL_Color b = {Uint8(std::lround(render::Renderer::kBackground.r * 255)),
                             Uint8(std::lround(render::Renderer::kBackground.g * 255)),
                             Uint8(std::lround(render::Renderer::kBackground.b * 255)), 255};
        return {b.r, b.g, b.b};
    }
};

TEST_F(RendererTest, SpritesAreDrawnInTheirColoursInDepthOrder) {
    Sprite("red", "square", {-200, 300}, {200, 200}, {1, 0, 0, 1});
    auto* over = Sprite("blue", "circle", {-150, 300}, {100, 100}, {0, 0, 1, 1});
    auto* under = Sprite("green", "square", {-100, 300}, {100, 100}, {0, 1, 0, 1});
    // Green is created last yet must lie under red, so depth and not creation order decides.
    under->GetComponent<ui::Sprite>()->SetDepth(-1);
    over->GetComponent<ui::Sprite>()->SetDepth(1);
    Draw();
    EXPECT_TRUE(Near(At(-250, 250), {255, 0, 0}));
    EXPECT_TRUE(Near(At(-150, 300), {0, 0, 255}));            // the circle on top
    EXPECT_TRUE(Near(At(-110, 340), {255, 0, 0}));            // outside the circle, red over green
    EXPECT_TRUE(Near(At(-70, 300), {0, 255, 0}));             // green shows where red is not
    EXPECT_TRUE(Near(At(-180 + 29, 330 + 29), {255, 0, 0}));  // the circle's box corner is not painted
    EXPECT_TRUE(Near(At(200, -200), Background()));
}

TEST_F(RendererTest, OnlyAChangedFrameIsDrawnAgain) {
    eng::Object* box = Sprite("box", "square", {0, 0}, {100, 100}, {1, 0, 0, 1});
    eng::Object* o = e.CreateObject("label", &root.object());
    auto* label = o->AddComponent<ui::Label>();
    label->SetText("12");
    auto* tex = e.CreateObject("tex", &root.object())->AddComponent<ui::TextureWidget>();
    tex->SetSize(50, 50);
    ui.textures().Add("pic", ui::Recipe{{ui::shape::Rect({0, 0, 1, 1})}, {64, 64}});
    tex->SetTexture("pic");
    // A recording advert is registered from the start, so that the banner case below changes only
    // the banner's state.
    auto& advert = e.Emplace<svc::RecordingAdvert>();
    e.Provide<svc::Advert>(&advert);
    ASSERT_TRUE(off.ok());
    render::Renderer& r = *off.renderer();
    // There is no earlier frame to compare with, so the first call must draw.
    EXPECT_TRUE(r.DrawIfChanged(e, {}, false)) << "the first frame";
    EXPECT_FALSE(r.DrawIfChanged(e, {}, false));
    EXPECT_TRUE(r.DrawIfChanged(e, {}, true)) << "forced";
    // One small edit to the scene, or a shake offset handed to the draw call.
    struct Change {
        const char* what;
        std::function<void()> apply;
        Vec2 shake;
    };
    // The edits add up, as none is undone. Each must cause exactly one redraw from the state the
    // one before left behind.
    const Change changes[] = {
        {"moved a pixel",
         [&] {
             box->SetLocalPosition({1, 0, 0});
         },
         {}},
        {"recoloured",
         [&] {
             // Only the alpha differs from the colour set at the start.
             box->GetComponent<ui::Sprite>()->SetColor({1, 0, 0, 0.5f});
         },
         {}},
        {"resized",
         [&] {
             box->GetComponent<ui::Sprite>()->SetSize({101, 100});
         },
         {}},
        {"other sprite", [&] { box->GetComponent<ui::Sprite>()->SetSpriteName("circle"); }, {}},
        {"turned",
         [&] {
             box->SetLocalEuler({0, 0, 5});
         },
         {}},
        {"text", [&] { label->SetText("13"); }, {}},
        {"text colour", [&] { label->SetText("[ff0000]13"); }, {}},
        {"uv",
         [&] {
             tex->SetUVRect({0, 0.5f, 1, 1});
         },
         {}},
        {"recipe replaced in place",
         [&] {
             // The texture keeps its name and size while its shape changes, so comparing names
             // would miss this.
             ui.textures().Add("pic", ui::Recipe{{ui::shape::Ellipse({0, 0, 1, 1})}, {64, 64}});
         },
         {}},
        {"hidden", [&] { o->SetActive(false); }, {}},
        {"banner", [&] { advert.ShowBanner(); }, {}},
        {"shaken", [] {}, {3, 0}},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(r.DrawIfChanged(e, c.shake, false)) << c.what;
        // The same state and the same shake again: nothing to draw. A redraw here would mean that
        // the change was not remembered.
        EXPECT_FALSE(r.DrawIfChanged(e, c.shake, false)) << c.what << ", then unchanged";
    }
}

// Plain rectangles are filled rather than copied from a texture: the same pixels either way.
TEST_F(RendererTest, PlainRectanglesLookTheSameFilledAsCopied) {
    // The second shape is fully transparent, so the picture is the same plain rectangle, but the
    // recipe no longer consists of one rectangle and cannot be taken for a plain fill.
    ui.atlases().common().Add(
        "plainCopied",
        ui::Recipe{{ui::shape::Rect({0, 0, 1, 1}), ui::shape::Rect({0, 0, 0.1f, 0.1f}, 0, {1, 1, 1, 0})},
                   {64, 64}});
    struct Case {
        const char* what;
        Color color;
        ui::Sprite::Type type;
        float fill;
        bool invert;
        ui::Sprite::FillDirection direction;
    };
    using D = ui::Sprite::FillDirection;
    const Case cases[] = {
        {"opaque", {0.2f, 0.6f, 0.9f, 1}, ui::Sprite::Type::Simple, 1, false, D::Horizontal},
        {"translucent", {1, 0, 0, 0.4f}, ui::Sprite::Type::Simple, 1, false, D::Horizontal},
        {"half filled", {0, 0.5f, 0, 1}, ui::Sprite::Type::Filled, 0.5f, false, D::Horizontal},
        {"half filled from the right", {0, 0.5f, 0, 1}, ui::Sprite::Type::Filled, 0.5f, true, D::Horizontal},
        {"a third filled upwards", {0, 0, 1, 0.7f}, ui::Sprite::Type::Filled, 0.33f, false, D::Vertical},
        {"sliced", {0.9f, 0.8f, 0.1f, 1}, ui::Sprite::Type::Sliced, 1, false, D::Horizontal},
    };
    // An opaque grey backdrop, so the translucent cases blend with the same known colour on both
    // sides.
    Sprite("back", "square", {0, 0}, {750, 1334}, {0.5f, 0.5f, 0.5f, 1});
    for (const Case& c : cases) {
        eng::Object* a = Sprite("filled", "white", {-150, 0}, {200, 300}, c.color);
        eng::Object* b = Sprite("copied", "plainCopied", {150, 0}, {200, 300}, c.color);
        // Both sprites get identical settings; only the sprite name, and so the way of drawing,
        // differs.
        for (eng::Object* o : {a, b}) {
            auto* s = o->GetComponent<ui::Sprite>();
            s->SetType(c.type);
            s->SetFillAmount(c.fill);
            s->SetInvertFill(c.invert);
            s->SetFillDirection(c.direction);
        }
        Draw();
        // Samples stay inside the 200 by 300 sprites and off their outer edges. With x at odd
        // multiples of 5, none falls on the half-filled edge at the centre, where a rounding
        // difference of one pixel would show.
        for (float y = -140; y <= 140; y += 20)
            for (float x = -95; x <= 95; x += 10) {
                const SDL_Color f = At(-150 + x, y), k = At(150 + x, y);
                EXPECT_TRUE(Near(f, {k.r, k.g, k.b}, 3)) << c.what << " at " << x << ", " << y;
            }
        e.Destroy(a);
        e.Destroy(b);
        // A step between cases lets the engine finish with the destroyed pair before the next one
        // is made.
        e.Step(1.0 / 64);
    }
}

TEST_F(RendererTest, LabelsShowTheirColourCodes) {
    eng::Object* o = e.CreateObject("label", &root.object());
    auto* label = o->AddComponent<ui::Label>();
    label->SetFontSize(120);
    label->SetText("[00ff00]\xE2\x96\xA0[-][ff0000]\xE2\x96\xA0");  // two black squares
    // White, so that the label's own colour does not alter the coloured squares.
    label->SetColor({1, 1, 1, 1});
    o->SetLocalPosition({0, -300, 0});
    Draw();
    // Count the pure colours inside each half of the label's rectangle.
    const Vec2 size = label->printedSize();
    // Both counts are needed: the position checks inside the loop would pass if nothing at all
    // were drawn.
    int green = 0, red = 0;
    for (int y = int(-300 - size.y / 2); y < int(-300 + size.y / 2); ++y)
        for (int x = int(-size.x / 2); x < int(size.x / 2); ++x) {
            const SDL_Color c = At(float(x), float(y));
            // The tight tolerance leaves out the blended pixels on a glyph's edge.
            if (Near(c, {0, 255, 0}, 4)) {
                ++green;
                EXPECT_LT(x, 0) << "green right of the middle";
            }
            if (Near(c, {255, 0, 0}, 4)) {
                ++red;
                EXPECT_GT(x, 0) << "red left of the middle";
            }
        }
    EXPECT_GT(green, 1000);
    EXPECT_GT(red, 1000);
}

TEST_F(RendererTest, APanelFadesEverythingUnderIt) {
    Sprite("black", "square", {0, 0}, {400, 400}, {0, 0, 0, 1});
    eng::Object* panelObject = e.CreateObject("panel", &root.object());
    auto* panel = panelObject->AddComponent<ui::UIPanel>();
    panel->SetAlpha(0.5f);
    Sprite("white", "square", {0, 0}, {200, 200}, {1, 1, 1, 1}, panelObject);
    auto* inner = Sprite("quarter", "square", {150, 150}, {40, 40}, {1, 1, 1, 0.5f}, panelObject);
    (void)inner;
    Draw();
    // White at half strength over black: 0.5 x 255 is about 128.
    EXPECT_TRUE(Near(At(0, 0), {128, 128, 128}, 3));
    // This point lies outside the white square but on the black one, so only the small square
    // counts: 0.5 x 0.5 x 255 is about 64.
    EXPECT_TRUE(Near(At(150, 150), {64, 64, 64}, 3));  // its own alpha times the panel's
    // The black square is not under the panel and stays solid.
    EXPECT_TRUE(Near(At(-150, -150), {0, 0, 0}, 1));
}

TEST_F(RendererTest, ACardTurned60DegreesAboutYIsForeshortened) {
    auto* card = Sprite("card", "square", {0, 0}, {300, 300}, {0, 0, 1, 1});
    card->SetLocalEuler({0, 60, 0});
    Draw();
    // Half as wide (cos 60), give or take the perspective.
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 255}));
    // The 300 wide card shrinks to about 150, reaching 75 to each side; 55 is clearly inside and
    // 110 clearly outside, which leaves room for the perspective.
    EXPECT_TRUE(Near(At(-55, 0), {0, 0, 255}));
    EXPECT_TRUE(Near(At(55, 0), {0, 0, 255}));
    EXPECT_TRUE(Near(At(-110, 0), Background()));
    EXPECT_TRUE(Near(At(110, 0), Background()));
    // The height is not shortened by a turn about the upright axis: the middle still reaches
    // nearly 150.
    EXPECT_TRUE(Near(At(0, 140), {0, 0, 255}));
    // The edge that turned towards the viewer stands taller than the one that turned away.
    auto columnHeight = [&](float x) {
        // Counts the blue pixels in one column. The wide tolerance of 40 lets softened edge pixels
        // count too.
        int n = 0;
        for (int y = -250; y <= 250; ++y) n += Near(At(x, float(y)), {0, 0, 255}, 40) ? 1 : 0;
        return n;
    };
    // A positive turn about y brings the right side nearer to the viewer.
    const int nearEdge = columnHeight(60), farEdge = columnHeight(-60);
    EXPECT_GT(nearEdge, farEdge + 10) << nearEdge << " vs " << farEdge;
    EXPECT_GT(farEdge, 200);
}

TEST_F(RendererTest, RotationAboutZTurnsCounterClockwise) {
    auto* bar = Sprite("bar", "square", {0, 0}, {300, 20}, {1, 1, 0, 1});
    bar->SetLocalEuler({0, 0, 45});
    Draw();
    // The bar's ends lie about 106 units out on both axes, so (80, 80) is on it. A clockwise turn,
    // easily made as window y runs down, would paint (80, -80) instead.
    EXPECT_TRUE(Near(At(80, 80), {255, 255, 0}));
    EXPECT_TRUE(Near(At(-80, -80), {255, 255, 0}));
    EXPECT_TRUE(Near(At(80, -80), Background()));
}

TEST_F(RendererTest, TurnedEdgesAreSmoothAndTrue) {
    // A white square turned 30 degrees: along its upper-left edge each row's coverage must put
    // the edge where the geometry does, to a fraction of a pixel (no staircase).
    auto* square = Sprite("square", "square", {0, 0}, {200, 200}, {1, 1, 1, 1});
    square->SetLocalEuler({0, 0, 30});
    Draw();
    // White and the grey level of the background are the two ends of the coverage scale below.
    const float bg = float(Background().r);
    const float slope = 1.7320508f;  // the edge's run per unit of rise
    // These rows have UI heights from about 54 to 115, within the upper-left edge, which runs from
    // the corner at 36.6 up to the one at 136.6.
    for (int row = 667 - 115; row <= 667 - 55; ++row) {
        // The height of the row's middle, half a pixel below its top.
        const float y = 667 - (float(row) + 0.5f);
        // The corner (-100, 100) turned by 30 degrees lands at (-136.6, 36.6); from there the edge
        // moves 1.73 pixels right for each pixel up.
        const float edge = 375 - 136.6025f + slope * (y - 36.6025f);  // window x
        // Sixteen pixels around the edge: wide enough for the whole blend, narrow enough to stay
        // clear of the square's other side.
        const int from = int(edge) - 8, to = int(edge) + 8;
        float covered = 0;
        for (int x = from; x < to; ++x) covered += (float(off.Pixel(x, row).r) - bg) / (255 - bg);
        // Coverage adds up to the painted length left of "to". With the edge at 400.3, "to" is
        // 408, the sum should be 7.7, and 408 - 7.7 gives 400.3 back.
        EXPECT_NEAR(float(to) - covered, edge, 0.3f) << "row " << row;
    }
    // Inside it is the sprite's colour, outside the background.
    EXPECT_TRUE(Near(At(0, 0), {255, 255, 255}, 1));
    // The square's highest corner is at 136.6, so this point is above it.
    EXPECT_TRUE(Near(At(0, 150), Background(), 1));
}

TEST_F(RendererTest, TurnedSlicedSpritesAndLabelsAreWhole) {
    // The odd width puts slice borders between pixels, where a seam would show most easily.
    auto* card = Sprite("card", "roundedRect", {0, 200}, {401.5f, 120}, {0.2f, 0.6f, 0.4f, 1});
    card->GetComponent<ui::Sprite>()->SetType(ui::Sprite::Type::Sliced);
    card->SetLocalEuler({0, 0, 20});
    eng::Object* o = e.CreateObject("label", &root.object());
    auto* label = o->AddComponent<ui::Label>();
    label->SetFontSize(80);
    label->SetText("\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0");  // black squares, drawn in the label's colour
    label->SetColor({1, 0, 0, 1});
    o->SetLocalPosition({0, -250, 0});
    o->SetLocalEuler({0, 0, -15});
    Draw();
    // Along the card's long axis every pixel is its colour: no seam between the slices.
    const float c = std::cos(20 * 3.14159265f / 180), s = std::sin(20 * 3.14159265f / 180);
    // The card reaches about 200 units each way along its axis, so 180 stays inside its ends.
    for (int t = -180; t <= 180; ++t)
        EXPECT_TRUE(Near(At(t * c, 200 + t * s), {51, 153, 102}, 2)) << "along " << t;
    // The turned label is drawn, in its colour, along its own turned line.
    int red = 0;
    for (int t = -100; t <= 100; ++t) {
        const float cx = t * std::cos(-15 * 3.14159265f / 180),
                    cy = -250 + t * std::sin(-15 * 3.14159265f / 180);
        red += Near(At(cx, cy), {255, 0, 0}, 10) ? 1 : 0;
    }
    // Of the 201 samples only about half must be red, since there may be gaps between the glyphs.
    EXPECT_GT(red, 100);
}

TEST_F(RendererTest, ATurnedGroupShowsOnTheFirstFrameItIsActive) {
    // The result panel's light beams: turned bars under a group switched on between two frames.
    eng::Object* beams = e.CreateObject("beams", &root.object());
    // Turns of 30 to 150 degrees; bar 4, at 120 degrees from upright, covers the sample point
    // checked while the group is off.
    for (int i = 1; i < 6; ++i)
        Sprite("beam" + std::to_string(i), "white", {}, {46, 1400}, {1, 1, 0, 1}, beams)
            ->SetLocalEuler({0, 0, 30.0f * i});
    beams->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At(200 * 0.866f, 200 * 0.5f), Background()));
    // No engine step lies between switching on and drawing, so the bars' places and turns must
    // already be right for this draw.
    beams->SetActive(true);
    Draw();
    for (int i = 1; i < 6; ++i) {
        // For example bar 3 is turned by 90 degrees, giving 180 here and a sample at (-300, 0),
        // still inside the 375 units to the window's side.
        const float a = (90 + 30.0f * i) * 3.14159265f / 180;  // a bar's long axis, turned from up
        EXPECT_TRUE(Near(At(300 * std::cos(a), 300 * std::sin(a)), {255, 255, 0}, 2)) << "beam " << i;
    }
}

TEST_F(RendererTest, FilledSlicedFlippedAndClipped) {
    auto* fill = Sprite("fill", "square", {-200, 400}, {200, 100}, {1, 0, 0, 1});
    auto* fs = fill->GetComponent<ui::Sprite>();
    fs->SetType(ui::Sprite::Type::Filled);
    // A quarter of 200 units is 50, so the bar covers x from -300 to -250; the samples at -290 and
    // -240 lie on either side of that end.
    fs->SetFillAmount(0.25f);
    auto* radial = Sprite("radial", "square", {200, 400}, {200, 200}, {0, 1, 0, 1});
    auto* rs = radial->GetComponent<ui::Sprite>();
    rs->SetType(ui::Sprite::Type::Filled);
    rs->SetFillDirection(ui::Sprite::FillDirection::Radial360);
    rs->SetFillAmount(0.25f);  // from the top, counter-clockwise: the upper-left quarter
    // A sliced frame keeps its border width at any size; its middle stays empty without fill centre.
    auto* frame = Sprite("frame", "roundedFrame", {0, 0}, {400, 200}, {1, 1, 1, 1});
    auto* frs = frame->GetComponent<ui::Sprite>();
    frs->SetType(ui::Sprite::Type::Sliced);
    frs->SetFillCenter(false);
    // A right-pointing arrow flipped horizontally points left.
    auto* arrow = Sprite("arrow", "arrowRight", {-200, -300}, {200, 200}, {0, 1, 1, 1});
    arrow->GetComponent<ui::Sprite>()->SetFlip(ui::Sprite::Flip::Horizontal);
    // A clipping panel hides what lies outside its rectangle.
    eng::Object* clipObject = e.CreateObject("clip", &root.object());
    clipObject->SetLocalPosition({200, -300, 0});
    auto* clip = clipObject->AddComponent<ui::UIPanel>();
    clip->SetClipping(true);
    // Corner and size, relative to the panel: with the panel at (200, -300) it leaves x from 150
    // to 250 and y from -350 to -250.
    clip->SetClipRect({-50, -50, 100, 100});
    // Larger than the clip on all sides, so whatever shows beyond 50 units from its centre has
    // escaped the clipping.
    Sprite("big", "square", {0, 0}, {300, 300}, {1, 0, 1, 1}, clipObject);
    Draw();

    EXPECT_TRUE(Near(At(-290, 400), {255, 0, 0}));
    EXPECT_TRUE(Near(At(-240, 400), Background()));
    // The three samples lie in three quarters of the square; only the upper-left one may be
    // filled.
    EXPECT_TRUE(Near(At(150, 450), {0, 255, 0}));
    EXPECT_TRUE(Near(At(250, 450), Background()));
    EXPECT_TRUE(Near(At(150, 350), Background()));
    // roundedFrame: border 16 units, stroke 8% of 64 = about 5 units, at the edge even when stretched.
    EXPECT_TRUE(Near(At(-198, 0), {255, 255, 255}, 30));
    EXPECT_TRUE(Near(At(0, 98), {255, 255, 255}, 30));
    EXPECT_TRUE(Near(At(0, 0), Background()));
    // Twenty units in from the left edge is past the 16 unit border, so the unfilled middle begins
    // before this point.
    EXPECT_TRUE(Near(At(-180, 0), Background()));
    // The flipped arrow's point is now on the left, its tail on the right.
    EXPECT_TRUE(Near(At(-200 - 70, -300), {0, 255, 255}));
    EXPECT_TRUE(Near(At(-200 + 70, -300 + 60), Background()));
    EXPECT_TRUE(Near(At(-200 - 20, -300 + 40), {0, 255, 255}));
    EXPECT_TRUE(Near(At(200, -300), {255, 0, 255}));
    // Just inside the clip's corner, so the panel must not cut off too much either.
    EXPECT_TRUE(Near(At(200 + 45, -300 + 45), {255, 0, 255}));
    EXPECT_TRUE(Near(At(200 + 60, -300), Background()));
    EXPECT_TRUE(Near(At(200, -300 - 60), Background()));
}

TEST_F(RendererTest, TurnedPlainRectanglesShowInsideAClippingPanel) {
    // Far from the window's corner, so a clip taken for the upright drawing would miss them.
    eng::Object* clipObject = e.CreateObject("clip", &root.object());
    auto* clip = clipObject->AddComponent<ui::UIPanel>();
    clip->SetClipping(true);
    // Both shapes lie well inside this rectangle, so clipping must take nothing away from them.
    clip->SetClipRect({-300, -300, 600, 600});
    Sprite("square", "square", {100, -100}, {100, 100}, {1, 0, 0, 1}, clipObject)->SetLocalEuler({0, 0, 12});
    Sprite("bar", "white", {-100, 100}, {160, 40}, {0, 0, 1, 1}, clipObject)->SetLocalEuler({0, 0, -20});
    Draw();
    EXPECT_TRUE(Near(At(100, -100), {255, 0, 0}));
    EXPECT_TRUE(Near(At(-100, 100), {0, 0, 255}));
}

TEST_F(RendererTest, SlicedPiecesMeetWithoutSeams) {
    // Odd sizes and places, so that piece edges fall between pixels.
    auto* card = Sprite("card", "roundedRect", {10.3f, 20.7f}, {401.5f, 203.3f}, {0.2f, 0.6f, 0.4f, 1});
    card->GetComponent<ui::Sprite>()->SetType(ui::Sprite::Type::Sliced);
    Draw();
    // Runs across almost the whole width, through the borders between slices. The tolerance of 1
    // turns even a faint line of background into a failure.
    for (int x = -180; x <= 200; ++x) EXPECT_TRUE(Near(At(float(x), 20), {51, 153, 102}, 1)) << "x " << x;
    for (int y = -60; y <= 100; ++y) EXPECT_TRUE(Near(At(10, float(y)), {51, 153, 102}, 1)) << "y " << y;
}

TEST_F(RendererTest, TexturesShowTheirUvRectangleAndRepeat) {
    ui::Recipe stripes;
    stripes.size = {100, 100};
    // Left half red, right half blue, so a sample's colour tells which part of the image it came
    // from.
    stripes.shapes.push_back(ui::shape::Rect({0, 0, 0.5f, 1}, 0, {1, 0, 0, 1}));
    stripes.shapes.push_back(ui::shape::Rect({0.5f, 0, 0.5f, 1}, 0, {0, 0, 1, 1}));
    ui.textures().Add("stripes", stripes);
    eng::Object* o = e.CreateObject("texture", &root.object());
    auto* t = o->AddComponent<ui::TextureWidget>();
    t->SetTexture("stripes");
    t->SetSize(400, 100);
    // The widget is 400 wide and shows two copies of 200, so each stripe is 100 wide: red, blue,
    // red, blue from the left.
    t->SetUVRect({0, 0, 2, 1});  // the image twice across
    Draw();
    EXPECT_TRUE(Near(At(-150, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(At(-50, 0), {0, 0, 255}));
    EXPECT_TRUE(Near(At(50, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(At(150, 0), {0, 0, 255}));
    // From u 0.5 with width 0.5, the blue half is stretched over the whole widget.
    t->SetUVRect({0.5f, 0, 0.5f, 1});  // the right half only
    Draw();
    EXPECT_TRUE(Near(At(-150, 0), {0, 0, 255}));
    EXPECT_TRUE(Near(At(150, 0), {0, 0, 255}));
}

TEST_F(RendererTest, TheBannerStripIsReservedAtTheBottom) {
    auto& advert = e.Emplace<svc::RecordingAdvert>();
    e.Provide<svc::Advert>(&advert);
    Sprite("fullscreen", "square", {0, 0}, {750, 1334}, {0, 0.5f, 0, 1});
    Draw();
    // Before the banner shows, the scene reaches the bottom; this makes the later change there the
    // banner's doing.
    EXPECT_TRUE(Near(off.Pixel(375, kH - 10), {0, 128, 0}, 2));
    advert.ShowBanner();
    Draw();
    const render::Layout layout = render::Layout::For(kW, kH, true);
    EXPECT_EQ(layout.strip, 100);
    // Green must be gone from the strip even at the far left, so the strip covers the window's
    // width.
    EXPECT_FALSE(Near(off.Pixel(20, kH - 50), {0, 128, 0}, 30));
    EXPECT_TRUE(Near(off.Pixel(20, kH - 50), {226, 226, 222}, 2));
    // The scene is fitted into what is left, letter-boxed at the sides.
    EXPECT_TRUE(Near(off.Pixel(375, kH - 110), {0, 128, 0}, 2));
    // 1234 of 1334 rows remain, so the scene shrinks to about 0.925 and is about 694 wide, which
    // leaves a black bar of some 28 pixels on each side.
    EXPECT_TRUE(Near(off.Pixel(5, 600), {0, 0, 0}, 1));
    // The UI is told the reduced height, so layouts that ask for it keep clear of the strip.
    EXPECT_EQ(ui.screenHeight(), float(kH - 100));
}

TEST_F(RendererTest, TheDesktopAdvertTakesNoStripNorShowsInScreenshots) {
    auto& advert = e.Emplace<svc::DesktopAdvert>();
    e.Provide<svc::Advert>(&advert);
    Sprite("fullscreen", "square", {0, 0}, {750, 1334}, {0, 0.5f, 0, 1});
    // The same call that reserves a strip with the recording advert must leave this picture
    // unchanged.
    advert.ShowBanner();
    Draw();
    EXPECT_TRUE(Near(off.Pixel(375, kH - 10), {0, 128, 0}, 2)) << "nothing is drawn at the bottom";
    EXPECT_TRUE(Near(off.Pixel(5, 600), {0, 128, 0}, 2)) << "the scene is not pillar-boxed";
    EXPECT_EQ(ui.screenHeight(), float(kH));
    const std::string file = (h.dataDir() / "shared.png").string();
    std::string error;
    ASSERT_TRUE(render::SaveScreenshot(e, kW, kH, file, error)) << error;
    SDL_Surface* img = IMG_Load(file.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha whatever the layout of the loaded
    // PNG.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // Rows are pitch bytes apart, which may be more than width x 4. This is the pixel 10 rows
    // above the bottom, in the middle, where a banner would lie.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + size_t(kH - 10) * rgba->pitch + 375 * 4;
    EXPECT_TRUE(Near({p[0], p[1], p[2], 255}, {0, 128, 0}, 2)) << "the shared picture holds no banner";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
}

TEST_F(RendererTest, ScreenshotsAreWrittenAsPng) {
    Sprite("red", "square", {0, 0}, {100, 100}, {1, 0, 0, 1});
    const std::string file = (h.dataDir() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(render::SaveScreenshot(e, kW, kH, file, error)) << error;
    SDL_Surface* img = IMG_Load(file.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(img->w, kW);
    EXPECT_EQ(img->h, kH);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    // The window's centre, inside the red square.
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 667 * rgba->pitch + 375 * 4;
    EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, {255, 0, 0}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
    // The parent directories do not exist, so saving must return false and explain itself through
    // the error string.
    EXPECT_FALSE(
        render::SaveScreenshot(e, kW, kH, (h.dataDir() / "no" / "such" / "dir.png").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST_F(RendererTest, TextIsMeasuredAsWideAsItIsDrawn) {
    render::TextRender text;
    ASSERT_TRUE(text.ready());
    // Without the colour emoji font there is nothing to compare, so the test is skipped and not
    // failed.
    if (!text.emojiAvailable()) GTEST_SKIP() << "needs Noto Color Emoji (fonts-noto-color-emoji)";
    // Plain text, symbols DejaVu has, emoji it lacks, a skin tone, a variation selector, a flag.
    const char* lines[] = {"Hello",
                           "\u221a2 \u00d7 3\u00b2",
                           "a\U0001F600b",
                           "\U0001F44D\U0001F3FD ok",
                           "\u2764\uFE0F",
                           "\U0001F34E\U0001F34C\U0001F347",
                           "x \U0001F1E9\U0001F1EA y"};
    // Several sizes, as rounding of glyph widths can differ from one size to another.
    for (int size : {30, 47, 120})
        for (const char* line : lines) {
            SCOPED_TRACE(std::string(line) + " at " + std::to_string(size));
            render::SurfacePtr image = text.RenderLine(line, size);
            ASSERT_TRUE(image);
            // Compared exactly: a label's layout uses the measured width, so any difference from
            // the drawn image would shift the text.
            EXPECT_EQ(ui.fonts().Width(line, size), float(image->w));
        }
}

TEST_F(RendererTest, ALabelOfEmojiIsCentredOnItsPlace) {
    if (!render::TextRender().emojiAvailable()) GTEST_SKIP() << "needs Noto Color Emoji";
    eng::Object* o = e.CreateObject("label", &root.object());
    auto* label = o->AddComponent<ui::Label>();
    label->SetFontSize(100);
    label->SetText("\U0001F34E\U0001F34E\U0001F34E");  // three red apples
    Draw();
    // The drawn apples' outer edges lie as far left of the label's place as right of it.
    int left = 1000, right = -1000;
    // The extremes start crossed over, so the check that left is below right fails when no ink was
    // found. Every fourth row is enough to find the outer edges.
    for (int x = -370; x <= 370; ++x)
        for (int y = -40; y <= 40; y += 4)
            if (!Near(At(float(x), float(y)), Background(), 40)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    // Equal distances cancel: ink from -150 to 148 gives -2, which is within the allowed 4.
    EXPECT_NEAR(left + right, 0, 4) << "ink from " << left << " to " << right;
    // The ink must also fill the measured width to within a tenth, or a centred but wrongly scaled
    // line would pass.
    EXPECT_NEAR(right - left, label->printedSize().x, 0.1f * label->printedSize().x);
}

TEST_F(RendererTest, EmojiKeepTheirColoursInATintedLabel) {
    if (!render::TextRender().emojiAvailable()) GTEST_SKIP() << "needs Noto Color Emoji";
    eng::Object* o = e.CreateObject("label", &root.object());
    auto* label = o->AddComponent<ui::Label>();
    label->SetFontSize(120);
    label->SetText("\xE2\x96\xA0\U0001F34E");  // a black square (a plain glyph), then a red apple
    label->SetColor({0, 0, 1, 1});
    Draw();
    // The plain glyph takes the label's blue; the apple stays red, not darkened by the blue.
    int blue = 0, red = 0;
    const Vec2 size = label->printedSize();
    for (int y = int(-size.y / 2); y < int(size.y / 2); y += 2)
        for (int x = int(-size.x / 2); x < int(size.x / 2); x += 2) {
            const SDL_Color c = At(float(x), float(y));
            // The plain glyph comes first, so it is expected left of the middle, the apple right
            // of it.
            if (x < 0 && Near(c, {0, 0, 255}, 8)) ++blue;
            // Loose limits, as the apple is shaded. Multiplied by the label's blue, its red would
            // drop to 0 and nothing would be counted.
            if (x > 0 && c.r > 150 && c.g < 100 && c.b < 100) ++red;
        }
    // Sampling every second pixel both ways makes one hit stand for about four pixels.
    EXPECT_GT(blue, 200);
    EXPECT_GT(red, 200);
}

TEST(Raster, ShapesCoverWhatTheyShouldAndHolesClear) {
    ui::Recipe r;
    r.shapes.push_back(ui::shape::Ellipse({0, 0, 1, 1}, {1, 1, 1, 1}));
    // A hole clears what was drawn before it, so it has to follow the ellipse it cuts. It spans
    // pixels 16 to 48 of 64, leaving a ring around it.
    r.shapes.push_back(ui::shape::Hole(ui::shape::Ellipse({0.25f, 0.25f, 0.5f, 0.5f})));
    auto s = render::RasterizeRecipe(r, 64, 64);
    ASSERT_TRUE(s);
    auto alpha = [&](int x, int y) {
        // Four bytes to a pixel, with alpha as the last; rows are pitch bytes apart.
        return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alpha(32, 32), 0);   // the hole
    EXPECT_EQ(alpha(32, 4), 255);  // the ring
    EXPECT_EQ(alpha(1, 1), 0);     // outside the circle
    EXPECT_GT(alpha(32, 0), 0);    // anti-aliased edge
    EXPECT_LT(alpha(32, 0), 255);
    // A size of zero yields no surface, so callers must check the result before using it.
    EXPECT_FALSE(render::RasterizeRecipe(r, 0, 10));
}

}  // namespace
