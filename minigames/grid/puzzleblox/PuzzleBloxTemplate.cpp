/*
 * Draws the block pictures into an atlas and builds the game's screen from them.
 * BuildPuzzleBloxTemplate fills the atlas, then makes the root with its MG_puzzleBlox component
 * and stores the grids, marks and colours in that component's fields. The Make functions each
 * create one block or cell and find their pictures by name in the same atlas, so it must be filled
 * before those pictures can be shown.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/grid/puzzleblox/MG_puzzleBlox.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::PuzzleBlox {

namespace {

constexpr const char* kAtlas = "PuzzleBlox";
// Border thickness as a share of the block's side. The corner dots use it too, so they match the
// borders at any size.
constexpr float kEdge = 0.12f;
constexpr const char* kColors[] = {"405dbc", "51b38c", "ff6d63", "f29a3a", "808fff", "3aa6c9"};

// Sides with a border: left, down, right, up.
std::array<bool, 4> Borders(SpritesNamesEnum s) {
    // The sides are read from the sprite's name, so renaming a sprite changes its picture.
    // "emptyLeftUp" joins left and up, which leaves borders down and right.
    const std::string name(SpriteName(s));
    if (name == "allFilled") return {true, true, true, true};
    // Here the named side is the one with a border, the reverse of the "empty" names.
    if (name.rfind("filled", 0) == 0)
        return {name == "filledLeft", name == "filledDown", name == "filledRight", name == "filledUp"};
    auto joins = [&](const char* side) { return name.find(side) != std::string::npos; };
    return {!joins("Left"), !joins("Down"), !joins("Right"), !joins("Up")};
}

void AddSprites(ui::Atlas& atlas) {
    const eng::Color ink = kit::Hex("000000", 0.32f);
    for (int k = 0; k < kSpriteNameCount; ++k) {
        const auto s = static_cast<SpritesNamesEnum>(k);
        const auto b = Borders(s);
        ui::Recipe r;
        r.size = {60, 60};
        r.shapes = {ui::shape::Rect({0, 0, 1, 1})};
        // Strips are laid over the full square in shares of its side, with y growing upward: the
        // down border starts at 0 and the up border at 1 - kEdge.
        if (b[0]) r.shapes.push_back(ui::shape::Rect({0, 0, kEdge, 1}, 0, ink));
        if (b[1]) r.shapes.push_back(ui::shape::Rect({0, 0, 1, kEdge}, 0, ink));
        if (b[2]) r.shapes.push_back(ui::shape::Rect({1 - kEdge, 0, kEdge, 1}, 0, ink));
        if (b[3]) r.shapes.push_back(ui::shape::Rect({0, 1 - kEdge, 1, kEdge}, 0, ink));
        atlas.Add(std::string(SpriteName(s)), r);
    }
    // The inner shade: a lighter square inside every play block.
    ui::Recipe shade;
    shade.size = {60, 60};
    // Centred: 0.28 + 0.44 leaves 0.28 on the far side as well.
    shade.shapes = {ui::shape::Rect({0.28f, 0.28f, 0.44f, 0.44f}, 0.2f, kit::Hex("ffffff", 0.55f))};
    atlas.Add("shade", shade);
    // The dot that closes the outline in the inner corner of a bend.
    ui::Recipe dot;
    dot.size = {60, 60};
    dot.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0, ink)};
    atlas.Add("cornerDot", dot);
    ui::Recipe cell;
    cell.size = {60, 60};
    cell.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.18f)};
    atlas.Add("emptyCell", cell);
}

ui::Sprite* BloxSprite(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                       eng::Vec2 size, eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, color, depth);
    // Points the sprite at this game's atlas. The check and cross marks are made by kit::Sprite
    // directly and do not get it.
    s->SetAtlas(kAtlas);
    return s;
}

}  // namespace

eng::Object* MakePlayBlock(eng::Object* parent, SpritesNamesEnum sprite, FigureTypes type, eng::Color color,
                           float size) {
    ui::Sprite* block =
        BloxSprite(parent, "block", std::string(SpriteName(sprite)), {}, {size, size}, color, 2);
    // Shade and dots are children of the block, so they move and vanish with it; depth 3 puts them
    // over the block's 2.
    BloxSprite(&block->object(), "shade", "shade", {}, {size, size}, kit::Hex("ffffff", 0.5f), 3);
    const auto dots = CornerDots(sprite, type);
    // Puts each dot flush with its corner: at size 60, d is 7.2 and off is 26.4, and 26.4 plus
    // half a dot is 30, half the block.
    const float d = size * kEdge, off = (size - d) / 2;
    // Same order as CornerDots returns: upper right, lower right, upper left, lower left. Here y
    // grows upward, unlike the rows of the model.
    const eng::Vec2 corners[4] = {{off, off}, {off, -off}, {-off, off}, {-off, -off}};
    // All four dots are made and the unneeded ones switched off, so every play block has the same
    // children.
    for (int k = 0; k < 4; ++k)
        BloxSprite(&block->object(), "dot" + std::to_string(k + 1), "cornerDot", corners[k], {d, d}, color, 3)
            ->object()
            .SetActive(dots[k]);
    block->object().AddComponent<ui::TouchArea>();
    return &block->object();
}

eng::Object* MakeShowBlock(eng::Object* parent, eng::Color color, float size) {
    // Each target block has a border on all sides, so the target does not show where one piece
    // ends and the next begins. It gets no touch area.
    return &BloxSprite(parent, "block", "allFilled", {}, {size, size}, color, 2)->object();
}

eng::Object* MakeEmptyCell(eng::Object* parent, float size) {
    // Depth 1 keeps the cell behind the blocks, which use 2 and 3.
    return &BloxSprite(parent, "cell", "emptyCell", {}, {size, size}, kit::Hex("ffffff", 0.9f), 1)->object();
}

eng::Object* BuildPuzzleBloxTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_puzzleBlox");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_puzzleBlox>();
    for (const char* c : kColors) game->figuresColors.push_back(kit::Hex(c));

    auto grid = [&](const char* name, float y, const char* frame) {
        eng::Object* g = kit::Node(root, name, {0, y});
        // At the default pitch of 60, four cells span 240, which leaves a margin of 10 on each
        // side of the frame.
        kit::Card(g, "frame", {}, {260, 260}, kit::Hex(frame), 0);
        kit::Node(g, "cells");
        kit::Node(g, "blocks");
        return g;
    };
    game->showGrid = grid("showGrid", 225, "d9d3c7");
    game->playGrid = grid("playGrid", -235, "d9d3c7");
    // Both marks hang under the play grid at depth 6, above its blocks.
    game->successedMark =
        &kit::Sprite(game->playGrid.get(), "successedMark", "check", {}, {180, 180}, kit::Hex(kit::kGreen), 6)
             ->object();
    game->failedMark =
        &kit::Sprite(game->playGrid.get(), "failedMark", "cross", {}, {180, 180}, kit::Hex(kit::kRed), 6)
             ->object();
    // Both start hidden, so a fresh screen shows no result.
    game->successedMark->SetActive(false);
    game->failedMark->SetActive(false);
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::PuzzleBlox
