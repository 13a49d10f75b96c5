/*
 * Builds the three mirror screens in code from one template function. Each gets a root panel with
 * its controller, a grid with the divider, and one hidden tile that the controller clones for its
 * questions. Build draws the sprites into the atlas first and hands the parts to the controller's
 * fields.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/maze/mirrorme/MG_mirrorMe.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Maze {

namespace {

constexpr const char* kAtlas = "Mirror";

void AddSprites(ui::Atlas& atlas) {
    // A band about the top-left corner: turned a quarter clockwise it is its own mirror image.
    ui::Recipe arc;
    arc.size = {100, 100};
    arc.shapes = {ui::shape::Arc({-0.62f, 0.38f, 1.24f, 1.24f}, 0.2f, 270, 90)};
    atlas.Add("curve", arc);
    ui::Recipe stick;
    stick.size = {100, 100};
    stick.shapes = {ui::shape::Line({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.13f)};
    atlas.Add("stick", stick);
}

enum class Look { Plain, Curve, Stick };

template <class Game>
eng::Object* Build(eng::Object* parent, const std::string& key, Look look, float pitch) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_" + key);
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<Game>();
    game->tilePitch = pitch;
    game->tilesGrid = kit::Node(root, "tilesGrid", {0, -20});
    // The height is a start value; each question stretches the line to its rows. As a child of the
    // grid it scales with the board.
    game->divider =
        kit::Sprite(game->tilesGrid.get(), "divider", "white", {}, {6, pitch}, kit::Hex(kit::kInk, 0.5f), 3);

    // Leaves a gap of 8 between neighbours.
    const float size = pitch - 8;
    // Painting never touches a stick tile's background, so the colour given here stays.
    const eng::Color bgColor =
        look == Look::Stick ? kit::Hex("ece6dc") : kit::Hex(QuorvelPrefs::hexLightGrey);
    ui::Sprite* tile = kit::Card(root, "tileTemplate", {}, {size, size}, bgColor, 1);
    tile->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(tile->object());
    // The marker must be the first child and the picture the second: the controller finds both by
    // position.
    ui::Sprite* marker = kit::Sprite(&tile->object(), "wrongMarker", "ring", {}, {size * 0.9f, size * 0.9f},
                                     kit::Hex("d93a2e"), 4);
    marker->object().SetActive(false);
    if (look != Look::Plain) {
        ui::Sprite* picture =
            kit::Sprite(&tile->object(), look == Look::Curve ? "curve" : "stick",
                        look == Look::Curve ? "curve" : "stick", {}, {size, size}, eng::Color::White(), 2);
        picture->SetAtlas(kAtlas);
    }
    tile->object().SetActive(false);
    game->tileTemplate = &tile->object();
    return root;
}

}  // namespace

eng::Object* BuildMirrorMeTemplate(eng::Object* parent) {
    // Pitch and grid scale work together: at 68 with the scale 5 / x used outside the tutorial, a
    // board of 2x columns is 680 wide for any x, inside the 750 reference.
    return Build<MG_mirrorMe>(parent, "mirrorme", Look::Plain, 68);
}
eng::Object* BuildMirrorCurvesTemplate(eng::Object* parent) {
    return Build<MG_mirrorMe2>(parent, "mirrorme2", Look::Curve, 110);
}
eng::Object* BuildMirrorSticksTemplate(eng::Object* parent) {
    return Build<MG_mirrorSticks>(parent, "mirrorsticks", Look::Stick, 110);
}

}  // namespace Mindolo::MiniGamesCollection::Maze
