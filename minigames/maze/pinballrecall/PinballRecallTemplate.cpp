/*
 * Builds the pinball game's screen in code: the pictures are drawn as vector recipes into the
 * game's atlas, then the object tree is put up and each part is handed to the controller or its
 * grid through a public field. Sprites refer to pictures by name, so the names registered in the
 * atlas and those used in the tree or by the controller must agree. The difficulty rows are filled
 * in here as well.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/maze/pinballrecall/MG_pinballRecall.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace Mindolo::MiniGamesCollection::PinballRecall {

namespace {

using ui::shape::Ellipse;
using ui::shape::Line;
using ui::shape::Polygon;
using ui::shape::Rect;

// A rounded tile in a colour with a white symbol on it.
ui::Recipe Tile(const char* color, std::vector<ui::Shape> symbol) {
    ui::Recipe r;
    r.size = {64, 64};
    r.shapes = {Rect({0, 0, 1, 1}, 0.22f, kit::Hex(color))};
    for (auto& s : symbol) r.shapes.push_back(s);
    return r;
}

// The inner lines fall at k / cells of the side: 1/3 and 2/3 for three cells, 1/4, 1/2 and 3/4 for
// four. The cast keeps the division from truncating to 0.
ui::Recipe Field(int cells) {
    ui::Recipe r;
    r.size = {300, 300};
    r.shapes = {Rect({0, 0, 1, 1}, 0.04f, kit::Hex("ffffff")),
                ui::shape::Frame({0, 0, 1, 1}, 0.04f, 0.012f, kit::Hex("b8c0d0"))};
    for (int k = 1; k < cells; ++k) {
        const float t = static_cast<float>(k) / cells;
        r.shapes.push_back(Line({{t, 0.02f}, {t, 0.98f}}, 0.006f, kit::Hex("dde2ec")));
        r.shapes.push_back(Line({{0.02f, t}, {0.98f, t}}, 0.006f, kit::Hex("dde2ec")));
    }
    return r;
}

void AddSprites(ui::Atlas& atlas) {
    const eng::Color white = eng::Color::White();
    atlas.Add("4", Tile("aab4c8", {Ellipse({0.32f, 0.32f, 0.36f, 0.36f}, kit::Hex("eef1f6"))}));
    // Shape coordinates run from 0 to 1 with y growing upwards, so this triangle points up.
    atlas.Add("1", Tile(kit::kBlue, {Polygon({{0.22f, 0.3f}, {0.78f, 0.3f}, {0.5f, 0.8f}}, white)}));
    atlas.Add("2", Tile(kit::kGreen, {Line({{0.24f, 0.52f}, {0.43f, 0.32f}, {0.77f, 0.7f}}, 0.12f, white)}));
    atlas.Add("3", Tile(kit::kRed, {Line({{0.28f, 0.28f}, {0.72f, 0.72f}}, 0.12f, white),
                                    Line({{0.28f, 0.72f}, {0.72f, 0.28f}}, 0.12f, white)}));
    atlas.Add("7", Field(3));
    atlas.Add("grid4x4", Field(4));

    // The Right diagonal: a ball moving right leaves upwards.
    ui::Recipe mirror;
    mirror.size = {90, 90};
    mirror.shapes = {Line({{0.1f, 0.1f}, {0.9f, 0.9f}}, 0.16f, kit::Hex("2f3b57")),
                     Line({{0.16f, 0.16f}, {0.84f, 0.84f}}, 0.05f, kit::Hex("9fd8ff"))};
    atlas.Add("mirror", mirror);

    ui::Recipe path;
    path.size = {30, 100};
    path.shapes = {Rect({0.2f, 0, 0.6f, 1}, 0.5f, kit::Hex(kit::kPurple, 0.55f))};
    atlas.Add("path", path);

    ui::Recipe ball;
    ball.size = {50, 50};
    ball.shapes = {Ellipse({0, 0, 1, 1}, kit::Hex("e8534a")),
                   Ellipse({0.22f, 0.55f, 0.25f, 0.25f}, kit::Hex("ffc2bd"))};
    atlas.Add("ball", ball);
}

}  // namespace

eng::Object* BuildPinballRecallTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(MG_pinballRecall::kAtlas));
    eng::Object* root = kit::Node(parent, "MG_pinballrecall");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_pinballRecall>();
    // Each row is difficulty, field size, fewest and most mirrors, in the order of the enum. Hard
    // scatters 4 to 6 mirrors over 4 x 4 = 16 cells; a maximum must stay within the square of the
    // field size.
    game->difficultydata = {{Difficulty::Tutorial, 3, 1, 2},
                            {Difficulty::Easy, 3, 2, 3},
                            {Difficulty::Normal, 4, 3, 4},
                            {Difficulty::Hard, 4, 4, 6}};
    game->hintsStringsList = {"Remember the mirrors, then tap\nwhere the ball will come out"};

    eng::Object* board = kit::Node(root, "board", {0, -40});
    game->boardObject = board;
    // A 3 x 3 field with its ring is 5 cells a side, so a side of 620 gives 124 a cell and 3 * 124
    // = 372 for the field. Change this together with fieldSide.
    ui::Sprite* bg = kit::Sprite(board, "bg", "7", {}, {372, 372}, eng::Color::White(), 0);
    bg->SetAtlas(MG_pinballRecall::kAtlas);
    eng::Object* gridObject = kit::Node(board, "grid");
    auto* grid = gridObject->AddComponent<PR_GridGnerator>();
    grid->bg = bg;
    grid->playGrid = gridObject;
    grid->fieldSide = 620;
    game->grid = grid;

    eng::Object* hints = kit::Node(root, "hints", {0, 360});
    game->hintsObject = hints;
    game->hintsLabel = kit::BoxLabel(hints, "hintsLBL", "", {}, {680, 110}, 34, kit::Hex(kit::kInk));
    hints->SetActive(false);
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::PinballRecall
