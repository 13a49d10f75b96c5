/*
 * Builds the node tree of the dot screen and gives the controller its template dot, the parent for
 * the clones and the two dot colours.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/dotsequence/MG_dotSequence.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

eng::Object* BuildDotSequenceTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_dotsequence");
    root->AddComponent<ui::UIPanel>();
    kit::Card(root, "board", {0, 10}, {700, 820}, eng::Color::White(), 0);
    eng::Object* container = kit::Node(root, "dotsContainer", {0, 10});
    ui::Sprite* dot = kit::Sprite(container, "dotTemplate", "circle", {}, {76, 76}, kit::Hex("c9ccd3"), 2);
    // Each dot in play is a clone of this object, so the touch area is put on it once, here.
    dot->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(dot->object());
    kit::Label(root, "hintLBL", "Tap the dots in the order they appeared", {0, -450}, 34,
               kit::Hex(kit::kInk));
    auto* game = root->AddComponent<MG_dotSequence>();
    game->dotTemplateSPT = dot;
    game->dotsContainer = container;
    game->activeDotColor = kit::Hex(kit::kBlue);
    // Same grey as the template sprite, so a dot looks alike before and after it lights up.
    game->inactiveDotColor = kit::Hex("c9ccd3");
    return root;
}
