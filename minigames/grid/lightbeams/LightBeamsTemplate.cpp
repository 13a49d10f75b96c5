/*
 * Draws the artwork and builds the object tree of the game screen. BuildLightBeamsTemplate fills
 * the atlas, creates the root with its MG_lightBeams component and hands that component the board
 * container, the mirror tray and the overlay. Both containers start empty; MakeLightBeamsCell and
 * MakeLightBeamsSlot each make one entry under the parent they are given. Sprites find their
 * drawings by name, so a name used for a sprite must match one added to the atlas.
 */
#include <cmath>

#include "core/widgets/ScreenKit.h"
#include "minigames/grid/lightbeams/MG_lightBeams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::LightBeams {

namespace {

constexpr const char* kAtlas = "LightBeams";
constexpr float kPitch = 94;
// The board backing is 7 * 94 + 16 = 674 high around 95 and so ends at -242. A row of 110 high
// slots around -340 begins at -285, which leaves 43 between them.
constexpr float kBoardY = 95, kTrayY = -340, kSlotPitch = 130;
// Bright beams that stand out on the dark floor, one per question in turn.
constexpr const char* kBeamColors[] = {"ffd84a", "5ce1ff", "ff7ad9", "8dff6a"};
constexpr const char* kFloor = "3a4660";
// The player's mirrors are warmer than the silver fixed ones.
constexpr const char* kUserMirrorTint = "ffe3a0";

using ui::shape::Ellipse;
using ui::shape::Line;
using ui::shape::Polygon;
using ui::shape::Rect;

// Shape coordinates are fractions of the tile with y growing upward. Shapes are drawn in list
// order, so later ones cover earlier ones.
ui::Recipe Tile(std::vector<ui::Shape> shapes) {
    ui::Recipe r;
    r.size = {kPitch, kPitch};
    r.shapes = std::move(shapes);
    return r;
}

// An L of the beam from the left edge to the centre and on to the top edge (half-width w).
ui::Shape Bend(float w, eng::Color c) {
    // A half-width of 0.09 gives arms from 0.41 to 0.59 and 0.2 gives 0.3 to 0.7, the same as the
    // core and glow of the straight "lightbeam". Change both drawings together, or the beam
    // changes width where it enters a mirror.
    const float a = 0.5f - w, b = 0.5f + w;
    return Polygon({{0, a}, {b, a}, {b, 1}, {a, 1}, {a, b}, {0, b}}, c);
}

void AddSprites(ui::Atlas& atlas) {
    const eng::Color floor = kit::Hex(kFloor), shade = kit::Hex("000000", 0.25f);
    atlas.Add("square", Tile({Rect({0, 0, 1, 1}, 0.1f, floor)}));
    // A fixed mirror stands on a bolted turntable: it stays put but turns. A thin ring around the
    // bar read as a "no" sign.
    std::vector<ui::Shape> bolted = {Rect({0, 0, 1, 1}, 0.1f, floor),
                                     Ellipse({0.1f, 0.1f, 0.8f, 0.8f}, kit::Hex("4b5a7d"))};
    // Bolts of size 0.12 at 0.12 and 0.76 end at 0.88, so the margin is equal on both sides. The
    // lighter disc is inset by 0.02 and leaves a dark rim.
    for (float x : {0.12f, 0.76f})
        for (float y : {0.12f, 0.76f}) {
            bolted.push_back(Ellipse({x, y, 0.12f, 0.12f}, kit::Hex("141925")));
            bolted.push_back(Ellipse({x + 0.02f, y + 0.02f, 0.08f, 0.08f}, kit::Hex("9aa6c2")));
        }
    atlas.Add("square_circle", Tile(bolted));
    // Wall: bricks with dark mortar.
    std::vector<ui::Shape> wall = {Rect({0, 0, 1, 1}, 0.06f, kit::Hex("6b5a52"))};
    // The upper and lower courses are split at 0.5 and the middle one at 0.25 and 0.75, which
    // staggers the joints like real brickwork.
    for (float y : {0.33f, 0.66f}) wall.push_back(Rect({0, y - 0.02f, 1, 0.04f}, 0, shade));
    for (float x : {0.5f}) wall.push_back(Rect({x - 0.02f, 0.66f, 0.04f, 0.34f}, 0, shade));
    for (float x : {0.5f}) wall.push_back(Rect({x - 0.02f, 0, 0.04f, 0.33f}, 0, shade));
    for (float x : {0.25f, 0.75f}) wall.push_back(Rect({x - 0.02f, 0.33f, 0.04f, 0.33f}, 0, shade));
    atlas.Add("square3", Tile(wall));
    // Stone: a grey boulder with a dark rim and a highlight.
    atlas.Add("square2", Tile({Polygon({{0.2f, 0.1f},
                                        {0.75f, 0.08f},
                                        {0.93f, 0.35f},
                                        {0.86f, 0.8f},
                                        {0.5f, 0.94f},
                                        {0.12f, 0.78f},
                                        {0.06f, 0.38f}},
                                       kit::Hex("20242c")),
                               Polygon({{0.23f, 0.16f},
                                        {0.72f, 0.14f},
                                        {0.86f, 0.37f},
                                        {0.8f, 0.76f},
                                        {0.5f, 0.87f},
                                        {0.17f, 0.74f},
                                        {0.12f, 0.4f}},
                                       kit::Hex("a3a9b4")),
                               Ellipse({0.3f, 0.55f, 0.25f, 0.16f}, kit::Hex("ffffff", 0.45f))}));
    // Mirror: a silver / bar on a dark backing; the lit one glows.
    auto mirror = [](bool lit) {
        // Each line is thinner than the one before it, 0.3, 0.2, 0.13 and 0.03, so the earlier
        // ones remain visible as borders. The order must stay, or the wide lines would cover the
        // bar.
        std::vector<ui::Shape> s;
        if (lit) s.push_back(Line({{0.14f, 0.14f}, {0.86f, 0.86f}}, 0.3f, kit::Hex("ffffff", 0.4f)));
        s.push_back(Line({{0.15f, 0.15f}, {0.85f, 0.85f}}, 0.2f, kit::Hex("141925")));
        s.push_back(Line({{0.17f, 0.17f}, {0.83f, 0.83f}}, 0.13f, kit::Hex(lit ? "ffffff" : "c8d4e6")));
        s.push_back(Line({{0.25f, 0.29f}, {0.7f, 0.74f}}, 0.03f, kit::Hex("ffffff", lit ? 1.0f : 0.8f)));
        return Tile(s);
    };
    atlas.Add("mirror", mirror(false));
    atlas.Add("mirror_lit", mirror(true));
    // Beams are white shapes, tinted with the question's colour: a glow and a solid core.
    atlas.Add("lightbeam", Tile({Rect({0.3f, 0, 0.4f, 1}, 0, kit::Hex("ffffff", 0.35f)),
                                 Rect({0.41f, 0, 0.18f, 1}, 0, eng::Color::White())}));
    atlas.Add("lightbeam_bounce",
              Tile({Bend(0.2f, kit::Hex("ffffff", 0.35f)), Bend(0.09f, eng::Color::White())}));
    // Sun: a lamp with rays, its nozzle toward the bottom (the field when unturned).
    std::vector<ui::Shape> sun;
    // Eight rays, 45 degrees apart, run from 0.22 to 0.36 around (0.5, 0.56). The disc added after
    // them has the same centre and a radius of 0.22, so the rays start at its rim.
    for (int k = 0; k < 8; ++k) {
        const float a = 3.14159265f * k / 4, cx = 0.5f + 0.36f * std::cos(a),
                    cy = 0.56f + 0.36f * std::sin(a);
        const float ix = 0.5f + 0.22f * std::cos(a), iy = 0.56f + 0.22f * std::sin(a);
        sun.push_back(Line({{ix, iy}, {cx, cy}}, 0.07f, kit::Hex("ffb23e")));
    }
    sun.push_back(Polygon({{0.36f, 0.42f}, {0.64f, 0.42f}, {0.5f, 0.06f}}, kit::Hex("ff8a2b")));
    sun.push_back(Ellipse({0.28f, 0.34f, 0.44f, 0.44f}, kit::Hex("ffd84a")));
    sun.push_back(Ellipse({0.36f, 0.5f, 0.14f, 0.14f}, kit::Hex("ffffff", 0.7f)));
    atlas.Add("blaster", Tile(sun));
    // Eye: the target, looking toward the bottom (the field when unturned).
    atlas.Add("eye", Tile({Ellipse({0.06f, 0.22f, 0.88f, 0.56f}, kit::Hex("141925")),
                           Ellipse({0.1f, 0.26f, 0.8f, 0.48f}, eng::Color::White()),
                           Ellipse({0.32f, 0.24f, 0.36f, 0.36f}, kit::Hex("3aa35f")),
                           Ellipse({0.41f, 0.3f, 0.18f, 0.18f}, kit::Hex("141925")),
                           Ellipse({0.45f, 0.4f, 0.07f, 0.07f}, eng::Color::White())}));
    ui::Recipe slot;
    slot.size = {110, 110};
    slot.shapes = {Rect({0, 0, 1, 1}, 0.16f, kit::Hex("2b3345")),
                   ui::shape::Frame({0, 0, 1, 1}, 0.16f, 0.04f, kit::Hex("6f7fa6"))};
    atlas.Add("slot", slot);
    ui::Recipe board;
    board.size = {100, 100};
    board.shapes = {Rect({0, 0, 1, 1}, 0.04f, kit::Hex("1f2533"))};
    atlas.Add("board", board);
}

// Names such as "square" are those of AddSprites, so the sprite is pointed at this game's atlas.
ui::Sprite* BeamSprite(eng::Object* parent, const std::string& name, const std::string& sprite,
                       eng::Vec2 size, eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, {}, size, color, depth);
    s->SetAtlas(kAtlas);
    return s;
}

}  // namespace

// The tile is 4 smaller than the pitch and leaves a thin gap, while the beams have the full pitch,
// 94 against 90, so that they join across neighbouring cells. Beams, stone and mirror start
// hidden, and their depths 2, 3 and 4 put the mirror on top.
eng::Object* MakeLightBeamsCell(eng::Object* parent, MG_lightBeams& game, float pitch) {
    ui::Sprite* cell = BeamSprite(parent, "cell", "square", {pitch - 4, pitch - 4}, eng::Color::White(), 1);
    eng::Object* w = &cell->object();
    w->AddComponent<ui::TouchArea>();
    w->AddComponent<DropItem>();
    BeamSprite(w, "light", "lightbeam", {pitch, pitch}, eng::Color::White(), 2)->object().SetActive(false);
    BeamSprite(w, "light2", "lightbeam", {pitch, pitch}, eng::Color::White(), 2)->object().SetActive(false);
    BeamSprite(w, "stone", "square2", {pitch - 12, pitch - 12}, eng::Color::White(), 3)
        ->object()
        .SetActive(false);
    ui::Sprite* mirror = BeamSprite(w, "mirror", "mirror", {pitch - 8, pitch - 8}, eng::Color::White(), 4);
    // The mirror has a touch area of its own, apart from the one on the cell: turning belongs to
    // the mirror, dropping to the cell.
    mirror->object().AddComponent<ui::TouchArea>();
    mirror->object().AddComponent<clickRotate>()->controller = &game;
    mirror->object().SetActive(false);
    return w;
}

// `pitch` sizes the mirror by the same rule as in a cell, 94 - 8 = 86, so it looks the same in the
// tray and on the board. The frame is fixed at 110, which leaves 20 between slots at the tray's
// pitch of 130. Depth 6 puts the mirror above all parts of a cell.
eng::Object* MakeLightBeamsSlot(eng::Object* parent, MG_lightBeams& game, float pitch) {
    ui::Sprite* slot = BeamSprite(parent, "slot", "slot", {110, 110}, eng::Color::White(), 1);
    ui::Sprite* mirror = BeamSprite(&slot->object(), "userMirror", "mirror", {pitch - 8, pitch - 8},
                                    kit::Hex(kUserMirrorTint), 6);
    eng::Object* m = &mirror->object();
    m->AddComponent<ui::TouchArea>();
    // Dragging and turning sit on the same object and share its touch area, and both components
    // need the controller set here.
    auto* item = m->AddComponent<DragItem>();
    item->controller = &game;
    item->home = &slot->object();
    m->AddComponent<clickRotate>()->controller = &game;
    return &slot->object();
}

eng::Object* BuildLightBeamsTemplate(eng::Object* parent) {
    // The drawings are registered before the first sprite that names one is created.
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_lightBeams");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_lightBeams>();
    // The component gets the same pitch as the board layout below; if the two differed, tiles and
    // their spacing would no longer match.
    game->cellPitch = kPitch;
    for (const char* c : kBeamColors) game->lightBeamColors.push_back(kit::Hex(c));

    const float side = kPitch * Grid::gridSize;
    BeamSprite(root, "boardBack", "board", {side + 16, side + 16}, eng::Color::White(), 0)
        ->object()
        .SetLocalPosition({0, kBoardY, 0});
    eng::Object* cells = kit::Node(root, "gameGrid", {0, kBoardY});
    auto* layout = cells->AddComponent<ui::Grid>();
    // The centred pivot lets the container share its position with the backing and the overlay, so
    // all three stay aligned.
    layout->pivot = {0.5f, 0.5f};
    layout->maxPerLine = Grid::gridSize;
    layout->cellWidth = layout->cellHeight = kPitch;
    game->gameGrid = cells;

    eng::Object* tray = kit::Node(root, "userMirrorGrid", {0, kTrayY});
    auto* trayLayout = tray->AddComponent<ui::Grid>();
    trayLayout->pivot = {0.5f, 0.5f};
    trayLayout->cellWidth = trayLayout->cellHeight = kSlotPitch;
    game->userMirrorGrid = tray;

    // Swallows touches on the board while it is shut.
    ui::Sprite* overlay =
        kit::Sprite(root, "overlay", "white", {0, kBoardY}, {side, side}, eng::Color::Clear(), 20);
    // The overlay has a clear colour and works through its touch area alone. Depth 20 puts it
    // above the cells, whose parts end at depth 4, and its 658 square spans the board but not the
    // tray.
    overlay->object().AddComponent<ui::TouchArea>();
    overlay->object().SetActive(false);
    game->overlay = &overlay->object();
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::LightBeams
