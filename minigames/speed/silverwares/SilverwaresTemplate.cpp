#include "core/widgets/ScreenKit.h"
#include "minigames/speed/silverwares/MG_silverwares.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

namespace shape = ui::shape;
constexpr eng::Vec2 kPieceSize{56, 160};

// Brushed steel on the light screen, with a darker knife handle and a soft shine.
eng::Color Steel() {
    return kit::Hex("6e7887");
}
eng::Color Shine() {
    return kit::Hex("ffffff", 0.45f);
}

// The common handle of spoon and fork: a rounded end narrowing to the neck at `neck`.
void Handle(std::vector<ui::Shape>& shapes, float neck) {
    shapes.push_back(shape::Ellipse({0.28f, 0, 0.44f, 0.1f}, Steel()));
    shapes.push_back(shape::Polygon({{0.28f, 0.05f}, {0.72f, 0.05f}, {0.58f, neck}, {0.42f, neck}}, Steel()));
    shapes.push_back(shape::Line({{0.5f, 0.06f}, {0.5f, neck - 0.08f}}, 0.05f, Shine()));
}

void AddSprites(ui::Atlas& atlas) {
    ui::Recipe spoon;
    spoon.size = kPieceSize;
    Handle(spoon.shapes, 0.62f);
    spoon.shapes.push_back(shape::Ellipse({0.06f, 0.57f, 0.88f, 0.43f}, Steel()));
    spoon.shapes.push_back(shape::Ellipse({0.24f, 0.68f, 0.26f, 0.22f}, Shine()));
    atlas.Add("spoon", spoon);

    ui::Recipe fork;
    fork.size = kPieceSize;
    Handle(fork.shapes, 0.58f);
    fork.shapes.push_back(shape::Polygon(
        {{0.42f, 0.56f}, {0.58f, 0.56f}, {0.9f, 0.68f}, {0.9f, 0.76f}, {0.1f, 0.76f}, {0.1f, 0.68f}},
        Steel()));
    // Four tines with clear gaps, so the fork still reads at the smallest grid.
    for (int k = 0; k < 4; ++k) {
        const float x = 0.1f + 0.23f * static_cast<float>(k);
        fork.shapes.push_back(shape::Rect({x, 0.72f, 0.11f, 0.28f}, 0.5f, Steel()));
    }
    atlas.Add("fork", fork);

    // A round-tipped table knife: a blade longer and wider than its riveted handle.
    ui::Recipe knife;
    knife.size = kPieceSize;
    knife.shapes = {
        shape::Rect({0.33f, 0, 0.34f, 0.4f}, 0.5f, kit::Hex("4a5262")),
        shape::Ellipse({0.44f, 0.1f, 0.12f, 0.04f}, kit::Hex("c9d0da")),
        shape::Ellipse({0.44f, 0.26f, 0.12f, 0.04f}, kit::Hex("c9d0da")),
        shape::Rect({0.3f, 0.38f, 0.4f, 0.04f}, 0, Steel()),
        shape::Polygon({{0.29f, 0.41f},
                        {0.71f, 0.41f},
                        {0.76f, 0.62f},
                        {0.76f, 0.82f},
                        {0.7f, 0.93f},
                        {0.57f, 0.99f},
                        {0.4f, 1},
                        {0.29f, 0.98f}},
                       Steel()),
        shape::Line({{0.38f, 0.46f}, {0.38f, 0.93f}}, 0.05f, Shine()),
    };
    atlas.Add("knife", knife);
}

}  // namespace

eng::Object* BuildSilverwaresTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(MG_silverwares::kAtlas));
    eng::Object* root = kit::Node(parent, "MG_silverwares");
    root->AddComponent<ui::UIPanel>();
    eng::Object* node = kit::Node(root, "charsGrid", {0, -10});
    auto* grid = node->AddComponent<ui::Grid>();
    grid->cellWidth = Silverwares::kCellWidth;
    grid->cellHeight = Silverwares::kCellHeight;
    grid->pivot = {0.5f, 0.5f};

    ui::Sprite* piece =
        kit::Sprite(root, "silverwareTemplateSPT", "spoon", {}, kPieceSize, eng::Color::White(), 2);
    piece->SetAtlas(MG_silverwares::kAtlas);
    // The whole cell takes the tap: the pieces are thin.
    piece->object().AddComponent<ui::TouchArea>()->SetBox(
        {-Silverwares::kCellWidth / 2, -Silverwares::kCellHeight / 2, Silverwares::kCellWidth,
         Silverwares::kCellHeight});
    kit::Label(root, "hintLBL", "Tap the one piece unlike the others", {0, -470}, 34, kit::Hex(kit::kInk));

    auto* game = root->AddComponent<MG_silverwares>();
    game->silverwareTemplateSPT = piece;
    game->charsGrid = node;
    return root;
}
