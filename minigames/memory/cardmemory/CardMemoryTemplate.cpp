/*
 * Builds two one-back screens, one around a picture card and one around a number. Each function
 * creates the nodes above the buttons, then the controller, and stores the parts in the
 * controller's fields. AnswerButtons serves both screens, as both controllers derive from
 * OneBackController, which holds the two button references.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/memory/cardmemory/MG_cardMemory.h"
#include "minigames/memory/cardmemory/MG_memory.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// Dark enough for white text at 4.5 : 1.
constexpr const char* kSameGreen = "2e7d5b";
constexpr const char* kDifferentRed = "b83a31";

void AnswerButtons(eng::Object* root, OneBackController* game) {
    game->noButton = kit::Button(root, "noButton", "DIFFERENT", {-175, -360}, {310, 140},
                                 kit::Hex(kDifferentRed), eng::Color::White(), 40);
    game->yesButton = kit::Button(root, "yesButton", "SAME", {175, -360}, {310, 140}, kit::Hex(kSameGreen),
                                  eng::Color::White(), 40);
}

}  // namespace

eng::Object* BuildCardMemoryTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_cardmemory");
    root->AddComponent<ui::UIPanel>();
    eng::Object* anchor = kit::Node(root, "cardAnchor", {0, 110});
    // The card is made later by MG_cardMemory::MG_initGame and gets a local scale of one under
    // this node, so the 2.6 here sets its size.
    anchor->SetLocalScale(eng::Vec3::One() * 2.6f);
    kit::Label(root, "hintLBL", "Same card as before?", {0, -210}, 40, kit::Hex(kit::kInk));
    auto* game = root->AddComponent<MG_cardMemory>();
    game->cardAnchor = anchor;
    AnswerButtons(root, game);
    return root;
}

eng::Object* BuildMemoryTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_samesame");
    root->AddComponent<ui::UIPanel>();
    // White behind the grey part of the instruction keeps it legible.
    kit::Card(root, "questionBG", {0, 330}, {640, 110}, eng::Color::White(), 0);
    // White, so the instruction's own colour codes show as written.
    ui::Label* question = kit::Label(root, "questionLBL", "", {0, 330}, 44, eng::Color::White(), 1);
    // The label box lies 20 units inside this card on each side, which keeps the number off its
    // edge.
    kit::Card(root, "numberBG", {0, 60}, {560, 300}, eng::Color::White(), 0);
    ui::Label* number =
        kit::BoxLabel(root, "numberLBL", "", {0, 60}, {520, 260}, 120, kit::Hex(kit::kInk), 1);
    // The controller must exist before AnswerButtons, which writes the buttons into it.
    auto* game = root->AddComponent<MG_memory>();
    game->numberLBL = number;
    game->questionLBL = question;
    AnswerButtons(root, game);
    return root;
}
