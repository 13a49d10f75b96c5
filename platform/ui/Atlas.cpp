/*
 * Builds the sprite recipes in code: small builder functions each fill the Shape fields that their
 * kind needs, Make bundles shapes with a native size and border, and an Atlas files the recipe
 * under its sprite name. Atlases owns the atlases by name and fills the common one while it is
 * constructed, so the shared sprites are there before the first lookup. Shapes apply in list
 * order, which matters wherever a hole or an overlap is involved. Revision counters rise with each
 * addition, so a caller that remembers an old value can tell that something changed.
 */
#include "platform/ui/Atlas.h"

#include <cmath>

namespace ui {

namespace shape {

Shape Rect(eng::Rect box, float radius, eng::Color c) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.box = box;
    s.radius = radius;
    s.color = c;
    return s;
}

// The stroke is what turns the filled rectangle into an outline; with a stroke of 0 it would be
// drawn filled, exactly as Rect.
Shape Frame(eng::Rect box, float radius, float stroke, eng::Color c) {
    Shape s = Rect(box, radius, c);
    s.stroke = stroke;
    return s;
}

Shape Ellipse(eng::Rect box, eng::Color c) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.box = box;
    s.color = c;
    return s;
}

Shape Ring(eng::Rect box, float stroke, eng::Color c) {
    Shape s = Ellipse(box, c);
    s.stroke = stroke;
    return s;
}

// Angles are in degrees, counter-clockwise from +x, and the second one is a sweep, not an end
// angle: start 40 with sweep 280 runs from 40 to 320.
Shape Arc(eng::Rect box, float stroke, float start, float sweep, eng::Color c) {
    Shape s = Ring(box, stroke, c);
    s.start = start;
    s.sweep = sweep;
    return s;
}

Shape Polygon(std::vector<eng::Vec2> points, eng::Color c) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    s.color = c;
    return s;
}

Shape Line(std::vector<eng::Vec2> points, float width, eng::Color c) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.points = std::move(points);
    s.stroke = width;
    s.color = c;
    return s;
}

Shape Glyph(std::string text, eng::Rect box, eng::Color c) {
    Shape s;
    s.kind = Shape::Kind::Glyph;
    s.text = std::move(text);
    s.box = box;
    s.color = c;
    return s;
}

// Works on its own copy of the shape. A hole clears only what stands before it in the list, so it
// must follow the shapes it cuts.
Shape Hole(Shape s) {
    s.hole = true;
    return s;
}

}  // namespace shape

void Atlas::AddGlyph(std::string sprite, std::string text, eng::Vec2 size) {
    Recipe r;
    r.size = size;
    // The glyph takes the default box, the whole unit square, and the default white, which leaves
    // the widget colour unchanged when multiplied.
    r.shapes.push_back(shape::Glyph(std::move(text)));
    Add(std::move(sprite), std::move(r));
}

// The map compares string views directly, so no temporary string is made. The pointer stays valid
// while other sprites are added, because map nodes do not move; replacing this sprite changes the
// recipe behind it.
const Recipe* Atlas::Find(std::string_view sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::names() const {
    std::vector<std::string> out;
    // Map order, so the names come out sorted.
    for (auto& [n, r] : sprites_) out.push_back(n);
    return out;
}

Atlases::Atlases() {
    // common() goes through Get, which creates the atlas here on its first use.
    AddCommonSprites(common());
}

Atlas& Atlases::Get(std::string_view name) {
    auto it = atlases_.find(name);
    if (it != atlases_.end()) return *it->second;
    auto made = std::make_unique<Atlas>(std::string(name));
    // Taken before the pointer is moved into the map. The atlas itself stays where it is on the
    // heap, so references handed out survive later insertions.
    Atlas& ref = *made;
    atlases_.emplace(std::string(name), std::move(made));
    return ref;
}

uint64_t Atlases::revision() const {
    // Starting from the number of atlases makes the creation of an empty one count too: two
    // atlases with 3 and 0 additions give 2 + 3 + 0 = 5.
    uint64_t sum = atlases_.size();
    for (auto& [n, a] : atlases_) sum += a->revision();
    return sum;
}

// Unlike Get, this never creates an atlas; an unknown name gives null.
const Atlas* Atlases::Find(std::string_view name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second.get();
}

namespace {

using eng::Vec2;
using namespace shape;

constexpr float kPi = 3.14159265358979323846f;

Recipe Make(std::vector<Shape> shapes, Vec2 size = {64, 64}, float border = 0) {
    Recipe r;
    r.shapes = std::move(shapes);
    r.size = size;
    // The same border goes on all four sides. Any value above 0 makes the recipe sliceable.
    for (float& b : r.border) b = border;
    return r;
}

// Turns points about the centre of the unit box by quarter turns (counter-clockwise).
std::vector<Vec2> Turn(std::vector<Vec2> pts, int quarters) {
    // The double modulo brings negative turns into 0..3, so -1 becomes 3. One turn maps (x, y) to
    // (1 - y, x): the point (0.92, 0.5) on the right goes to (0.5, 0.92) at the top.
    for (auto& p : pts)
        for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) p = {1 - p.y, p.x};
    return pts;
}

// Ten points, 36 degrees apart, alternate between the two radii. The first lies straight up: with
// outer 0.5 it is (0.5, 1), the top edge of the box.
std::vector<Vec2> StarPoints(float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return pts;
}

std::vector<Shape> GearShapes() {
    std::vector<Shape> s{Ellipse({0.2f, 0.2f, 0.6f, 0.6f})};
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kPi / 4;
        const float c = std::cos(a), sn = std::sin(a);
        // Rotates a tooth's own coordinates, outwards and sideways, to angle a about the centre.
        // For k = 0, at(0.46, 0.06) is (0.96, 0.56).
        auto at = [&](float along, float across) {
            return Vec2{0.5f + c * along - sn * across, 0.5f + sn * along + c * across};
        };
        // Teeth start at 0.25 from the centre, inside the disc's radius of 0.3, so no gap shows
        // between them and the disc.
        s.push_back(Polygon({at(0.25f, -0.08f), at(0.46f, -0.06f), at(0.46f, 0.06f), at(0.25f, 0.08f)}));
    }
    // Last in the list, so that it cuts the finished gear.
    s.push_back(Hole(Ellipse({0.38f, 0.38f, 0.24f, 0.24f})));
    return s;
}

std::vector<Shape> Speaker() {
    return {Polygon(
        {{0.08f, 0.36f}, {0.28f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.28f, 0.64f}, {0.08f, 0.64f}})};
}

}  // namespace

// Works on any atlas. Names that already exist there get their recipe replaced.
void AddCommonSprites(Atlas& a) {
    // Only the right-pointing arrow is written out; Turn derives up, left and down with 1, 2 and 3
    // quarter turns.
    const std::vector<Vec2> arrowRight{{0.1f, 0.4f},   {0.52f, 0.4f}, {0.52f, 0.18f}, {0.92f, 0.5f},
                                       {0.52f, 0.82f}, {0.52f, 0.6f}, {0.1f, 0.6f}};
    // The tip (0.3, 0.5) moves to (0.5, 0.3) after one turn, so the order from here is left, down,
    // right, up.
    const std::vector<Vec2> chevronLeft{{0.66f, 0.14f}, {0.3f, 0.5f}, {0.66f, 0.86f}};

    a.Add("white", Make({Rect({0, 0, 1, 1})}, {4, 4}, 1));
    a.Add("square", Make({Rect({0, 0, 1, 1})}));
    a.Add("squareFrame", Make({Frame({0, 0, 1, 1}, 0, 0.1f)}, {64, 64}, 8));
    // The border matches the corner: radius 0.25 of 64 is 16 units, so slicing keeps the round
    // corners whole.
    a.Add("roundedRect", Make({Rect({0, 0, 1, 1}, 0.25f)}, {64, 64}, 16));
    a.Add("roundedFrame", Make({Frame({0, 0, 1, 1}, 0.25f, 0.08f)}, {64, 64}, 16));
    a.Add("circle", Make({Ellipse({0, 0, 1, 1})}));
    a.Add("ring", Make({Ring({0, 0, 1, 1}, 0.12f)}));
    a.Add("dot", Make({Ellipse({0, 0, 1, 1})}, {16, 16}));
    a.Add("triangle", Make({Polygon({{0, 0}, {1, 0}, {0.5f, 1}})}));
    a.Add("diamond", Make({Polygon({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}})}));
    a.Add("star", Make({Polygon(StarPoints(0.5f, 0.2f))}));
    Shape starOutline = Polygon(StarPoints(0.48f, 0.2f));
    starOutline.stroke = 0.06f;
    a.Add("starOutline", Make({starOutline}));
    // The two lobes overlap by 0.04 around the middle, and the polygon fills the space below them
    // down to the tip.
    a.Add("heart", Make({Ellipse({0.02f, 0.4f, 0.5f, 0.5f}), Ellipse({0.48f, 0.4f, 0.5f, 0.5f}),
                         Polygon({{0.07f, 0.58f}, {0.5f, 0.62f}, {0.93f, 0.58f}, {0.5f, 0.05f}})}));
    a.Add("check", Make({Line({{0.14f, 0.5f}, {0.4f, 0.24f}, {0.86f, 0.76f}}, 0.14f)}));
    a.Add("cross",
          Make({Line({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.14f), Line({{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.14f)}));
    a.Add("plus", Make({Rect({0.42f, 0.14f, 0.16f, 0.72f}), Rect({0.14f, 0.42f, 0.72f, 0.16f})}));
    a.Add("minus", Make({Rect({0.14f, 0.42f, 0.72f, 0.16f})}));
    a.Add("arrowRight", Make({Polygon(arrowRight)}));
    a.Add("arrowUp", Make({Polygon(Turn(arrowRight, 1))}));
    a.Add("arrowLeft", Make({Polygon(Turn(arrowRight, 2))}));
    a.Add("arrowDown", Make({Polygon(Turn(arrowRight, 3))}));
    a.Add("chevronLeft", Make({Line(chevronLeft, 0.14f)}));
    a.Add("chevronDown", Make({Line(Turn(chevronLeft, 1), 0.14f)}));
    a.Add("chevronRight", Make({Line(Turn(chevronLeft, 2), 0.14f)}));
    a.Add("chevronUp", Make({Line(Turn(chevronLeft, 3), 0.14f)}));
    a.Add("back", Make({Line(chevronLeft, 0.14f)}));
    a.Add("play", Make({Polygon({{0.24f, 0.14f}, {0.86f, 0.5f}, {0.24f, 0.86f}})}));
    a.Add("pause", Make({Rect({0.22f, 0.14f, 0.2f, 0.72f}, 0.2f), Rect({0.58f, 0.14f, 0.2f, 0.72f}, 0.2f)}));
    a.Add("stop", Make({Rect({0.2f, 0.2f, 0.6f, 0.6f}, 0.08f)}));
    a.Add("menu", Make({Rect({0.14f, 0.2f, 0.72f, 0.12f}, 0.5f), Rect({0.14f, 0.44f, 0.72f, 0.12f}, 0.5f),
                        Rect({0.14f, 0.68f, 0.72f, 0.12f}, 0.5f)}));
    a.Add("gear", Make(GearShapes()));
    // The arc is the upper half of a circle centred at (0.5, 0.66). The two legs run from its ends
    // down to 0.5, below the body's top at 0.56, so the parts join. The keyhole comes last to cut
    // the body.
    a.Add("lock",
          Make({Arc({0.3f, 0.46f, 0.4f, 0.4f}, 0.09f, 0, 180), Rect({0.3f, 0.5f, 0.09f, 0.16f}),
                Rect({0.61f, 0.5f, 0.09f, 0.16f}), Rect({0.16f, 0.06f, 0.68f, 0.5f}, 0.12f),
                Hole(Ellipse({0.43f, 0.28f, 0.14f, 0.14f})), Hole(Rect({0.475f, 0.14f, 0.05f, 0.18f}))}));
    // The shackle sits 0.2 further right and 0.1 higher than in the lock. Only its right end has a
    // leg, so the left end hangs open above the body.
    a.Add("unlock",
          Make({Arc({0.5f, 0.56f, 0.4f, 0.4f}, 0.09f, 0, 180), Rect({0.81f, 0.56f, 0.09f, 0.2f}),
                Rect({0.16f, 0.06f, 0.68f, 0.5f}, 0.12f), Hole(Ellipse({0.43f, 0.28f, 0.14f, 0.14f}))}));
    a.Add("hand", Make({Rect({0.22f, 0.04f, 0.56f, 0.5f}, 0.28f), Rect({0.35f, 0.38f, 0.17f, 0.58f}, 0.5f),
                        Rect({0.51f, 0.36f, 0.15f, 0.26f}, 0.5f), Rect({0.64f, 0.32f, 0.14f, 0.24f}, 0.5f),
                        Polygon({{0.24f, 0.3f}, {0.08f, 0.5f}, {0.15f, 0.57f}, {0.34f, 0.44f}})},
                       {96, 96}));
    a.Add("question", Make({Ring({0, 0, 1, 1}, 0.1f), Glyph("?", {0.2f, 0.15f, 0.6f, 0.7f})}));
    a.Add("info", Make({Ring({0, 0, 1, 1}, 0.1f), Glyph("i", {0.2f, 0.15f, 0.6f, 0.7f})}));
    a.Add("exclamation", Make({Ring({0, 0, 1, 1}, 0.1f), Glyph("!", {0.2f, 0.15f, 0.6f, 0.7f})}));
    // The arc leaves an 80 degree gap on the right, and the triangle sits on its 40 degree end as
    // the arrowhead.
    a.Add("refresh", Make({Arc({0.15f, 0.15f, 0.7f, 0.7f}, 0.12f, 40, 280),
                           Polygon({{0.66f, 0.62f}, {0.94f, 0.68f}, {0.8f, 0.94f}})}));
    // The door hole starts at 0.08, the same height as the bottom of the walls, so it is open
    // below.
    a.Add("home", Make({Polygon({{0.5f, 0.92f},
                                 {0.94f, 0.52f},
                                 {0.82f, 0.52f},
                                 {0.82f, 0.08f},
                                 {0.18f, 0.08f},
                                 {0.18f, 0.52f},
                                 {0.06f, 0.52f}}),
                        Hole(Rect({0.42f, 0.08f, 0.16f, 0.3f}))}));
    // The handles are half circles facing outwards: 90 to 270 degrees on the left, 270 to 450 on
    // the right.
    a.Add("trophy", Make({Polygon({{0.24f, 0.92f},
                                   {0.76f, 0.92f},
                                   {0.72f, 0.58f},
                                   {0.56f, 0.44f},
                                   {0.44f, 0.44f},
                                   {0.28f, 0.58f}}),
                          Arc({0.08f, 0.58f, 0.28f, 0.28f}, 0.06f, 90, 180),
                          Arc({0.64f, 0.58f, 0.28f, 0.28f}, 0.06f, 270, 180),
                          Rect({0.45f, 0.2f, 0.1f, 0.26f}), Rect({0.28f, 0.08f, 0.44f, 0.12f}, 0.2f)}));
    a.Add("crown", Make({Polygon({{0.1f, 0.2f},
                                  {0.9f, 0.2f},
                                  {0.95f, 0.76f},
                                  {0.72f, 0.5f},
                                  {0.5f, 0.86f},
                                  {0.28f, 0.5f},
                                  {0.05f, 0.76f}})}));
    a.Add("clock", Make({Ring({0, 0, 1, 1}, 0.1f), Line({{0.5f, 0.5f}, {0.5f, 0.8f}}, 0.08f),
                         Line({{0.5f, 0.5f}, {0.7f, 0.4f}}, 0.08f)}));
    std::vector<Shape> sound = Speaker();
    // Both arcs share the centre (0.56, 0.5), with box radii of 0.2 and 0.32, and span -45 to 45
    // degrees, facing right.
    sound.push_back(Arc({0.36f, 0.3f, 0.4f, 0.4f}, 0.07f, -45, 90));
    sound.push_back(Arc({0.24f, 0.18f, 0.64f, 0.64f}, 0.07f, -45, 90));
    a.Add("sound", Make(sound));
    std::vector<Shape> soundOff = Speaker();
    soundOff.push_back(Line({{0.64f, 0.36f}, {0.92f, 0.64f}}, 0.08f));
    soundOff.push_back(Line({{0.64f, 0.64f}, {0.92f, 0.36f}}, 0.08f));
    a.Add("soundOff", Make(soundOff));
    a.Add("music", Make({Ellipse({0.12f, 0.08f, 0.3f, 0.22f}), Rect({0.35f, 0.18f, 0.07f, 0.7f}),
                         Polygon({{0.42f, 0.88f}, {0.8f, 0.74f}, {0.8f, 0.6f}, {0.42f, 0.72f}})}));
    // Each line ends at the centres of two circles, for example (0.26, 0.5), so the circles cover
    // the line ends.
    a.Add("share", Make({Line({{0.26f, 0.5f}, {0.74f, 0.78f}}, 0.07f),
                         Line({{0.26f, 0.5f}, {0.74f, 0.22f}}, 0.07f), Ellipse({0.12f, 0.36f, 0.28f, 0.28f}),
                         Ellipse({0.6f, 0.64f, 0.28f, 0.28f}), Ellipse({0.6f, 0.08f, 0.28f, 0.28f})}));
    a.Add("mail", Make({Frame({0.08f, 0.2f, 0.84f, 0.6f}, 0.08f, 0.07f),
                        Line({{0.12f, 0.76f}, {0.5f, 0.46f}, {0.88f, 0.76f}}, 0.07f)}));
    // The tail reaches up to 0.24 while the body starts at 0.2, so the two overlap instead of
    // merely touching.
    a.Add("bubble",
          Make({Rect({0, 0.2f, 1, 0.8f}, 0.25f), Polygon({{0.2f, 0.24f}, {0.42f, 0.24f}, {0.16f, 0}})},
               {64, 64}, 16));
    // Radius 0.5 of the smaller side, 16, is 8 units: the ends are half circles, and the border of
    // 8 keeps them round at any length.
    a.Add("bar", Make({Rect({0, 0, 1, 1}, 0.5f)}, {64, 16}, 8));
    a.Add("line", Make({Rect({0, 0, 1, 1})}, {64, 4}));
}

}  // namespace ui
