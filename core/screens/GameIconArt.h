// The drawn game pictures behind GameIcons: each game's icon as a miniature of its own board, made
// of atlas shapes placed in a box of a recipe (so the slot strip can stack several in one texture).
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Atlas.h"

namespace icon_art {

// Shapes in a box of a recipe's unit square; coordinates given to it run 0..1 inside the box, y up.
class Pen {
  public:
    Pen(ui::Recipe& recipe, eng::Rect box) : recipe_(recipe), box_(box) {}

    eng::Vec2 At(eng::Vec2 p) const { return {box_.x + p.x * box_.width, box_.y + p.y * box_.height}; }
    eng::Rect Box(float cx, float cy, float w, float h) const;

    // Centred shapes; radius and stroke are fractions of the picture's side.
    void Rect(float cx, float cy, float w, float h, eng::Color c, float radius = 0);
    void Frame(float cx, float cy, float w, float h, float radius, float stroke, eng::Color c);
    void Oval(float cx, float cy, float w, float h, eng::Color c);
    void Disc(float cx, float cy, float d, eng::Color c) { Oval(cx, cy, d, d, c); }
    void Ring(float cx, float cy, float d, float stroke, eng::Color c);
    void Arc(float cx, float cy, float d, float stroke, float start, float sweep, eng::Color c);
    void Pie(float cx, float cy, float d, float start, float sweep, eng::Color c);
    void Poly(std::vector<eng::Vec2> points, eng::Color c);
    void Line(std::vector<eng::Vec2> points, float width, eng::Color c);
    void Text(std::string_view text, float cx, float cy, float h, eng::Color c, float w = 0.9f);

  private:
    std::vector<eng::Vec2> Map(std::vector<eng::Vec2> points) const;
    ui::Recipe& recipe_;
    eng::Rect box_;
};

// Draws the game's picture for a catalogue key; false (and nothing drawn) for a key without one.
bool Paint(std::string_view key, Pen& pen);
// The keys that have a drawn picture.
const std::vector<std::string_view>& Keys();

}  // namespace icon_art
