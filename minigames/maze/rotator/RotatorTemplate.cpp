/*
 * Builds the Rotator screen as an object tree and hands its parts to the MG_rotator component on
 * the root through public fields. One helper makes both the centre tile and the answer tiles, but
 * only the answer tiles receive a touch area. The cells all get the same plain colour here, since
 * patterns and turns belong to a question and are painted later by the controller.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/maze/rotator/MG_rotator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// Three cells span 2 * 40 + 34 = 114 units, which leaves a margin of 8 on each side of the 130
// unit tile and gaps of 6 between cells.
constexpr float kTile = 130, kCell = 34, kPitch = 40;
// Room for the right tile and every other pattern.
constexpr int kAnswerTiles = RotatorModel::kPatternCount - 1;

// A tile: its background and nine cells in three rows.
eng::Object* Tile(eng::Object* parent, const std::string& name, eng::Vec2 pos, bool tappable) {
    ui::Sprite* bg = kit::Card(parent, name, pos, {kTile, kTile}, eng::Color::White(), 2);
    // Row 0 gets the positive y, so the cell numbers run row by row from the top, as in
    // RotatorModel::Cells. For example, cell5 has r = 1 and c = 2 and lies at (40, 0).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            kit::Card(&bg->object(), "cell" + std::to_string(r * 3 + c), {(c - 1) * kPitch, (1 - r) * kPitch},
                      {kCell, kCell}, kit::Hex("dddddd"), 3);
    if (tappable) {
        bg->object().AddComponent<ui::TouchArea>();
        ui::Events::Of(bg->object());
    }
    return &bg->object();
}

}  // namespace

eng::Object* BuildRotatorTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_rotator");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_rotator>();
    // Lit cell, unlit cell and background of each theme.
    const char* themes[][3] = {{"2f4aa8", "dbe2f5", "ffffff"},
                               {"1f7a57", "d5eee3", "ffffff"},
                               {"b34d12", "f7e0d0", "ffffff"},
                               {"5a3fa8", "e4defa", "ffffff"}};
    // The three lists grow together, so one theme index picks matching colours from each of them.
    // A theme added to only one list would break that.
    for (const auto& t : themes) {
        game->tileColorsOn.push_back(kit::Hex(t[0]));
        game->tileColorsOff.push_back(kit::Hex(t[1]));
        game->tileBgColors.push_back(kit::Hex(t[2]));
    }
    game->tileColorOn = kit::Hex(kit::kInk);
    game->tileColorOff = kit::Hex("dddddd");

    const eng::Vec2 centre{0, 0};
    kit::Sprite(root, "circleSPT", "ring", centre, {2 * MG_rotator::kRadius, 2 * MG_rotator::kRadius},
                kit::Hex("000000", 0.06f), 0);
    game->questionTileContainer = Tile(root, "questionTileContainer", centre, false);
    game->questionTileContainer->SetLocalScale(eng::Vec3::One() * 1.3f);
    eng::Object* answers = kit::Node(root, "answerTilesContainer", centre);
    game->answerTilesContainer = answers;
    // The answer tiles all start at the container's centre. Their places on the circle depend on
    // the number shown, which is why MG_rotator::Place takes a count.
    for (int k = 0; k < kAnswerTiles; ++k) Tile(answers, "answerTile" + std::to_string(k), {}, true);

    // The markers' place beside a tile's centre is their offset on every tile.
    const eng::Vec2 offset{centre.x + 48, centre.y - 48};
    ui::Sprite* right = kit::Sprite(root, "correctSPT", "check", offset, {70, 70}, kit::Hex(kit::kGreen), 6);
    ui::Sprite* wrong = kit::Sprite(root, "incorrectSPT", "cross", offset, {70, 70}, kit::Hex(kit::kRed), 6);
    // Both markers share one position and start fully transparent.
    right->SetAlpha(0);
    wrong->SetAlpha(0);
    game->correctSPT = right;
    game->incorrectSPT = wrong;
    return root;
}
