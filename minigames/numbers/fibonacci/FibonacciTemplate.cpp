/*
 * Builds the widget tree of the screen and hands its parts to the controller placed on the root.
 * The labels and buttons are made first, then stored in the controller's fields, through which it
 * reaches them during play.
 */
#include "core/widgets/ScreenKit.h"
#include "minigames/kit/AnswerButtons.h"
#include "minigames/numbers/fibonacci/MG_fibonacci.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

eng::Object* BuildFibonacciTemplate(eng::Object* parent) {
    const eng::Color ink = kit::Hex(kit::kInk);
    eng::Object* root = kit::Node(parent, "MG_fibonacci");
    root->AddComponent<ui::UIPanel>();

    ui::Label* question = kit::Label(root, "questionLBL", "0 + 1 = ?", {0, 410}, 64, ink);
    eng::Object* spiral = kit::Node(root, "spiral", {0, -10});
    ui::Label* element = kit::Label(spiral, "fibTemplateLBL", "1\n", {0, 0}, 96, kit::Hex(kit::kBlue));
    // Stays invisible, as it serves as the source the controller clones for each spiral element.
    element->SetAlpha(0);
    ui::Label* series = kit::Label(root, "fibSeriesLBL", "Fibonacci Series: ", {0, -270}, 32, ink);
    series->SetOverflow(ui::Label::Overflow::ResizeHeight);
    series->SetSize(680, 40);
    series->SetAlignment(ui::Label::Alignment::Center);

    auto* game = root->AddComponent<MG_fibonacci>();
    game->buttonColor = kit::Hex(kit::kBlue);
    // The centres fall at x = -255, -85, 85 and 255, symmetric about the middle; a width of 150 on
    // a step of 170 leaves gaps of 20.
    for (int j = 0; j < MG_fibonacci::kAnswers; ++j)
        game->answerButtons[j] =
            gamekit::BuildAnswerButton(root, j, {-255.0f + 170.0f * j, -410}, {150, 110}, game->buttonColor);
    game->questionLBL = question;
    game->fibTemplateLBL = element;
    game->fibSeriesLBL = series;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
