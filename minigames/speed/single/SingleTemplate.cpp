/*
 * Builds the screens of Single and Unique from one template function, so they differ only in game
 * class, root name and hint. The function lays out an empty grid and a hint label, then puts the
 * game component on the root and hands it the grid node and the card colours. No cards are made
 * here.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/speed/single/MG_single.h"
#include "minigames/speed/single/MG_unique.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widget.h"

namespace {

// Game needs the cardsGrid and the two colour members of SingleCardsGame.
template <class Game>
Game* BuildCardsScreen(eng::Object* parent, const char* name, const char* hint) {
    eng::Object* root = kit::Node(parent, name);
    root->AddComponent<ui::UIPanel>();
    eng::Object* node = kit::Node(root, "cardsGrid", {0, 30});
    auto* grid = node->AddComponent<ui::Grid>();
    grid->cellWidth = grid->cellHeight = SingleCards::kCellSize;
    grid->pivot = {0.5f, 0.5f};
    kit::Label(root, "hintLBL", hint, {0, -470}, 34, kit::Hex(kit::kInk));
    auto* game = root->AddComponent<Game>();
    game->cardsGrid = node;
    // White labels on blue; the palette's light shapes and the white tutorial hand need a dark face.
    game->textCardFrontColor = kit::Hex("2f4a9e");
    game->imageCardFrontColor = kit::Hex("3a4150");
    return game;
}

}  // namespace

eng::Object* BuildSingleTemplate(eng::Object* parent) {
    // The builder returns the component; callers get the root object that carries it.
    return &BuildCardsScreen<MG_single>(parent, "MG_single", "Tap the card that has no twin")->object();
}

eng::Object* BuildUniqueTemplate(eng::Object* parent) {
    return &BuildCardsScreen<MG_unique>(parent, "MG_unique", "Tap the symbol shown only once")->object();
}
