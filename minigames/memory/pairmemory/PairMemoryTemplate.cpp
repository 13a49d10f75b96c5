/*
 * Builds the node trees of the two pair games: a panel root, a centred card grid, a hint line and
 * the game component with its colours. The cards themselves are not made here; each game receives
 * the empty grid node through cardsGrid, and both grids come from the same helper so their cell
 * size and position agree.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/pairmemory/MG_PairMemory.h"
#include "minigames/memory/pairmemory/MG_pairFinder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widget.h"

namespace {

eng::Object* CardsGrid(eng::Object* root) {
    eng::Object* node = kit::Node(root, "cardsGrid", {0, 30});
    auto* grid = node->AddComponent<ui::Grid>();
    // The cells are square and take their size from the model, so change it there and both games
    // follow.
    grid->cellWidth = grid->cellHeight = PairCardsModel::kCellSize;
    grid->pivot = {0.5f, 0.5f};
    return node;
}

}  // namespace

eng::Object* BuildPairMemoryTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_pairmemory");
    root->AddComponent<ui::UIPanel>();
    eng::Object* grid = CardsGrid(root);
    kit::Label(root, "hintLBL", "Turn two cards at a time to find each pair", {0, -470}, 32,
               kit::Hex(kit::kInk));
    auto* game = root->AddComponent<MG_PairMemory>();
    game->cardsGrid = grid;
    // Only this game is given back colours here; the finder builder sets front colours alone.
    game->textCardBackColor = game->imageCardBackColor = kit::Hex(kit::kBlue);
    game->textCardFrontColor = kit::Hex("2f4a9e");
    game->imageCardFrontColor = eng::Color::White();
    return root;
}

eng::Object* BuildPairFinderTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_pairfinder");
    root->AddComponent<ui::UIPanel>();
    eng::Object* grid = CardsGrid(root);
    kit::Label(root, "hintLBL", "Tap the two cards that match", {0, -470}, 34, kit::Hex(kit::kInk));
    auto* game = root->AddComponent<MG_pairFinder>();
    game->cardsGrid = grid;
    game->textCardFrontColor = kit::Hex("2f4a9e");
    game->imageCardFrontColor = eng::Color::White();
    return root;
}
