/*
 * Builds the stacked discs screen: atlas sprites first, then the falling stack in a clipped band,
 * one prototype top view and the two answer marks. The game component finds discs by the names
 * disc0, disc1 and so on under the two containers handed to it, so names and numbering must stay
 * in step with its search. It clones the prototype for further views and resizes the sprites for
 * each question.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/stackeddiscs/MG_stacked_discs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kAtlas = "StackedDiscs";
constexpr int kSideDiscs = 6;

void AddSprites(ui::Atlas& atlas) {
    // A disc seen from above: its colour edged in a dark line, so equal colours still part.
    ui::Recipe top;
    top.size = {128, 128};
    top.shapes = {ui::shape::Ellipse({0, 0, 1, 1}),
                  ui::shape::Ring({0, 0, 1, 1}, 0.03f, kit::Hex("000000", 0.45f))};
    atlas.Add("topDisc", top);
    // A disc seen from the side: a rounded slab with a darker rim below.
    ui::Recipe side;
    side.size = {120, 24};
    // The 12-unit side borders stay unstretched when the slab is sliced, so its rounded ends keep
    // their shape at widths from 60 to 700.
    side.border[0] = side.border[2] = 12;
    side.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.5f),
                   ui::shape::Rect({0, 0, 1, 0.35f}, 0.5f, kit::Hex("000000", 0.2f))};
    atlas.Add("sideDisc", side);
}

}  // namespace

eng::Object* BuildStackedDiscsTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_stacked_discs");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_stacked_discs>();
    const char* colors[kSideDiscs] = {"e74c3c", "f39c12", "f1c40f", "27ae60", "2980b9", "8e44ad"};
    for (const char* hex : colors) game->discColors.push_back(kit::Hex(hex));

    kit::Label(root, "sideViewLBL", "Side view", {0, 360}, 34, kit::Hex(kit::kInk));
    // The discs fall in from above; the side view's own band keeps them off the header and label.
    eng::Object* band = kit::Node(root, "sideViewBand");
    auto* clip = band->AddComponent<ui::UIPanel>();
    clip->SetClipping(true);
    // The band spans heights 80 to 335. The lowest disc rests at 110 and starts 300 higher, at
    // 410, so it is hidden until it drops into the band.
    clip->SetClipRect({-375, 80, 750, 255});
    eng::Object* stack = kit::Node(band, "questionContainer", {0, 250});
    for (int j = 0; j < kSideDiscs; ++j) {
        // The 28 between discs must equal the model's kDiscStep, or the lowest disc would no
        // longer rest at a fixed height.
        ui::Sprite* d = kit::Sprite(stack, "disc" + std::to_string(j), "sideDisc", {0, -28.0f * j},
                                    {100.0f + 120 * j, 24}, kit::Hex(colors[j]), 3);
        d->SetAtlas(kAtlas);
        d->SetType(ui::Sprite::Type::Sliced);
    }
    game->questionContainer = stack;
    kit::Label(root, "topViewsLBL", "Top views", {0, 40}, 34, kit::Hex(kit::kInk));

    eng::Object* view = kit::Node(root, "answerPrototype", {150, -200});
    auto* area = view->AddComponent<ui::TouchArea>();
    // The largest circle is 240 across, so the box leaves 15 on each side.
    area->SetBox({-135, -135, 270, 270});
    ui::Events::Of(*view);
    for (int j = 0; j < kSideDiscs; ++j) {
        // Smaller discs get a higher depth, 20 for disc 0 and 15 for disc 5, so that the larger
        // ones do not cover them.
        ui::Sprite* d = kit::Sprite(view, "disc" + std::to_string(j), "topDisc", {},
                                    {40.0f + 40 * j, 40.0f + 40 * j}, kit::Hex(colors[j]), 20 - j);
        d->SetAtlas(kAtlas);
    }
    game->answerPrototype = view;
    // Both marks start with alpha 0, and each question sets them back to it.
    game->correctSPT =
        kit::Sprite(root, "correctSPT", "check", {0, 0}, {80, 80}, kit::Hex(kit::kGreen, 0), 30);
    game->incorrectSPT =
        kit::Sprite(root, "incorrectSPT", "cross", {0, 0}, {80, 80}, kit::Hex(kit::kRed, 0), 30);
    return root;
}
