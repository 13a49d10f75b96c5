/*
 * Draws the four fruits into an atlas and builds the object tree of the sorting screen. Markers,
 * cards and the crash point hang under one table node because the game copies local positions
 * between them. The finished parts are then handed to the MG_SpeedSort component, which depends on
 * their order and names: button 0 is left, the fruit is the card's first child, and the names in
 * spriteList match those in the atlas.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/speed/speedsort/MG_SpeedSort.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::SpeedSort {

namespace {

constexpr const char* kAtlas = "SpeedSort";
// With a card height of 100 the step between cards is 65, so the top card of a 12-card stack rests
// at 11 * 65 = 715 above the table, at y = 415 in the root.
constexpr float kCardW = 150, kCardH = 100, kStackY = -300, kPileX = 250;

void AddFruits(ui::Atlas& atlas) {
    using namespace ui::shape;
    const eng::Color stem = kit::Hex("6d4c2f"), leaf = kit::Hex("43a047");
    ui::Recipe apple;
    apple.shapes = {Ellipse({0.08f, 0.04f, 0.84f, 0.78f}, kit::Hex("e53935")),
                    Ellipse({0.22f, 0.42f, 0.2f, 0.22f}, kit::Hex("ffffff", 0.35f)),
                    Line({{0.5f, 0.72f}, {0.55f, 0.95f}}, 0.07f, stem),
                    Ellipse({0.56f, 0.78f, 0.3f, 0.14f}, leaf)};
    atlas.Add("apple", apple);

    ui::Recipe banana;
    // Both arcs share box and angles, so the thin darker one runs along the thick yellow one.
    banana.shapes = {Arc({0.1f, 0.2f, 0.8f, 0.9f}, 0.2f, 190, 160, kit::Hex("fdd835")),
                     Arc({0.1f, 0.2f, 0.8f, 0.9f}, 0.05f, 190, 160, kit::Hex("f9a825")),
                     Line({{0.9f, 0.62f}, {0.96f, 0.7f}}, 0.07f, stem),
                     Line({{0.08f, 0.6f}, {0.04f, 0.66f}}, 0.05f, stem)};
    atlas.Add("banana", banana);

    ui::Recipe orange;
    orange.shapes = {Ellipse({0.08f, 0.04f, 0.84f, 0.84f}, kit::Hex("fb8c00")),
                     Ellipse({0.24f, 0.5f, 0.18f, 0.18f}, kit::Hex("ffffff", 0.35f)),
                     Ellipse({0.46f, 0.8f, 0.08f, 0.08f}, stem), Ellipse({0.5f, 0.84f, 0.3f, 0.13f}, leaf)};
    atlas.Add("orange", orange);

    ui::Recipe grapes;
    const eng::Color grape = kit::Hex("7b1fa2");
    // Six circles in rows of three, two and one. They are 0.24 wide but 0.22 apart, so neighbours
    // overlap slightly, and each row is shifted by half a step, 0.11.
    for (auto [x, y] : {std::pair{0.2f, 0.55f},
                        {0.42f, 0.55f},
                        {0.64f, 0.55f},
                        {0.31f, 0.35f},
                        {0.53f, 0.35f},
                        {0.42f, 0.15f}})
        grapes.shapes.push_back(Ellipse({x - 0.02f, y - 0.02f, 0.24f, 0.24f}, grape));
    grapes.shapes.push_back(Line({{0.54f, 0.78f}, {0.6f, 0.97f}}, 0.06f, stem));
    grapes.shapes.push_back(Ellipse({0.58f, 0.8f, 0.3f, 0.13f}, leaf));
    atlas.Add("grapes", grapes);
}

// The picture named here is only a start value, since MG_prepareQuestion sets the sprite name for
// each question. It does not set the atlas, so that has to be done here.
ui::Sprite* Fruit(eng::Object* parent, const std::string& name, eng::Vec2 pos, float size, int depth) {
    ui::Sprite* s = kit::Sprite(parent, name, "apple", pos, {size, size}, eng::Color::White(), depth);
    s->SetAtlas(kAtlas);
    return s;
}

}  // namespace

eng::Object* BuildSpeedSortTemplate(eng::Object* parent) {
    AddFruits(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_speedsort");
    root->AddComponent<ui::UIPanel>();

    // Markers and cards share one space, so a sorted card lands on its pile.
    eng::Object* table = kit::Node(root, "table", {0, kStackY});
    ui::Sprite* leftMark = Fruit(table, "leftSprite", {-kPileX, 0}, 90, 1);
    ui::Sprite* rightMark = Fruit(table, "rightSprite", {kPileX, 0}, 90, 1);
    eng::Object* cards = kit::Node(table, "cardsGRP");
    // The y of this node is the target of falling cards and is read in table space: -300 - 800
    // puts it at -1100 in the root, far beyond half the reference height of 667.
    eng::Object* crash = kit::Node(table, "crashPositionTF", {0, -800});

    ui::Sprite* card = kit::Card(root, "cardTemplate", {0, 0}, {kCardW, kCardH}, eng::Color::White(), 3);
    // Its own panel, so each card draws whole over or under its neighbours.
    card->object().AddComponent<ui::UIPanel>()->SetDepth(3);
    // MG_prepareQuestion looks for the fruit at child 0; if the rim came first, it would get the
    // fruit's name instead.
    Fruit(&card->object(), "fruit", {0, 0}, 80, 4)->object().SetAsFirstSibling();
    kit::Sprite(&card->object(), "rim", "roundedFrame", {0, 0}, {kCardW, kCardH}, kit::Hex("b8b8b8"), 4);
    // The template itself stays hidden; its clones are switched on card by card for each question.
    card->object().SetActive(false);

    // Shares its x with the left pile, so each button stands under the pile it feeds.
    eng::Object* left = kit::IconButton(root, "leftButton", "arrowLeft", {-kPileX, kStackY - 170}, 120,
                                        kit::Hex(kit::kBlue), eng::Color::White());
    eng::Object* right = kit::IconButton(root, "rightButton", "arrowRight", {kPileX, kStackY - 170}, 120,
                                         kit::Hex(kit::kBlue), eng::Color::White());

    auto* game = root->AddComponent<MG_SpeedSort>();
    // The order matters: the index of a button is the answer it gives, compared with the 0 or 1 in
    // the stack's list.
    game->answerButtons = {left, right};
    game->leftSprite = leftMark;
    game->rightSprite = rightMark;
    game->cardsGRP = cards;
    game->cardTemplate = &card->object();
    game->crashPositionTF = crash;
    // Each name must exist in the atlas filled by AddFruits, as two of them are drawn per
    // question.
    game->spriteList = {"apple", "banana", "orange", "grapes"};
    game->atlas = kAtlas;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::SpeedSort
