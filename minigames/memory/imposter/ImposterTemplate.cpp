/*
 * Builds the screens of the three odd-one-out games. A shared step registers the sprites, makes
 * the root with its panel and game component, and hangs a centred grid below it. Each builder then
 * adds one inactive template item and hands it to the game, which clones it into the grid for each
 * question. The sprites are drawn from shapes whose coordinates are fractions of the sprite's
 * size, with y pointing up.
 */
#include <vector>

#include "core/widgets/ScreenKit.h"
#include "minigames/memory/imposter/MG_ColorImposter.h"
#include "minigames/memory/imposter/MG_imposterEmoji.h"
#include "minigames/memory/imposter/MG_theImposter.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kAtlas = "Imposter";
// Nine rows of this fill the play area between the progress dots and the footer text.
constexpr float kCell = 96;
// Smaller than the cell, which leaves a gap of 96 - 84 = 12 units between neighbouring items.
constexpr float kItem = 84;
const eng::Vec2 kGridCentre{0, -15};

using ui::shape::Arc;
using ui::shape::Ellipse;
using ui::shape::Line;
using ui::shape::Polygon;

const eng::Color kFaceRim = kit::Hex("b07a12");
const eng::Color kFace = kit::Hex("ffcd3c");
const eng::Color kFeature = kit::Hex("4a3020");

// Centred on cx: the left edge lies half of the 0.12 width before it.
ui::Shape Eye(float cx) {
    return Ellipse({cx - 0.06f, 0.53f, 0.12f, 0.18f}, kFeature);
}

// Two circles form the lobes and a triangle the point, all measured in s around (cx, cy). The
// circles overlap by 0.1 * s in the middle, so no gap shows between them, and the tip lies 0.55 *
// s below the centre.
std::vector<ui::Shape> Heart(float cx, float cy, float s, eng::Color c) {
    return {
        Ellipse({cx - 0.5f * s, cy - 0.15f * s, 0.55f * s, 0.55f * s}, c),
        Ellipse({cx - 0.05f * s, cy - 0.15f * s, 0.55f * s, 0.55f * s}, c),
        Polygon({{cx - 0.47f * s, cy + 0.05f * s}, {cx, cy - 0.55f * s}, {cx + 0.47f * s, cy + 0.05f * s}},
                c)};
}

// Angles are degrees, counter-clockwise from the right: 205 plus a sweep of 130 ends at 335 and
// passes the bottom at 270, so the ends of the mouth turn up. The sad mouth sweeps from 25 to 155
// over the top instead.
ui::Shape Smile() {
    return Arc({0.24f, 0.17f, 0.52f, 0.5f}, 0.07f, 205, 130, kFeature);
}

// The rim and the slightly smaller disc come first so that the features are painted over them. The
// name must be one of kEmojiNames, because the emoji game builds the same prefixed name when it
// picks a sprite.
void AddFace(ui::Atlas& atlas, std::string_view name, std::vector<ui::Shape> features) {
    ui::Recipe r;
    r.size = {128, 128};
    r.shapes = {Ellipse({0, 0, 1, 1}, kFaceRim), Ellipse({0.05f, 0.05f, 0.9f, 0.9f}, kFace)};
    r.shapes.insert(r.shapes.end(), features.begin(), features.end());
    atlas.Add(std::string(Imposter::kEmoticonPrefix) + std::string(name), std::move(r));
}

void AddSprites(ui::Atlas& atlas) {
    // Six faces that share the yellow disc and tell apart by their eyes and mouth.
    AddFace(atlas, "smiley", {Eye(0.35f), Eye(0.65f), Smile()});
    AddFace(atlas, "blink",
            {Eye(0.35f), Arc({0.56f, 0.52f, 0.18f, 0.16f}, 0.05f, 20, 140, kFeature), Smile()});
    AddFace(atlas, "sad",
            {Eye(0.35f), Eye(0.65f), Arc({0.27f, 0.12f, 0.46f, 0.34f}, 0.07f, 25, 130, kFeature)});
    AddFace(atlas, "flatMouth",
            {Eye(0.35f), Eye(0.65f), Line({{0.33f, 0.3f}, {0.67f, 0.3f}}, 0.07f, kFeature)});
    std::vector<ui::Shape> love = Heart(0.34f, 0.62f, 0.24f, kit::Hex("e0245e"));
    for (const ui::Shape& s : Heart(0.66f, 0.62f, 0.24f, kit::Hex("e0245e"))) love.push_back(s);
    love.push_back(Smile());
    AddFace(atlas, "loveEyes", love);
    // An open grin with the tongue hanging over its lower edge.
    ui::Shape grin = Ellipse({0.27f, 0.16f, 0.46f, 0.4f}, kFeature);
    // Half a turn from 180 degrees keeps the lower half of the ellipse, which gives the mouth a
    // flat upper edge.
    grin.start = 180;
    grin.sweep = 180;
    AddFace(atlas, "tongue",
            {Eye(0.35f), Eye(0.65f), grin, Ellipse({0.38f, 0.08f, 0.24f, 0.22f}, kit::Hex("f06a7a"))});

    ui::Recipe tile;
    tile.size = {128, 128};
    // No colour is given here; the colour game tints each clone.
    tile.shapes = {ui::shape::Rect({0, 0, 1, 1}, 0.18f)};
    atlas.Add("tile", tile);
}

// The game's root and the grid the items are laid out in.
template <class Game>
Game* Root(eng::Object* parent, const char* name, eng::Object*& root) {
    // Done for each game, so a screen finds its sprites whichever of the three is built first.
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    root = kit::Node(parent, name);
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<Game>();
    auto* grid = kit::Node(root, "charsGrid", kGridCentre)->AddComponent<ui::Grid>();
    grid->cellWidth = grid->cellHeight = kCell;
    grid->pivot = {0.5f, 0.5f};
    game->charsGrid = grid;
    return game;
}

ui::Sprite* SpriteItem(eng::Object* root, const char* name, const char* sprite) {
    ui::Sprite* s = kit::Sprite(root, name, sprite, kGridCentre, {kItem, kItem}, eng::Color::White(), 3);
    s->SetAtlas(kAtlas);
    // The touch area belongs to the template so that its clones can take the taps ImposterGame
    // listens for.
    s->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(s->object());
    s->object().SetActive(false);
    return s;
}

}  // namespace

eng::Object* BuildTheImposterTemplate(eng::Object* parent) {
    eng::Object* root = nullptr;
    auto* game = Root<MG_theImposter>(parent, "MG_theImposter", root);
    ui::Label* label = kit::Label(root, "charTemplateLBL", "B", kGridCentre, 80, kit::Hex(kit::kInk), 3);
    label->object().AddComponent<ui::TouchArea>()->SetBox({-kCell / 2, -kCell / 2, kCell, kCell});
    ui::Events::Of(label->object());
    label->object().SetActive(false);
    game->charTemplateLBL = label;
    return root;
}

eng::Object* BuildImposterEmojiTemplate(eng::Object* parent) {
    eng::Object* root = nullptr;
    auto* game = Root<MG_imposterEmoji>(parent, "MG_imposterEmoji", root);
    // The smiley is just a starting picture; each clone gets its own sprite name when its variant
    // is shown.
    game->emojiTemplateSPT = SpriteItem(root, "emojiTemplateSPT", "emoticon_smiley");
    return root;
}

eng::Object* BuildColorImposterTemplate(eng::Object* parent) {
    eng::Object* root = nullptr;
    auto* game = Root<MG_ColorImposter>(parent, "MG_ColorImposter", root);
    game->tileTemplateSPT = SpriteItem(root, "tileTemplateSPT", "tile");
    return root;
}
