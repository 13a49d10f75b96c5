#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/memory/dna/MG_DNApolymerase.h"
#include "minigames/memory/dna/MG_DNAprimase.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_DNA {

namespace {

constexpr const char* kAtlas = "DNA";
// A, T, C, G: dark enough that the white letters on them read at 4.5 : 1 or better.
constexpr const char* kAcidHex[4] = {"c62828", "a84300", "2e7d32", "1565c0"};
constexpr eng::Vec2 kBaseSize{100, 68};
// The partner of a strand letter sits this far to its right.
constexpr float kPartnerX = 100;

void AddSprites(ui::Atlas& atlas) {
    using namespace ui::shape;
    // Each base is a tile with a connector on its right edge; partners fit: A's pointed tab into
    // T's pointed notch, C's round tab into G's round notch. A partner is drawn mirrored.
    auto base = [&](const char* name, std::vector<ui::Shape> connector, bool notch) {
        ui::Recipe r;
        r.size = kBaseSize;
        r.shapes.push_back(Rect({0, 0, notch ? 1.0f : 0.8f, 1}, 0.18f));
        for (auto& s : connector) r.shapes.push_back(notch ? Hole(s) : s);
        // A light edge along the top so neighbouring tiles of one colour still part.
        r.shapes.push_back(Rect({0.06f, 0.8f, 0.68f, 0.08f}, 0.5f, eng::Color{1, 1, 1, 0.35f}));
        atlas.Add(name, r);
    };
    base("baseA", {Polygon({{0.78f, 0.28f}, {1.0f, 0.5f}, {0.78f, 0.72f}})}, false);
    base("baseT", {Polygon({{1.01f, 0.28f}, {0.8f, 0.5f}, {1.01f, 0.72f}})}, true);
    base("baseC", {Ellipse({0.68f, 0.3f, 0.3f, 0.4f})}, false);
    base("baseG", {Ellipse({0.86f, 0.3f, 0.3f, 0.4f})}, true);

    // The strand's backbone: a rounded rail, sliced so it stretches to any length.
    ui::Recipe rail;
    rail.size = {20, 40};
    rail.border[1] = rail.border[3] = 10;
    rail.shapes = {Rect({0, 0, 1, 1}, 0.5f)};
    atlas.Add("backbone", rail);

    // A link from the backbone to a base.
    ui::Recipe link;
    link.size = {40, 12};
    link.shapes = {Rect({0, 0.25f, 1, 0.5f}, 0.5f), Ellipse({0, 0, 0.3f, 1})};
    atlas.Add("link", link);

    // The enzymes: a rounded body with a darker rim.
    ui::Recipe body;
    body.size = {120, 120};
    body.border[0] = body.border[1] = body.border[2] = body.border[3] = 36;
    body.shapes = {Rect({0, 0, 1, 1}, 0.3f), Frame({0, 0, 1, 1}, 0.3f, 0.06f, eng::Color{0, 0, 0, 0.25f})};
    atlas.Add("enzyme", body);

    // The polymerase marker: a bracket around the empty partner place, open towards the strand.
    ui::Recipe marker;
    marker.size = {132, 92};
    marker.shapes = {Frame({0, 0, 1, 1}, 0.22f, 0.1f), Glyph("?", {0.3f, 0.25f, 0.4f, 0.5f})};
    atlas.Add("polymerase", marker);
}

ui::Sprite* BaseSprite(eng::Object* parent, const std::string& name, eng::Vec2 pos, bool mirrored,
                       int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, "baseA", pos, kBaseSize, kit::Hex(kAcidHex[0]), depth);
    s->SetAtlas(kAtlas);
    if (mirrored) s->SetFlip(ui::Sprite::Flip::Horizontal);
    return s;
}

// The letter sits on the tile's body, clear of its connector.
ui::Label* BaseLabel(ui::Sprite* base, const std::string& name, bool mirrored, int depth) {
    return kit::Label(&base->object(), name, "A", {mirrored ? 10.0f : -10.0f, 0}, 44, eng::Color::White(),
                      depth);
}

// A strand row: backbone link, the letter, and the partner's slot to its right.
eng::Object* BuildRow(eng::Object* parent, const std::string& name, int depth) {
    eng::Object* row = kit::Node(parent, name);
    row->AddComponent<BasePairWG>();
    ui::Sprite* link = kit::Sprite(row, "link", "link", {-64, 0}, {40, 12}, kit::Hex("8d96a8"), depth);
    link->SetAtlas(kAtlas);
    ui::Sprite* a1 = BaseSprite(row, "acid1SPT", {0, 0}, false, depth + 1);
    BaseLabel(a1, "acid1LBL", false, depth + 2);
    eng::Object* slot = kit::Node(row, "acid2Slot", {kPartnerX, 0});
    ui::Sprite* a2 = BaseSprite(slot, "acid2SPT", {0, 0}, true, depth + 1);
    BaseLabel(a2, "acid2LBL", true, depth + 2);
    a2->object().SetActive(false);
    row->GetComponent<BasePairWG>()->BindParts();
    return row;
}

// The visible window of a strand: a clipped card that takes the strand's drags and taps.
ui::Sprite* BuildWindow(eng::Object* parent, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 pivot) {
    ui::Sprite* area = kit::Card(parent, "scrollAreaWG", pos, size, kit::Hex("e9edf4"), 1);
    area->SetPivot(pivot);
    auto* clip = area->object().AddComponent<ui::UIPanel>();
    clip->SetClipping(true);
    clip->SetClipRect(area->localRect());
    area->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(area->object());
    return area;
}

void SetColors(std::array<eng::Color, 4>& colors) {
    for (size_t k = 0; k < 4; ++k) colors[k] = kit::Hex(kAcidHex[k]);
}

eng::Object* Backbone(eng::Object* window, float x) {
    eng::Object* tf = kit::Node(window, "dnaTF");
    ui::Sprite* rail = kit::Sprite(tf, "backbone", "backbone", {x, 0}, {20, 800}, kit::Hex("8d96a8"), 2);
    rail->SetAtlas(kAtlas);
    rail->SetType(ui::Sprite::Type::Sliced);
    rail->SetPivot({0.5f, 1});
    return tf;
}

}  // namespace

eng::Object* BuildDNAprimaseTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_dna1");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_DNAprimase>();
    SetColors(game->atcgColors);

    // The strand's column; the primase docks at its middle.
    const eng::Vec2 column{-150, -20};
    eng::Object* strand = kit::Node(root, "strandColumn", column);
    ui::Sprite* window = BuildWindow(strand, {0, 0}, {270, 800}, {0.5f, 0.5f});
    game->scrollAreaWG = window;
    game->dnaTF = Backbone(&window->object(), -84);

    // The level line the primase reads: a faint band across the window's middle.
    ui::Sprite* band =
        kit::Sprite(&window->object(), "levelBand", "white", {0, 0}, {270, 80}, kit::Hex("405dbc", 0.12f), 1);
    (void)band;

    eng::Object* dock = kit::Node(root, "primaseDock", column);
    eng::Object* grp = kit::Node(dock, "primaseGRP", {40, 0});
    game->primaseGRP = grp;
    eng::Object* wobble = kit::Node(grp, "primaseWobble");
    ui::Sprite* body =
        kit::Sprite(wobble, "primaseSPT", "enzyme", {kPartnerX + 20, 0}, {160, 240}, kit::Hex("d9d2f5"), 3);
    body->SetAtlas(kAtlas);
    body->SetType(ui::Sprite::Type::Sliced);
    game->primaseSPT = body;
    auto* grid = kit::Node(wobble, "primaseGrid", {kPartnerX, 0})->AddComponent<ui::Grid>();
    grid->arrangement = ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 100;
    grid->cellHeight = kBaseHeight;
    grid->pivot = {0, 1};
    game->primaseGrid = grid;

    eng::Object* rowTemplate = BuildRow(root, "acid1Template", 3);
    rowTemplate->SetActive(false);
    game->acid1Template = rowTemplate;
    // A primer tile: one mirrored base that faces the strand.
    eng::Object* tile = kit::Node(root, "acid2Template");
    tile->AddComponent<BasePairWG>();
    BaseLabel(BaseSprite(tile, "acid1SPT", {0, 0}, true, 5), "acid1LBL", true, 6);
    tile->GetComponent<BasePairWG>()->BindParts();
    tile->SetActive(false);
    game->acid2Template = tile;

    game->tutorialHandPosition1 = kit::Node(root, "tutorialHandPosition1", {column.x, column.y - 200});
    game->tutorialHandPosition2 = kit::Node(root, "tutorialHandPosition2", {column.x + 370, column.y - 40});
    return root;
}

eng::Object* BuildDNApolymeraseTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_dna2");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_DNApolymerase>();
    SetColors(game->atcgColors);

    // Rows hang down from the window's top row; the pivot leaves room for that row's upper half.
    const float h = 720, top = kBaseHeight * 0.55f;
    ui::Sprite* window = BuildWindow(root, {-40, 340}, {380, h}, {0.5f, 1 - top / h});
    game->scrollAreaWG = window;
    game->dnaTF = Backbone(&window->object(), -84);
    eng::Object* track = kit::Node(&window->object(), "polymeraseTrack", {kPartnerX, 0});
    ui::Sprite* marker =
        kit::Sprite(track, "polymeraseSPT", "polymerase", {1000, 0}, {132, 92}, kit::Hex("405dbc"), 2);
    marker->SetAtlas(kAtlas);
    game->polymeraseSPT = marker;

    eng::Object* rowTemplate = BuildRow(root, "basePairTemplate", 3);
    rowTemplate->SetActive(false);
    game->basePairTemplate = rowTemplate;

    const char* letters[4] = {"A", "T", "C", "G"};
    for (int k = 0; k < 4; ++k) {
        const eng::Vec2 pos{-255.0f + 170.0f * static_cast<float>(k), -430};
        ui::Label* button = kit::Label(root, "answerBT" + std::string(letters[k]), letters[k], pos, 52,
                                       eng::Color::White(), 6);
        eng::Object& o = button->object();
        kit::Card(&o, "bg", {0, 0}, {150, 110}, eng::Color::White(), 3);
        ui::Sprite* base = kit::Sprite(&o, "base", std::string("base") + letters[k], {10, 0}, {120, 82},
                                       kit::Hex(kAcidHex[k]), 4);
        base->SetAtlas(kAtlas);
        o.AddComponent<ui::TouchArea>()->SetBox({-75, -55, 150, 110});
        ui::Events::Of(o);
        game->answerButtons[static_cast<size_t>(k)] = button;
    }
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
