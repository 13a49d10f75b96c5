/*
 * Builds the object tree of the dot-counting screen: a field with the hint axes and the dot to
 * clone, a hint label, four answer buttons and, at the end, the controller that is handed
 * references to them. The axes, the dot, the label and the buttons all start inactive;
 * MG_countDots shows or clones them question by question.
 */
#include <array>

#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/dotcount/MG_countDots.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

eng::Object* BuildCountDotsTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_dotcount");
    root->AddComponent<ui::UIPanel>();
    const eng::Color ink = kit::Hex(kit::kInk);

    eng::Object* field = kit::Node(root, "dots", {0, 130});
    std::vector<eng::Ref<eng::Object>> axes;
    // Axis k splits the field into k + 2 sectors (the circle's), axis 2 is the block's cross.
    for (int k = 0; k < CountDotsModel::kHintAxisCount; ++k) {
        ui::UIPanel* axis = kit::PanelNode(field, "hintAxis" + std::to_string(k), 0);
        const int rays = k + 2;
        for (int r = 0; r < rays; ++r) {
            ui::Sprite* ray =
                kit::Sprite(&axis->object(), "ray" + std::to_string(r), "white", {0, 0}, {330, 6}, ink);
            // The pivot in the middle of the left edge keeps one end of the ray on the field's
            // centre, so the rotation below fans the rays outwards. For k = 1 the three rays stand
            // at 90, 210 and 330 degrees.
            ray->SetPivot({0, 0.5f});
            ray->object().SetLocalEuler({0, 0, 90.0f + 360.0f * r / rays});
        }
        axis->SetAlpha(0);
        axis->object().SetActive(false);
        axes.emplace_back(&axis->object());
    }
    ui::Sprite* dot = kit::Sprite(field, "dotTemplate", "circle", {0, 0}, {36, 36}, kit::Hex(kit::kBlue), 2);
    dot->object().SetActive(false);

    ui::Label* hint = kit::Label(root, "hintLBL", "", {0, -250}, 56, eng::Color::White(), 3);
    hint->object().SetActive(false);

    const eng::Color buttonColor = eng::Color::White();
    std::array<eng::Ref<ui::Label>, CountDotsModel::kAnswerCount> buttons;
    for (int j = 0; j < CountDotsModel::kAnswerCount; ++j) {
        // The centres come out at x = -255, -85, 85 and 255, which leaves 20 units between the
        // 150-wide buttons.
        const eng::Vec2 pos{-255.0f + 170.0f * j, -430};
        ui::Label* button =
            kit::BoxLabel(root, "answer" + std::to_string(j), "", pos, {150, 130}, 64, ink, 2);
        // ButtonBackground() fetches this card as child 0 of the label, so no other child may come
        // before it.
        kit::Card(&button->object(), "bg", {0, 0}, {150, 130}, buttonColor, 1);
        button->object().AddComponent<ui::TouchArea>();
        ui::Events::Of(button->object());
        button->object().SetActive(false);
        buttons[j] = button;
    }

    // Added last, so that its creation hook finds every part in place.
    auto* game = root->AddComponent<MG_countDots>();
    game->answerButtons = buttons;
    game->buttonColor = buttonColor;
    game->dotTemplateSPT = dot;
    game->hintAxis = axes;
    game->hintLBL = hint;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
