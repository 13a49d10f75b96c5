/*
 * Builds the game's screen under a given parent: the tile prototype, the funnel, the tap area that
 * ends memorising and the prompt for the choices. BuildMissingPiecesTemplate adds the funnel's
 * drawing to the atlas first, then hands the parts the game needs to the MG_MissingPieces
 * component on the root. The positions have to agree with the row heights in MissingPiecesModel.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/missingpieces/MG_MissingPieces.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kAtlas = "MissingPieces";
constexpr float kTile = 130;

void AddSprites(ui::Atlas& atlas) {
    // A funnel seen from the front: a wide mouth narrowing to a short spout.
    ui::Recipe funnel;
    funnel.size = {520, 110};
    funnel.shapes = {ui::shape::Polygon({{0, 1}, {1, 1}, {0.6f, 0.35f}, {0.6f, 0}, {0.4f, 0}, {0.4f, 0.35f}}),
                     ui::shape::Rect({0, 0.86f, 1, 0.14f}, 0.5f, kit::Hex("000000", 0.12f))};
    atlas.Add("funnel", funnel);
}

}  // namespace

eng::Object* BuildMissingPiecesTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_MissingPieces");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_MissingPieces>();
    for (const char* hex : {"c0392b", "1f6fb2", "1e7d45", "7d3c98", "b04a0c", "117a65", "a93262", "5d6d7e"})
        game->colorPalette.push_back(kit::Hex(hex));

    eng::Object* container = kit::Node(root, "pieceContainer");
    game->pieceContainer = container;

    ui::Label* tile = kit::Label(container, "prototypePieceLBL", "A", {}, 84, eng::Color::White(), 4);
    tile->SetOverflow(ui::Label::Overflow::Clamp);
    tile->SetAlignment(ui::Label::Alignment::Center);
    tile->SetSize(kTile, kTile);
    // PieceHelper takes the label's first sprite as the background, so this card must stay ahead
    // of any other sprite added to the tile. At depth 3 it lies under the symbol at 4.
    kit::Card(&tile->object(), "bgSPT", {}, {kTile, kTile}, kit::Hex("1f6fb2"), 3);
    tile->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(tile->object());
    tile->object().SetActive(false);
    game->prototypePieceLBL = tile;

    game->funnelObject = kit::Node(root, "funnelObject", {0, 40});
    ui::Sprite* funnel = kit::Sprite(root, "funnelSPT", "funnel", {0, 40}, {520, 110}, kit::Hex("cfc7bb"), 6);
    funnel->SetAtlas(kAtlas);

    auto* advance = kit::Node(root, "clickToAdvanceObj", {0, -270})->AddComponent<ui::Widget>();
    // Centred at y -270 and 500 high, the area reaches from -520 to -20, clear of the memorised
    // tiles, whose lowest edge is 210 - 65 = 145.
    advance->SetSize(720, 500);
    advance->SetColor(eng::Color::Clear());
    advance->SetDepth(2);
    advance->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(advance->object());
    game->clickToAdvanceObj = &advance->object();
    kit::BoxLabel(&advance->object(), "hintLBL", "Tap here once you have\nmemorized them", {0, -40},
                  {640, 110}, 40, kit::Hex(kit::kInk), 3);
    kit::Sprite(&advance->object(), "hintSPT", "hand", {0, 80}, {96, 96}, kit::Hex(kit::kSoftInk), 3);
    // Between the funnel and the tiles that came back: a picked choice grows over the gap below.
    game->choicesLBL = kit::Label(root, "choicesLBL", "", {0, -50}, 36, kit::Hex(kit::kInk), 5);
    // The prompt's gap runs from the funnel's lower edge, 40 - 55 = -15, down to the top of the
    // returned tiles, -150 + 65 = -85.
    game->choicesLBL->object().SetActive(false);
    return root;
}
