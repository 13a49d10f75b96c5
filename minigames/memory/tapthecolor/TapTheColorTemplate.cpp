/*
 * Builds the game's screen: adds its sprites to the atlas, lays out the nodes and hands the
 * controller references to the ones it drives. The template itself creates no boxes or dots;
 * BuildColorBox and BuildColorDot make them one at a time under a given parent. Both start out
 * white and get their colour later.
 */
#include "core/widgets/ScreenKit.h"
#include "core/widgets/ShareColor.h"
#include "minigames/memory/tapthecolor/MG_tapTheColor.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::TapTheColor {

namespace {

constexpr const char* kAtlas = "TapTheColor";
constexpr float kBox = 150, kDot = 70;

void AddSprites(ui::Atlas& atlas) {
    // The inside of a box: its colour with a darker rim.
    ui::Recipe inside;
    inside.size = {kBox, kBox};
    // The fill names no colour of its own, so the box's colour can come from the sprite; the rim
    // is black at 20 % and darkens whatever lies under it.
    inside.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.16f),
                     ui::shape::Frame({0, 0, 1, 1}, 0.16f, 0.06f, kit::Hex("000000", 0.2f))};
    atlas.Add("boxInside", inside);
    // The lid: a closed cardboard top with a fold line and a question mark.
    ui::Recipe lid;
    lid.size = {kBox, kBox};
    // Shape rectangles are fractions of the size: the inset of 0.06 is 9 of 150 units, and the
    // fold line from 0.47 to 0.53 runs through the middle.
    lid.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.16f, kit::Hex("8d7b68")),
                  ui::shape::Rect({0.06f, 0.06f, 0.88f, 0.88f}, 0.12f, kit::Hex("a8937c")),
                  ui::shape::Rect({0.06f, 0.47f, 0.88f, 0.06f}, 0, kit::Hex("8d7b68")),
                  ui::shape::Glyph("?", {0.3f, 0.2f, 0.4f, 0.6f}, kit::Hex("fff8ee"))};
    atlas.Add("boxLid", lid);
    ui::Recipe dot;
    dot.size = {kDot, kDot};
    dot.shapes = {ui::shape::Ellipse({0, 0, 1, 1}),
                  ui::shape::Ring({0, 0, 1, 1}, 0.08f, kit::Hex("000000", 0.2f))};
    atlas.Add("dot", dot);
    ui::Recipe ring;
    ring.size = {100, 100};
    ring.shapes = {ui::shape::Ring({0, 0, 1, 1}, 0.07f)};
    atlas.Add("nextRing", ring);
}

}  // namespace

eng::Object* BuildColorBox(eng::Object* parent, const std::string& name) {
    eng::Object* box = kit::Node(parent, name);
    box->AddComponent<ui::Widget>()->SetSize(kBox, kBox);
    box->AddComponent<ui::TouchArea>();
    ui::Events::Of(*box);
    // Created before the inside so that it is child 0; the depth of 3 against 2, not the creation
    // order, puts it on top.
    ui::Sprite* lid = kit::Sprite(box, "lid", "boxLid", {}, {kBox, kBox}, eng::Color::White(), 3);
    lid->SetAtlas(kAtlas);
    ui::Sprite* inside = kit::Sprite(box, "inside", "boxInside", {}, {kBox, kBox}, eng::Color::White(), 2);
    inside->SetAtlas(kAtlas);
    auto* share = box->AddComponent<ShareColor>();
    share->toObjects.emplace_back(&inside->object());
    return box;
}

eng::Object* BuildColorDot(eng::Object* parent, const std::string& name) {
    ui::Sprite* dot = kit::Sprite(parent, name, "dot", {}, {kDot, kDot}, eng::Color::White(), 4);
    dot->SetAtlas(kAtlas);
    return &dot->object();
}

}  // namespace Mindolo::MiniGamesCollection::TapTheColor

eng::Object* BuildTapTheColorTemplate(eng::Object* parent) {
    using namespace Mindolo::MiniGamesCollection::TapTheColor;
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_tapthecolor");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_tapTheColor>();
    // The order counts: a question takes consecutive palette indices, so neighbours in this list
    // are shown together.
    for (const char* hex : {"e53935", "1e88e5", "43a047", "fdd835", "8e24aa", "fb8c00", "00acc1", "ec407a"})
        game->colors.push_back(kit::Hex(hex));

    eng::Object* top = kit::Node(root, "topPaletteParent", {-250, 330});
    // The ring hangs under the root at the row's starting position, so moving topPaletteParent
    // leaves it in place.
    kit::Sprite(root, "nextRing", "nextRing", {-250, 330}, {100, 100}, kit::Hex(kit::kInk), 3)
        ->SetAtlas(kAtlas);
    game->topPaletteParent = top;
    game->hintLBL =
        &kit::BoxLabel(root, "hintLBL", "", {0, 220}, {680, 90}, 34, kit::Hex(kit::kInk))->object();

    // The holder carries the offset of -110, which leaves the grid's own local position at zero.
    eng::Object* gridHolder = kit::Node(root, "gridHolder", {0, -110});
    eng::Object* grid = kit::Node(gridHolder, "bottomGrid");
    auto* g = grid->AddComponent<ui::Grid>();
    // A cell of 190 leaves 40 units between boxes of 150.
    g->cellWidth = g->cellHeight = 190;
    g->pivot = {0.5f, 0.5f};
    game->bottomGrid = grid;

    game->memorizeItBtn =
        kit::Button(root, "memorizeItBtn", "Got it!", {0, -430}, {320, 100}, kit::Hex(kit::kBlue));
    game->memorizeItBtn->SetActive(false);
    return root;
}
