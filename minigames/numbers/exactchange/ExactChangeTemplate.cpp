/*
 * Registers drawn pictures for the coins and notes in an atlas, then builds the exact-change
 * screen from them: price and given money at the top, the box for collected coins, the tray and
 * the confirm button. One table drives both the tray's pictures and its objects, so the two stay
 * in step. The controller is added at the end and gets references to the parts it works on.
 */
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/exactchange/MG_ExactChange.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

constexpr const char* kAtlas = "ExactChange";

// The text is used three times: printed on the picture, and as the ending of both the sprite's and
// the tray object's name. It must therefore be unique within the table.
struct TrayItem {
    float value;
    const char* text;
    float size;  // coin diameter; notes are kNoteSize
    bool note;
    const char* outer;
    const char* inner;
};

constexpr eng::Vec2 kNoteSize{130, 70};
// Notes use both sides, while the given coins are drawn as squares of the longer one.
constexpr eng::Vec2 kGivenSize{200, 110};

// The tray in the order it is laid out: notes first, then coins from large to small.
constexpr TrayItem kTray[] = {
    {10, "10€", 0, true, "e0707a", "f3b3b8"},      {5, "5€", 0, true, "8e9ea3", "c9d3d6"},
    {2, "2€", 104, false, "c9c9c9", "e2b64c"},     {1, "1€", 98, false, "e2b64c", "c9c9c9"},
    {0.5f, "50c", 100, false, "e2b64c", "f0d27e"}, {0.2f, "20c", 92, false, "e2b64c", "f0d27e"},
    {0.1f, "10c", 84, false, "e2b64c", "f0d27e"},  {0.05f, "5c", 88, false, "c07a45", "dc9e6c"},
    {0.02f, "2c", 78, false, "c07a45", "dc9e6c"},  {0.01f, "1c", 70, false, "c07a45", "dc9e6c"},
};

// The shape rectangles are fractions of the picture's size. The inner disc's margin of 0.12 on
// each side leaves a rim of 12 units on a coin of 100.
ui::Recipe CoinRecipe(const std::string& text, const char* outer, const char* inner, float size) {
    ui::Recipe r;
    r.size = {size, size};
    r.shapes = {ui::shape::Ellipse({0, 0, 1, 1}, kit::Hex(outer)),
                ui::shape::Ellipse({0.12f, 0.12f, 0.76f, 0.76f}, kit::Hex(inner)),
                ui::shape::Glyph(text, {0.15f, 0.32f, 0.7f, 0.36f}, kit::Hex(kit::kInk))};
    return r;
}

// The first colour fills the note and the lighter one draws the frame inside it, so the table's
// outer and inner colours serve coins and notes alike.
ui::Recipe NoteRecipe(const std::string& text, const char* color, const char* light, eng::Vec2 size) {
    ui::Recipe r;
    r.size = size;
    r.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.1f, kit::Hex(color)),
                ui::shape::Frame({0.05f, 0.08f, 0.9f, 0.84f}, 0.08f, 0.05f, kit::Hex(light)),
                ui::shape::Glyph(text, {0.2f, 0.28f, 0.6f, 0.44f}, eng::Color::White())};
    return r;
}

void AddSprites(ui::Atlas& atlas) {
    for (const TrayItem& item : kTray) {
        // BuildExactChangeTemplate() composes the same name for the tray sprites; change both
        // together or the pictures won't be found.
        const std::string name = std::string("coin ") + item.text;
        atlas.Add(name, item.note ? NoteRecipe(item.text, item.outer, item.inner, kNoteSize)
                                  : CoinRecipe(item.text, item.outer, item.inner, item.size));
    }
    // The money given, named by its amount as the game asks for it.
    atlas.Add("1euro given", CoinRecipe("1€", "e2b64c", "c9c9c9", kGivenSize.x));
    // These names must equal what GivenSpriteName() returns, the whole amount followed by "euro
    // given". A new amount in the game's x settings needs an entry here. Amounts below 5 are
    // coins, in line with GivenIsCoin().
    atlas.Add("2euro given", CoinRecipe("2€", "c9c9c9", "e2b64c", kGivenSize.x));
    atlas.Add("5euro given", NoteRecipe("5€", "8e9ea3", "c9d3d6", kGivenSize));
    atlas.Add("10euro given", NoteRecipe("10€", "e0707a", "f3b3b8", kGivenSize));
    atlas.Add("20euro given", NoteRecipe("20€", "5b7fc7", "a9bde6", kGivenSize));
    atlas.Add("50euro given", NoteRecipe("50€", "e89a4f", "f4c89b", kGivenSize));
}

ui::Grid* GridNode(eng::Object* parent, const char* name, eng::Vec2 pos, int perLine) {
    auto* grid = kit::Node(parent, name, pos)->AddComponent<ui::Grid>();
    // The cell is larger than a note (130 x 70) and than the widest coin (104), so neighbours
    // don't overlap. CoinBoxLayout also takes its cell size from these fields, through the result
    // grid.
    grid->cellWidth = 140;
    grid->cellHeight = 120;
    grid->maxPerLine = perLine;
    grid->pivot = {0, 1};
    return grid;
}

}  // namespace

eng::Object* BuildExactChangeTemplate(eng::Object* parent) {
    // The pictures go in first, before any sprite below refers to them by name.
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    const eng::Color ink = kit::Hex(kit::kInk), soft = kit::Hex(kit::kSoftInk);

    eng::Object* root = kit::Node(parent, "MG_exactchange");
    root->AddComponent<ui::UIPanel>();
    eng::Object* container = kit::Node(root, "container");

    kit::Label(container, "priceCaptionLBL", "Price", {-180, 420}, 32, soft);
    ui::Label* price = kit::Label(container, "priceLBL", "0.00€", {-180, 340}, 64, ink);
    kit::Label(container, "givenCaptionLBL", "Given", {180, 420}, 32, soft);
    ui::Sprite* given = kit::Sprite(container, "moneyGivenSPT", "5euro given", {180, 330}, kGivenSize,
                                    eng::Color::White(), 1);
    given->SetAtlas(kAtlas);
    ui::Label* givenLabel = kit::Label(container, "moneyGivenLBL", "5€", {180, 245}, 40, ink);

    ui::Sprite* box = kit::Sprite(container, "coinBoxSPT", "roundedFrame", {0, 40}, {640, 300}, soft, 0);
    box->SetType(ui::Sprite::Type::Sliced);
    // This position is only a start: ApplyBoxLayout() moves and scales the grid to fit the box.
    // The 5 columns are what the controller returns to for each question.
    ui::Grid* result = GridNode(container, "resultCoinsGrid", {0, 40}, 5);

    // Five items per line put the ten entries in two rows, 10€ to 50c above 20c to 1c.
    ui::Grid* tray = GridNode(container, "initialCoinsGrid", {-280, -190}, 5);
    for (const TrayItem& item : kTray) {
        const std::string name = std::string("coin ") + item.text;
        const eng::Vec2 size = item.note ? kNoteSize : eng::Vec2{item.size, item.size};
        ui::Sprite* s = kit::Sprite(&tray->object(), name, name, {}, size, eng::Color::White(), 2);
        s->SetAtlas(kAtlas);
        s->object().AddComponent<ui::TouchArea>();
        // The Coin component is what the controller searches the tray for; an item without one
        // would get no click handler and no index in the model.
        s->object().AddComponent<Coin>()->m_coinValue = item.value;
    }

    eng::Object* confirm =
        kit::Button(container, "confirmBT", "DONE", {0, -440}, {300, 90}, kit::Hex(kit::kDeepGreen));

    // The controller tests these references before using them, so a missing part drops only its
    // own behaviour. Without the result grid, for example, a tapped coin still counts but no copy
    // appears.
    auto* game = root->AddComponent<MG_ExactChange>();
    game->m_priceLabel = price;
    game->m_moneyGivenLabel = givenLabel;
    game->m_moneyGivenSprite = given;
    game->m_initialCoinsGrid = tray;
    game->m_resultCoinsGrid = result;
    game->m_coinBox = box;
    game->m_container = container;
    game->m_confirmButton = confirm;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
