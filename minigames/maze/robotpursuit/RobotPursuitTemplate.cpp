/*
 * Draws the game's pictures as shape recipes and builds the widget tree that plays with them. The
 * recipes go into the atlas first, under the names that the sprites created afterwards ask for.
 * The controller is added to the root before its children, so each node can be stored in its field
 * as soon as it is made. Board, cheese, robot, arrow pad and banner get nodes here, while tile,
 * wall and dot only get recipes.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/maze/robotpursuit/MG_robotPursuit.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::RobotPursuit {

namespace {

// Shared by the tile and wall recipes and by the maze's spriteSize, so pictures and cell positions
// agree. With 5 cells Maze::Offset() gives 42 - 210 = -168.
constexpr float kCell = 84;
// Used for the maze container and the banner alike, which keeps the banner centred on the board.
constexpr float kMazeY = 175;

using ui::shape::Ellipse;
using ui::shape::Line;
using ui::shape::Rect;

const eng::Color kSteel = kit::Hex("c9d3e3"), kSteelDark = kit::Hex("8796b0"), kBody = kit::Hex("405dbc"),
                 kEye = kit::Hex("1f2a44"), kLamp = kit::Hex("ff6d63"), kGlow = kit::Hex("7fe0ff");

// The robot seen from the front, its back or its right side; frame 1 moves legs and arms.
ui::Recipe Robot(int view, int frame) {
    // Shape coordinates are fractions of the size with y upwards, and later shapes cover earlier
    // ones. Views 0, 1 and 2 match the directions up, right and down; left has no view of its own.
    ui::Recipe r;
    r.size = {96, 96};
    const bool side = view == 1;
    const float hx = side ? 0.28f : 0.2f, hw = side ? 0.44f : 0.6f;
    const float antennaX = side ? 0.46f : 0.5f;
    // Legs first, so the body covers their tops.
    if (side) {
        // Frame 0 spreads the legs to x 0.30 and 0.58, and frame 1 brings them together at 0.38
        // and 0.50.
        const float f = frame == 0 ? 0.08f : 0.0f;
        r.shapes.push_back(Rect({0.38f - f, 0.03f, 0.11f, 0.2f}, 0.3f, kSteelDark));
        r.shapes.push_back(Rect({0.5f + f, 0.03f, 0.11f, 0.2f}, 0.3f, kSteelDark));
    } else {
        // One foot is up in each frame: the one at x 0.56 in frame 0, the one at 0.31 in frame 1.
        // The arms below follow, the higher one being on the side of the raised foot.
        const float lift = 0.05f;
        r.shapes.push_back(Rect({0.31f, frame == 0 ? 0.03f : 0.03f + lift, 0.13f, 0.2f}, 0.3f, kSteelDark));
        r.shapes.push_back(Rect({0.56f, frame == 0 ? 0.03f + lift : 0.03f, 0.13f, 0.2f}, 0.3f, kSteelDark));
    }
    r.shapes.push_back(Line({{antennaX, 0.82f}, {antennaX, 0.93f}}, 0.04f, kSteelDark));
    r.shapes.push_back(Ellipse({antennaX - 0.055f, 0.88f, 0.11f, 0.11f}, kLamp));
    // Arms behind the body.
    if (side) {
        // The far arm swings against the near one, which is drawn after the body with the opposite
        // sign. In frame 0 the far hand is at x 0.6 and the near hand at 0.4.
        const float swing = frame == 0 ? 0.1f : -0.1f;
        r.shapes.push_back(Line({{0.5f, 0.46f}, {0.5f + swing, 0.26f}}, 0.1f, kSteelDark));
    } else {
        r.shapes.push_back(Rect({0.1f, frame == 0 ? 0.24f : 0.28f, 0.11f, 0.24f}, 0.4f, kSteelDark));
        r.shapes.push_back(Rect({0.79f, frame == 0 ? 0.28f : 0.24f, 0.11f, 0.24f}, 0.4f, kSteelDark));
    }
    r.shapes.push_back(Rect({side ? 0.31f : 0.24f, 0.18f, side ? 0.38f : 0.52f, 0.36f}, 0.18f, kBody));
    if (view == 2) r.shapes.push_back(Rect({0.36f, 0.27f, 0.28f, 0.16f}, 0.2f, kGlow));
    if (view == 0) r.shapes.push_back(Rect({0.38f, 0.25f, 0.24f, 0.2f}, 0.15f, kSteelDark));
    if (side)
        r.shapes.push_back(Line({{0.5f, 0.46f}, {0.5f - (frame == 0 ? 0.1f : -0.1f), 0.26f}}, 0.1f, kSteel));
    // The head comes after body and antenna to hide both joints: it starts at 0.52 while the body
    // ends at 0.54, and its top at 0.85 covers the antenna's foot at 0.82.
    r.shapes.push_back(Rect({hx, 0.52f, hw, 0.33f}, 0.22f, kSteel));
    if (view == 2) {
        r.shapes.push_back(Ellipse({0.3f, 0.6f, 0.15f, 0.15f}, kEye));
        r.shapes.push_back(Ellipse({0.55f, 0.6f, 0.15f, 0.15f}, kEye));
        r.shapes.push_back(Ellipse({0.35f, 0.67f, 0.05f, 0.05f}));
        r.shapes.push_back(Ellipse({0.6f, 0.67f, 0.05f, 0.05f}));
        r.shapes.push_back(Rect({0.4f, 0.555f, 0.2f, 0.035f}, 0.5f, kEye));
    } else if (side) {
        r.shapes.push_back(Ellipse({0.55f, 0.61f, 0.14f, 0.14f}, kEye));
        r.shapes.push_back(Ellipse({0.6f, 0.68f, 0.045f, 0.045f}));
        r.shapes.push_back(Rect({0.66f, 0.555f, 0.06f, 0.035f}, 0.5f, kEye));
    } else {
        r.shapes.push_back(Rect({0.3f, 0.6f, 0.4f, 0.17f}, 0.3f, kSteelDark));
    }
    return r;
}

void AddSprites(ui::Atlas& atlas) {
    for (int view : {0, 1, 2}) {
        // Frame 0 has no suffix, so "robot_2" is the front view's first frame and "robot_2_2" its
        // second.
        atlas.Add("robot_" + std::to_string(view), Robot(view, 0));
        atlas.Add("robot_" + std::to_string(view) + "_2", Robot(view, 1));
    }
    ui::Recipe tile;
    tile.size = {kCell, kCell};
    // The 0.03 margin is about 2.5 pixels a side, which leaves a gap of about 5 between
    // neighbouring tiles.
    tile.shapes = {Rect({0.03f, 0.03f, 0.94f, 0.94f}, 0.12f)};
    atlas.Add("tile", tile);

    ui::Recipe wall;
    wall.size = {kCell, 10};
    wall.shapes = {Rect({0, 0, 1, 1}, 0.5f)};
    atlas.Add("wall", wall);

    ui::Recipe dot;
    dot.size = {16, 16};
    dot.shapes = {Ellipse({0, 0, 1, 1})};
    atlas.Add("dot", dot);

    // A wedge of cheese with holes.
    ui::Recipe cheese;
    cheese.size = {80, 80};
    const eng::Color rind = kit::Hex("e09a1a"), body = kit::Hex("ffcf40"), hole = kit::Hex("d79a12");
    // Order matters: the outline covers the edges of both faces, and the holes go on last. The
    // line repeats its first point to close the shape.
    cheese.shapes = {
        ui::shape::Polygon({{0.06f, 0.18f}, {0.94f, 0.18f}, {0.94f, 0.62f}, {0.06f, 0.42f}}, body),
        ui::shape::Polygon({{0.06f, 0.42f}, {0.94f, 0.62f}, {0.72f, 0.78f}}, kit::Hex("ffe07a")),
        Line({{0.06f, 0.18f}, {0.94f, 0.18f}, {0.94f, 0.62f}, {0.72f, 0.78f}, {0.06f, 0.42f}, {0.06f, 0.18f}},
             0.04f, rind),
        Ellipse({0.2f, 0.24f, 0.13f, 0.12f}, hole),
        Ellipse({0.5f, 0.32f, 0.16f, 0.15f}, hole),
        Ellipse({0.76f, 0.24f, 0.1f, 0.1f}, hole),
        Ellipse({0.74f, 0.46f, 0.09f, 0.08f}, hole)};
    atlas.Add("cheese", cheese);

    ui::Recipe board;
    board.size = {120, 120};
    // The border equals the corner rounding, 0.2 of 120 = 24, so slicing stretches only the
    // straight parts and the corners keep their shape.
    board.border[0] = board.border[1] = board.border[2] = board.border[3] = 24;
    board.shapes = {Rect({0, 0, 1, 1}, 0.2f)};
    atlas.Add("board", board);
}

ui::Sprite* GameSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 pos,
                       eng::Vec2 size, eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, color, depth);
    // Points the sprite at this game's atlas, where its name is registered. The arrow buttons skip
    // this step because their pictures are not among the recipes above.
    s->SetAtlas(MG_robotPursuit::kAtlas);
    return s;
}

// A round arrow button; its first child is the highlight ring shown while it is held.
eng::Object* ArrowButton(eng::Object* pad, const char* name, const char* arrow, eng::Vec2 pos) {
    ui::Sprite* disc = kit::Sprite(pad, name, "circle", pos, {124, 124}, kit::Hex(kit::kBlue), 2);
    disc->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(disc->object());
    // Made before the arrow so that it stays child 0. At 150 across and one depth below the 124
    // disc, it shows as a rim 13 wide.
    ui::Sprite* ring =
        kit::Sprite(&disc->object(), "highlight", "circle", {}, {150, 150}, kit::Hex(kit::kYellow), 1);
    ring->object().SetActive(false);
    kit::Sprite(&disc->object(), "arrow", arrow, {}, {64, 64}, eng::Color::White(), 3);
    return &disc->object();
}

}  // namespace

eng::Object* BuildRobotPursuitTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(MG_robotPursuit::kAtlas));
    eng::Object* root = kit::Node(parent, "MG_penguinpursuit");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_robotPursuit>();
    game->m_Maze.gridSize = 5;
    game->m_Maze.spriteSize = static_cast<int>(kCell);

    eng::Object* box = kit::Node(root, "mazeContainer", {0, kMazeY});
    game->mazeContainer = box;
    // 84 * 5 + 28 = 448, a margin of 14 on each side of the cells. The 5 repeats gridSize above,
    // so the two must change together.
    const float side = kCell * 5 + 28;
    GameSprite(box, "boardSPT", "board", {}, {side, side}, kit::Hex("ffffff"), 0)
        ->SetType(ui::Sprite::Type::Sliced);
    // Board 0, cheese 4 and robot 5 leave depths 1 to 3 free between them, and the robot covers
    // the cheese when they share a cell.
    game->m_goalObject = &GameSprite(box, "cheese", "cheese", {}, {66, 66}, eng::Color::White(), 4)->object();
    game->m_playerObject =
        &GameSprite(box, "robot", "robot_2", {}, {80, 80}, eng::Color::White(), 5)->object();

    eng::Object* pad = kit::Node(root, "navInput", {0, -320});
    game->m_NavInput = pad;
    // The buttons are added in direction order, 0 up to 3 left, so a button's child index in the
    // pad equals its direction.
    ArrowButton(pad, "up", "arrowUp", {0, 118});
    ArrowButton(pad, "right", "arrowRight", {138, 0});
    ArrowButton(pad, "down", "arrowDown", {0, -118});
    ArrowButton(pad, "left", "arrowLeft", {-138, 0});

    eng::Object* banner = kit::Node(root, "readyGo", {0, kMazeY});
    game->m_readyGoObject = banner;
    // Card and label share this inner node, so one transform on it affects both. Their depths of 8
    // and 9 put them above the robot.
    eng::Object* part = kit::Node(banner, "scaled");
    kit::Card(part, "bannerBG", {}, {360, 140}, kit::Hex(kit::kInk, 0.92f), 8);
    game->readyGoLabel = kit::Label(part, "readyGoLBL", "READY?", {0, 0}, 72, eng::Color::White(), 9);
    banner->SetActive(false);
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::RobotPursuit
