/*
 * Builds the Speed Color and Speed Sign screens in code. Each function makes the root with its
 * panel, then the prompt and four tiles, and last the game component, which receives the finished
 * parts. The tiles are created without a question; their index is what links a widget to the
 * model's words, colours and signs, so the loops must keep the order.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/kit/AnswerButtons.h"
#include "minigames/speed/speedcolor/MG_speedColor.h"
#include "minigames/speed/speedcolor/MG_speedSign.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// Mid-light tiles carry dark words well above 4.5 : 1 and still read as their colour names.
constexpr const char* kTileColors[4] = {"ef5350", "66bb6a", "42a5f5", "ffd54f"};
constexpr const char* kTileInk = "1a1a1a";

}  // namespace

eng::Object* BuildSpeedColorTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_speedcolor");
    root->AddComponent<ui::UIPanel>();
    ui::Label* prompt = kit::Label(root, "questionLBL", "", {0, 300}, 64, kit::Hex(kit::kInk));
    prompt->SetSpacingY(6);

    const eng::Vec2 size{310, 190};
    // Tile centres lie 340 apart across and 220 down, which leaves a gap of 30 both ways between
    // tiles of 310 x 190.
    const eng::Vec2 places[4] = {{-170, 20}, {170, 20}, {-170, -200}, {170, -200}};
    std::array<ui::Label*, 4> labels{};
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k);
        ui::Sprite* bg = kit::Card(root, "tile" + n, places[k], size, kit::Hex(kTileColors[k]), 2);
        ui::Label* label = kit::Label(&bg->object(), "answerBT" + n, "", {0, 0}, 58, kit::Hex(kTileInk), 3);
        // The label takes the taps but is smaller than its tile, so its touch box is given the
        // tile's full size, centred on the label: -155 to 155 across and -95 to 95 down.
        label->object().AddComponent<ui::TouchArea>()->SetBox({-size.x / 2, -size.y / 2, size.x, size.y});
        labels[k] = label;
    }

    auto* game = root->AddComponent<MG_speedColor>();
    game->questionLBL = prompt;
    for (int k = 0; k < 4; ++k) {
        game->answerButtons[k] = labels[k];
        // Questions name a background by its index in this palette, so its order has to match
        // kColorNames; otherwise a Color prompt would point to the wrong tile.
        game->colors[k] = kit::Hex(kTileColors[k]);
    }
    return root;
}

eng::Object* BuildSpeedSignTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_whichsign");
    // The equation drops in from above: it shows from under the progress row, not across the header.
    auto* panel = root->AddComponent<ui::UIPanel>();
    panel->SetClipping(true);
    // The clip area ends at -700 + 1120 = 420, below the drop's start at 600 and above its rest at
    // 200, so the equation comes into view on the way down.
    panel->SetClipRect({-375, -700, 750, 1120});
    ui::Label* equation = kit::Label(root, "questionLBL", "", {0, 200}, 84, kit::Hex(kit::kInk));

    const eng::Color tileColor = kit::Hex(kit::kBlue);
    std::array<ui::Label*, 4> tiles{};
    for (int k = 0; k < 4; ++k) {
        // Centres at -255, -85, 85 and 255 keep the row symmetric, with 20 between tiles 150 wide.
        const float x = -255.0f + 170.0f * static_cast<float>(k);
        tiles[k] = gamekit::BuildAnswerButton(root, k, {x, -180}, {150, 150}, tileColor);
        // Tile k shows the text of sign k, the number the game compares with the tapped index.
        tiles[k]->SetText(std::string(SpeedSign::kSignTexts[k]));
        tiles[k]->SetFontSize(80);
    }

    auto* game = root->AddComponent<MG_speedSign>();
    game->questionLBL = equation;
    for (int k = 0; k < 4; ++k) game->answerButtons[k] = tiles[k];
    // The game paints the tile backgrounds with this colour again at each question, so it has to
    // be the one they were built with.
    game->buttonColor = tileColor;
    return root;
}
