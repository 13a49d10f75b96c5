/*
 * Draws the maze's pictures from shapes and assembles the object tree that MG_curveMaze runs on.
 * AddSprites fills the atlas first, then BuildCurveMazeTemplate creates the pieces and stores them
 * in the controller's fields. One tile serves as a pattern to be cloned for each board, while the
 * mouse, cheese, cats and red ring are made once and moved from question to question.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/maze/curvemaze/MG_curveMaze.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Maze {

namespace {

constexpr const char* kAtlas = "CurveMaze";

void AddSprites(ui::Atlas& atlas) {
    // A quarter band about the top-left corner, centred on the middles of the top and left edges.
    ui::Recipe arc;
    arc.size = {100, 100};
    // The box is 1.18 wide around (0, 1), so the outer radius is 0.59; a band 0.18 thick then has
    // its middle at 0.5, where it meets the neighbouring tile's arc.
    arc.shapes = {ui::shape::Arc({-0.59f, 0.41f, 1.18f, 1.18f}, 0.18f, 270, 90)};
    atlas.Add("arc", arc);

    ui::Recipe mouse;
    mouse.size = {90, 90};
    const eng::Color fur = kit::Hex("8c8f99"), pink = kit::Hex("f2a7b5"), ink = kit::Hex("222222");
    // The shapes run from back to front: the head covers the foot of the ears, and the eyes and
    // nose come last.
    mouse.shapes = {ui::shape::Line({{0.5f, 0.3f}, {0.62f, 0.12f}, {0.86f, 0.1f}}, 0.05f, fur),
                    ui::shape::Ellipse({0.05f, 0.62f, 0.34f, 0.34f}, fur),
                    ui::shape::Ellipse({0.61f, 0.62f, 0.34f, 0.34f}, fur),
                    ui::shape::Ellipse({0.11f, 0.68f, 0.22f, 0.22f}, pink),
                    ui::shape::Ellipse({0.67f, 0.68f, 0.22f, 0.22f}, pink),
                    ui::shape::Ellipse({0.2f, 0.22f, 0.6f, 0.6f}, fur),
                    ui::shape::Ellipse({0.33f, 0.52f, 0.1f, 0.12f}, ink),
                    ui::shape::Ellipse({0.57f, 0.52f, 0.1f, 0.12f}, ink),
                    ui::shape::Ellipse({0.44f, 0.32f, 0.12f, 0.1f}, pink)};
    atlas.Add("mouse", mouse);

    ui::Recipe cheese;
    cheese.size = {90, 80};
    const eng::Color hole = kit::Hex("d9922e");
    cheese.shapes = {ui::shape::Polygon({{0.04f, 0.12f}, {0.96f, 0.12f}, {0.96f, 0.62f}, {0.04f, 0.88f}},
                                        kit::Hex("ffc94a")),
                     ui::shape::Ellipse({0.2f, 0.3f, 0.16f, 0.18f}, hole),
                     ui::shape::Ellipse({0.55f, 0.2f, 0.12f, 0.14f}, hole),
                     ui::shape::Ellipse({0.72f, 0.42f, 0.14f, 0.16f}, hole)};
    atlas.Add("cheese", cheese);

    ui::Recipe cat;
    cat.size = {90, 90};
    const eng::Color coat = kit::Hex("e0803a"), eye = kit::Hex("3f9e3f");
    // Points are fractions of the picture with y upwards, so the ear tips at 0.98 stand above the
    // head, which ends at 0.82.
    cat.shapes = {ui::shape::Polygon({{0.1f, 0.5f}, {0.14f, 0.98f}, {0.45f, 0.72f}}, coat),
                  ui::shape::Polygon({{0.9f, 0.5f}, {0.86f, 0.98f}, {0.55f, 0.72f}}, coat),
                  ui::shape::Ellipse({0.08f, 0.06f, 0.84f, 0.76f}, coat),
                  ui::shape::Ellipse({0.26f, 0.4f, 0.16f, 0.18f}, eye),
                  ui::shape::Ellipse({0.58f, 0.4f, 0.16f, 0.18f}, eye),
                  ui::shape::Polygon({{0.44f, 0.32f}, {0.56f, 0.32f}, {0.5f, 0.25f}}, ink),
                  ui::shape::Line({{0.02f, 0.3f}, {0.3f, 0.27f}}, 0.02f, ink),
                  ui::shape::Line({{0.98f, 0.3f}, {0.7f, 0.27f}}, 0.02f, ink)};
    atlas.Add("cat", cat);
}

ui::Sprite* MazeSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 pos,
                       eng::Vec2 size, eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, color, depth);
    // The maze pictures live in their own atlas, so the sprite is pointed at it after kit::Sprite
    // has made it.
    s->SetAtlas(kAtlas);
    return s;
}

}  // namespace

eng::Object* BuildCurveMazeTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_curvemaze");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_curveMaze>();
    game->path1Color = kit::Hex(kit::kBlue);

    eng::Object* grid = kit::Node(root, "tilesGrid", {0, -10});
    game->tilesGrid = grid;

    ui::Sprite* tileBG = kit::Card(grid, "tileTemplateSPT", {}, {96, 96}, kit::Hex("ece6dc"), 1);
    tileBG->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(tileBG->object());
    // MG_prepareQuestion finds both arcs in each clone by these names; a renamed arc would stay
    // unlinked and show no path colour.
    MazeSprite(&tileBG->object(), "topArc", "arc", {}, {100, 100}, kit::Hex("b8b0a3"), 2);
    // The same picture at 180 degrees joins the bottom and right edges. Both arcs need the same
    // colour, because a tile remembers the top arc's and ResetArcs gives it to both.
    MazeSprite(&tileBG->object(), "bottomArc", "arc", {}, {100, 100}, kit::Hex("b8b0a3"), 2)
        ->object()
        .SetLocalEuler({0, 0, 180});
    tileBG->object().SetActive(false);
    game->tileTemplateSPT = &tileBG->object();

    game->mouseSPT = MazeSprite(grid, "mouseSPT", "mouse", {}, {84, 84}, eng::Color::White(), 6);
    game->cheeseSPT = MazeSprite(grid, "cheeseSPT", "cheese", {}, {84, 74}, eng::Color::White(), 5);
    // The widest board, 9 columns, has five exits; less the one with the cheese, that needs these
    // four cats. They start hidden because smaller boards use fewer.
    for (int k = 0; k < CurveMazeModel::kCats; ++k) {
        ui::Sprite* cat =
            MazeSprite(grid, "catSPT" + std::to_string(k), "cat", {}, {84, 84}, eng::Color::White(), 5);
        cat->object().SetActive(false);
        game->catsSPT.emplace_back(cat);
    }
    // The ring is not among the pictures added to the maze atlas, so it is made with kit::Sprite
    // directly.
    ui::Sprite* red = kit::Sprite(grid, "mouseRedPointerSPT", "ring", {}, {120, 120}, kit::Hex(kit::kRed), 7);
    red->object().SetActive(false);
    game->mouseRedPointerSPT = red;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
