/*
 * Builds the node trees of two game screens in code. Each builder makes a root with a panel,
 * places the card and labels on it, then adds the game component, hands it pointers to the labels
 * and buttons it works with, and returns the root.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/kit/AnswerButtons.h"
#include "minigames/speed/reflex/MG_reflex.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// A rounded answer button with a dark caption, which reads on the light green and red faces.
eng::Object* AnswerButton(eng::Object* parent, const char* name, const char* text, eng::Vec2 pos,
                          const char* color) {
    const eng::Vec2 size{290, 150};
    ui::Sprite* face = kit::Card(parent, name, pos, size, kit::Hex(color), 2);
    eng::Object* o = &face->object();
    // The box is relative to the button's centre, hence the half sizes: a 290 x 150 face starts at
    // (-145, -75).
    o->AddComponent<ui::TouchArea>()->SetBox({-size.x / 2, -size.y / 2, size.x, size.y});
    ui::Events::Of(*o);
    kit::Label(o, "label", text, {0, 0}, 60, kit::Hex(kit::kInk), 3);
    return o;
}

// The white card that holds the expressions.
void ExpressionCard(eng::Object* root, eng::Vec2 pos, eng::Vec2 size) {
    kit::Card(root, "expressionCard", pos, size, kit::Hex(kit::kCard), 0);
}

}  // namespace

eng::Object* BuildReflexTemplate(eng::Object* parent) {
    const eng::Color ink = kit::Hex(kit::kInk);
    eng::Object* root = kit::Node(parent, "MG_reflex");
    root->AddComponent<ui::UIPanel>();
    ExpressionCard(root, {0, 150}, {600, 560});
    ui::Label* top = kit::Label(root, "questionLBL", "(2 + 3)", {0, 300}, 96, ink);
    // Sits at the card's own centre, y = 150, with one label 150 above it and the other 150 below.
    kit::Sprite(root, "divider", "white", {0, 150}, {440, 6}, kit::Hex("cccccc"), 1);
    ui::Label* bottom = kit::Label(root, "answerLBL", "5", {0, 0}, 96, ink);
    auto* game = root->AddComponent<MG_reflex>();
    game->questionLBL = top;
    game->answerLBL = bottom;
    // The centres are 330 apart and each face is 290 wide, which leaves a gap of 40.
    game->yesButton = AnswerButton(root, "yesButton", "Yes", {165, -390}, kit::kGreen);
    game->noButton = AnswerButton(root, "noButton", "No", {-165, -390}, kit::kRed);
    return root;
}

eng::Object* BuildReflex2Template(eng::Object* parent) {
    const eng::Color ink = kit::Hex(kit::kInk);
    eng::Object* root = kit::Node(parent, "MG_reflex2");
    root->AddComponent<ui::UIPanel>();
    ExpressionCard(root, {0, 250}, {600, 320});
    ui::Label* top = kit::Label(root, "questionLBL", "(2 + 3)", {0, 250}, 104, ink);
    auto* game = root->AddComponent<MG_reflex2>();
    game->questionLBL = top;
    // Must be set before the loop, which reads it for each tile.
    game->buttonColor = kit::Hex(kit::kBlue);
    // Two by two, so that the longest forms ("(10 - 7)", "√100") fit their tiles.
    for (int j = 0; j < MG_reflex2::kTiles; ++j) {
        // Tiles 0 and 1 form the upper row, 2 and 3 the lower. A tile 4 would land on tile 2.
        const eng::Vec2 pos{j % 2 == 0 ? -150.0f : 150.0f, j < 2 ? -130.0f : -330.0f};
        game->answerButtons[j] = gamekit::BuildAnswerButton(root, j, pos, {280, 170}, game->buttonColor);
    }
    return root;
}
