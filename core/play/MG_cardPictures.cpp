// The card collections' pictures, drawn from shapes so no image files are needed. Every item
// of a collection gets its own combination of colour and pattern, so no two look alike.
#include "core/play/MG_card.h"

#include <array>
#include <cstdio>

#include "platform/ui/Atlas.h"
#include "platform/ui/UI.h"

namespace {

using ui::Recipe;
using ui::Shape;
namespace shape = ui::shape;

// Returns whatever FromHex leaves in c without checking the outcome, so pass well-formed six-digit
// strings like those in the tables here.
eng::Color Hex(const char* hex) {
    eng::Color c;
    eng::Color::FromHex(hex, c);
    return c;
}

// The painters index this table and kBright with % 8, so changing a table's length means changing
// those moduli and the loop bounds in RegisterPictures. Reordering entries recolours existing
// items.
const std::array<const char*, 8> kFur = {"f4e1c1", "c8935a", "8b5a2b", "3b2a20",
                                         "e8e8e8", "9a9a9a", "d9a066", "5c4033"};
const std::array<const char*, 8> kBright = {"ff6d63", "ffaf59", "ffd166", "51b38c",
                                            "27aec8", "405dbc", "8040bc", "ff80d7"};

// Pads to two digits: 7 gives "puppy07", 12 gives "puppy12". A lookup must build the same padded
// name. snprintf cuts the result to 31 characters, ample for the short prefixes used here.
std::string Numbered(const char* prefix, int n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02d", prefix, n);
    return buffer;
}

// Splits n into a fur colour (n % 8) and an ear style (n / 8), so 19 gives fur 3 and round ears.
// Coordinates are fractions of the picture with y pointing up; an ellipse's box is x, y, width,
// height.
Recipe Puppy(int n) {
    const eng::Color fur = Hex(kFur[n % 8]);
    const int ears = n / 8;
    Recipe r;
    const eng::Color dark = Hex("3b2a20");
    if (ears == 0) {  // floppy
        r.shapes.push_back(shape::Ellipse({0.05f, 0.35f, 0.25f, 0.5f}, dark));
        r.shapes.push_back(shape::Ellipse({0.70f, 0.35f, 0.25f, 0.5f}, dark));
    } else if (ears == 1) {  // pointed
        r.shapes.push_back(shape::Polygon({{0.12f, 0.6f}, {0.2f, 0.98f}, {0.42f, 0.75f}}, fur));
        r.shapes.push_back(shape::Polygon({{0.58f, 0.75f}, {0.8f, 0.98f}, {0.88f, 0.6f}}, fur));
    } else if (ears == 2) {  // round
        r.shapes.push_back(shape::Ellipse({0.1f, 0.7f, 0.25f, 0.25f}, fur));
        r.shapes.push_back(shape::Ellipse({0.65f, 0.7f, 0.25f, 0.25f}, fur));
    } else {  // one up, one down
        r.shapes.push_back(shape::Polygon({{0.12f, 0.6f}, {0.2f, 0.98f}, {0.42f, 0.75f}}, fur));
        r.shapes.push_back(shape::Ellipse({0.70f, 0.35f, 0.25f, 0.5f}, dark));
    }
    // Comes after the ears to cover their inner edges, and before the eyes and nose, which it
    // would otherwise hide.
    r.shapes.push_back(shape::Ellipse({0.2f, 0.1f, 0.6f, 0.75f}, fur));
    r.shapes.push_back(shape::Ellipse({0.33f, 0.5f, 0.1f, 0.1f}, eng::Color::Black()));
    r.shapes.push_back(shape::Ellipse({0.57f, 0.5f, 0.1f, 0.1f}, eng::Color::Black()));
    r.shapes.push_back(shape::Ellipse({0.43f, 0.25f, 0.14f, 0.1f}, eng::Color::Black()));
    return r;
}

Recipe Cat(int n) {
    // The shift by 3 gives cat n a different fur entry from puppy n: cat 0 starts at entry 3.
    const eng::Color fur = Hex(kFur[(n + 3) % 8]);
    const int pattern = n / 8;
    Recipe r;
    r.shapes.push_back(shape::Polygon({{0.15f, 0.55f}, {0.2f, 0.95f}, {0.45f, 0.75f}}, fur));
    r.shapes.push_back(shape::Polygon({{0.55f, 0.75f}, {0.8f, 0.95f}, {0.85f, 0.55f}}, fur));
    r.shapes.push_back(shape::Ellipse({0.15f, 0.1f, 0.7f, 0.7f}, fur));
    const eng::Color mark = Hex("5c4033");
    if (pattern == 1) {
        for (int i = 0; i < 3; ++i)
            r.shapes.push_back(shape::Rect({0.44f, 0.55f + 0.07f * i, 0.12f, 0.03f}, 0, mark));
    } else if (pattern == 2) {
        r.shapes.push_back(shape::Ellipse({0.2f, 0.45f, 0.25f, 0.25f}, mark));
    } else if (pattern == 3) {
        // Must precede the nose, which lies inside this patch.
        r.shapes.push_back(shape::Ellipse({0.35f, 0.1f, 0.3f, 0.25f}, eng::Color::White()));
    }
    r.shapes.push_back(shape::Ellipse({0.3f, 0.42f, 0.12f, 0.14f}, Hex("51b38c")));
    r.shapes.push_back(shape::Ellipse({0.58f, 0.42f, 0.12f, 0.14f}, Hex("51b38c")));
    r.shapes.push_back(shape::Polygon({{0.45f, 0.3f}, {0.55f, 0.3f}, {0.5f, 0.24f}}, Hex("ff80d7")));
    return r;
}

Recipe Chocolate(int n) {
    static const std::array<const char*, 4> browns = {"3b2a20", "5c4033", "8b5a2b", "f4e1c1"};
    const eng::Color c = Hex(browns[n % 4]);
    const int deco = n / 4;
    Recipe r;
    r.shapes.push_back(shape::Rect({0.1f, 0.15f, 0.8f, 0.7f}, 0.1f, c));
    // The fourth brown is itself "f4e1c1", so a line in that colour would vanish on it and a
    // darker one is used. Item 7 has 7 % 4 = 3 and deco 1: a dark cross on a light piece.
    const eng::Color line = Hex(n % 4 == 3 ? "8b5a2b" : "f4e1c1");
    if (deco == 0) {
        r.shapes.push_back(shape::Line({{0.5f, 0.15f}, {0.5f, 0.85f}}, 0.04f, line));
    } else if (deco == 1) {
        r.shapes.push_back(shape::Line({{0.1f, 0.5f}, {0.9f, 0.5f}}, 0.04f, line));
        r.shapes.push_back(shape::Line({{0.5f, 0.15f}, {0.5f, 0.85f}}, 0.04f, line));
    } else if (deco == 2) {
        r.shapes.push_back(shape::Ellipse({0.35f, 0.35f, 0.3f, 0.3f}, line));
    } else {
        r.shapes.push_back(
            shape::Line({{0.15f, 0.3f}, {0.35f, 0.7f}, {0.55f, 0.3f}, {0.75f, 0.7f}}, 0.04f, line));
    }
    return r;
}

Recipe Candy(int n) {
    const eng::Color c = Hex(kBright[n % 8]);
    // Style 0 matches none of the tests below and stays plain. Candy 21 takes colour 5 and style
    // 2, the dot.
    const int style = n / 8;
    Recipe r;
    r.shapes.push_back(shape::Polygon({{0.05f, 0.3f}, {0.3f, 0.5f}, {0.05f, 0.7f}}, c));
    r.shapes.push_back(shape::Polygon({{0.95f, 0.3f}, {0.7f, 0.5f}, {0.95f, 0.7f}}, c));
    r.shapes.push_back(shape::Ellipse({0.25f, 0.3f, 0.5f, 0.4f}, c));
    const eng::Color w = eng::Color::White();
    if (style == 1) r.shapes.push_back(shape::Line({{0.35f, 0.35f}, {0.45f, 0.65f}}, 0.05f, w));
    if (style == 2) r.shapes.push_back(shape::Ellipse({0.42f, 0.42f, 0.16f, 0.16f}, w));
    if (style == 3) r.shapes.push_back(shape::Ring({0.3f, 0.33f, 0.4f, 0.34f}, 0.05f, w));
    return r;
}

Recipe Window(int n) {
    const eng::Color frame = Hex(kBright[n % 8]);
    // Acts like two bits: 1 adds the upright bar, 2 the crossbar, 3 both, while 0 gets a disc
    // instead. Window 26 has frame colour 2 and both bars.
    const int panes = n / 8;
    Recipe r;
    r.shapes.push_back(shape::Rect({0.1f, 0.1f, 0.8f, 0.8f}, 0, frame));
    // Inset by 0.07 on each side and added after the frame, so the frame shows only as a border.
    r.shapes.push_back(shape::Rect({0.17f, 0.17f, 0.66f, 0.66f}, 0, Hex("c0f3ff")));
    if (panes == 1 || panes == 3)
        r.shapes.push_back(shape::Line({{0.5f, 0.17f}, {0.5f, 0.83f}}, 0.06f, frame));
    if (panes == 2 || panes == 3)
        r.shapes.push_back(shape::Line({{0.17f, 0.5f}, {0.83f, 0.5f}}, 0.06f, frame));
    if (panes == 0) r.shapes.push_back(shape::Ellipse({0.4f, 0.4f, 0.2f, 0.2f}, frame));
    return r;
}

Recipe Sock(int n) {
    const eng::Color c = Hex(kBright[(n + 2) % 8]);
    const int stripes = n / 8;
    Recipe r;
    r.shapes.push_back(shape::Rect({0.35f, 0.35f, 0.3f, 0.6f}, 0.05f, c));
    r.shapes.push_back(shape::Rect({0.2f, 0.1f, 0.45f, 0.3f}, 0.4f, c));
    // The stripe count tells socks of one colour apart: sock 17 gets two, at heights 0.82 and
    // 0.72.
    for (int i = 0; i < stripes; ++i)
        r.shapes.push_back(shape::Rect({0.35f, 0.82f - 0.1f * i, 0.3f, 0.05f}, 0, eng::Color::White()));
    return r;
}

Recipe Robot(int n) {
    // Evaluated left to right as (n % 4) * 2, which picks entries 0, 2, 4 and 6; robot 7 takes
    // entry 6.
    const eng::Color c = Hex(kBright[n % 4 * 2]);
    // Odd styles have rounder corners, styles 2 and 3 swap the two eyes for a bar, and 3 also has
    // a taller mouth.
    const int style = n / 4;
    Recipe r;
    r.shapes.push_back(shape::Line({{0.5f, 0.8f}, {0.5f, 0.95f}}, 0.04f, c));
    r.shapes.push_back(shape::Rect({0.2f, 0.15f, 0.6f, 0.65f}, style % 2 ? 0.3f : 0.05f, c));
    const eng::Color eye = eng::Color::White();
    if (style < 2) {
        r.shapes.push_back(shape::Ellipse({0.3f, 0.5f, 0.14f, 0.14f}, eye));
        r.shapes.push_back(shape::Ellipse({0.56f, 0.5f, 0.14f, 0.14f}, eye));
    } else {
        r.shapes.push_back(shape::Rect({0.28f, 0.5f, 0.44f, 0.1f}, 0, eye));
    }
    r.shapes.push_back(shape::Rect({0.35f, 0.25f, 0.3f, style == 3 ? 0.12f : 0.05f}, 0, eye));
    return r;
}

// Derives two outer band colours and a band direction from n; the middle band is white. Flag 70
// takes a = 6, b = (8 + 3) % 8 = 3 and upright bands, as 70 / 64 is 1. The combination repeats
// after 128 flags.
Recipe Flag(int n, const std::string& code) {
    const eng::Color a = Hex(kBright[n % 8]);
    const eng::Color b = Hex(kBright[(n / 8 + 3) % 8]);
    Recipe r;
    r.size = {96, 64};
    const bool vertical = (n / 64) % 2;
    for (int i = 0; i < 3; ++i) {
        const eng::Color c = i == 1 ? eng::Color::White() : (i == 0 ? a : b);
        r.shapes.push_back(vertical ? shape::Rect({i / 3.0f, 0, 1 / 3.0f, 1}, 0, c)
                                    : shape::Rect({0, i / 3.0f, 1, 1 / 3.0f}, 0, c));
    }
    // The code itself keeps every flag apart.
    r.shapes.push_back(shape::Glyph(code, {0.2f, 0.3f, 0.6f, 0.4f}, Hex("333333")));
    return r;
}

}  // namespace

void MG_card::RegisterPictures(ui::UI& ui) {
    ui::Atlases& atlases = ui.atlases();
    ui::Atlas& common = atlases.common();
    ui::Atlas& shapes = atlases.Get("cardShapes");
    static const std::array<const char*, 14> forms = {
        "circle", "square", "triangle",    "diamond", "star",    "heart",       "cross",
        "plus",   "ring",   "starOutline", "check",   "arrowUp", "squareFrame", "crown"};
    for (int i = 0; i < 14; ++i) {
        // The position in forms is the item number, so reordering changes what "shape3" shows. A
        // form the common atlas lacks is replaced by its number as a glyph, which keeps the name
        // registered.
        const ui::Recipe* recipe = common.Find(forms[i]);
        shapes.Add("shape" + std::to_string(i),
                   recipe ? *recipe : ui::Recipe{{shape::Glyph(std::to_string(i))}, {64, 64}, {0, 0, 0, 0}});
    }
    static const std::array<const char*, 10> food = {"🍎", "🍌", "🍇", "🍓", "🍒", "🍕", "🍔", "🍩", "🥕", "🍋"};
    // Food shares the cardShapes atlas, kept apart by its prefix, and like the shapes its numbers
    // are not padded.
    for (int i = 0; i < 10; ++i) shapes.AddGlyph("food" + std::to_string(i), food[i]);
    // 32 is eight colours times four variants. Going further repeats pictures: puppy 32 would fall
    // into the last ear branch and equal puppy 24. Chocolates and robots stop at 16, four colours
    // times four variants.
    for (int i = 0; i < 32; ++i) {
        atlases.Get("cardPuppies").Add(Numbered("puppy", i), Puppy(i));
        atlases.Get("cardCats").Add(Numbered("cat", i), Cat(i));
        atlases.Get("cardCandies").Add(Numbered("candies", i), Candy(i));
        atlases.Get("cardWindows").Add(Numbered("window", i), Window(i));
        atlases.Get("cardSocks").Add(Numbered("sock", i), Sock(i));
    }
    for (int i = 0; i < 16; ++i) {
        atlases.Get("cardChocolates").Add(Numbered("chocolate", i), Chocolate(i));
        ui.textures().Add(Numbered("avatar", i), Robot(i));
    }
    const auto& codes = CountryCodes();
    // A flag is stored under its bare code, but its bands come from the list position, so
    // inserting a code changes the flags after it.
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) ui.textures().Add(codes[i], Flag(i, codes[i]));
}
