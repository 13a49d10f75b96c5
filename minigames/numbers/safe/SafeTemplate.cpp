/*
 * Builds the padlock screen in code: it draws the lock's own sprites into an atlas, then assembles
 * the object tree and hands the parts to the MG_safe component through its public fields.
 * Everything belonging to the padlock hangs under one pad node, so moving that node carries the
 * shackle, body and wheels together. The wheels, their cover and the touch area share one centre,
 * and explicit depths decide what covers what.
 */
#include <cmath>
#include <string>

#include "core/widgets/ScreenKit.h"
#include "minigames/numbers/safe/MG_safe.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

constexpr const char* kAtlas = "Safe";
constexpr float kPi = 3.14159265f;

void AddSprites(ui::Atlas& atlas) {
    // A wheel with a notch at every tenth of a turn, the first straight up.
    ui::Recipe wheel;
    wheel.size = {200, 200};
    wheel.shapes = {ui::shape::Ellipse({0, 0, 1, 1}),
                    ui::shape::Ring({0.02f, 0.02f, 0.96f, 0.96f}, 0.03f, kit::Hex("000000", 0.25f))};
    for (int k = 0; k < 10; ++k) {
        // Notches stand 36 degrees apart, the same step SafeModel snaps to, so a snapped wheel
        // always has a notch at the top.
        const float a = kPi / 2 + k * kPi / 5;
        const eng::Vec2 in{0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a)};
        const eng::Vec2 out{0.5f + 0.47f * std::cos(a), 0.5f + 0.47f * std::sin(a)};
        wheel.shapes.push_back(ui::shape::Line({in, out}, 0.015f, kit::Hex("000000", 0.35f)));
    }
    atlas.Add("wheel", wheel);

    ui::Recipe shackle;
    shackle.size = {360, 300};
    shackle.shapes = {ui::shape::Arc({0.05f, 0.2f, 0.9f, 0.8f}, 0.16f, 0, 180),
                      ui::shape::Rect({0.05f, 0, 0.145f, 0.62f}),
                      ui::shape::Rect({0.805f, 0, 0.145f, 0.62f})};
    atlas.Add("shackle", shackle);

    ui::Recipe gloss;
    gloss.size = {200, 200};
    gloss.shapes = {ui::shape::Ring({0, 0, 1, 1}, 0.05f, kit::Hex("ffffff", 0.35f)),
                    ui::shape::Arc({0.08f, 0.08f, 0.84f, 0.84f}, 0.06f, 30, 120, kit::Hex("ffffff", 0.25f))};
    atlas.Add("gloss", gloss);
}

ui::Sprite* SafeSprite(eng::Object* parent, const char* name, const char* sprite, eng::Vec2 pos,
                       eng::Vec2 size, eng::Color color, int depth) {
    // kit::Sprite makes the sprite, then the atlas is switched to the one AddSprites filled, where
    // these sprite names are defined.
    ui::Sprite* s = kit::Sprite(parent, name, sprite, pos, size, color, depth);
    s->SetAtlas(kAtlas);
    return s;
}

// A wheel with its dot: the peg turns the dot about the wheel's centre, the dot sits straight up.
ui::Sprite* Wheel(eng::Object* parent, int k, float diameter, const char* color, eng::Object** peg) {
    const std::string n = std::to_string(k);
    // Depth 5 - k puts the smallest wheel in front: wheel 1 gets 4, wheel 3 gets 2. With the
    // reverse order the large wheel would hide the others.
    ui::Sprite* wheel = SafeSprite(parent, ("wheel" + n + "SPT").c_str(), "wheel", {}, {diameter, diameter},
                                   kit::Hex(color), 5 - k);
    *peg = kit::Node(&wheel->object(), "peg" + n);
    // The dot's centre lies 26 inside the rim, at 74, 134 and 194 for the three diameters. Its
    // depth of 6 lifts it over all wheel faces.
    kit::Sprite(*peg, "dot", "circle", {0, diameter / 2 - 26}, {28, 28}, eng::Color::White(), 6);
    return wheel;
}

}  // namespace

eng::Object* BuildSafeTemplate(eng::Object* parent) {
    AddSprites(ui::UI::Of(parent->engine()).atlases().Get(kAtlas));
    eng::Object* root = kit::Node(parent, "MG_safe");
    root->AddComponent<ui::UIPanel>();
    auto* game = root->AddComponent<MG_safe>();

    eng::Object* pad = kit::Node(root, "lockpadTF", {0, 0});
    game->lockpadTF = pad;
    game->chackleClosedPos = kit::Node(pad, "chackleClosedPos", {0, 250});
    // The open position is 90 above the closed one, where the shackle starts.
    game->chackleOpenPos = kit::Node(pad, "chackleOpenPos", {0, 340});
    game->chackleTF =
        &SafeSprite(pad, "chackleTF", "shackle", {0, 250}, {360, 300}, kit::Hex("b0b6c0"), 0)->object();
    kit::Card(pad, "bodySPT", {0, -40}, {520, 560}, kit::Hex("4a4f5c"), 1);
    // The outer wheel's top is at -40 + 220 = 180 in the pad, so this marker sits just above the
    // rim, on the vertical line where the dots must meet.
    kit::Sprite(pad, "markerSPT", "triangle", {0, 208}, {34, 26}, eng::Color::White(), 2)
        ->object()
        .SetLocalEuler({0, 0, 180});

    eng::Object* wheels = kit::Node(pad, "wheels", {0, -40});
    // Wheel writes through a plain pointer, while the controller's fields are Refs, so the pegs
    // pass through these locals.
    eng::Object *peg1 = nullptr, *peg2 = nullptr, *peg3 = nullptr;
    game->wheel3SPT = Wheel(wheels, 3, 440, "7d8696", &peg3);
    game->wheel2SPT = Wheel(wheels, 2, 320, "9aa3b2", &peg2);
    game->wheel1SPT = Wheel(wheels, 1, 200, "b9c0cc", &peg1);
    game->peg1 = peg1;
    game->peg2 = peg2;
    game->peg3 = peg3;
    game->wheelCoverSPT =
        SafeSprite(wheels, "wheelCoverSPT", "gloss", {}, {440, 440}, eng::Color::White(), 7);

    auto* area = kit::Node(wheels, "gestureCollider")->AddComponent<ui::Widget>();
    // The invisible touch square reaches 20 past the outer wheel on each side, and its depth of 8
    // puts it in front of the cover at 7.
    area->SetSize(480, 480);
    area->SetColor(eng::Color::Clear());
    area->SetDepth(8);
    area->object().AddComponent<ui::TouchArea>();
    ui::Events::Of(area->object());
    game->gestureCollider = &area->object();
    // Points on the rim, where a scripted finger can start its circle.
    kit::Node(&area->object(), "rimRight", {150, 0});
    kit::Node(&area->object(), "rimTop", {0, 150});
    kit::Node(&area->object(), "rimLeft", {-150, 0});
    kit::Node(&area->object(), "rimBottom", {0, -150});
    // The same point as rimBottom, since the touch area is centred on the wheels.
    game->tutorialHandPosition = kit::Node(wheels, "tutorialHandPosition", {0, -150});

    // The label is a child of the root, not of the pad, so it stays in place when the padlock
    // moves.
    game->codeLBL = kit::Label(root, "codeLBL", "Code: ", {0, -400}, 56, kit::Hex(kit::kInk));
    return root;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
