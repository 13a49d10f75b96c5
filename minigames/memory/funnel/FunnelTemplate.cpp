/*
 * Draws the funnel picture into an atlas and builds the screen around it: the funnel node that
 * also carries the card row, the question label, the candidate grid and the button that ends
 * memorising. The label and the button start hidden, and the controller shows them when their turn
 * comes.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/funnel/MG_funnel.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kAtlas = "Funnel";

void AddSprites(ui::Atlas& atlas) {
    // A kitchen funnel: a wide cone with a rim on top and a short spout below.
    ui::Recipe funnel;
    funnel.size = {300, 220};
    // Points are fractions of the size above, with y growing upwards. The spout reaches 0.36, a
    // little past the cone's lower edge at 0.34, so no gap shows between them.
    funnel.shapes = {
        ui::shape::Polygon({{0.02f, 0.9f}, {0.98f, 0.9f}, {0.58f, 0.34f}, {0.42f, 0.34f}}),
        ui::shape::Rect({0.42f, 0, 0.16f, 0.36f}, 0.2f),
        ui::shape::Rect({0, 0.86f, 1, 0.12f}, 0.5f, kit::Hex("000000", 0.18f)),
        ui::shape::Polygon({{0.14f, 0.84f}, {0.24f, 0.84f}, {0.5f, 0.42f}, {0.47f, 0.4f}},
                           kit::Hex("ffffff", 0.35f)),
    };
    atlas.Add("funnel", funnel);
}

}  // namespace

eng::Object* BuildFunnelTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_funnel");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<Mindolo::MiniGamesCollection::MG_funnel::MG_funnel>();

    eng::Object* funnelGO = kit::Node(root, "funnelGO", {0, 170});
    // The sprite sits 40 above the node's origin, which is the point the cards fall to.
    kit::Sprite(funnelGO, "funnelSPT", "funnel", {0, 40}, {300, 220}, kit::Hex("b9ae9d"), -1)
        ->SetAtlas(kAtlas);
    game->funnelGO = funnelGO;

    game->questionLBL =
        &kit::Label(root, "questionLBL", "Which card is missing?", {0, -170}, 38, kit::Hex(kit::kInk))
             ->object();
    game->questionLBL->SetActive(false);

    eng::Object* grid = kit::Node(root, "buttonsGrid", {0, -320});
    auto* g = grid->AddComponent<ui::Grid>();
    // Only a starting width: the controller sets it from the number of cards when it lays out the
    // candidates.
    g->cellWidth = 200;
    g->cellHeight = 200;
    g->pivot = {0.5f, 0.5f};
    game->buttonsGrid = grid;

    // Shares its place with the candidate grid. The two take turns, as the button is hidden before
    // the candidates are created.
    eng::Object* advance =
        kit::Button(root, "clickToAdvanceBT", "I remember them", {0, -320}, {400, 100}, kit::Hex(kit::kBlue));
    advance->SetActive(false);
    game->clickToAdvanceBT = advance;

    game->rowCardColor = QuorvelPrefs::colorLightGrey();
    game->candidateColor = QuorvelPrefs::colorPurple();
    game->faceTextColor = kit::Hex("141414");
    return root;
}
