// Procedural sprite atlases: every sprite name maps to a recipe, a list of shapes in a unit box
// (0..1 on both axes, y up) that the renderer draws, so no image files are needed. A recipe's
// size (UI units) is the sprite's native size; its border (UI units) is where sliced drawing
// keeps the edges. The atlas "Common" holds the shared shapes; more can be added at run time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace ui {

struct Shape {
    // Rect: box, corner radius. Ellipse: box; start/sweep (degrees, counter-clockwise from +x)
    // make an arc or a pie slice. Polygon: points of a simple polygon, maybe concave. Line:
    // points joined with width, round caps. Glyph: text drawn to fill the box height, centred.
    enum class Kind { Rect, Ellipse, Polygon, Line, Glyph };
    Kind kind = Kind::Rect;
    eng::Rect box{0, 0, 1, 1};
    // Radius and stroke are fractions of the smaller side of the drawn size.
    float radius = 0;  // Rect: corner radius
    float stroke = 0;  // > 0: only the outline, this wide; Line: its width
    float start = 0, sweep = 360;
    std::vector<eng::Vec2> points;
    std::string text;
    eng::Color color = eng::Color::White();  // multiplied by the widget colour
    bool hole = false;                       // clears what the earlier shapes drew, instead of painting

    friend bool operator==(const Shape&, const Shape&) = default;
};

struct Recipe {
    std::vector<Shape> shapes;
    eng::Vec2 size{64, 64};
    // Left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    bool sliceable() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

// Recipe builders.
namespace shape {
Shape Rect(eng::Rect box, float radius = 0, eng::Color c = eng::Color::White());
Shape Frame(eng::Rect box, float radius, float stroke, eng::Color c = eng::Color::White());
Shape Ellipse(eng::Rect box, eng::Color c = eng::Color::White());
Shape Ring(eng::Rect box, float stroke, eng::Color c = eng::Color::White());
Shape Arc(eng::Rect box, float stroke, float start, float sweep, eng::Color c = eng::Color::White());
Shape Polygon(std::vector<eng::Vec2> points, eng::Color c = eng::Color::White());
Shape Line(std::vector<eng::Vec2> points, float width, eng::Color c = eng::Color::White());
Shape Glyph(std::string text, eng::Rect box = {0, 0, 1, 1}, eng::Color c = eng::Color::White());
Shape Hole(Shape s);
}  // namespace shape

class Atlas {
  public:
    explicit Atlas(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void Add(std::string sprite, Recipe recipe) {
        sprites_[std::move(sprite)] = std::move(recipe);
        ++revision_;
    }
    // A sprite of one text glyph (an emoji, a symbol).
    void AddGlyph(std::string sprite, std::string text, eng::Vec2 size = {64, 64});
    const Recipe* Find(std::string_view sprite) const;
    bool Has(std::string_view sprite) const { return Find(sprite) != nullptr; }
    std::vector<std::string> names() const;
    size_t size() const { return sprites_.size(); }
    // Counts the additions: a recipe replaced under its name changes it (its address does not).
    uint64_t revision() const { return revision_; }

  private:
    std::string name_;
    uint64_t revision_ = 0;
    std::map<std::string, Recipe, std::less<>> sprites_;
};

class Atlases {
  public:
    static constexpr const char* kCommon = "Common";
    Atlases();
    // The atlas with that name, made empty on first use.
    Atlas& Get(std::string_view name);
    const Atlas* Find(std::string_view name) const;
    Atlas& common() { return Get(kCommon); }
    // Changes whenever a recipe of any atlas is added or replaced.
    uint64_t revision() const;

  private:
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases_;
};

// Fills an atlas with the shared shapes: white, roundedRect, roundedFrame, circle, ring, dot,
// square, squareFrame, triangle, diamond, star, starOutline, heart, check, cross, plus, minus,
// arrowLeft/Right/Up/Down, chevronLeft/Right/Up/Down, back, play, pause, stop, menu, gear, lock,
// unlock, hand, question, info, exclamation, refresh, home, trophy, crown, clock, sound,
// soundOff, music, share, mail, bubble, bar, line.
void AddCommonSprites(Atlas& atlas);

}  // namespace ui
