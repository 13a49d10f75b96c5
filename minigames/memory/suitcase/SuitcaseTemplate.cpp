/*
 * Draws the game's pictures as shapes in an atlas of its own and assembles the object tree the
 * game runs on: two baskets side by side, the question cell below them and a hidden tutorial hand.
 * The baskets are built without cells; each receives a factory function instead, which its view
 * calls for every grid position when a question is laid out. The same cell builder serves both
 * baskets and the question cell, and whether a cell can be tapped is fixed here, by which factory
 * made it. The colour and sprite lists set on the game are what an item's Color and Type index.
 */
#include <cmath>

#include "core/widgets/ScreenKit.h"
#include "core/play/TutorialHand.h"
#include "minigames/memory/suitcase/MG_Suitcase.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

namespace {

// Used both to fetch the atlas that is filled and to point sprites at it, so the two cannot drift
// apart.
constexpr const char* kAtlas = "Suitcase";

// Fruit are drawn white (the item colour tints them) with stems and leaves in a dark shade.
void AddSprites(ui::Atlas& atlas) {
    using namespace ui::shape;
    const eng::Color stem{0.3f, 0.3f, 0.3f, 1}, leaf{0.55f, 0.55f, 0.55f, 1}, shine{1, 1, 1, 0.45f};
    // Shapes are given in fractions of the 100 by 100 box, as x, y, width and height with y
    // growing upwards: the apple's stem runs from 0.66 to 0.94, near the top.
    auto make = [](std::vector<ui::Shape> shapes) {
        ui::Recipe r;
        r.size = {100, 100};
        r.shapes = std::move(shapes);
        return r;
    };
    atlas.Add(
        "apple",
        make({Ellipse({0.1f, 0.06f, 0.46f, 0.72f}), Ellipse({0.44f, 0.06f, 0.46f, 0.72f}),
              Ellipse({0.2f, 0.02f, 0.6f, 0.3f}), Line({{0.5f, 0.66f}, {0.54f, 0.94f}}, 0.06f, stem),
              Ellipse({0.56f, 0.76f, 0.28f, 0.14f}, leaf), Ellipse({0.22f, 0.46f, 0.1f, 0.16f}, shine)}));
    atlas.Add("pear", make({Ellipse({0.14f, 0.02f, 0.72f, 0.6f}), Ellipse({0.28f, 0.36f, 0.44f, 0.48f}),
                            Line({{0.5f, 0.8f}, {0.46f, 0.98f}}, 0.06f, stem),
                            Ellipse({0.52f, 0.84f, 0.26f, 0.12f}, leaf),
                            Ellipse({0.26f, 0.2f, 0.1f, 0.18f}, shine)}));
    atlas.Add("cherry", make({Ellipse({0.04f, 0.04f, 0.42f, 0.42f}), Ellipse({0.52f, 0.12f, 0.42f, 0.42f}),
                              Line({{0.25f, 0.44f}, {0.5f, 0.95f}}, 0.05f, stem),
                              Line({{0.73f, 0.52f}, {0.5f, 0.95f}}, 0.05f, stem),
                              Ellipse({0.52f, 0.8f, 0.3f, 0.14f}, leaf),
                              Ellipse({0.12f, 0.24f, 0.08f, 0.12f}, shine)}));
    // A crescent: the outer rim round a low centre, back along a shallower inner rim.
    std::vector<eng::Vec2> crescent;
    // Thirteen points over angles 3.5 to 5.9 radians, the lower part of an ellipse where the sine
    // is negative. Its lowest point is near 0.66 - 0.56 = 0.10, while the inner rim's is near 0.74
    // - 0.36 = 0.38, which makes the fruit about 0.28 thick in the middle.
    for (int k = 0; k <= 12; ++k) {
        const float a = 3.5f + 2.4f * static_cast<float>(k) / 12;
        crescent.push_back({0.5f + 0.46f * std::cos(a), 0.66f + 0.56f * std::sin(a)});
    }
    // Runs backwards so that the two rims join end to end into one outline; walking the same way
    // again would make the polygon cross itself.
    for (int k = 12; k >= 0; --k) {
        const float a = 3.5f + 2.4f * static_cast<float>(k) / 12;
        crescent.push_back({0.5f + 0.4f * std::cos(a), 0.74f + 0.36f * std::sin(a)});
    }
    atlas.Add("banana", make({Polygon(crescent), Line({{0.1f, 0.46f}, {0.04f, 0.56f}}, 0.07f, stem),
                              Ellipse({0.86f, 0.44f, 0.06f, 0.06f}, stem)}));
    atlas.Add("grapes", make({Ellipse({0.14f, 0.56f, 0.24f, 0.24f}), Ellipse({0.38f, 0.56f, 0.24f, 0.24f}),
                              Ellipse({0.62f, 0.56f, 0.24f, 0.24f}), Ellipse({0.26f, 0.36f, 0.24f, 0.24f}),
                              Ellipse({0.5f, 0.36f, 0.24f, 0.24f}), Ellipse({0.38f, 0.14f, 0.24f, 0.24f}),
                              Line({{0.5f, 0.78f}, {0.54f, 0.98f}}, 0.06f, stem),
                              Ellipse({0.56f, 0.82f, 0.3f, 0.13f}, leaf)}));
    atlas.Add(
        "strawberry",
        make({Polygon({{0.5f, 0.02f},
                       {0.86f, 0.44f},
                       {0.88f, 0.66f},
                       {0.7f, 0.78f},
                       {0.3f, 0.78f},
                       {0.12f, 0.66f},
                       {0.14f, 0.44f}}),
              Polygon({{0.22f, 0.8f},
                       {0.36f, 0.7f},
                       {0.5f, 0.82f},
                       {0.64f, 0.7f},
                       {0.78f, 0.8f},
                       {0.6f, 0.92f},
                       {0.4f, 0.92f}},
                      leaf),
              Ellipse({0.34f, 0.5f, 0.06f, 0.08f}, stem), Ellipse({0.6f, 0.5f, 0.06f, 0.08f}, stem),
              Ellipse({0.47f, 0.32f, 0.06f, 0.08f}, stem), Ellipse({0.47f, 0.6f, 0.06f, 0.08f}, stem)}));
    // A basket is a darker tray under its cells, with a carrying handle.
    ui::Recipe tray;
    tray.size = {100, 100};
    // The 22 unit borders match the 0.22 corners of a 100 unit picture, so the sliced tray in
    // Basket can grow with the grid without stretching its corners.
    tray.border[0] = tray.border[1] = tray.border[2] = tray.border[3] = 22;
    tray.shapes = {Rect({0, 0, 1, 1}, 0.22f, {0.62f, 0.62f, 0.62f, 1}),
                   Frame({0, 0, 1, 1}, 0.22f, 0.06f, {0.42f, 0.42f, 0.42f, 1})};
    atlas.Add("tray", tray);
    ui::Recipe handle;
    handle.size = {120, 40};
    // The arc's box spans -0.9 to 0.9 in height, so its centre lies on the picture's bottom edge
    // and the half from 0 to 180 degrees forms the handle.
    handle.shapes = {Arc({0.1f, -0.9f, 0.8f, 1.8f}, 0.35f, 0, 180, {0.42f, 0.42f, 0.42f, 1})};
    atlas.Add("handle", handle);
    ui::Recipe cell;
    cell.size = {100, 100};
    cell.shapes = {Rect({0.03f, 0.03f, 0.94f, 0.94f}, 0.14f),
                   Frame({0.03f, 0.03f, 0.94f, 0.94f}, 0.14f, 0.04f, {0.75f, 0.75f, 0.75f, 1})};
    atlas.Add("cell", cell);
}

// Goes through the kit's sprite helper and then switches the atlas; a sprite made without this
// step, such as the tutorial hand, keeps the atlas the kit gives it.
ui::Sprite* AtlasSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 pos,
                        eng::Vec2 size, eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, color, depth);
    s->SetAtlas(kAtlas);
    return s;
}

// The fruit is a child of the background and one depth above it, so moving or turning the cell
// carries both. "apple" only fills the slot until SuitcaseCellUI::Init sets the item's own sprite
// and colour.
SuitcaseCellUI* MakeCell(eng::Object* parent, bool takesTaps) {
    ui::Sprite* bg = AtlasSprite(parent, "cell", "cell", {}, {88, 88}, eng::Color::White(), 3);
    eng::Object& o = bg->object();
    auto* cell = o.AddComponent<SuitcaseCellUI>();
    cell->cellSPT = bg;
    cell->ItemUI = AtlasSprite(&o, "ItemUI", "apple", {}, {80, 80}, eng::Color::White(), 4);
    // TapForwarding attaches only where the object has an Events component, so a cell built
    // without one never reports a tap. The touch box gets its size later, in CreateCell.
    if (takesTaps) {
        o.AddComponent<ui::TouchArea>();
        ui::Events::Of(o);
    }
    return cell;
}

// CellFactory is a plain function pointer that takes the parent alone, so the choice of tappable
// or not needs a function for each case.
SuitcaseCellUI* PackedCell(eng::Object* parent) {
    return MakeCell(parent, false);
}
SuitcaseCellUI* TurnedCell(eng::Object* parent) {
    return MakeCell(parent, true);
}

SuitcaseView* Basket(eng::Object* parent, const std::string& name, eng::Vec2 pos, CellFactory cells) {
    eng::Object* o = kit::Node(parent, name, pos);
    auto* basket = o->AddComponent<SuitcaseView>();
    // 286 is the tray of a 3 by 3 grid, 3 * 86 + 28; SuitcaseUI::Init sets the size again for each
    // question.
    basket->BG = AtlasSprite(o, "BG", "tray", {}, {286, 286}, eng::Color::White(), 1);
    basket->BG->SetType(ui::Sprite::Type::Sliced);
    basket->Handle = AtlasSprite(o, "Handle", "handle", {0, 160}, {120, 40}, eng::Color::White(), 1);
    auto* grid = kit::Node(o, "Grid")->AddComponent<ui::Grid>();
    // The cells spread evenly around the basket's origin, the point it turns about, so a turned
    // basket stays in its place.
    grid->pivot = {0.5f, 0.5f};
    basket->Grid = grid;
    basket->OriginalColor = kit::Hex("f4e6c8");
    basket->RotatedColor = kit::Hex("dcebf7");
    basket->CellTemplate = cells;
    return basket;
}

}  // namespace

eng::Object* BuildSuitcaseTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_suitcase");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_Suitcase>();
    // Items hold indexes into this list and the next one, so reordering either changes what an
    // item looks like. The sprite names must match the names given to the atlas in AddSprites.
    game->Colors = {kit::Hex("e53935"), kit::Hex("2e7d32"), kit::Hex("1e63c8"),
                    kit::Hex("8e24aa"), kit::Hex("d35400"), kit::Hex("37474f")};
    game->ItemSpriteNames = {"apple", "pear", "cherry", "banana", "grapes", "strawberry"};

    const eng::Color ink = kit::Hex(kit::kInk);
    kit::Label(root, "packedLBL", "Packed", {-182, 390}, 34, ink);
    kit::Label(root, "turnedLBL", "Turned", {182, 390}, 34, ink);
    // With trays 286 wide centred at -182 and 182, the inner edges lie at -39 and 39, leaving a
    // gap of 78 between the baskets.
    game->SuitcaseUI = Basket(root, "SuitcaseUI", {-182, 170}, &PackedCell);
    game->RotatedSuitcaseUI = Basket(root, "RotatedSuitcaseUI", {182, 170}, &TurnedCell);

    kit::Label(root, "questionLBL", "Where does this fruit go?", {0, -110}, 34, ink);
    kit::Card(root, "questionFrame", {0, -240}, {136, 136}, kit::Hex("c9b58f"), 2);
    // Made by the packed factory, so it takes no taps, and parented to the root, so clearing a
    // basket's grid leaves it alone.
    SuitcaseCellUI* question = PackedCell(root);
    question->object().SetName("QuestionCell");
    question->object().SetLocalPosition({0, -240, 0});
    question->cellSPT->SetSize(118, 118);
    game->QuestionCell = question;

    eng::Object* tutorial = kit::Node(root, "Tutorial");
    auto* tut = tutorial->AddComponent<SuitcaseTutorial>();
    eng::Object* handObject = kit::Node(tutorial, "Hand");
    auto* hand = handObject->AddComponent<TutorialHand>();
    // The hand stands 0.05 world units below the cell it taps; the picture puts its tip back there.
    ui::Sprite* picture = kit::Sprite(handObject, "handSPT", "hand", {20, -17}, {110, 110}, ink, 20);
    hand->Hand = &picture->object();
    hand->Point = kit::Node(handObject, "Point");
    // The hand and the tutorial object both start hidden; StartTutorial activates the object and
    // asks the hand to show itself.
    handObject->SetActive(false);
    tut->Hand = hand;
    tutorial->SetActive(false);
    game->Tutorial = tut;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase
