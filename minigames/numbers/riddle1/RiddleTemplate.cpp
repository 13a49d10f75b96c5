#include "core/widgets/ScreenKit.h"
#include "minigames/kit/AnswerButtons.h"
#include "minigames/numbers/riddle1/MG_riddle.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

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
                       kit::Hex("c26a00")};
    for (int j = 0; j < MG_riddle::kAnswers; ++j)
        game->answerButtons[j] =
            gamekit::BuildAnswerButton(root, j, {-255.0f + 170.0f * j, -400}, {150, 110}, game->buttonColor);
    game->questionLBL = question;
    game->fontTestLBL = fontTest;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
