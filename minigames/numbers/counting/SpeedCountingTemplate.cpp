/*
 * Builds the widget tree of the counting screen and hands its parts to the controller. The single
 * tile made here is a hidden pattern that the controller clones into the grid for a question.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/counting/MG_speedCounting.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

eng::Object* BuildSpeedCountingTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_counting");
    root->AddComponent<ui::UIPanel>();
    const eng::Color ink = kit::Hex(kit::kInk);
    const eng::Color tileColor = eng::Color::White();

    // Three to a row, the block centred: 18 tiles fill six rows.
    eng::Object* grid = kit::Node(root, "buttonsGrid", {0, 70});
    auto* layout = grid->AddComponent<ui::Grid>();
    // Cells exceed the 200 x 108 tile by 20 and 16, which become the gaps; three columns take 660
    // of the 750 width.
    layout->cellWidth = 220;
    layout->cellHeight = 124;
    layout->maxPerLine = 3;
    layout->pivot = {0.5f, 0.5f};

    ui::Label* tile = kit::BoxLabel(root, "sheepButtonTemplate", "", {0, 0}, {200, 108}, 46, ink, 2);
    // Must stay the label's first child, since the controller finds the background as child 0.
    kit::Card(&tile->object(), "bg", {0, 0}, {200, 108}, tileColor, 1);
    tile->object().AddComponent<ui::TouchArea>();
    // The controller activates the clones itself.
    tile->object().SetActive(false);

    ui::Label* hint = kit::Label(root, "hintLBL", "", {0, -420}, 40, kit::Hex(kit::kSoftInk), 2);

    // Added last, so that its creation hook finds every part in place.
    auto* game = root->AddComponent<MG_speedCounting>();
    game->buttonsGrid = grid;
    game->sheepButtonTemplate = tile;
    game->hintLBL = hint;
    // The same colour as the card above, so a wrong tap's flash ends on the look the tile started
    // with.
    game->tileColor = tileColor;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
