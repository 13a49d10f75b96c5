#include "core/widgets/ScreenKit.h"
#include "minigames/speed/swipeme/MG_swipeMe.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kAtlas = "SwipeMe";
// Both arrows stay above 4.5 : 1 on the screen background, so their words in the tutorial text
// read too.
constexpr const char* kBlueArrow = "405dbc";
constexpr const char* kRedArrow = "c62828";

void AddSprites(ui::Atlas& atlas) {
    // A bold arrow pointing left: a wide head and a thick shaft, with a soft white rim inside.
    ui::Recipe arrow;
    arrow.size = {320, 240};
    const std::vector<eng::Vec2> outline = {{0.02f, 0.5f}, {0.45f, 0.98f}, {0.45f, 0.7f}, {0.98f, 0.7f},
                                            {0.98f, 0.3f}, {0.45f, 0.3f},  {0.45f, 0.02f}};
    arrow.shapes = {ui::shape::Polygon(outline)};
    std::vector<eng::Vec2> rim = outline;
    rim.push_back(outline.front());
    arrow.shapes.push_back(ui::shape::Line(rim, 0.02f, kit::Hex("ffffff", 0.35f)));
    atlas.Add("arrow", arrow);
}

}  // namespace

eng::Object* BuildSwipeMeTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_swipeme");
    root->AddComponent<ui::UIPanel>();

    eng::Object* stage = kit::Node(root, "stage", {0, 40});
    ui::Sprite* arrow = kit::Sprite(stage, "arrowSPT", "arrow", {0, 0}, {320, 240}, kit::Hex(kBlueArrow), 2);
    arrow->SetAtlas(kAtlas);

    // The whole play field takes the swipes.
    auto* area = kit::Node(root, "gestureCollider", {0, 0})->AddComponent<ui::Widget>();
    area->SetSize(750, 900);
    area->SetColor(eng::Color::Clear());
    area->SetDepth(5);
    area->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(area->object());
    eng::Object* hand = kit::Node(root, "tutorialHandPosition", {0, -260});

    auto* game = root->AddComponent<MG_swipeMe>();
    game->blueColor = kit::Hex(kBlueArrow);
    game->redColor = kit::Hex(kRedArrow);
    game->gestureCollider = &area->object();
    game->arrowSPT = arrow;
    game->tutorialHandPosition = hand;
    return root;
}
