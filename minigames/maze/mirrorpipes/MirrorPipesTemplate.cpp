#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/maze/mirrorpipes/MG_mirrorPipes.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Spin.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Maze {

namespace {

constexpr const char* kAtlas = "MirrorPipes";
constexpr float kTile = 280, kInset = 236;

void AddSprites(ui::Atlas& atlas) {
    // A quarter of pipe about the lower-left corner, from the middle of the bottom edge to the
    // middle of the left edge: a dark wall, the pipe's own colour and a shine, with a collar at
    // each end. Sprites multiply with the widget colour, so greys give the shades.
    const float r = 0.5f, wall = 0.26f, core = 0.17f, shine = 0.05f;
    const eng::Color dark{0.62f, 0.62f, 0.62f, 1}, light{0.86f, 0.86f, 0.86f, 1};
    auto band = [&](float width, float radius, eng::Color c) {
        const float outer = radius + width / 2;
        return ui::shape::Arc({-outer, -outer, 2 * outer, 2 * outer}, width, 0, 90, c);
    };
    ui::Recipe pipe;
    pipe.size = {100, 100};
    pipe.shapes = {band(wall, r, dark), band(core, r, eng::Color::White()), band(shine, r + 0.035f, light),
                   ui::shape::Rect({r - 0.17f, 0, 0.34f, 0.08f}, 0.2f, dark),
                   ui::shape::Rect({0, r - 0.17f, 0.08f, 0.34f}, 0.2f, dark)};
    atlas.Add("pipeCorner", pipe);
    ui::Recipe marker;
    marker.size = {100, 100};
    marker.shapes = {ui::shape::Frame({0, 0, 1, 1}, 0.14f, 0.07f)};
    atlas.Add("tileFrame", marker);
}

}  // namespace

eng::Object* BuildMirrorPipesTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_mirrorpipes");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_mirrorPipes>();
    game->tilesGrid = kit::Node(root, "tilesGrid", {0, -30});

    // The background carries the half's colour; the pipes take it from there.
    ui::Sprite* bg = kit::Card(root, "tileTemplate", {}, {kTile, kTile}, kit::Hex(kit::kBlue), 1);
    eng::Object& tile = bg->object();
    tile.AddComponent<ui::TouchArea>();
    ui::Events::Of(tile);
    auto* spin = tile.AddComponent<tw::SpinComponent>();
    spin->SetSwing(-7, 7, 0.7f);
    spin->SetEnabled(false);
    kit::Card(&tile, "inset", {}, {kInset, kInset}, kit::Hex("f7f4ee"), 2);
    for (int k = 0; k < 4; ++k) {
        ui::Sprite* corner = kit::Sprite(&tile, PipeTileWG::kCornerNames[k], "pipeCorner", {},
                                         {kInset, kInset}, eng::Color::White(), 3);
        corner->SetAtlas(kAtlas);
        // Corner k: lower left, lower right, upper right, upper left.
        corner->object().SetLocalEuler({0, 0, 90.0f * k});
    }
    ui::Sprite* selection = kit::Sprite(&tile, PipeTileWG::kSelectionName, "tileFrame", {},
                                        {kTile + 24, kTile + 24}, kit::Hex(kit::kYellow), 4);
    selection->SetAtlas(kAtlas);
    selection->object().SetActive(false);
    ui::Sprite* marker = kit::Sprite(&tile, PipeTileWG::kMarkerName, "tileFrame", {},
                                     {kTile + 24, kTile + 24}, kit::Hex("d93a2e"), 5);
    marker->SetAtlas(kAtlas);
    marker->object().SetActive(false);
    tile.AddComponent<PipeTileWG>();
    tile.SetActive(false);
    game->tileTemplate = tile.GetComponent<PipeTileWG>();
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
