// What the renderer draws: CollectDrawList walks every active UI root and yields its visible
// widgets in draw order (first drawn first). Order: within a UI panel (and within a root),
// widgets and nested panels sorted by depth, ties in tree order (parents before children,
// earlier siblings first); a nested panel draws all it holds at its own place in that order;
// dragged items come last. Alphas and colours are taken within [0, 1]. A widget of alpha 0 or
// of no size is left out, as is everything below an alpha of 0, except that a focused text
// input shows at its own alpha whatever lies above it (it stands in for the phone's keyboard).
// Pointers and views are valid until the scene next changes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Engine;
}

namespace ui {

class Widget;

// One piece of label text in one colour, in the widget's local units: pos is the left edge
// and the top of its line (y up; the baseline is ascent below the top).
struct DrawRun {
    std::string_view text;
    eng::Color color;  // final: code colour x widget colour, alpha x the alphas above
    eng::Vec2 pos;
    float width = 0;
};

struct DrawItem {
    enum class Kind { Sprite, Label, Texture };
    Kind kind = Kind::Sprite;
    const Widget* widget = nullptr;
    eng::Mat4 toRoot;       // widget local units -> the root's UI units
    eng::Mat4 toWindow;     // widget local units -> window pixels (origin upper left, y down)
    eng::Vec2 size, pivot;  // the rectangle runs from -pivot x size over size
    eng::Color color;       // widget colour; alpha = own alpha x every widget and panel above
    bool clipped = false;
    eng::Rect clip;  // window pixels: x, y the upper-left corner

    // Sprite: recipe (null when missing: nothing to draw) and how to draw it.
    const Recipe* recipe = nullptr;
    Sprite::Type type = Sprite::Type::Simple;
    Sprite::Flip flip = Sprite::Flip::None;
    bool fillCenter = true;
    float fillAmount = 1;
    Sprite::FillDirection fillDirection = Sprite::FillDirection::Horizontal;
    bool invertFill = false;

    // Texture: the image by name (its recipe when the texture table has one) and the uv rectangle.
    std::string_view texture;
    const Recipe* image = nullptr;
    eng::Rect uv{0, 0, 1, 1};

    // Label: runs[firstRun .. firstRun + runCount) of the list, at fontSize (after shrinking).
    size_t firstRun = 0, runCount = 0;
    int fontSize = 0;
    float lineHeight = 0, ascent = 0;
};

struct DrawList {
    std::vector<DrawItem> items;
    std::vector<DrawRun> runs;
    eng::Vec2 screen;  // the window or surface size in pixels
    const char* fontPath = nullptr;
    float pixelsPerUIUnit = 1;  // of the main camera
};

void CollectDrawList(eng::Engine& engine, DrawList& out);

// A digest of everything the list would put on the screen (with the seed mixed in): equal
// digests mean the same picture, so an unchanged frame need not be drawn again. Recipes are
// taken by address; a recipe replaced in place must change the seed (see Atlases::revision).
uint64_t Fingerprint(const DrawList& list, uint64_t seed = 0);

}  // namespace ui
