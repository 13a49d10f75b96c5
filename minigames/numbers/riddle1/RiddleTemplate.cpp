#include <string>

#include "core/ScreenKit.h"
#include "minigames/numbers/riddle1/MG_riddle.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// A label that shows its number, takes taps on a fixed box, and carries its background first.
ui::Label* AnswerButton(eng::Object* parent, int j, eng::Vec2 pos, eng::Vec2 size, eng::Color color) {
    ui::Label* label =
        kit::Label(parent, "answerBT" + std::to_string(j), "0", pos, 56, eng::Color::White(), 3);
    eng::Object& o = label->object();
    ui::Sprite* bg = kit::Card(&o, "bg", {0, 0}, size, color, 2);
    bg->object().SetAsFirstSibling();
    o.AddComponent<ui::TouchArea>()->SetBox({-size.x / 2, -size.y / 2, size.x, size.y});
    return label;
}

}  // namespace

eng::Object* BuildRiddleTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_riddle1");
    root->AddComponent<ui::UIPanel>();

    kit::Card(root, "questionCard", {0, 130}, {690, 520}, eng::Color::White(), 0);
    // White, so that the colour codes of the text show as they are.
    ui::Label* question = kit::Label(root, "questionLBL", "", {0, 130}, 54, eng::Color::White(), 1);
    question->SetAlignment(ui::Label::Alignment::Center);
    question->SetSpacingY(24);
    // Measured once: the four suits at this size are well over 100 units wide in a font that has them.
    ui::Label* fontTest = kit::Label(root, "fontTestLBL", "♠♣♥♦", {0, -250}, 40, kit::Hex(kit::kInk), 1);
    fontTest->SetAlpha(0);

    auto* game = root->AddComponent<MG_riddle>();
    game->buttonColor = kit::Hex(kit::kBlue);
    game->dotColors = {kit::Hex("e53935"), kit::Hex("2e7dd7"), kit::Hex("2e9e5b"), kit::Hex("8e44ad"),
                       kit::Hex("ef8c1a")};
    for (int j = 0; j < MG_riddle::kAnswers; ++j)
        game->answerButtons[j] =
            AnswerButton(root, j, {-255.0f + 170.0f * j, -400}, {150, 110}, game->buttonColor);
    game->questionLBL = question;
    game->fontTestLBL = fontTest;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
