#include "core/widgets/ScreenKit.h"
#include "core/play/TutorialHand.h"
#include "minigames/memory/objects3d/MG_Objects3D.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Objects3D {

namespace {

constexpr const char* kAtlas = "Objects3D";
const eng::Color kEdge{0.2f, 0.2f, 0.2f, 1};

// One face of a drawing: the polygon, shaded by how it faces the light, with dark edges.
ui::Recipe Face(std::vector<eng::Vec2> points, float shade) {
    ui::Recipe r;
    r.size = {200, 200};
    std::vector<eng::Vec2> outline = points;
    outline.push_back(points.front());
    r.shapes = {ui::shape::Polygon(points, {shade, shade, shade, 1}),
                ui::shape::Line(outline, 0.025f, kEdge)};
    return r;
}

// The drawings look at one corner from outside: the first face on top, then the lower left and
// the lower right one, counter-clockwise, the turning sense of the corner tables.
void AddSprites(ui::Atlas& atlas) {
    const eng::Vec2 top{0.5f, 0.98f}, upR{0.93f, 0.74f}, lowR{0.93f, 0.26f}, bottom{0.5f, 0.02f},
        lowL{0.07f, 0.26f}, upL{0.07f, 0.74f}, mid{0.5f, 0.5f};
    atlas.Add("cubeTop", Face({top, upL, mid, upR}, 1));
    atlas.Add("cubeLeft", Face({upL, lowL, bottom, mid}, 0.93f));
    atlas.Add("cubeRight", Face({mid, bottom, lowR, upR}, 0.84f));
    // A pyramid standing on its point, so that its square and two triangles meet at a base corner.
    const eng::Vec2 sqTop{0.5f, 0.98f}, sqL{0.07f, 0.76f}, sqMid{0.5f, 0.54f}, sqR{0.93f, 0.76f},
        apex{0.5f, 0.02f};
    atlas.Add("pyramidBase", Face({sqTop, sqL, sqMid, sqR}, 1));
    atlas.Add("pyramidLeft", Face({sqL, apex, sqMid}, 0.93f));
    atlas.Add("pyramidRight", Face({sqMid, apex, sqR}, 0.84f));
    atlas.Add("netSquare", Face({{0.02f, 0.02f}, {0.98f, 0.02f}, {0.98f, 0.98f}, {0.02f, 0.98f}}, 1));
    atlas.Add("netTriangle", Face({{0.02f, 0.02f}, {0.98f, 0.02f}, {0.5f, 0.98f}}, 1));
}

ui::Sprite* FaceSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 pos,
                       eng::Vec2 size, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, eng::Color::White(), depth);
    s->SetAtlas(kAtlas);
    return s;
}

Object3DUI* Drawing(eng::Object* parent, const char* name, const char* a, const char* b, const char* c) {
    ui::Sprite* card = kit::Card(parent, name, {}, {236, 236}, kit::Hex("ffffff"), 2);
    eng::Object& o = card->object();
    o.AddComponent<ui::TouchArea>();
    ui::Events::Of(o);
    auto* view = o.AddComponent<Object3DUI>();
    view->Is3D = true;
    view->Sides = {FaceSprite(&o, "side0", a, {}, {200, 200}, 3),
                   FaceSprite(&o, "side1", b, {}, {200, 200}, 3),
                   FaceSprite(&o, "side2", c, {}, {200, 200}, 3)};
    return view;
}

Object3DUI* CubeDrawing(eng::Object* parent) {
    return Drawing(parent, "cube3D", "cubeTop", "cubeLeft", "cubeRight");
}
Object3DUI* PyramidDrawing(eng::Object* parent) {
    return Drawing(parent, "pyramid3D", "pyramidBase", "pyramidLeft", "pyramidRight");
}

// The cube's net as a cross: face 0 in the middle, 1 below, 2 right, 3 above, 4 left, 5 under 1,
// all seen from outside, so that 1 to 4 run counter-clockwise round 0.
Object3DUI* CubeNet(eng::Object* parent) {
    eng::Object* o = kit::Node(parent, "Cube");
    auto* view = o->AddComponent<Object3DUI>();
    const float s = 72;
    const eng::Vec2 at[6] = {{0, s / 2}, {0, -s / 2}, {s, s / 2}, {0, 1.5f * s}, {-s, s / 2}, {0, -1.5f * s}};
    for (int i = 0; i < 6; ++i)
        view->Sides.emplace_back(FaceSprite(o, "face" + std::to_string(i), "netSquare", at[i], {s, s}, 3));
    return view;
}

// The pyramid's net: the square, with triangles 1 below, 2 right, 3 above and 4 left of it.
Object3DUI* PyramidNet(eng::Object* parent) {
    eng::Object* o = kit::Node(parent, "Pyramid");
    auto* view = o->AddComponent<Object3DUI>();
    const float s = 90, h = 80;
    view->Sides.emplace_back(FaceSprite(o, "face0", "netSquare", {}, {s, s}, 3));
    const eng::Vec2 at[4] = {{0, -(s + h) / 2}, {(s + h) / 2, 0}, {0, (s + h) / 2}, {-(s + h) / 2, 0}};
    const float turn[4] = {180, -90, 0, 90};
    for (int k = 0; k < 4; ++k) {
        ui::Sprite* t = FaceSprite(o, "face" + std::to_string(k + 1), "netTriangle", at[k], {s, h}, 3);
        t->object().SetLocalEuler({0, 0, turn[k]});
        view->Sides.emplace_back(t);
    }
    return view;
}

}  // namespace

eng::Object* BuildObjects3DTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_objects3d");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_Objects3D>();
    game->Colors = {kit::Hex("e53935"), kit::Hex("fb8c00"), kit::Hex("fdd835"),
                    kit::Hex("43a047"), kit::Hex("1e88e5"), kit::Hex("8e24aa")};
    eng::Object* net = kit::Node(root, "unAssembled", {0, 153});
    game->unAssembled = net;
    game->Cube = CubeNet(net);
    game->Pyramid = PyramidNet(net);
    game->Pyramid->object().SetActive(false);
    auto* grid = kit::Node(root, "Grid", {0, -238})->AddComponent<ui::Grid>();
    grid->pivot = {0.5f, 0.5f};
    grid->cellWidth = 270;
    grid->cellHeight = 230;
    game->Grid = grid;
    game->Cube3DTemplate = &CubeDrawing;
    game->Pyramid3DTemplate = &PyramidDrawing;

    eng::Object* tutorial = kit::Node(root, "Tutorial");
    auto* tut = tutorial->AddComponent<Object3DTutorial>();
    eng::Object* handObject = kit::Node(tutorial, "Hand");
    auto* hand = handObject->AddComponent<TutorialHand>();
    hand->Hand =
        &kit::Sprite(handObject, "handSPT", "hand", {20, -50}, {110, 110}, kit::Hex(kit::kInk), 20)->object();
    handObject->SetActive(false);
    tut->Hand = hand;
    tutorial->SetActive(false);
    game->Tutorial = tut;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Objects3D
