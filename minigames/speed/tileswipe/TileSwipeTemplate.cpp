#include "core/widgets/ScreenKit.h"
#include "minigames/speed/tileswipe/MG_tileSwipe.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::TileSwipe {

namespace {

constexpr float kTile = 150, kGoalTile = 74, kGoalStep = 82;

// Nine tiles: three copies of the line's three cells, the middle copy on the board and the outer
// ones beyond its edges, where the panel's clipping hides them until a slide brings them in.
eng::Object* MakeStrip(eng::Object* parent, bool vertical) {
    eng::Object* strip = kit::Node(parent, vertical ? "col" : "row");
    const float step = MG_tileSwipe::offset;
    for (int k = 0; k < MG_tileSwipe::kStripTiles; ++k) {
        const eng::Vec2 pos = vertical ? eng::Vec2{0, step * (4 - k)} : eng::Vec2{step * (k - 4), 0};
        kit::Card(strip, "tile" + std::to_string(k), pos, {kTile, kTile}, eng::Color::White(), 3);
    }
    return strip;
}

}  // namespace

eng::Object* BuildTileSwipeTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_tileswipe");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_tileSwipe>();
    game->colors = {kit::Hex(kit::kBlue), kit::Hex(kit::kYellow), kit::Hex(kit::kGreen),
                    kit::Hex(kit::kRed),  kit::Hex(kit::kPurple), kit::Hex("3a3a3a")};

    // The goal: a small copy of the board on its own card.
    kit::Card(root, "goalCard", {0, 300}, {290, 290}, kit::Hex(kit::kCard), 0);
    eng::Object* goal = kit::Node(root, "goalGridObject", {0, 300});
    for (int i = 0; i < 9; ++i)
        kit::Card(goal, "goalTile" + std::to_string(i), {kGoalStep * (i % 3 - 1), kGoalStep * (1 - i / 3)},
                  {kGoalTile, kGoalTile}, eng::Color::White(), 1);
    game->goalGridObject = goal;

    const eng::Vec2 rest{game->restingPosition.x, game->restingPosition.y};
    ui::Sprite* bg = kit::Card(root, "tileBG", rest, {510, 510}, kit::Hex("e4e0da"), 1);
    bg->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(bg->object());
    game->tileBG = &bg->object();

    ui::UIPanel* panel = kit::PanelNode(root, "playerPanel", 2, rest);
    panel->SetClipping(true);
    const float half = MG_tileSwipe::offset + kTile / 2;
    panel->SetClipRect({-half, -half, 2 * half, 2 * half});
    game->playerPanel = &panel->object();
    game->stripTemplate = &MakeStrip;

    // Over the board once it is solved: it takes the touches that would reach the board.
    ui::Sprite* cover = kit::Sprite(root, "overlay", "white", rest, {510, 510}, kit::Hex("ffffff", 0), 6);
    cover->object().AddComponent<ui::TouchArea>();
    cover->object().SetActive(false);
    game->overlay = &cover->object();
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::TileSwipe
