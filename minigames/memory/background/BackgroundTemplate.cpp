/*
 * Builds the screen of the circle game and wires its parts into MG_background. The outline picture
 * is added to an atlas first, since the border sprite of the circle pattern takes its image from
 * there. The grid node is the parent for clones of the empty placer, while circles are cloned into
 * a separate layer and copy the placers' positions, so the grid does not lay them out itself.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/background/MG_background.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Background {

namespace {

constexpr const char* kAtlas = "Background";

void AddSprites(ui::Atlas& atlas) {
    // An empty circle that shows on any background: a white ring edged in dark grey.
    ui::Recipe outline;
    outline.size = {128, 128};
    outline.shapes = {ui::shape::Ring({0, 0, 1, 1}, 0.16f, kit::Hex("2d2d2d")),
                      ui::shape::Ring({0.03f, 0.03f, 0.94f, 0.94f}, 0.1f, eng::Color::White())};
    atlas.Add("outline", outline);
}

}  // namespace

eng::Object* BuildBackgroundTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_background");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_background>();
    // The length of this list is the colour count given to BackgroundModel::Draw; eight entries
    // let all 8 circles differ.
    for (const char* hex : {"d63031", "0984e3", "27ae60", "fdcb6e", "8e44ad", "e17055", "fd79a8", "795548"})
        game->m_colors.push_back(kit::Hex(hex));

    const eng::Vec2 centre{0, -40};
    // MG_background reads this colour at its first init and returns to it for each new question.
    ui::Sprite* bg = kit::Card(root, "m_backgroundSprite", centre, {630, 700}, kit::Hex("e4ded4"), 1);
    bg->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(bg->object());
    game->m_backgroundSprite = bg;

    auto* grid = kit::Node(root, "m_playGrid", centre)->AddComponent<ui::Grid>();
    grid->pivot = {0.5f, 0.5f};
    game->m_playGrid = grid;
    game->m_circleLayer = kit::Node(root, "circles");

    eng::Object* placer = kit::Node(root, "m_cellPlacerTemplate");
    placer->SetActive(false);
    game->m_cellPlacerTemplate = placer;

    // A plain node: a clear widget would fade its disc and outline with it.
    auto* circle = kit::Node(root, "m_imageItemTemplate")->AddComponent<ui::TouchArea>();
    circle->SetBox({-50, -50, 100, 100});
    // The names disc and border are looked up by MG_background::MG_initGame in each clone; under
    // other names the sprite references stay empty.
    kit::Sprite(&circle->object(), "disc", "circle", {}, {100, 100}, eng::Color::White(), 3);
    ui::Sprite* border =
        kit::Sprite(&circle->object(), "border", "outline", {}, {100, 100}, eng::Color::White(), 4);
    border->SetAtlas(kAtlas);
    ui::Events::Of(circle->object());
    circle->object().SetActive(false);
    game->m_imageItemTemplate = circle;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Background
