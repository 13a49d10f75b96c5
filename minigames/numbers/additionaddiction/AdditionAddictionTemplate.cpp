#include <array>

#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/additionaddiction/MG_additionAddiction.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::AdditionAddiction {

eng::Object* BuildAdditionAddictionTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_additionaddiction");
    // The incoming number waits off the right edge; the clip keeps it out of sight.
    root->AddComponent<ui::UIPanel>()->SetClipping(true);
    const eng::Color buttonColor = eng::Color::White();

    // The head of the queue leaves to the left; the next number comes in from the right.
    const std::array<eng::Vec3, 5> slots{eng::Vec3{-330, 330}, eng::Vec3{-120, 330}, eng::Vec3{80, 330},
                                         eng::Vec3{220, 330}, eng::Vec3{480, 330}};
    std::array<eng::Ref<ui::Label>, 4> queue;
    for (int j = 0; j < 4; ++j) {
        const eng::Vec3 p = slots[j + 1];
        queue[j] = kit::Label(root, "topNumber" + std::to_string(j), "", {p.x, p.y}, j == 0 ? 120 : 70,
                              eng::Color::Black(), 3);
    }

    std::array<eng::Ref<eng::Object>, MG_additionAddiction::kTiles> pad;
    for (int k = 1; k <= MG_additionAddiction::kTiles; ++k) {
        const eng::Vec2 pos{-200.0f + 200.0f * ((k - 1) % 3), 60.0f - 170.0f * ((k - 1) / 3)};
        ui::Label* tile = kit::BoxLabel(root, std::to_string(k), std::to_string(k), pos, {180, 150}, 72,
                                        eng::Color::Black(), 2);
        kit::Card(&tile->object(), "bg", {0, 0}, {180, 150}, buttonColor, 1);
        tile->object().AddComponent<ui::TouchArea>();
        ui::Events::Of(tile->object());
        pad[k - 1] = &tile->object();
    }

    // Added last, so that its creation hook finds every part in place.
    auto* game = root->AddComponent<MG_additionAddiction>();
    game->numPad = pad;
    game->buttonColor = buttonColor;
    game->topNumbers = queue;
    game->labelPositions = slots;
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::AdditionAddiction
