/*
 * Assembles the widget tree of the game and the atlas its symbols are drawn from.
 * BuildDontBelongTemplate fills the atlas, creates the game component and hands it the sprite
 * names and two cell factories, ItemView and EmptyCell. The factories are not run here; the game
 * calls them for the cells of each question.
 */
#include <cmath>

#include "core/widgets/Breathe.h"
#include "core/widgets/ScreenKit.h"
#include "core/play/TutorialHand.h"
#include "minigames/speed/dontbelong/MG_dontBelong.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::DontBelong {

namespace {

constexpr const char* kAtlas = "DontBelong";

// Corners lie on a circle of radius 0.48 around (0.5, 0.5), so the shape stays inside the unit
// square with a small margin. With turn 0 the first corner is (0.98, 0.5), and for six corners the
// fourth is (0.02, 0.5).
std::vector<eng::Vec2> RegularPolygon(int corners, float turn) {
    std::vector<eng::Vec2> points;
    for (int k = 0; k < corners; ++k) {
        const float a = turn + 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
        points.push_back({0.5f + 0.48f * std::cos(a), 0.5f + 0.48f * std::sin(a)});
    }
    return points;
}

// Bold, filled symbols that differ by outline, so that a shape reads whatever its colour.
void AddSprites(ui::Atlas& atlas, const ui::Atlas& common) {
    using namespace ui::shape;
    // These five shapes are copied from the common atlas; a name that is not found there is
    // skipped without an error.
    for (const char* name : {"circle", "triangle", "diamond", "star", "heart"})
        if (const ui::Recipe* r = common.Find(name)) atlas.Add(name, *r);
    auto make = [](std::vector<ui::Shape> shapes) {
        ui::Recipe r;
        r.size = {100, 100};
        r.shapes = std::move(shapes);
        return r;
    };
    atlas.Add("square", make({Rect({0.08f, 0.08f, 0.84f, 0.84f}, 0.12f)}));
    atlas.Add("hexagon", make({Polygon(RegularPolygon(6, 0))}));
    // The hole is shifted to the right and reaches x = 1.08, past the disc's edge at 0.96, so a
    // crescent remains on the left.
    atlas.Add("moon",
              make({Ellipse({0.04f, 0.04f, 0.92f, 0.92f}), Hole(Ellipse({0.34f, 0.2f, 0.74f, 0.74f}))}));
    // Twelve corners in order around the outline; the arms are 0.28 wide and reach from 0.04 to
    // 0.96.
    atlas.Add("cross", make({Polygon({{0.36f, 0.04f},
                                      {0.64f, 0.04f},
                                      {0.64f, 0.36f},
                                      {0.96f, 0.36f},
                                      {0.96f, 0.64f},
                                      {0.64f, 0.64f},
                                      {0.64f, 0.96f},
                                      {0.36f, 0.96f},
                                      {0.36f, 0.64f},
                                      {0.04f, 0.64f},
                                      {0.04f, 0.36f},
                                      {0.36f, 0.36f}})}));
}

// Builds one tappable tile. The symbol is a child of its own, so that it can be scaled and shaken
// while the tile behind it keeps still; Init later replaces its placeholder circle and white
// colour.
eng::Object* ItemView(eng::Object* parent) {
    ui::Sprite* tile = kit::Card(parent, "item", {}, {108, 108}, kit::Hex("2f3440"), 2);
    eng::Object& o = tile->object();
    o.AddComponent<ui::TouchArea>();
    ui::Events::Of(o);
    auto* view = o.AddComponent<DontBelongItemUI>();
    ui::Sprite* symbol = kit::Sprite(&o, "Sprite", "circle", {}, {78, 78}, eng::Color::White(), 3);
    symbol->SetAtlas(kAtlas);
    view->Sprite = symbol;
    auto* pulse = o.AddComponent<Breathe>();
    pulse->amplitude = 0.12f;
    // The pulse starts switched off and is turned on through Blink for the tutorial hint.
    pulse->SetEnabled(false);
    return &o;
}

// Stands in for a cell without a symbol, so that the grid still has a child for that place.
eng::Object* EmptyCell(eng::Object* parent) {
    return kit::Node(parent, "empty");
}

}  // namespace

eng::Object* BuildDontBelongTemplate(eng::Object* parent) {
    ui::Atlases& atlases = ui::UI::Of(parent->engine()).atlases();
    AddSprites(atlases.Get(kAtlas), atlases.common());
    eng::Object* root = kit::Node(parent, "MG_dontbelong");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_dontBelong>();
    // An item's Type is an index into this list, so Type 6 shows the hexagon. The list's length
    // also sets how many types are drawn, and each name must match one added by AddSprites.
    game->ItemSpriteNames = {"circle", "square",  "triangle", "diamond", "star",
                             "heart",  "hexagon", "moon",     "cross"};
    game->ItemUITemplate = &ItemView;
    game->DummyUITemplate = &EmptyCell;

    kit::Label(root, "hintLBL", "Every symbol has a twin but one", {0, 400}, 32, kit::Hex(kit::kInk));
    auto* grid = kit::Node(root, "Grid", {0, 60})->AddComponent<ui::Grid>();
    grid->pivot = {0.5f, 0.5f};
    game->Grid = grid;

    eng::Object* tutorial = kit::Node(root, "Tutorial");
    auto* tut = tutorial->AddComponent<DontBelongTutorial>();
    eng::Object* handObject = kit::Node(tutorial, "Hand");
    auto* hand = handObject->AddComponent<TutorialHand>();
    hand->Hand =
        &kit::Sprite(handObject, "handSPT", "hand", {20, -50}, {110, 110}, kit::Hex(kit::kInk), 20)->object();
    handObject->SetActive(false);
    // The tutorial keeps the hand so that StopTutorial can hide it; the hand object itself starts
    // inactive.
    tut->Hand = hand;
    game->Tutorial = tut;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::DontBelong
