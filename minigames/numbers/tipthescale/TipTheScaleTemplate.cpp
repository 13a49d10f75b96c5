#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/tipthescale/MG_tip_the_scale.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// One balance scale: the beam (child 0) carries the four pan slots as its children 0 to 3
// (0 and 1 on the left pan, 2 and 3 on the right), then the pans; the stand does not tilt.
// Kept compact: at the 1.6 size of the stacked layouts, 170 units apart, a fully tilted scale
// still clears the stand of the one above it.
eng::Object* BuildScale(eng::Object* parent) {
    const eng::Color ink = kit::Hex(kit::kInk);
    const eng::Color steel = kit::Hex(kit::kSoftInk);
    eng::Object* scale = kit::Node(parent, "scale");
    ui::Sprite* beam = kit::Sprite(scale, "lever", "bar", {0, 0}, {200, 10}, ink, 2);
    beam->SetType(ui::Sprite::Type::Sliced);
    const float slotX[4] = {-86, -56, 86, 56};
    for (int i = 0; i < 4; ++i) {
        ui::Sprite* slot = kit::Sprite(&beam->object(), "slot" + std::to_string(i), "circle", {slotX[i], 20},
                                       {28, 28}, eng::Color::White(), 4);
        slot->object().SetActive(false);
    }
    kit::Sprite(&beam->object(), "leftPan", "bar", {-72, 6}, {74, 6}, steel, 3);
    kit::Sprite(&beam->object(), "rightPan", "bar", {72, 6}, {74, 6}, steel, 3);
    kit::Sprite(scale, "stand", "triangle", {0, -23}, {36, 36}, steel, 1);
    return scale;
}

}  // namespace

eng::Object* BuildTipTheScaleTemplate(eng::Object* parent) {
    eng::Object* root = kit::Node(parent, "MG_tipthescale");
    root->AddComponent<ui::UIPanel>();

    // The scales drop in from above and fall out below: the field shows them only between the
    // progress dots and the answer symbols.
    ui::UIPanel* field = kit::PanelNode(root, "scaleField", 0);
    field->SetClipping(true);
    field->SetClipRect({-375, -360, 750, 790});
    eng::Object* container = kit::Node(&field->object(), "scaleContainer", {0, 0});
    eng::Object* prototype = BuildScale(container);

    eng::Object* symbols = kit::Node(root, "answerSymbols", {0, -420});
    const char* shapes[] = {"circle", "square", "triangle", "star"};
    for (int i = 0; i < TipTheScaleModel::kAnswerSymbols; ++i) {
        ui::Sprite* s = kit::Sprite(symbols, std::string("symbol") + shapes[i], shapes[i], {0, 0}, {110, 110},
                                    eng::Color::White(), 5);
        s->object().AddComponent<ui::TouchArea>();
        ui::Events::Of(s->object());
        s->object().SetActive(false);
    }

    // Added last, so that its creation hook finds every part in place.
    auto* game = root->AddComponent<MG_tip_the_scale>();
    game->scaleContainer = container;
    game->scalePrototype = prototype;
    game->answerSymbolsContainer = symbols;
    game->spriteColors = {kit::Hex(kit::kRed), kit::Hex(kit::kBlue), kit::Hex(kit::kYellow),
                          kit::Hex(kit::kGreen), kit::Hex(kit::kPurple)};
    // The tilt per frame: quick at first, settling as the 0.6 s run out.
    game->tiltCurve = KeyframeCurve({{1, 10}, {2, 5}, {4, 1}, {10, 0}});
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
