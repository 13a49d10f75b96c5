/*
 * Draws five shapes into one atlas, then builds the screen as a tree under a root that also
 * carries the MG_quantum controller. The atlas is filled before the sprites that name its entries
 * are made. Parts the controller works on are handed to it through its Ref fields. The platforms
 * are left at their row's origin, so the tree is a stock of parts to be laid out and not yet a
 * playable picture.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/speed/quantum/MG_quantum.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kAtlas = "Quantum";
constexpr int kSidePlatforms = 4, kArrows = 7;

void AddSprites(ui::Atlas& atlas) {
    using namespace ui::shape;
    // A grassy block: earth below a green top.
    ui::Recipe grass;
    grass.size = {200, 70};
    // Coordinates are fractions of the size with y upwards, and later shapes cover earlier ones:
    // the green starts 0.45 x 70 = 31.5 up and leaves the earth visible below it.
    grass.shapes = {Rect({0, 0, 1, 1}, 0.25f, kit::Hex("9a6b3f")),
                    Rect({0, 0.45f, 1, 0.55f}, 0.25f, kit::Hex("6cc04a")),
                    Rect({0.06f, 0.78f, 0.5f, 0.1f}, 0.5f, kit::Hex("a6e07f"))};
    atlas.Add(MG_quantum::platformLand, grass);
    // A water block with two wave lines.
    ui::Recipe water;
    water.size = {200, 70};
    water.shapes = {
        Rect({0, 0, 1, 1}, 0.25f, kit::Hex("3f8fd8")),
        Line({{0.12f, 0.62f}, {0.25f, 0.72f}, {0.38f, 0.62f}, {0.51f, 0.72f}}, 0.06f, kit::Hex("cfe8ff")),
        Line({{0.48f, 0.32f}, {0.61f, 0.42f}, {0.74f, 0.32f}, {0.87f, 0.42f}}, 0.06f, kit::Hex("cfe8ff"))};
    atlas.Add(MG_quantum::platformWater, water);
    // The figure: a round body with eyes, open (alive) or crossed out (dead).
    ui::Recipe alive;
    alive.size = {90, 110};
    alive.shapes = {Ellipse({0.05f, 0, 0.9f, 0.8f}), Ring({0.05f, 0, 0.9f, 0.8f}, 0.04f, kit::Hex("8a8a8a")),
                    Ellipse({0.26f, 0.42f, 0.16f, 0.16f}, kit::Hex("333333")),
                    Ellipse({0.58f, 0.42f, 0.16f, 0.16f}, kit::Hex("333333")),
                    Arc({0.32f, 0.12f, 0.36f, 0.3f}, 0.05f, 200, 140, kit::Hex("333333"))};
    atlas.Add(MG_quantum::playerNormal, alive);
    ui::Recipe dead;
    // Equal sizes let one sprite switch between the two figures without a change of proportions.
    dead.size = alive.size;
    dead.shapes = {Ellipse({0.05f, 0, 0.9f, 0.8f}), Ring({0.05f, 0, 0.9f, 0.8f}, 0.04f, kit::Hex("8a8a8a"))};
    // Each x is the left edge of an eye in the alive recipe, and the strokes are the diagonals of
    // that eye's 0.16 box, so the crosses land exactly where the eyes were.
    for (float x : {0.26f, 0.58f}) {
        dead.shapes.push_back(Line({{x, 0.42f}, {x + 0.16f, 0.58f}}, 0.05f, kit::Hex("333333")));
        dead.shapes.push_back(Line({{x, 0.58f}, {x + 0.16f, 0.42f}}, 0.05f, kit::Hex("333333")));
    }
    dead.shapes.push_back(Line({{0.36f, 0.2f}, {0.64f, 0.2f}}, 0.05f, kit::Hex("333333")));
    atlas.Add(MG_quantum::playerError, dead);
    // An arrow pointing right, thick enough to read at a glance.
    ui::Recipe arrow;
    arrow.size = {80, 80};
    // ArrowAngle counts its turns from this pose. The outline is mirrored about y = 0.5, so a turn
    // of 180 keeps the shaft on the same line.
    arrow.shapes = {Polygon({{0.05f, 0.38f},
                             {0.55f, 0.38f},
                             {0.55f, 0.15f},
                             {0.95f, 0.5f},
                             {0.55f, 0.85f},
                             {0.55f, 0.62f},
                             {0.05f, 0.62f}})};
    atlas.Add("arrow", arrow);
}

ui::Sprite* QuantumSprite(eng::Object* parent, const std::string& name, const char* sprite, eng::Vec2 pos,
                          eng::Vec2 size, eng::Color color, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, color, depth);
    s->SetAtlas(kAtlas);
    return s;
}

}  // namespace

eng::Object* BuildQuantumTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_quantum");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_quantum>();
    game->pathArrowColor = kit::Hex("5fd35f");
    game->distractionArrowColor = kit::Hex("b8b8b8");
    game->incorrectSwipeColor = kit::Hex(kit::kRed);

    // The play field, clipped below the header so the top row can come in from above.
    ui::UIPanel* field = kit::PanelNode(root, "field", 1, {0, -40});
    field->SetClipping(true);
    // Left, bottom, width, height: the visible part ends at y = -560 + 980 = 420. A platform 70
    // high centred on kTopRowY, 465, has its lower edge at 430 and so starts out of sight.
    field->SetClipRect({-375, -560, 750, 980});
    eng::Object* rows = kit::Node(&field->object(), "rowsContainer", {0, 0});
    for (int i = 0; i < MG_quantum::numberOfRows; ++i) {
        eng::Object* row = kit::Node(rows, "row" + std::to_string(i));
        QuantumSprite(row, "pathPlatform", MG_quantum::platformWater, {}, {200, 70}, eng::Color::White(), 1);
        for (int k = 0; k < kSidePlatforms; ++k)
            QuantumSprite(row, "side" + std::to_string(k), MG_quantum::platformLand, {}, {200, 70},
                          eng::Color::White(), 1);
    }
    game->rowsContainer = rows;
    // 80 above kBottomRowY: the figure's lower edge is at -355 - 55 = -410 and the platform's top
    // at -435 + 35 = -400, so the feet overlap the block by 10. Depth 4 keeps the figure in front
    // of platforms, card and arrows.
    game->playerSPT = QuantumSprite(&field->object(), "playerSPT", MG_quantum::playerNormal, {0, -435 + 80},
                                    {90, 110}, eng::Color::White(), 4);

    kit::Card(&field->object(), "arrowsCard", {0, -240}, {680, 90}, kit::Hex("ffffff", 0.85f), 2);
    eng::Object* arrowsBox = kit::Node(&field->object(), "arrowsContainer", {0, -240});
    // The index is the arrow key. Key 3 lies at -282 + 3 x 94 = 0, so the ranges from ArrowRange,
    // all centred on 3, stay centred on the card. Changing kArrows means changing the start offset
    // and those ranges too.
    for (int k = 0; k < kArrows; ++k)
        QuantumSprite(arrowsBox, "arrow" + std::to_string(k), "arrow", {-282.0f + 94.0f * k, 0}, {72, 72},
                      eng::Color::White(), 3);
    game->arrowsContainer = arrowsBox;

    // Swipes anywhere on the field.
    ui::Sprite* area =
        kit::Sprite(root, "swipeListener", "white", {0, -40}, {750, 980}, kit::Hex("ffffff", 0), 0);
    area->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(area->object());
    game->swipeListener = &area->object();
    return root;
}
