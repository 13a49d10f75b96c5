/*
 * Draws the hand shapes and rings as recipes in an atlas, then builds the screen from them and
 * wires it to the game component. The controller finds its sprites by the names given here, and
 * its tiles, rings, breathers and places share one index that follows kTileOrder. Each tile is a
 * hand sprite with its disc and ring as children, so they move and scale with it.
 */
#include <string>

#include "core/widgets/Breathe.h"
#include "core/widgets/ScreenKit.h"
#include "minigames/speed/reverserps/MG_reverseRPS.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::ReverseRPS {

namespace {

constexpr const char* kAtlas = "ReverseRPS";

void AddSprites(ui::Atlas& atlas) {
    using namespace ui::shape;
    const eng::Color skin = kit::Hex("f2c29b"), crease = kit::Hex("a86b45");
    // A fist: the palm, four knuckles on top and the thumb folded across.
    ui::Recipe rock;
    // Coordinates are fractions of the sprite with y upwards. The palm reaches y = 0.7 and the
    // knuckles start at 0.56, so they merge into one outline.
    rock.shapes = {Rect({0.16f, 0.1f, 0.68f, 0.6f}, 0.3f, skin)};
    for (int k = 0; k < 4; ++k)
        rock.shapes.push_back(Ellipse({0.15f + 0.175f * k, 0.56f, 0.19f, 0.24f}, skin));
    // Starts at 1 because a crease marks the join between two knuckles: x = 0.325, 0.5 and 0.675
    // are the left edges of knuckles 1 to 3.
    for (int k = 1; k < 4; ++k)
        rock.shapes.push_back(
            Line({{0.15f + 0.175f * k, 0.62f}, {0.15f + 0.175f * k, 0.74f}}, 0.025f, crease));
    rock.shapes.push_back(Line({{0.22f, 0.44f}, {0.6f, 0.5f}}, 0.1f, kit::Hex("e8b48a")));
    rock.shapes.push_back(Line({{0.22f, 0.4f}, {0.6f, 0.46f}}, 0.02f, crease));
    atlas.Add("Rock", rock);

    // An open hand: the palm and five spread fingers.
    ui::Recipe paper;
    paper.shapes = {Rect({0.24f, 0.06f, 0.52f, 0.46f}, 0.3f, skin)};
    // The tips span 0.58 across and the bases 0.38, which fans the fingers out. The bases lie at y
    // = 0.4, inside the palm that ends at 0.52, so no gap shows.
    const eng::Vec2 tips[4] = {{0.2f, 0.86f}, {0.4f, 0.96f}, {0.6f, 0.95f}, {0.78f, 0.84f}};
    const float bases[4] = {0.3f, 0.43f, 0.56f, 0.68f};
    for (int k = 0; k < 4; ++k) paper.shapes.push_back(Line({{bases[k], 0.4f}, tips[k]}, 0.12f, skin));
    paper.shapes.push_back(Line({{0.3f, 0.24f}, {0.07f, 0.5f}}, 0.13f, skin));
    atlas.Add("Paper", paper);

    // Two fingers in a V over a closed fist.
    ui::Recipe scissor;
    scissor.shapes = {
        Rect({0.2f, 0.06f, 0.62f, 0.44f}, 0.3f, skin), Line({{0.42f, 0.4f}, {0.24f, 0.94f}}, 0.13f, skin),
        Line({{0.56f, 0.4f}, {0.76f, 0.94f}}, 0.13f, skin), Ellipse({0.56f, 0.36f, 0.22f, 0.2f}, skin),
        Line({{0.26f, 0.3f}, {0.6f, 0.34f}}, 0.02f, crease)};
    atlas.Add("Scissor", scissor);

    // The order is a contract with the controller: box_1 is the blue ring, box_2 the red one,
    // box_3 the grey one of an unlit tile.
    const char* rings[3] = {"405dbc", "d32f2f", "c4c4c4"};
    for (int k = 0; k < 3; ++k) {
        ui::Recipe ring;
        ring.shapes = {Ring({0.02f, 0.02f, 0.96f, 0.96f}, 0.09f, kit::Hex(rings[k]))};
        atlas.Add("box_" + std::to_string(k + 1), ring);
    }
}

ui::Sprite* AtlasSprite(eng::Object* parent, const std::string& name, const std::string& sprite,
                        eng::Vec2 pos, float size, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, {size, size}, eng::Color::White(), depth);
    s->SetAtlas(kAtlas);
    return s;
}

}  // namespace

eng::Object* BuildReverseRPSTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_reverserps");
    root->AddComponent<ui::UIPanel>();
    kit::Sprite(root, "stageDisc", "circle", {0, 170}, {330, 330}, eng::Color::White(), 1);
    ui::Sprite* circle = AtlasSprite(root, "mainRPSCircle", "box_1", {0, 170}, 360, 2);
    ui::Sprite* shape = AtlasSprite(root, "mainRPSShape", "Rock", {0, 170}, 120, 3);

    eng::Object* tiles = kit::Node(root, "tiles", {0, -300});
    auto* game = root->AddComponent<MG_reverseRPS>();
    for (int k = 0; k < 3; ++k) {
        // The name serves as both object name and sprite name, and the controller reads the tapped
        // shape back from it, so it must stay equal to the kNames entry.
        const std::string name(kNames[static_cast<int>(kTileOrder[k])]);
        // Local to the tiles node, as the swap animation moves tiles in the same space. Places are
        // 220 apart and rings 200 wide, leaving 20 between them.
        const eng::Vec3 place{-220.0f + 220.0f * static_cast<float>(k), 0, 0};
        ui::Sprite* hand = AtlasSprite(tiles, name, name, {place.x, place.y}, 130, 4);
        // Depth 3 puts the disc behind the hand at 4, although it is the hand's child.
        kit::Sprite(&hand->object(), "disc", "circle", {0, 0}, {190, 190}, eng::Color::White(), 3);
        ui::Sprite* ring = AtlasSprite(&hand->object(), "ring", "box_3", {0, 0}, 200, 4);
        hand->object().AddComponent<ui::TouchArea>()->SetBox({-100, -100, 200, 200});
        auto* breathe = hand->object().AddComponent<Breathe>();
        // Stays off until the controller turns it on as the tutorial's hint.
        breathe->SetEnabled(false);
        game->RPSBtns[k] = &hand->object();
        game->RPSRings[k] = ring;
        game->RPSBtnsBreath[k] = breathe;
        game->answerSwapPositions[k] = place;
    }
    game->mainRPSShape = shape;
    game->mainRPSCircle = circle;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::ReverseRPS
