/*
 * Builds the screen, a word above two coloured buttons, and hands these parts to the MG_BluePink
 * component, which fills in the text and sizes when the game starts.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/speed/bluepink/MG_BluePink.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_BluePink {

namespace {
constexpr const char* kBlue = "3f6fd8";
constexpr const char* kPink = "f06292";

ui::Sprite* ColourButton(eng::Object* parent, const char* name, eng::Vec2 pos, const char* hex) {
    // This size holds only until MG_initGame sets the catalogue's width and height.
    ui::Sprite* button = kit::Card(parent, name, pos, {280, 160}, kit::Hex(hex), 2);
    // The box follows the sprite, so the catalogue's sizes are also what takes the taps.
    button->object().AddComponent<ui::TouchArea>();
    return button;
}
}  // namespace

eng::Object* BuildBluePinkTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_bluepink");
    root->AddComponent<ui::UIPanel>();
    ui::Label* word = kit::Label(root, "myQuestionLabel", "", {0, 160}, 64, kit::Hex(kit::kInk));
    // The button centres are 360 apart, so a gap of 20 remains even at the greatest width of 340.
    ui::Sprite* blue = ColourButton(root, "myBlueButton", {-180, -220}, kBlue);
    ui::Sprite* pink = ColourButton(root, "myPinkButton", {180, -220}, kPink);

    auto* game = root->AddComponent<MG_BluePink>();
    game->myQuestionLabel = word;
    game->myBlueButton = blue;
    game->myPinkButton = pink;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::MG_BluePink
