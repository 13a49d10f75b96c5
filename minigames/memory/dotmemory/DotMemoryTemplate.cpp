/*
 * Builds the node tree of the dot grid screen, then attaches the game component and hands it the
 * grid, the dot to clone and the two colours it animates between.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/dotmemory/MG_dotMemory.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

eng::Object* BuildDotMemoryTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_dotmemory");
    root->AddComponent<ui::UIPanel>();
    kit::Card(root, "board", {0, 40}, {640, 720}, eng::Color::White(), 0);
    eng::Object* gridNode = kit::Node(root, "dotsGrid", {0, 40});
    auto* grid = gridNode->AddComponent<ui::Grid>();
    // Six columns by eight rows of 90 take 540 x 720 on the 640 x 720 board, the size generateDots
    // scales other grids to fit.
    grid->cellWidth = grid->cellHeight = 90;
    grid->pivot = {0.5f, 0.5f};
    ui::Sprite* dot = kit::Sprite(gridNode, "dotTemplate", "circle", {}, {72, 72}, kit::Hex("c9ccd3"), 2);
    dot->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(dot->object());
    kit::Label(root, "hintLBL", "Tap every dot that lit up", {0, -400}, 38, kit::Hex(kit::kInk));
    auto* game = root->AddComponent<MG_dotMemory>();
    game->dotTemplateSPT = dot;
    game->dotsGrid = gridNode;
    game->activeDotColor = kit::Hex(kit::kBlue);
    game->inactiveDotColor = kit::Hex("c9ccd3");
    return root;
}
