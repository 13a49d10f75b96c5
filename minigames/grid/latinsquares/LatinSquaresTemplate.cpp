/*
 * Builds the widget trees that the controller works on. The template call adds two sprite recipes
 * to the atlas and makes a root with the controller and two empty containers; the other two
 * factories fill those containers for each question, and their widgets point back to the
 * controller. Object names and child order matter, since the controller finds labels by name and
 * empties cells by child position.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/grid/latinsquares/MG_latinSquares.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::LatinSquares {

namespace {

constexpr const char* kAtlas = "LatinSquares";
// Region tints, far enough from the hover yellow; dark ink on each reads above 7 : 1.
constexpr const char* kRegionColors[] = {"9fdcc0", "a9c6f2", "d3bff2", "f4b8cb"};
constexpr const char* kPlayerInk = "2f4aa8";

void AddSprites(ui::Atlas& atlas) {
    ui::Recipe cell;
    cell.size = {140, 140};
    cell.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.14f),
                   ui::shape::Frame({0, 0, 1, 1}, 0.14f, 0.03f, kit::Hex("000000", 0.12f))};
    atlas.Add("cell", cell);

    // A white counter with a blue rim: the numbers the player moves.
    ui::Recipe number;
    number.size = {120, 120};
    number.shapes = {ui::shape::Ellipse({0.02f, 0.0f, 0.96f, 0.96f}, kit::Hex("000000", 0.18f)),
                     ui::shape::Ellipse({0.02f, 0.04f, 0.96f, 0.96f}),
                     ui::shape::Ring({0.02f, 0.04f, 0.96f, 0.96f}, 0.06f, kit::Hex(kPlayerInk))};
    atlas.Add("number", number);
}

}  // namespace

eng::Object* MakeLatinCell(eng::Object* parent, MG_latinSquares& game, float size) {
    ui::Sprite* s = kit::Sprite(parent, "cell", "cell", {}, {size, size}, eng::Color::White(), 1);
    s->SetAtlas(kAtlas);
    // The label has to stay the first child: ClearCell spares child 0 and destroys what follows.
    // Its text is empty until BuildGrid writes a given number.
    kit::Label(&s->object(), "Label", "", {0, 0}, static_cast<int>(size * 0.5f), kit::Hex(kit::kInk), 2);
    s->object().AddComponent<ui::TouchArea>();
    s->object().AddComponent<LatinCell>()->controller = &game;
    return &s->object();
}

eng::Object* MakeLatinTraySlot(eng::Object* parent, MG_latinSquares& game, int value, float size) {
    eng::Object* slot = kit::Node(parent, "slot" + std::to_string(value));
    // MG_prepareQuestion finds this child by the name "number" to place the tutorial hand, so both
    // must agree.
    ui::Sprite* s = kit::Sprite(slot, "number", "number", {}, {size, size}, eng::Color::White(), 3);
    s->SetAtlas(kAtlas);
    kit::Label(&s->object(), "Label", std::to_string(value), {0, 2}, static_cast<int>(size * 0.5f),
               kit::Hex(kPlayerInk), 4);
    s->object().AddComponent<ui::TouchArea>();
    auto* item = s->object().AddComponent<LatinNumber>();
    item->controller = &game;
    // The tray keeps its number and a copy is dragged; once placed, a number has this switched
    // off.
    item->cloneOnDrag = true;
    return slot;
}

eng::Object* BuildLatinSquaresTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_latinSquares");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_latinSquares>();
    // Region digits index this list, so a 4 x 4 square uses all four tints and a 3 x 3 square the
    // first three.
    for (const char* c : kRegionColors) game->colors.push_back(kit::Hex(c));

    eng::Object* cells = kit::Node(root, "gridContainer", {0, 159});
    auto* layout = cells->AddComponent<ui::Grid>();
    layout->pivot = {0.5f, 0.5f};
    game->gridContainer = cells;

    eng::Object* tray = kit::Node(root, "userNumberContainer", {0, -227});
    auto* trayLayout = tray->AddComponent<ui::Grid>();
    trayLayout->pivot = {0.5f, 0.5f};
    // FillTray reads this pitch back and makes the numbers 30 smaller, 120 wide, the size of the
    // sprite recipe.
    trayLayout->cellWidth = trayLayout->cellHeight = 150;
    game->userNumberContainer = tray;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::LatinSquares
