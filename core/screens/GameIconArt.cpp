/*
 * Draws small vector icons that are looked up by a text key. Paint finds the key in the kArt table
 * and runs its painter; the painter calls Pen methods, which turn fractions of the Pen's box into
 * real coordinates and append shapes to its recipe. Sketches are laid out in a unit square with x
 * to the right and y upwards, so (0.5, 0.9) is near the top middle. Shapes go in back to front, so
 * the order of the calls decides what covers what. Helpers such as NumberTile and PictureCard hold
 * pieces that several icons share.
 */
#include "core/screens/GameIconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/widgets/ScreenKit.h"

namespace icon_art {

using eng::Color;
using eng::Vec2;

// Takes a centre and a size in fractions and returns the rectangle from its low corner. In a 200
// by 200 box at (0, 0), a centre of (0.5, 0.5) with a size of 0.94 gives x = (0.5 - 0.47) * 200 =
// 6 and a width of 188.
eng::Rect Pen::Box(float cx, float cy, float w, float h) const {
    return {box_.x + (cx - w / 2) * box_.width, box_.y + (cy - h / 2) * box_.height, w * box_.width,
            h * box_.height};
}

// Works on its own copy, so a caller can move a temporary list in. The order of the points is
// kept, since it defines the outline in Poly and the path in Line.
std::vector<Vec2> Pen::Map(std::vector<Vec2> points) const {
    for (Vec2& p : points) p = At(p);
    return points;
}

// The corner radius scales with the box's width alone, as strokes do in the methods below. In a
// box that is not square, positions and sizes stretch by side while radii and strokes follow the
// width.
void Pen::Rect(float cx, float cy, float w, float h, Color c, float radius) {
    recipe_.shapes.push_back(ui::shape::Rect(Box(cx, cy, w, h), radius * box_.width, c));
}

void Pen::Frame(float cx, float cy, float w, float h, float radius, float stroke, Color c) {
    recipe_.shapes.push_back(
        ui::shape::Frame(Box(cx, cy, w, h), radius * box_.width, stroke * box_.width, c));
}

void Pen::Oval(float cx, float cy, float w, float h, Color c) {
    recipe_.shapes.push_back(ui::shape::Ellipse(Box(cx, cy, w, h), c));
}

// One diameter serves for both sides, so the ring is round in a square box and stretches with any
// other.
void Pen::Ring(float cx, float cy, float d, float stroke, Color c) {
    recipe_.shapes.push_back(ui::shape::Ring(Box(cx, cy, d, d), stroke * box_.width, c));
}

// Angles are degrees counter-clockwise from +x, as the sketches use them: start 0 with sweep 180
// is the upper half of the circle, start 180 with sweep 180 the lower half.
void Pen::Arc(float cx, float cy, float d, float stroke, float start, float sweep, Color c) {
    recipe_.shapes.push_back(ui::shape::Arc(Box(cx, cy, d, d), stroke * box_.width, start, sweep, c));
}

// A slice is an ellipse with its start and sweep set afterwards, in the same degrees as Arc.
// TipTheScale uses 180 and 180 for a bowl with a flat top.
void Pen::Pie(float cx, float cy, float d, float start, float sweep, Color c) {
    ui::Shape s = ui::shape::Ellipse(Box(cx, cy, d, d), c);
    s.start = start;
    s.sweep = sweep;
    recipe_.shapes.push_back(s);
}

void Pen::Poly(std::vector<Vec2> points, Color c) {
    recipe_.shapes.push_back(ui::shape::Polygon(Map(std::move(points)), c));
}

void Pen::Line(std::vector<Vec2> points, float width, Color c) {
    recipe_.shapes.push_back(ui::shape::Line(Map(std::move(points)), width * box_.width, c));
}

void Pen::Text(std::string_view text, float cx, float cy, float h, Color c, float w) {
    // The glyph is fitted into its box; a box kept on the picture keeps the glyph on it.
    w = std::min(w, 2 * std::min(cx, 1 - cx));
    // Twice the distance to the nearer edge is the largest centred box that fits: at cy = 0.16 the
    // height may reach 0.32. The centre has to lie between 0 and 1, because outside that range the
    // size would turn negative.
    h = std::min(h, 2 * std::min(cy, 1 - cy));
    recipe_.shapes.push_back(ui::shape::Glyph(std::string(text), Box(cx, cy, w, h), c));
}

namespace {

constexpr float kPi = 3.14159265f;

// Takes six hex digits without a leading sign. Opacity is passed separately, so one colour string
// can be used both solid and faded.
Color H(const char* hex, float alpha = 1) {
    return kit::Hex(hex, alpha);
}

const Color kWhite = Color::White();
// The palette the games themselves use.
const char* const kRedHex = "ff6d63";
const char* const kGreenHex = "51b38c";
const char* const kBlueHex = "405dbc";
const char* const kYellowHex = "ffaf59";
const char* const kPurpleHex = "808fff";
const char* const kNightHex = "2f3650";
const char* const kInkHex = "333333";

// Turns p counter-clockwise for positive degrees, since y points up: (1, 0) about the origin by 90
// gives (0, 1). The turn happens in fractions, before Pen scales them, so a box that is not square
// would skew the result.
Vec2 Turn(Vec2 p, Vec2 about, float degrees) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    const Vec2 d{p.x - about.x, p.y - about.y};
    return {about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c};
}

// The icon's face: a rounded square of the game's colour.
void Face(Pen& p, const char* hex) {
    // Painters call this first, because the square would cover whatever was added before it. It
    // leaves a margin of 0.03 on each side.
    p.Rect(0.5f, 0.5f, 0.94f, 0.94f, H(hex), 0.2f);
}

// An arrow of length `len` centred on (cx, cy), pointing `degrees` counter-clockwise from +x.
void Arrow(Pen& p, float cx, float cy, float len, float degrees, Color c) {
    // The one value `head` is both the length of the head and half its width. For len = 0.16, l is
    // 0.08, the shaft is 0.051 thick and the head starts at 0.08 - 0.067 = 0.013, just past the
    // centre.
    const float l = len / 2, t = len * 0.16f, head = len * 0.42f;
    std::vector<Vec2> pts = {{-l, -t},      {l - head, -t}, {l - head, -head}, {l, 0}, {l - head, head},
                             {l - head, t}, {-l, t}};
    // The points are moved to the centre first and then turned about it, so the arrow keeps its
    // place at whatever angle it has.
    for (Vec2& v : pts) v = Turn({cx + v.x, cy + v.y}, {cx, cy}, degrees);
    p.Poly(std::move(pts), c);
}

// Walks round the centre from the top, with outer and inner corners taking turns. Five tips make
// ten points 36 degrees apart, the odd ones at r * inner. Here r is a radius, while the size given
// to Heart, Triangle and Diamond is a full extent.
void Star(Pen& p, float cx, float cy, float r, Color c, int tips = 5, float inner = 0.45f) {
    std::vector<Vec2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = kPi / 2 + i * kPi / tips, rr = (i % 2) ? r * inner : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    p.Poly(std::move(pts), c);
}

// Two discs form the lobes and a triangle the point below. The discs reach from -0.03s to 0.51s on
// their own side, so they overlap in the middle and leave no gap above the triangle's top edge.
void Heart(Pen& p, float cx, float cy, float s, Color c) {
    p.Disc(cx - s * 0.24f, cy + s * 0.12f, s * 0.54f, c);
    p.Disc(cx + s * 0.24f, cy + s * 0.12f, s * 0.54f, c);
    p.Poly({{cx - s * 0.5f, cy + s * 0.06f}, {cx + s * 0.5f, cy + s * 0.06f}, {cx, cy - s * 0.5f}}, c);
}

// The height is 0.86 of the side, close to the 0.866 of an equilateral triangle. Its box is
// centred on (cx, cy), not its centre of mass.
void Triangle(Pen& p, float cx, float cy, float s, Color c) {
    p.Poly({{cx - s / 2, cy - s * 0.43f}, {cx + s / 2, cy - s * 0.43f}, {cx, cy + s * 0.43f}}, c);
}

// The width is 0.8 of the height, so it reads as a diamond and not as a square standing on a
// corner.
void Diamond(Pen& p, float cx, float cy, float s, Color c) {
    p.Poly({{cx, cy - s / 2}, {cx + s * 0.4f, cy}, {cx, cy + s / 2}, {cx - s * 0.4f, cy}}, c);
}

// One line through three points, so the corner is joined. The right arm rises twice as high as the
// left one, from -0.24s to 0.24s.
void Check(Pen& p, float cx, float cy, float s, Color c) {
    p.Line({{cx - s * 0.3f, cy}, {cx - s * 0.08f, cy - s * 0.24f}, {cx + s * 0.32f, cy + s * 0.24f}},
           s * 0.16f, c);
}

// Two separate strokes, since a single line through the four ends would also draw a side. The ink
// must be opaque, or the crossing would show darker.
void Cross(Pen& p, float cx, float cy, float s, Color c) {
    const float d = s * 0.26f;
    p.Line({{cx - d, cy - d}, {cx + d, cy + d}}, s * 0.16f, c);
    p.Line({{cx - d, cy + d}, {cx + d, cy - d}}, s * 0.16f, c);
}

// A picture card: white, with one of a few pictures on it.
void PictureCard(Pen& p, float cx, float cy, float w, float h, int picture) {
    p.Rect(cx, cy, w, h, kWhite, 0.05f);
    // The picture is sized by the card's shorter side, so it fits tall cards too: a card of 0.24
    // by 0.34 gives s = 0.149.
    const float s = std::min(w, h) * 0.62f;
    // The remainder maps bigger numbers back onto the six pictures, so 6 is the star again. Icons
    // that need different pictures must use numbers that differ after this step.
    switch (picture % 6) {
        // Star takes a radius, so 0.52 of s gives a star about as wide as the other pictures.
        case 0:
            Star(p, cx, cy, s * 0.52f, H(kYellowHex));
            break;
        case 1:
            Heart(p, cx, cy, s * 0.9f, H(kRedHex));
            break;
        case 2:
            p.Disc(cx, cy, s * 0.85f, H(kBlueHex));
            break;
        case 3:
            Triangle(p, cx, cy, s * 0.95f, H(kGreenHex));
            break;
        case 4:
            Diamond(p, cx, cy, s, H(kPurpleHex));
            break;
        default:
            p.Rect(cx, cy, s * 0.75f, s * 0.75f, H("e58a2e"), 0.01f);
            break;
    }
}

void CardBack(Pen& p, float cx, float cy, float w, float h) {
    // The inner frame is sized from the card, but its corner and stroke are fixed, so they look
    // heavier on a smaller card.
    p.Rect(cx, cy, w, h, H("3f51a8"), 0.05f);
    p.Frame(cx, cy, w * 0.78f, h * 0.8f, 0.03f, 0.012f, H("ffffff", 0.6f));
}

// The label gets 0.62 of the tile's height and 0.86 of its width. A text of two digits is
// therefore fitted inside the tile and not cut at its edge.
void NumberTile(Pen& p, float cx, float cy, float s, const char* text, Color face, Color ink) {
    p.Rect(cx, cy, s, s, face, s * 0.2f);
    p.Text(text, cx, cy, s * 0.62f, ink, s * 0.86f);
}

// s is the diameter of the fruit alone. The stem and leaf rise above it to about 0.62s from the
// centre, so the whole picture is taller than s and callers place it a little low.
void Apple(Pen& p, float cx, float cy, float s) {
    p.Disc(cx, cy, s, H("e53935"));
    p.Line({{cx, cy + s * 0.4f}, {cx + s * 0.08f, cy + s * 0.62f}}, s * 0.1f, H("6d4c2f"));
    p.Oval(cx + s * 0.24f, cy + s * 0.54f, s * 0.3f, s * 0.16f, H("43a047"));
}

void Banana(Pen& p, float cx, float cy, float s) {
    // The arc runs from 200 to 340 degrees, the bottom of a circle. Its centre is lifted by 0.3s
    // so that the visible curve, and not the empty circle, sits near (cx, cy).
    p.Arc(cx, cy + s * 0.3f, s, s * 0.28f, 200, 140, H("fdd835"));
}

void Grape(Pen& p, float cx, float cy, float s) {
    // Six discs stand in rows of three, two and one from the top. Neighbours are 0.8 of a diameter
    // apart, so they overlap and read as one bunch: for s = 0.14, d is 0.050 and the step 0.040.
    const Color c = H("8e44ad");
    const float d = s * 0.36f;
    for (auto [dx, dy] :
         std::array<Vec2, 6>{{{-1, 1}, {0, 1}, {1, 1}, {-0.5f, 0.1f}, {0.5f, 0.1f}, {0, -0.8f}}})
        p.Disc(cx + dx * d * 0.8f, cy + dy * d * 0.8f, d, c);
}

// A rock, a sheet of paper or a pair of scissors.
void Hand(Pen& p, int which, float cx, float cy, float s) {
    // Number 0 is the rock and 1 the paper; other values give the scissors. ReverseRps passes its
    // loop index straight in, so this order is also the order of its three choices.
    if (which == 0) {
        p.Poly({{cx - s * 0.45f, cy - s * 0.2f},
                {cx - s * 0.25f, cy + s * 0.35f},
                {cx + s * 0.2f, cy + s * 0.42f},
                {cx + s * 0.48f, cy + s * 0.05f},
                {cx + s * 0.3f, cy - s * 0.38f},
                {cx - s * 0.2f, cy - s * 0.4f}},
               H("8d8d96"));
        p.Line({{cx - s * 0.1f, cy + s * 0.15f}, {cx + s * 0.15f, cy + s * 0.2f}}, s * 0.06f, H("b9b9c2"));
    } else if (which == 1) {
        // Five corners instead of four: the upper right one is cut off, which makes the sheet look
        // folded.
        p.Poly({{cx - s * 0.34f, cy - s * 0.45f},
                {cx + s * 0.34f, cy - s * 0.45f},
                {cx + s * 0.34f, cy + s * 0.25f},
                {cx + s * 0.14f, cy + s * 0.45f},
                {cx - s * 0.34f, cy + s * 0.45f}},
               kWhite);
        // The lines lie at 0.15s, -0.05s and -0.25s from the centre, below the cut corner.
        for (int i = 0; i < 3; ++i)
            p.Line({{cx - s * 0.22f, cy + s * (0.15f - i * 0.2f)},
                    {cx + s * 0.22f, cy + s * (0.15f - i * 0.2f)}},
                   s * 0.05f, H("9aa3b2"));
    } else {
        const Color blade = H("c9ced6"), grip = H(kRedHex);
        p.Line({{cx - s * 0.12f, cy - s * 0.1f}, {cx + s * 0.42f, cy + s * 0.45f}}, s * 0.1f, blade);
        p.Line({{cx + s * 0.12f, cy - s * 0.1f}, {cx - s * 0.42f, cy + s * 0.45f}}, s * 0.1f, blade);
        // The grips come after the blades to cover their lower ends. Each blade crosses over, so
        // the one that starts on the left ends at the upper right.
        p.Ring(cx - s * 0.2f, cy - s * 0.3f, s * 0.34f, s * 0.09f, grip);
        p.Ring(cx + s * 0.2f, cy - s * 0.3f, s * 0.34f, s * 0.09f, grip);
    }
}

// ---- number games

void Safe(Pen& p) {
    Face(p, "7fc8c0");
    const Color steel = H("b0b6c0");
    // The shackle is a half ring. With its stroke inside the 0.44 diameter, the middle of the
    // stroke is 0.22 - 0.0375 = 0.1825 from the centre, which puts the two legs at about 0.318 and
    // 0.682.
    p.Arc(0.5f, 0.62f, 0.44f, 0.075f, 0, 180, steel);
    p.Rect(0.318f, 0.56f, 0.075f, 0.14f, steel);
    p.Rect(0.682f, 0.56f, 0.075f, 0.14f, steel);
    // The body comes after the legs, whose lower ends at 0.49 are hidden behind its top edge at
    // 0.59.
    p.Rect(0.5f, 0.35f, 0.66f, 0.48f, H("4a4f5c"), 0.08f);
    // The dial is three discs from large to small. In another order the largest would hide the
    // rest.
    p.Disc(0.5f, 0.34f, 0.38f, H("7d8696"));
    p.Disc(0.5f, 0.34f, 0.27f, H("9aa3b2"));
    p.Disc(0.5f, 0.34f, 0.16f, H("b9c0cc"));
    p.Disc(0.5f, 0.49f, 0.05f, kWhite);
    p.Disc(0.43f, 0.43f, 0.045f, kWhite);
    p.Disc(0.5f, 0.39f, 0.04f, kWhite);
}

void NumberBoard(Pen& p) {
    Face(p, kBlueHex);
    const Color ink = H(kInkHex), yellow = H(kYellowHex);
    // The sum has five slots 0.175 apart, from 0.15 to 0.85. The last is an empty frame for 2 + 3,
    // and the matching 5 is among the three yellow tiles below.
    NumberTile(p, 0.15f, 0.64f, 0.2f, "2", kWhite, ink);
    p.Text("+", 0.325f, 0.64f, 0.14f, kWhite, 0.12f);
    NumberTile(p, 0.5f, 0.64f, 0.2f, "3", kWhite, ink);
    p.Text("=", 0.675f, 0.64f, 0.14f, kWhite, 0.12f);
    p.Frame(0.85f, 0.64f, 0.2f, 0.2f, 0.04f, 0.018f, kWhite);
    NumberTile(p, 0.28f, 0.28f, 0.2f, "5", yellow, kWhite);
    NumberTile(p, 0.5f, 0.28f, 0.2f, "1", yellow, kWhite);
    NumberTile(p, 0.72f, 0.28f, 0.2f, "4", yellow, kWhite);
}

void DotCount(Pen& p) {
    Face(p, "3e7fa8");
    // Three rows of four make 12 dots, and the tile at index 1, marked green below, says 12.
    // Changing the number of dots means changing the labels or the marked index too.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.Disc(0.23f + c * 0.18f, 0.82f - r * 0.16f, 0.12f, kWhite);
    const char* n[] = {"11", "12", "13", "14"};
    for (int i = 0; i < 4; ++i)
        NumberTile(p, 0.2f + i * 0.2f, 0.2f, 0.17f, n[i], H(i == 1 ? kGreenHex : kYellowHex), kWhite);
}

void ExactChange(Pen& p) {
    Face(p, kGreenHex);
    p.Rect(0.42f, 0.64f, 0.66f, 0.36f, H("d8f0e0"), 0.04f);
    p.Frame(0.42f, 0.64f, 0.58f, 0.28f, 0.02f, 0.014f, H("2e7d57"));
    p.Text("10", 0.42f, 0.64f, 0.18f, H("2e7d57"));
    // The coin's upper edge at 0.47 reaches just over the note's lower edge at 0.46, so the coin
    // has to come after the note.
    p.Disc(0.68f, 0.3f, 0.34f, H("f4c542"));
    p.Ring(0.68f, 0.3f, 0.27f, 0.02f, H("c99a1e"));
    p.Text("2", 0.68f, 0.3f, 0.16f, H("8a6512"));
    p.Disc(0.32f, 0.26f, 0.26f, H("d5d9e0"));
    p.Ring(0.32f, 0.26f, 0.2f, 0.016f, H("9aa3b2"));
    p.Text("1", 0.32f, 0.26f, 0.12f, H("5b6372"));
}

void Fibonacci(Pen& p) {
    Face(p, kNightHex);
    // The drawing is 8 units wide and 5 high. A unit is 0.84 / 8 = 0.105, so it spans 0.08 to 0.92
    // across, and y0 = 0.2375 centres it vertically.
    const float u = 0.84f / 8, x0 = 0.08f, y0 = 0.5f - 2.5f * u;
    // x and y are the square's lower left corner in units, s its side. Taking 0.01 off the side
    // leaves a thin gap between neighbours. A null label leaves the square blank, as for the two
    // of side 1.
    auto sq = [&](float x, float y, float s, const char* hex, const char* label) {
        p.Rect(x0 + (x + s / 2) * u, y0 + (y + s / 2) * u, s * u - 0.01f, s * u - 0.01f, H(hex), 0.02f);
        if (label)
            p.Text(label, x0 + (x + s / 2) * u, y0 + (y + s / 2) * u, s * u * 0.45f, H("ffffff", 0.85f));
    };
    // The squares fill the 8 by 5 rectangle exactly: 25 + 9 + 4 + 1 + 1 = 40 units. A changed
    // corner or side would leave a hole or an overlap.
    sq(0, 0, 5, "5a73c9", "5");
    sq(5, 2, 3, "51b38c", "3");
    sq(6, 0, 2, "e58a2e", "2");
    sq(5, 0, 1, "d65a50", nullptr);
    sq(5, 1, 1, "8e6fd6", nullptr);
    const Color line = H("ffe08a");
    const float w = 0.03f;
    // Draws a quarter circle in units: the centre is a corner of a square and r is its side,
    // doubled because Arc wants a diameter.
    auto arc = [&](float cx, float cy, float r, float start) {
        p.Arc(x0 + cx * u, y0 + cy * u, 2 * r * u, w, start, 90, line);
    };
    // The quarters join end to end into one spiral. The first runs between (0, 0) and (5, 5), the
    // second goes on to (8, 2), then (6, 0), (5, 1) and (6, 2). Each centre and start angle
    // depends on the square it crosses.
    arc(5, 0, 5, 90);
    arc(5, 2, 3, 0);
    arc(6, 2, 2, 270);
    arc(6, 1, 1, 180);
    arc(5, 2, 1, 270);
}

void Riddle(Pen& p) {
    Face(p, kPurpleHex);
    p.Rect(0.5f, 0.5f, 0.8f, 0.7f, kWhite, 0.06f);
    const Color ink = H(kInkHex), red = H("e53935");
    // Sets the parts from left to right at a fixed step of 0.125, each with its own colour. Five
    // parts stand at 0.19 to 0.69; a seventh would be centred at 0.94, off the white card.
    auto row = [&](float y, std::initializer_list<std::pair<const char*, Color>> parts) {
        float x = 0.19f;
        for (auto& [t, c] : parts) {
            p.Text(t, x, y, 0.15f, c, 0.13f);
            x += 0.125f;
        }
    };
    // Two equal red signs make 8, so each stands for 4. The second row reuses that sign and leaves
    // its result as the question.
    row(0.64f, {{"♥", red}, {"+", ink}, {"♥", red}, {"=", ink}, {"8", ink}});
    row(0.36f, {{"♠", ink}, {"+", ink}, {"♥", red}, {"=", ink}, {"?", H(kBlueHex)}});
}

void TipTheScale(Pen& p) {
    Face(p, "7fc8f8");
    const Color dark = H("4a4f5c");
    p.Rect(0.5f, 0.12f, 0.42f, 0.06f, dark, 0.03f);
    p.Rect(0.5f, 0.38f, 0.06f, 0.5f, dark);
    // The right end is lower, so that side looks heavier. The ends average to a height of 0.65,
    // where the pivot disc sits; moving one end means moving the pivot.
    const Vec2 l{0.17f, 0.72f}, r{0.83f, 0.58f};
    p.Line({l, r}, 0.045f, dark);
    p.Disc(0.5f, 0.65f, 0.09f, dark);
    // Hangs a bowl `drop` below a beam end by two strings. The bowl is the lower half of a disc,
    // so its flat top is level with the ends of the strings.
    auto pan = [&](Vec2 at, float drop) {
        p.Line({at, {at.x - 0.1f, at.y - drop}}, 0.015f, dark);
        p.Line({at, {at.x + 0.1f, at.y - drop}}, 0.015f, dark);
        p.Pie(at.x, at.y - drop, 0.28f, 180, 180, H("e8e2d6"));
    };
    pan(l, 0.3f);
    pan(r, 0.3f);
    // The weights are placed from the beam ends, so they follow the tilt. The disc's lower edge is
    // 0.25 + 0.06 = 0.31 below its end, level with the bowl's top at 0.3.
    p.Disc(l.x, l.y - 0.25f, 0.12f, H(kRedHex));
    Triangle(p, r.x - 0.06f, r.y - 0.245f, 0.11f, H(kBlueHex));
    Star(p, r.x + 0.06f, r.y - 0.245f, 0.065f, H(kGreenHex));
}

void SpeedCounting(Pen& p) {
    Face(p, kRedHex);
    const char* n[] = {"4", "1", "7", "2", "9", "5", "8", "3", "6"};
    for (int i = 0; i < 9; ++i) {
        // The usual grid step of these sketches: i % 3 is the column and i / 3 the row, subtracted
        // because rows run downwards. Index 5 gives column 2 and row 1, so (0.77, 0.5).
        const float x = 0.23f + (i % 3) * 0.27f, y = 0.77f - (i / 3) * 0.27f;
        // Index 1 holds the "1", the tile shown as already tapped. Face and ink are swapped
        // together so the digit stays readable.
        NumberTile(p, x, y, 0.23f, n[i], i == 1 ? H(kGreenHex) : kWhite, i == 1 ? kWhite : H(kInkHex));
    }
}

void BuySell(Pen& p) {
    Face(p, "263043");
    for (int i = 0; i < 3; ++i)
        p.Line({{0.1f, 0.42f + i * 0.17f}, {0.9f, 0.42f + i * 0.17f}}, 0.008f, H("ffffff", 0.2f));
    // The last point of the curve is repeated by the white disc below, so both must move together.
    p.Line({{0.1f, 0.5f},
            {0.22f, 0.62f},
            {0.34f, 0.46f},
            {0.48f, 0.56f},
            {0.6f, 0.78f},
            {0.72f, 0.64f},
            {0.86f, 0.84f}},
           0.035f, H("7be0b0"));
    p.Disc(0.86f, 0.84f, 0.07f, kWhite);
    p.Rect(0.29f, 0.18f, 0.36f, 0.17f, H("2e9e6f"), 0.04f);
    p.Text("BUY", 0.29f, 0.18f, 0.1f, kWhite, 0.3f);
    p.Rect(0.71f, 0.18f, 0.36f, 0.17f, H("d9463b"), 0.04f);
    p.Text("SELL", 0.71f, 0.18f, 0.1f, kWhite, 0.3f);
}

void AdditionAddiction(Pen& p) {
    Face(p, kYellowHex);
    // The current target 12 stands on a white card, with 7 and 9 faded on both sides of it.
    p.Rect(0.5f, 0.79f, 0.36f, 0.2f, kWhite, 0.06f);
    p.Text("12", 0.5f, 0.79f, 0.15f, H(kInkHex));
    p.Text("7", 0.17f, 0.79f, 0.12f, H("ffffff", 0.8f));
    p.Text("9", 0.83f, 0.79f, 0.12f, H("ffffff", 0.8f));
    for (int i = 0; i < 9; ++i) {
        const float x = 0.3f + (i % 3) * 0.2f, y = 0.54f - (i / 3) * 0.2f;
        // The temporary string lives until the call ends, and Pen::Text copies the characters into
        // its shape, so the pointer is not used later. Index 4, the tile "5", is greyed out.
        NumberTile(p, x, y, 0.18f, std::to_string(i + 1).c_str(), H(i == 4 ? "8a93a8" : kBlueHex), kWhite);
    }
}

void SpeedSign(Pen& p) {
    Face(p, kBlueHex);
    p.Text("6 ? 2 = 3", 0.5f, 0.78f, 0.17f, kWhite, 0.84f);
    // The order matters: index 3 is the division sign, which makes 6 ? 2 = 3 true, and the loop
    // marks that index green.
    const char* ops[] = {"+", "−", "×", "÷"};
    for (int i = 0; i < 4; ++i)
        NumberTile(p, 0.33f + (i % 2) * 0.34f, 0.46f - (i / 2) * 0.3f, 0.26f, ops[i],
                   i == 3 ? H(kGreenHex) : kWhite, i == 3 ? kWhite : H(kInkHex));
}

// ---- maze games

void RobotPursuit(Pen& p) {
    Face(p, "2f4a8a");
    const float g0 = 0.12f, c = 0.19f;
    // Whole numbers are the grid's lines and halves are cell centres, counted from the lower left.
    // g(4, 4) is the corner (0.88, 0.88) and g(0.5, 3.5) the middle of the upper left cell,
    // (0.215, 0.785).
    auto g = [&](float i, float j) { return Vec2{g0 + i * c, g0 + j * c}; };
    const Color wall = kWhite;
    const float w = 0.03f;
    // The outer wall names its first corner again at the end, since a line is not closed by
    // itself.
    p.Line({g(0, 0), g(4, 0), g(4, 4), g(0, 4), g(0, 0)}, w, wall);
    p.Line({g(1, 4), g(1, 2)}, w, wall);
    p.Line({g(1, 1), g(3, 1)}, w, wall);
    p.Line({g(2, 0), g(2, 1)}, w, wall);
    p.Line({g(2, 3), g(2, 2), g(3, 2)}, w, wall);
    p.Line({g(3, 4), g(3, 3), g(4, 3)}, w, wall);
    p.Line({g(1, 3), g(2, 3)}, w, wall);
    for (Vec2 d : {g(0.5f, 2.5f), g(0.5f, 1.5f), g(0.5f, 0.5f), g(1.5f, 0.5f)})
        p.Disc(d.x, d.y, 0.035f, H("ffffff", 0.55f));
    // The robot at the start, the cheese at the goal.
    const Vec2 r = g(0.5f, 3.5f);
    p.Line({{r.x, r.y + 0.05f}, {r.x, r.y + 0.085f}}, 0.015f, H("c9ced6"));
    p.Rect(r.x, r.y - 0.01f, 0.13f, 0.11f, H("c9ced6"), 0.03f);
    // The eyes have the colour of the icon's face, so they look like holes in the head.
    p.Disc(r.x - 0.03f, r.y, 0.035f, H("2f4a8a"));
    p.Disc(r.x + 0.03f, r.y, 0.035f, H("2f4a8a"));
    const Vec2 q = g(2.5f, 1.5f);
    p.Poly({{q.x - 0.07f, q.y - 0.05f}, {q.x + 0.07f, q.y - 0.05f}, {q.x + 0.07f, q.y + 0.05f}}, H("ffd34d"));
    p.Disc(q.x + 0.035f, q.y - 0.02f, 0.025f, H("e0a800"));
}

void PinballRecall(Pen& p) {
    Face(p, kNightHex);
    for (int i = 0; i < 9; ++i)
        p.Rect(0.3f + (i % 3) * 0.2f, 0.3f + (i / 3) * 0.2f, 0.18f, 0.18f, H("ffffff", 0.12f), 0.02f);
    const Color ring = H("8a93a8");
    // Puts three discs along each side of the board, at the same 0.3, 0.5 and 0.7 as the cells, so
    // each disc faces a row or column.
    for (int i = 0; i < 3; ++i) {
        const float t = 0.3f + i * 0.2f;
        p.Disc(0.09f, t, 0.1f, ring);
        p.Disc(0.91f, t, 0.1f, ring);
        p.Disc(t, 0.09f, 0.1f, ring);
        p.Disc(t, 0.91f, 0.1f, ring);
    }
    const Color path = H("ffd34d", 0.8f);
    p.Line({{0.09f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.7f, 0.09f}}, 0.025f, path);
    const Color mirror = kWhite;
    // Draws a diagonal through the cell's centre: true rises to the right like "/", false falls
    // like "\".
    auto m = [&](float x, float y, bool slash) {
        const float d = 0.065f;
        p.Line({{x - d, slash ? y - d : y + d}, {x + d, slash ? y + d : y - d}}, 0.028f, mirror);
    };
    m(0.3f, 0.7f, false);
    m(0.3f, 0.3f, true);
    m(0.7f, 0.3f, false);
    m(0.7f, 0.7f, true);
    // The two ends of the path come last and have the size of the grey discs, so they replace the
    // ones beneath them.
    p.Disc(0.09f, 0.7f, 0.1f, H("ffd34d"));
    p.Disc(0.7f, 0.09f, 0.1f, H(kGreenHex));
}

// litArc picks the arc that gets the lit colour: 0 is the upper one, 1 the lower, and another
// value such as -1 lights neither.
void TruchetTile(Pen& p, float x, float y, float s, bool turned, Color arc, Color lit, int litArc) {
    p.Rect(x, y, s - 0.012f, s - 0.012f, H("ffffff", 0.18f), 0.02f);
    // The radius is half the tile, so an arc ends at the middle of an edge. That is why arcs of
    // neighbouring tiles meet whichever way each is turned.
    const float w = 0.035f, h = s / 2;
    // Two quarter arcs about opposite corners.
    const Vec2 a = turned ? Vec2{x + h, y + h} : Vec2{x - h, y + h};
    const Vec2 b = turned ? Vec2{x - h, y - h} : Vec2{x + h, y - h};
    // The start angle belongs to the corner: from the upper right corner the tile lies between 180
    // and 270 degrees, from the upper left between 270 and 360. Swapping corners without the angle
    // would draw outside the tile.
    p.Arc(a.x, a.y, s, w, turned ? 180 : 270, 90, litArc == 0 ? lit : arc);
    p.Arc(b.x, b.y, s, w, turned ? 0 : 90, 90, litArc == 1 ? lit : arc);
}

void CurveMaze(Pen& p) {
    Face(p, "6b53b8");
    const float s = 0.24f;
    // Both arrays list the tiles by row from the top left. `turned` chooses the pair of corners
    // and `lit` the highlighted arc, so an edit to one has to be checked against the other.
    const bool turned[9] = {true, false, true, false, false, true, true, true, false};
    const int lit[9] = {1, 0, -1, 1, 0, -1, -1, 1, -1};
    for (int i = 0; i < 9; ++i)
        TruchetTile(p, 0.26f + (i % 3) * s, 0.7f - (i / 3) * s, s, turned[i], H("ffffff", 0.7f), H("ffd34d"),
                    lit[i]);
    p.Disc(0.26f + 0.12f, 0.9f, 0.08f, H("c9ced6"));
    p.Poly({{0.58f, 0.04f}, {0.7f, 0.04f}, {0.7f, 0.12f}}, H("ffd34d"));
}

// Takes exactly nine cells, listed by row from the top left; the array reference makes the
// compiler refuse another size. Cells that are not 0 get the `on` colour.
void PatternTile(Pen& p, float cx, float cy, float s, const int (&cells)[9], Color on, Color off,
                 Color face) {
    p.Rect(cx, cy, s, s, face, s * 0.12f);
    // Three cells share 0.84 of the tile. Using i % 3 - 1 and 1 - i / 3 as offsets of -1, 0 or 1
    // centres the grid on (cx, cy).
    const float c = s * 0.84f / 3;
    for (int i = 0; i < 9; ++i)
        p.Rect(cx + (i % 3 - 1) * c, cy + (1 - i / 3) * c, c * 0.82f, c * 0.82f, cells[i] ? on : off,
               c * 0.12f);
}

void Rotator(Pen& p) {
    Face(p, kGreenHex);
    // b is a turned a quarter clockwise: the left column of a, read from below, is 0, 0, 1, which
    // is the top row of b. c is b mirrored, and d has four cells set against five in a, so no turn
    // makes d equal to a.
    static const int a[9] = {1, 1, 1, 0, 1, 1, 0, 0, 0}, b[9] = {0, 0, 1, 0, 1, 1, 0, 1, 1},
                     c[9] = {1, 0, 0, 1, 1, 0, 1, 1, 0}, d[9] = {0, 1, 0, 1, 1, 1, 0, 0, 0};
    const Color on = H("2c6e54"), off = H("ffffff", 0.55f);
    // The ring runs from 110 degrees round to 360 and is drawn before the tiles, which cover parts
    // of it.
    p.Arc(0.5f, 0.5f, 0.64f, 0.03f, 110, 250, H("ffffff", 0.6f));
    // The head sits at the ring's start. At 110 degrees the direction along the circle is 110 + 90
    // = 200, hence the arrow's angle.
    Arrow(p, 0.39f, 0.795f, 0.09f, 200, H("ffffff", 0.8f));
    PatternTile(p, 0.5f, 0.5f, 0.34f, a, on, off, kWhite);
    PatternTile(p, 0.17f, 0.83f, 0.22f, b, on, off, H("e6f4ee"));
    PatternTile(p, 0.83f, 0.83f, 0.22f, c, on, off, H("e6f4ee"));
    PatternTile(p, 0.17f, 0.17f, 0.22f, d, on, off, H("e6f4ee"));
    PatternTile(p, 0.83f, 0.17f, 0.22f, b, on, off, H("e6f4ee"));
}

void TrailTracker(Pen& p) {
    Face(p, "3e7fa8");
    const Color arrow = kWhite;
    Arrow(p, 0.22f, 0.84f, 0.16f, 0, arrow);
    Arrow(p, 0.41f, 0.84f, 0.16f, 90, arrow);
    Arrow(p, 0.6f, 0.84f, 0.16f, 90, arrow);
    Arrow(p, 0.79f, 0.84f, 0.16f, 180, arrow);
    for (int i = 0; i < 9; ++i) {
        const int col = i % 3, row = i / 3;
        // Row 0 is the top, so the dark start is at the lower left and the green goal at the top
        // middle. The line below joins them: one column right is 0.23, and two rows up are 0.4.
        const char* face = (col == 0 && row == 2) ? "1f3c88" : (col == 1 && row == 0) ? kGreenHex : "ffffff";
        p.Rect(0.27f + col * 0.23f, 0.55f - row * 0.2f, 0.21f, 0.18f, H(face), 0.03f);
    }
    p.Line({{0.27f, 0.15f}, {0.5f, 0.15f}, {0.5f, 0.55f}}, 0.02f, H("1f3c88", 0.5f));
}

// Chooses how MirrorBoard fills its cells. Lit, Curve and Stick follow the board's state table;
// Pipe takes its direction from the cell's position instead.
enum class MirrorLook { Lit, Curve, Stick, Pipe };

void MirrorBoard(Pen& p, MirrorLook look) {
    Face(p, "eef0f8");
    // A pattern on the right, its mirror image on the left.
    static const int state[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    const float s = 0.2f;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 2; ++k)
            for (int side = 0; side < 2; ++side) {
                // k counts outwards from the axis on both sides, so equal k means mirrored cells:
                // k = 0 lies at 0.37 and 0.63, k = 1 at 0.17 and 0.83.
                const float x = side == 0 ? 0.5f - 0.03f - (k + 0.5f) * s : 0.5f + 0.03f + (k + 0.5f) * s;
                const float y = 0.72f - row * s;
                const bool left = side == 0;
                const int on = state[row][k];
                const char* onHex = left ? kBlueHex : kGreenHex;
                const char* offHex = left ? "c9d3f2" : "cdebdd";
                if (look == MirrorLook::Lit) {
                    p.Rect(x, y, s - 0.02f, s - 0.02f, H(on ? onHex : offHex), 0.03f);
                    continue;
                }
                p.Rect(x, y, s - 0.02f, s - 0.02f, H(offHex), 0.03f);
                // A picture and its quarter turn are each other's mirror image.
                const bool turned = left ? on : !on;
                const Color ink = H(onHex);
                if (look == MirrorLook::Curve) {
                    const float h = (s - 0.02f) / 2;
                    // A single quarter arc about one upper corner. The opposite flag on the other
                    // side moves it to the other upper corner, which is its reflection.
                    const Vec2 c = turned ? Vec2{x + h, y + h} : Vec2{x - h, y + h};
                    p.Arc(c.x, c.y, s - 0.02f, 0.03f, turned ? 180 : 270, 90, ink);
                } else if (look == MirrorLook::Pipe) {
                    // A corner pipe piece; the right half shows the left's pieces mirrored.
                    const float h = (s - 0.02f) / 2;
                    // The right side adds 1, so its parity is the opposite of the left's for the
                    // same row and k. For row 0 and k = 0, left gives 0 and bends east, right
                    // gives 1 and bends west. The sum stays at 0 or above, so the remainder is not
                    // negative.
                    const bool east = left ? (row + k) % 2 == 0 : (row + 1 - k) % 2 == 0;
                    const Vec2 c = east ? Vec2{x + h, y - h} : Vec2{x - h, y - h};
                    p.Arc(c.x, c.y, s - 0.02f, 0.045f, east ? 90 : 0, 90, ink);
                } else {
                    const float d = 0.06f;
                    // The flag swaps the heights of the two ends, which changes "/" into "\".
                    p.Line({{x - d, turned ? y + d : y - d}, {x + d, turned ? y - d : y + d}}, 0.035f, ink);
                }
            }
    // Five dashes mark the mirror's axis, each 0.08 long and 0.17 after the last, from 0.1 up to
    // 0.86.
    for (int i = 0; i < 5; ++i)
        p.Line({{0.5f, 0.1f + i * 0.17f}, {0.5f, 0.18f + i * 0.17f}}, 0.014f, H("808080"));
}

// ---- memory games

void CardMemory(Pen& p) {
    Face(p, kYellowHex);
    const Color back = H("3f51a8");
    // Pen has no turned rectangle, so the tilted card is a polygon of four corners turned by 12
    // degrees about one shared point. A different pivot at one corner would bend the card.
    p.Poly({Turn({0.2f, 0.34f}, {0.42f, 0.6f}, 12), Turn({0.64f, 0.34f}, {0.42f, 0.6f}, 12),
            Turn({0.64f, 0.88f}, {0.42f, 0.6f}, 12), Turn({0.2f, 0.88f}, {0.42f, 0.6f}, 12)},
           back);
    PictureCard(p, 0.56f, 0.6f, 0.42f, 0.5f, 0);
    p.Disc(0.3f, 0.16f, 0.2f, H(kGreenHex));
    Check(p, 0.3f, 0.16f, 0.2f, kWhite);
    p.Disc(0.7f, 0.16f, 0.2f, H("d9463b"));
    Cross(p, 0.7f, 0.16f, 0.2f, kWhite);
}

void SameSame(Pen& p) {
    Face(p, kPurpleHex);
    p.Rect(0.4f, 0.66f, 0.5f, 0.36f, H("e4e8ff"), 0.05f);
    p.Text("12", 0.4f, 0.7f, 0.2f, H("8a93a8"));
    // This card lies over the first one and hides its lower right part, so it must come second. 12
    // and 3×4 have the same value, which is the match being judged.
    p.Rect(0.58f, 0.52f, 0.54f, 0.36f, kWhite, 0.05f);
    p.Text("3×4", 0.58f, 0.52f, 0.2f, H(kInkHex), 0.46f);
    p.Disc(0.3f, 0.16f, 0.2f, H(kGreenHex));
    Check(p, 0.3f, 0.16f, 0.2f, kWhite);
    p.Disc(0.7f, 0.16f, 0.2f, H("d9463b"));
    Cross(p, 0.7f, 0.16f, 0.2f, kWhite);
}

void DotMemory(Pen& p) {
    Face(p, kNightHex);
    // Sixteen dots by row from the top left, with 1 for a lit one. The loop reads them with four
    // columns, so the length and the 4s belong together.
    const bool lit[16] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 16; ++i)
        p.Disc(0.2f + (i % 4) * 0.2f, 0.8f - (i / 4) * 0.2f, 0.14f, H(lit[i] ? "ffd34d" : "59627d"));
}

void DotSequence(Pen& p) {
    Face(p, kNightHex);
    for (int i = 0; i < 25; ++i) p.Disc(0.14f + (i % 5) * 0.18f, 0.86f - (i / 5) * 0.18f, 0.05f, H("59627d"));
    // The three points lie on the faint 5 by 5 grid, whose lines are at 0.14, 0.32, 0.5, 0.68 and
    // 0.86. The array order is also the numbering 1, 2, 3 and the path of the line.
    const Vec2 at[3] = {{0.32f, 0.68f}, {0.68f, 0.5f}, {0.32f, 0.32f}};
    p.Line({at[0], at[1], at[2]}, 0.02f, H("ffd34d", 0.6f));
    for (int i = 0; i < 3; ++i) {
        p.Disc(at[i].x, at[i].y, 0.22f, H("ffd34d"));
        p.Text(std::to_string(i + 1), at[i].x, at[i].y, 0.15f, H(kInkHex));
    }
}

void PairMemory(Pen& p) {
    Face(p, kGreenHex);
    for (int i = 0; i < 6; ++i) {
        const float x = 0.22f + (i % 3) * 0.28f, y = 0.7f - (i / 3) * 0.4f;
        // Index 1 is the top middle and 5 the bottom right. Both turned cards show picture 1, so
        // they form the pair.
        if (i == 1 || i == 5)
            PictureCard(p, x, y, 0.24f, 0.34f, 1);
        else
            CardBack(p, x, y, 0.24f, 0.34f);
    }
}

void PairFinder(Pen& p) {
    Face(p, kRedHex);
    // 0 appears twice, at index 1 and 5, and the other numbers once. The loop frames the cards
    // with 0, so a new pair has to use that number.
    const int pics[6] = {2, 0, 3, 4, 5, 0};
    for (int i = 0; i < 6; ++i) {
        const float x = 0.22f + (i % 3) * 0.28f, y = 0.7f - (i / 3) * 0.4f;
        PictureCard(p, x, y, 0.24f, 0.34f, pics[i]);
        // The frame is 0.02 larger than the card each way, so it shows as a border 0.01 outside
        // its edge.
        if (pics[i] == 0) p.Frame(x, y, 0.26f, 0.36f, 0.05f, 0.025f, H("2e9e6f"));
    }
}

void WhatsNew(Pen& p) {
    Face(p, kYellowHex);
    PictureCard(p, 0.29f, 0.71f, 0.34f, 0.34f, 2);
    PictureCard(p, 0.71f, 0.71f, 0.34f, 0.34f, 3);
    PictureCard(p, 0.29f, 0.29f, 0.34f, 0.34f, 1);
    PictureCard(p, 0.71f, 0.29f, 0.34f, 0.34f, 4);
    // The card added last shines.
    Star(p, 0.86f, 0.44f, 0.13f, kWhite, 4, 0.3f);
    // The smaller star over the white one leaves a white outline. Four tips with a short inner
    // radius of 0.3 give a sparkle, not the usual star.
    Star(p, 0.86f, 0.44f, 0.09f, H("ffd34d"), 4, 0.3f);
}

void Funnel(Pen& p) {
    Face(p, "7fc8f8");
    // Pictures 0, 1 and 2 go in at the top. Below, 0 and 2 come out at the sides, so the framed
    // question in the middle stands for picture 1.
    for (int i = 0; i < 3; ++i) PictureCard(p, 0.24f + i * 0.26f, 0.84f, 0.2f, 0.2f, i);
    p.Poly({{0.14f, 0.68f}, {0.86f, 0.68f}, {0.58f, 0.44f}, {0.58f, 0.34f}, {0.42f, 0.34f}, {0.42f, 0.44f}},
           H("4a4f5c"));
    PictureCard(p, 0.24f, 0.16f, 0.2f, 0.2f, 0);
    PictureCard(p, 0.76f, 0.16f, 0.2f, 0.2f, 2);
    p.Frame(0.5f, 0.16f, 0.2f, 0.2f, 0.03f, 0.015f, kWhite);
    p.Text("?", 0.5f, 0.16f, 0.13f, kWhite);
}

void TapTheColor(Pen& p) {
    Face(p, kNightHex);
    // The middle colour is also that of the sample disc at the top, so the second box is the one
    // to tap. A change here has to be made there too.
    const char* colors[3] = {kRedHex, kGreenHex, "5a8fe6"};
    for (int i = 0; i < 3; ++i) {
        const float x = 0.22f + i * 0.28f;
        p.Rect(x, 0.32f, 0.24f, 0.26f, H("c9a46b"), 0.02f);
        p.Rect(x, 0.36f, 0.18f, 0.16f, H(colors[i]), 0.02f);
        // Open lids tilt back.
        p.Poly({Turn({x - 0.13f, 0.47f}, {x - 0.13f, 0.47f}, 30),
                Turn({x + 0.13f, 0.47f}, {x - 0.13f, 0.47f}, 30),
                Turn({x + 0.13f, 0.51f}, {x - 0.13f, 0.47f}, 30),
                Turn({x - 0.13f, 0.51f}, {x - 0.13f, 0.47f}, 30)},
               H("e0c08a"));
    }
    // The ring is wider than the disc by 0.04, which leaves a dark gap of about 0.02 less the
    // stroke on each side.
    p.Disc(0.5f, 0.82f, 0.16f, H(kGreenHex));
    p.Ring(0.5f, 0.82f, 0.2f, 0.02f, kWhite);
}

void Suitcase(Pen& p) {
    Face(p, "7fc8f8");
    const Color leather = H("8b5a2b");
    p.Arc(0.5f, 0.76f, 0.26f, 0.04f, 0, 180, leather);
    p.Rect(0.5f, 0.44f, 0.78f, 0.6f, leather, 0.06f);
    // Four compartments in two rows. The items below are placed by hand at their centres, with
    // small shifts because the fruits are not symmetric about their own centre.
    for (int i = 0; i < 4; ++i)
        p.Rect(0.32f + (i % 2) * 0.36f, 0.58f - (i / 2) * 0.28f, 0.32f, 0.24f, H("f3e2c7"), 0.03f);
    Apple(p, 0.32f, 0.57f, 0.16f);
    Banana(p, 0.68f, 0.56f, 0.2f);
    Grape(p, 0.32f, 0.3f, 0.14f);
    p.Frame(0.68f, 0.3f, 0.26f, 0.18f, 0.03f, 0.018f, H(kGreenHex));
    p.Text("?", 0.68f, 0.3f, 0.13f, H(kGreenHex));
}

void Objects3D(Pen& p) {
    Face(p, kNightHex);
    const float s = 0.12f, x0 = 0.12f, y0 = 0.86f;
    const char* hexes[6] = {kRedHex, kYellowHex, kGreenHex, "5a8fe6", kPurpleHex, "f2f2f2"};
    // Column and row of each face in the unfolded cube, with rows running down. The row of four at
    // 1 wraps round the cube, and the faces above and below its second square close it. The index
    // matches the colour in hexes.
    const int cells[6][2] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}};
    for (int i = 0; i < 6; ++i)
        p.Rect(x0 + cells[i][0] * s, y0 - cells[i][1] * s, s - 0.012f, s - 0.012f, H(hexes[i]), 0.01f);
    const Vec2 c{0.64f, 0.32f};
    // 0.866 and 0.5 are the cosine and sine of 30 degrees, the slant of the cube's edges in this
    // view. All three visible faces share the corner c.
    const float r = 0.22f, dx = r * 0.866f, dy = r * 0.5f;
    // The colours follow the net: face 2 on the left, face 3 beside it on the right and face 0
    // above, as they touch when the net is folded.
    p.Poly({{c.x, c.y}, {c.x - dx, c.y + dy}, {c.x, c.y + 2 * dy}, {c.x + dx, c.y + dy}}, H(hexes[0]));
    p.Poly({{c.x, c.y}, {c.x - dx, c.y + dy}, {c.x - dx, c.y + dy - r}, {c.x, c.y - r}}, H(hexes[2]));
    p.Poly({{c.x, c.y}, {c.x + dx, c.y + dy}, {c.x + dx, c.y + dy - r}, {c.x, c.y - r}}, H(hexes[3]));
    Arrow(p, 0.72f, 0.7f, 0.16f, -50, H("ffffff", 0.7f));
}

void DontBelong(Pen& p) {
    Face(p, "f2efe8");
    for (int i = 0; i < 12; ++i) {
        const float x = 0.2f + (i % 4) * 0.2f, y = 0.78f - (i / 4) * 0.28f;
        // The slots hold four pairs: 0 and 9, 2 and 7, 4 and 11, 3 and 5. The heart at 6 has no
        // partner and is the odd one. Slots 1, 8 and 10 stay empty through the default case.
        switch (i) {
            case 0:
            case 9:
                p.Disc(x, y, 0.14f, H(kRedHex));
                break;
            case 2:
            case 7:
                Triangle(p, x, y, 0.15f, H(kBlueHex));
                break;
            case 4:
            case 11:
                Star(p, x, y, 0.085f, H(kYellowHex));
                break;
            case 3:
            case 5:
                Diamond(p, x, y, 0.16f, H(kGreenHex));
                break;
            case 6:
                Heart(p, x, y, 0.15f, H("8e44ad"));
                break;
            default:
                break;
        }
    }
}

void MissingPieces(Pen& p) {
    Face(p, kPurpleHex);
    const char* hexes[3] = {kRedHex, kGreenHex, kYellowHex};
    for (int i = 0; i < 3; ++i) p.Rect(0.22f + i * 0.28f, 0.72f, 0.24f, 0.24f, H(hexes[i]), 0.04f);
    Star(p, 0.22f, 0.72f, 0.08f, kWhite);
    Heart(p, 0.5f, 0.72f, 0.13f, kWhite);
    p.Disc(0.78f, 0.72f, 0.12f, kWhite);
    // The lower row starts the upper one again with the red star, so the framed question stands
    // where the green heart would follow.
    p.Rect(0.35f, 0.3f, 0.24f, 0.24f, H(kRedHex), 0.04f);
    Star(p, 0.35f, 0.3f, 0.08f, kWhite);
    p.Frame(0.65f, 0.3f, 0.24f, 0.24f, 0.04f, 0.018f, kWhite);
    p.Text("?", 0.65f, 0.3f, 0.16f, kWhite);
}

void Background(Pen& p) {
    Face(p, "f48fb1");
    p.Ring(0.3f, 0.7f, 0.26f, 0.025f, kWhite);
    p.Ring(0.7f, 0.66f, 0.26f, 0.025f, kWhite);
    p.Ring(0.36f, 0.3f, 0.26f, 0.025f, kWhite);
    p.Ring(0.72f, 0.28f, 0.26f, 0.025f, kWhite);
    // The circle that had the background's colour.
    p.Disc(0.7f, 0.66f, 0.18f, H("e05a8a"));
    p.Disc(0.3f, 0.7f, 0.12f, H("5a8fe6", 0.5f));
}

void StackedDiscs(Pen& p) {
    Face(p, kNightHex);
    const char* hexes[3] = {kRedHex, kYellowHex, "5a8fe6"};
    for (int i = 0; i < 3; ++i)
        p.Rect(0.27f, 0.66f - i * 0.16f, 0.14f + i * 0.12f, 0.12f, H(hexes[i]), 0.03f);
    p.Rect(0.27f, 0.2f, 0.42f, 0.03f, H("8a93a8"));
    // The same stack seen from above: largest first, so each smaller disc stays visible on top of
    // it.
    p.Disc(0.73f, 0.5f, 0.4f, H(hexes[2]));
    p.Disc(0.73f, 0.5f, 0.28f, H(hexes[1]));
    p.Disc(0.73f, 0.5f, 0.16f, H(hexes[0]));
}

const char* BaseHex(char b) {
    switch (b) {
        case 'A':
            return "e5534b";
        case 'T':
            return "f2b233";
        case 'C':
            return "4caf7d";
        // G takes the default, and so would a letter outside the four.
        default:
            return "4f7fd9";
    }
}

// A pairs with T and C with G, both ways. Anything that is not A, T or C is treated as G and gives
// C.
char Pair(char b) {
    return b == 'A' ? 'T' : b == 'T' ? 'A' : b == 'C' ? 'G' : 'C';
}

void Dna1(Pen& p) {
    Face(p, "263043");
    const char strand[] = "GATCA";
    for (int i = 0; i < 5; ++i) {
        const float y = 0.86f - i * 0.18f;
        // A string of one character supplies the terminating zero that NumberTile's text needs; a
        // pointer into strand would show the rest of the letters as well.
        NumberTile(p, 0.3f, y, 0.16f, std::string(1, strand[i]).c_str(), H(BaseHex(strand[i])), kWhite);
    }
    p.Line({{0.3f, 0.1f}, {0.3f, 0.92f}}, 0.015f, H("ffffff", 0.4f));
    // The primase beside the strand's middle, its primer pairing with the two middle letters.
    p.Rect(0.7f, 0.41f, 0.3f, 0.44f, H("8e6fd6"), 0.06f);
    for (int i = 0; i < 2; ++i) {
        // Index 2 + i picks T and C, whose partners are A and G. The primer's tiles use the same
        // step of 0.18 from 0.5, so they stand level with those letters at 0.5 and 0.32.
        const char b = Pair(strand[2 + i]);
        NumberTile(p, 0.66f, 0.5f - i * 0.18f, 0.15f, std::string(1, b).c_str(), H(BaseHex(b)), kWhite);
    }
    Arrow(p, 0.5f, 0.41f, 0.12f, 180, H("ffffff", 0.8f));
}

void Dna2(Pen& p) {
    Face(p, "263043");
    const char strand[] = "ATGCA";
    for (int i = 0; i < 4; ++i) {
        const float y = 0.86f - i * 0.14f, t = i * 1.1f;
        // The half width follows a cosine, from 0.26 at the top to about 0.14 at the fourth rung,
        // which suggests the twist of the helix.
        const float dx = 0.2f + 0.06f * std::cos(t);
        const char b = strand[i];
        p.Line({{0.5f - dx, y}, {0.5f + dx, y}}, 0.025f, H("ffffff", 0.4f));
        p.Disc(0.5f - dx, y, 0.12f, H(BaseHex(b)));
        // The last rung hides its partner. The letter there is C, so the answer among the tiles
        // below is G.
        if (i < 3)
            p.Disc(0.5f + dx, y, 0.12f, H(BaseHex(Pair(b))));
        else {
            p.Ring(0.5f + dx, y, 0.12f, 0.018f, kWhite);
            p.Text("?", 0.5f + dx, y, 0.09f, kWhite);
        }
    }
    const char* letters[4] = {"A", "T", "C", "G"};
    for (int i = 0; i < 4; ++i)
        NumberTile(p, 0.2f + i * 0.2f, 0.15f, 0.17f, letters[i], H(BaseHex(letters[i][0])), kWhite);
}

// ---- speed games

void SpeedColor(Pen& p) {
    Face(p, kNightHex);
    const char* words[4] = {"RED", "BLUE", "GREEN", "YELLOW"};
    // Listed in the order of the words, and chosen so that no tile has the colour its word names:
    // RED is on blue and BLUE on red. Sorting one list alone would break this.
    const char* faces[4] = {"4f7fd9", "e5534b", "e0a030", "3f9f6f"};
    for (int i = 0; i < 4; ++i) {
        const float x = 0.29f + (i % 2) * 0.42f, y = 0.71f - (i / 2) * 0.42f;
        p.Rect(x, y, 0.38f, 0.38f, H(faces[i]), 0.05f);
        p.Text(words[i], x, y, 0.1f, kWhite, 0.32f);
    }
}

void SwipeMe(Pen& p) {
    Face(p, kYellowHex);
    for (int i = 0; i < 3; ++i)
        p.Line({{0.1f, 0.38f + i * 0.12f}, {0.26f - (i == 1 ? 0.06f : 0), 0.38f + i * 0.12f}}, 0.03f,
               H("ffffff", 0.8f));
    Arrow(p, 0.56f, 0.5f, 0.56f, 0, H(kBlueHex));
}

void BluePink(Pen& p) {
    Face(p, kNightHex);
    p.Text("Pink", 0.5f, 0.72f, 0.22f, kWhite, 0.7f);
    p.Disc(0.3f, 0.26f, 0.3f, H("4f7fd9"));
    p.Disc(0.7f, 0.26f, 0.3f, H("f06ba8"));
}

void BrainShift(Pen& p) {
    Face(p, "eef0f8");
    p.Rect(0.5f, 0.7f, 0.82f, 0.36f, H(kBlueHex), 0.05f);
    p.Text("7K", 0.5f, 0.7f, 0.22f, kWhite);
    p.Rect(0.5f, 0.3f, 0.82f, 0.36f, H(kYellowHex), 0.05f);
    // The lower text is faded, so the upper card reads as the one in play.
    p.Text("E4", 0.5f, 0.3f, 0.22f, H("ffffff", 0.45f));
}

void SpeedSort(Pen& p) {
    Face(p, "7fc8f8");
    for (int i = 0; i < 3; ++i) {
        const float y = 0.36f + i * 0.2f;
        p.Rect(0.5f, y, 0.3f, 0.18f, kWhite, 0.03f);
        // The middle item is a banana between two apples. The trays below show where they go:
        // apple to the left, banana to the right.
        if (i == 1)
            Banana(p, 0.5f, y, 0.14f);
        else
            Apple(p, 0.5f, y - 0.01f, 0.12f);
    }
    p.Rect(0.15f, 0.2f, 0.2f, 0.26f, H("ffffff", 0.5f), 0.03f);
    Apple(p, 0.15f, 0.18f, 0.12f);
    p.Rect(0.85f, 0.2f, 0.2f, 0.26f, H("ffffff", 0.5f), 0.03f);
    Banana(p, 0.85f, 0.2f, 0.14f);
    // 200 and -20 degrees mirror each other about the vertical, so both arrows point outwards and
    // slightly down to their trays.
    Arrow(p, 0.3f, 0.12f, 0.12f, 200, H(kBlueHex));
    Arrow(p, 0.7f, 0.12f, 0.12f, -20, H(kBlueHex));
}

void ReverseRps(Pen& p) {
    Face(p, "f2efe8");
    p.Ring(0.5f, 0.64f, 0.5f, 0.05f, H(kBlueHex));
    // The hand to answer is number 2, the scissors. The loop then offers numbers 0 to 2 in smaller
    // boxes.
    Hand(p, 2, 0.5f, 0.64f, 0.3f);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.2f + i * 0.3f;
        p.Rect(x, 0.17f, 0.26f, 0.24f, H("c9d3f2"), 0.04f);
        Hand(p, i, x, 0.17f, 0.18f);
    }
}

void Reflex(Pen& p) {
    Face(p, kGreenHex);
    p.Rect(0.5f, 0.76f, 0.64f, 0.24f, kWhite, 0.05f);
    // Both cards have the value 12, written as a product and as a number.
    p.Text("3×4", 0.5f, 0.76f, 0.17f, H(kInkHex), 0.5f);
    p.Rect(0.5f, 0.47f, 0.64f, 0.24f, kWhite, 0.05f);
    p.Text("12", 0.5f, 0.47f, 0.17f, H(kInkHex), 0.5f);
    p.Rect(0.28f, 0.16f, 0.34f, 0.16f, H("2e7d57"), 0.05f);
    p.Text("YES", 0.28f, 0.16f, 0.09f, kWhite, 0.28f);
    p.Rect(0.72f, 0.16f, 0.34f, 0.16f, H("d9463b"), 0.05f);
    p.Text("NO", 0.72f, 0.16f, 0.09f, kWhite, 0.28f);
}

void Reflex2(Pen& p) {
    Face(p, "3e7fa8");
    p.Rect(0.5f, 0.8f, 0.6f, 0.22f, kWhite, 0.05f);
    p.Text("2×5", 0.5f, 0.8f, 0.16f, H(kInkHex), 0.5f);
    const char* tiles[4] = {"9", "5+5", "11", "4×3"};
    for (int i = 0; i < 4; ++i) {
        const float x = 0.29f + (i % 2) * 0.42f, y = 0.47f - (i / 2) * 0.27f;
        // Index 1 is 5+5, which equals 2×5 = 10. The other tiles are 9, 11 and 12, so no second
        // tile fits.
        p.Rect(x, y, 0.38f, 0.23f, H(i == 1 ? kGreenHex : kYellowHex), 0.04f);
        p.Text(tiles[i], x, y, 0.13f, kWhite, 0.32f);
    }
}

void TileSwipe(Pen& p) {
    Face(p, kNightHex);
    const char* hexes[4] = {kRedHex, kYellowHex, kGreenHex, "5a8fe6"};
    // The colours repeat in steps of four over rows of three, so each row is shifted against the
    // one above and no two tiles side by side match.
    const int order[9] = {0, 1, 2, 3, 0, 1, 2, 3, 0};
    for (int i = 0; i < 9; ++i)
        p.Rect(0.23f + (i % 3) * 0.27f, 0.77f - (i / 3) * 0.27f, 0.24f, 0.24f, H(hexes[order[i]]), 0.04f);
    // The middle row slides with wrap-around.
    const Color ink = kWhite;
    p.Line({{0.17f, 0.5f}, {0.83f, 0.5f}}, 0.035f, ink);
    // The heads reach from 0.08 to 0.2 and from 0.8 to 0.92, covering the line's ends at 0.17 and
    // 0.83.
    p.Poly({{0.08f, 0.5f}, {0.2f, 0.42f}, {0.2f, 0.58f}}, ink);
    p.Poly({{0.92f, 0.5f}, {0.8f, 0.42f}, {0.8f, 0.58f}}, ink);
}

void Quantum(Pen& p) {
    Face(p, "263043");
    // The path colour marks what belongs together: the platform the figure stands on, the one to
    // the right and the arrow pointing right.
    const Color plat = H("8a93a8"), path = H("9be37a");
    p.Rect(0.5f, 0.12f, 0.3f, 0.05f, path, 0.02f);
    p.Rect(0.22f, 0.34f, 0.26f, 0.05f, plat, 0.02f);
    p.Rect(0.78f, 0.34f, 0.26f, 0.05f, path, 0.02f);
    p.Rect(0.5f, 0.52f, 0.26f, 0.05f, plat, 0.02f);
    // The figure on its platform.
    p.Disc(0.5f, 0.27f, 0.08f, kWhite);
    // The body's base at 0.145 is the top edge of the lowest platform, 0.12 + 0.025, so moving
    // that platform means moving the figure.
    p.Poly({{0.44f, 0.145f}, {0.56f, 0.145f}, {0.53f, 0.23f}, {0.47f, 0.23f}}, kWhite);
    Arrow(p, 0.22f, 0.8f, 0.18f, 180, H("ffffff", 0.35f));
    Arrow(p, 0.5f, 0.8f, 0.18f, 90, H("ffffff", 0.35f));
    Arrow(p, 0.78f, 0.8f, 0.18f, 0, path);
}

void Single(Pen& p) {
    Face(p, kRedHex);
    // 0, 1, 2 and 3 occur twice and 4 once. The 4 is at index 4, so the single picture is the
    // middle card.
    const int pics[9] = {0, 1, 2, 3, 4, 0, 2, 1, 3};
    for (int i = 0; i < 9; ++i)
        PictureCard(p, 0.23f + (i % 3) * 0.27f, 0.77f - (i / 3) * 0.27f, 0.23f, 0.23f, pics[i]);
}

void Fork(Pen& p, Vec2 c, float s, float degrees, Color col) {
    // Lets the fork be described upright around its own centre: offsets are scaled by s, then
    // turned about c. The lambda holds references, so it is used only within this call.
    auto at = [&](float x, float y) { return Turn({c.x + x * s, c.y + y * s}, c, degrees); };
    p.Line({at(0, -0.5f), at(0, 0.05f)}, s * 0.1f, col);
    p.Line({at(-0.14f, 0.12f), at(0.14f, 0.12f)}, s * 0.1f, col);
    // Three prongs rise from the crossbar at 0.12 to 0.48, so the fork is nearly s long in all.
    // Turned by 190 degrees, its prongs point down.
    for (float x : {-0.14f, 0.0f, 0.14f}) p.Line({at(x, 0.12f), at(x, 0.48f)}, s * 0.07f, col);
    p.Line({at(0, 0.05f), at(0, 0.12f)}, s * 0.12f, col);
}

void Spoon(Pen& p, Vec2 c, float s, float degrees, Color col) {
    auto at = [&](float x, float y) { return Turn({c.x + x * s, c.y + y * s}, c, degrees); };
    p.Line({at(0, -0.5f), at(0, 0.1f)}, s * 0.1f, col);
    std::vector<Vec2> bowl;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points, 22.5 degrees apart, outline the bowl. Its lowest point at 0.08 is below
        // the handle's end at 0.1, so the two overlap without a gap. An oval could not be turned,
        // hence the polygon.
        const float a = i * kPi / 8;
        bowl.push_back(at(0.17f * std::cos(a), 0.3f + 0.22f * std::sin(a)));
    }
    p.Poly(std::move(bowl), col);
}

void Silverwares(Pen& p) {
    Face(p, "7fc8f8");
    const Color steel = H("4a4f5c");
    Fork(p, {0.28f, 0.72f}, 0.4f, 15, steel);
    Fork(p, {0.72f, 0.72f}, 0.4f, -20, steel);
    Fork(p, {0.28f, 0.28f}, 0.4f, 190, steel);
    // The one spoon among three forks, also set apart by its colour.
    Spoon(p, {0.72f, 0.28f}, 0.4f, 10, H("d9463b"));
}

// ---- grid games

void LatinSquares(Pen& p) {
    Face(p, "eef0f8");
    const char* regions[3] = {"ffd6a5", "caffbf", "a0c4ff"};
    // Gives each cell its group, by row from the top left; the groups have three cells each. Group
    // 0 is cells 0, 1 and 3, which hold 1, 2 and 3. Row, column and group are all meant to be free
    // of repeats, so check digits against this table.
    const int region[9] = {0, 0, 1, 0, 2, 1, 2, 2, 1};
    const char* digits[9] = {"1", "2", "3", "3", "1", "", "2", "", "1"};
    for (int i = 0; i < 9; ++i) {
        const float x = 0.23f + (i % 3) * 0.27f, y = 0.77f - (i / 3) * 0.27f;
        p.Rect(x, y, 0.26f, 0.26f, H(regions[region[i]]), 0.02f);
        if (*digits[i])
            p.Text(digits[i], x, y, 0.17f, H(kInkHex));
        else
            p.Frame(x, y, 0.17f, 0.17f, 0.03f, 0.014f, H("808080"));
    }
}

void PuzzleBlox(Pen& p) {
    Face(p, kNightHex);
    const float s = 0.1f;
    // c and r count from the lower left of a block whose bottom row is at y0, so rows grow upwards
    // here, unlike in the card grids.
    auto cell = [&](int c, int r, float y0, Color col) {
        p.Rect(0.2f + c * s, y0 + r * s, s - 0.014f, s - 0.014f, col, 0.015f);
    };
    // The target above, the pile of pieces below.
    const int target[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {3, 1}, {4, 1}, {4, 2}};
    // The target's colour is see-through, so a cell listed twice would show brighter.
    for (auto& t : target) cell(t[0], t[1], 0.64f, H("ffffff", 0.45f));
    struct Piece {
        const char* hex;
        int cells[4][2];
    };
    const Piece pile[] = {{kRedHex, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
                          {kGreenHex, {{3, 0}, {4, 0}, {3, 1}, {4, 1}}},
                          {"5a8fe6", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
                          {kYellowHex, {{4, 2}, {3, 2}, {0, 2}, {0, 2}}}};
    for (const Piece& piece : pile)
        for (auto& c : piece.cells) cell(c[0], c[1], 0.12f, H(piece.hex));
}

void LightBeams(Pen& p) {
    Face(p, kNightHex);
    const float c = 0.12f;
    // Column and row count from the lower left: at(0, 0) is (0.14, 0.14) and at(6, 6) is (0.86,
    // 0.86). Cells on the rim are darker and hold the sun and the eye.
    auto at = [&](int col, int row) { return Vec2{0.14f + col * c, 0.14f + row * c}; };
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const bool ring = row == 0 || row == 6 || col == 0 || col == 6;
            const Vec2 v = at(col, row);
            p.Rect(v.x, v.y, c - 0.012f, c - 0.012f, H(ring ? "4a5370" : "59627d"), 0.015f);
        }
    for (Vec2 v : {at(2, 2), at(4, 4)}) p.Rect(v.x, v.y, c * 0.7f, c * 0.7f, H("9aa3b2"), 0.02f);
    // The beam from the sun turns at a mirror towards the eye.
    const Vec2 sun = at(0, 3), turn = at(3, 3), eye = at(3, 6);
    // The beam comes first, so the mirror, the sun and the eye cover its bend and its ends. Coming
    // from the left, it meets a "/" at (0.5, 0.5) and goes up.
    p.Line({sun, turn, eye}, 0.03f, H("ffd34d"));
    p.Line({{turn.x - 0.05f, turn.y - 0.05f}, {turn.x + 0.05f, turn.y + 0.05f}}, 0.03f, kWhite);
    p.Disc(sun.x, sun.y, 0.1f, H("ffd34d"));
    p.Oval(eye.x, eye.y, 0.12f, 0.08f, kWhite);
    p.Disc(eye.x, eye.y, 0.05f, H(kBlueHex));
}

void TheImposter(Pen& p) {
    Face(p, "eef0f8");
    for (int i = 0; i < 16; ++i)
        p.Text(i == 9 ? "8" : "B", 0.2f + (i % 4) * 0.2f, 0.8f - (i / 4) * 0.2f, 0.16f, H(kInkHex), 0.16f);
}

void Smiley(Pen& p, float cx, float cy, float d, bool frown) {
    p.Disc(cx, cy, d, H("ffcc33"));
    p.Disc(cx - d * 0.18f, cy + d * 0.12f, d * 0.12f, H("5b3a1a"));
    p.Disc(cx + d * 0.18f, cy + d * 0.12f, d * 0.12f, H("5b3a1a"));
    if (frown)
        p.Arc(cx, cy - d * 0.32f, d * 0.5f, d * 0.07f, 30, 120, H("5b3a1a"));
    else
        p.Arc(cx, cy - d * 0.02f, d * 0.5f, d * 0.07f, 210, 120, H("5b3a1a"));
}

void ImposterEmoji(Pen& p) {
    Face(p, "7fc8f8");
    // Index 5 is the right end of the middle row, the one face that frowns.
    for (int i = 0; i < 9; ++i) Smiley(p, 0.23f + (i % 3) * 0.27f, 0.77f - (i / 3) * 0.27f, 0.22f, i == 5);
}

void ColorImposter(Pen& p) {
    Face(p, kNightHex);
    for (int i = 0; i < 16; ++i)
        p.Rect(0.2f + (i % 4) * 0.2f, 0.8f - (i / 4) * 0.2f, 0.17f, 0.17f, H(i == 6 ? "ff8a80" : kRedHex),
               0.03f);
}

using Painter = void (*)(Pen&);

// Ties a key to its painter. The painter is a plain function pointer, so lambdas in the table must
// capture nothing.
struct Entry {
    std::string_view key;
    Painter paint;
};

// The table behind both Paint and Keys, so an icon added here is found and listed at once. The
// first entry with a key wins, so a repeated key would be listed twice and its second painter not
// reached.
constexpr Entry kArt[] = {
    {"safe", &Safe},
    {"puzzle3x3", &NumberBoard},
    {"dotcount", &DotCount},
    {"exactchange", &ExactChange},
    {"fibonacci", &Fibonacci},
    {"riddle1", &Riddle},
    {"tipthescale", &TipTheScale},
    {"counting", &SpeedCounting},
    {"buysell", &BuySell},
    {"additionaddiction", &AdditionAddiction},
    {"whichsign", &SpeedSign},
    {"penguinpursuit", &RobotPursuit},
    {"pinballrecall", &PinballRecall},
    {"curvemaze", &CurveMaze},
    {"rotator", &Rotator},
    {"trailtracker", &TrailTracker},
    {"mirrorme", [](Pen& p) { MirrorBoard(p, MirrorLook::Lit); }},
    {"mirrorme2", [](Pen& p) { MirrorBoard(p, MirrorLook::Curve); }},
    {"mirrorsticks", [](Pen& p) { MirrorBoard(p, MirrorLook::Stick); }},
    {"cardmemory", &CardMemory},
    {"samesame", &SameSame},
    {"dotmemory", &DotMemory},
    {"dotsequence", &DotSequence},
    {"pairmemory", &PairMemory},
    {"pairfinder", &PairFinder},
    {"imagevortex", &WhatsNew},
    {"funnel", &Funnel},
    {"tapthecolor", &TapTheColor},
    {"suitcase", &Suitcase},
    {"objects3d", &Objects3D},
    {"dontbelong", &DontBelong},
    {"missingpieces", &MissingPieces},
    {"background", &Background},
    {"stacked_discs", &StackedDiscs},
    {"dna1", &Dna1},
    {"dna2", &Dna2},
    {"speedcolor", &SpeedColor},
    {"swipeme", &SwipeMe},
    {"bluepink", &BluePink},
    {"brainshift", &BrainShift},
    {"speedsort", &SpeedSort},
    {"reverserps", &ReverseRps},
    {"reflex", &Reflex},
    {"reflex2", &Reflex2},
    {"tileswipe", &TileSwipe},
    {"quantum", &Quantum},
    {"single", &Single},
    {"silverwares", &Silverwares},
    {"latinsquares", &LatinSquares},
    {"puzzleblox", &PuzzleBlox},
    {"lightbeams", &LightBeams},
    {"mirrorpipes", [](Pen& p) { MirrorBoard(p, MirrorLook::Pipe); }},
    {"theimposter", &TheImposter},
    {"imposteremoji", &ImposterEmoji},
    {"colorimposter", &ColorImposter},
};

}  // namespace

// Compares the whole key, case included. An unknown key gives false and adds no shape, so the
// caller can draw something else. Painting appends to the recipe, so a second call on the same pen
// draws over the first.
bool Paint(std::string_view key, Pen& pen) {
    for (const Entry& e : kArt)
        if (e.key == key) {
            e.paint(pen);
            return true;
        }
    return false;
}

const std::vector<std::string_view>& Keys() {
    // Built once, on the first call, and shared afterwards. The views point at the table's string
    // literals, so they stay valid for the whole run, as does the returned reference.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : kArt) out.push_back(e.key);
        return out;
    }();
    return keys;
}

}  // namespace icon_art
