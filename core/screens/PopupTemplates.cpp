/*
 * Builds the object trees of four popups in code and hands their builder functions to the engine's
 * template registry. Each builder calls Frame for the shared parts, then adds a label and whatever
 * sprite or buttons it needs, and returns the root object. The Popup component on that root keeps
 * references to the parts, so they are reached through its fields and not looked up by name.
 */
#include "core/screens/PopupTemplates.h"

#include "core/screens/Popup.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/PLGUIHelper.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// Blocker (dims and takes every touch), dismiss control above it, and the chrome card.
Popup* Frame(eng::Object* parent, const char* name, eng::Vec2 chromeAt, eng::Vec2 chromeSize) {
    ui::UIPanel* panel = kit::PanelNode(parent, name, 0);
    eng::Object* root = &panel->object();
    auto* popup = root->AddComponent<Popup>();
    kit::Cover(root, "blocker", kit::Hex("000000", 0.45f), 0);
    // Zero alpha keeps this cover invisible while it still gives a tap outside the card something
    // to hit.
    ui::Sprite* dismiss = kit::Cover(root, "dismissButton", kit::Hex("000000", 0), 1);
    ui::Events::Of(dismiss->object());
    popup->dismissButton = &dismiss->object();
    eng::Object* chrome = kit::Node(root, "chrome", chromeAt);
    // The card has a touch area of its own, at 2 above the dismiss control at 1, so a tap on the
    // card does not count as a tap outside it. Contents go on at 3.
    kit::Card(chrome, "background", {0, 0}, chromeSize, kit::Hex(kit::kCard), 2)
        ->object()
        .AddComponent<ui::TouchArea>();
    popup->chrome = chrome;
    return popup;
}

eng::Object* MakeAlert(eng::Object* parent) {
    // The frame rests above the centre and springs into place.
    Popup* p = Frame(parent, "Alert", {0, 420}, {600, 260});
    p->label = kit::BoxLabel(p->chrome.get(), "label", "", {0, 0}, {540, 200}, 40, kit::Hex(kit::kInk), 3);
    p->_dismissable = true;
    return &p->object();
}

eng::Object* MakeAlertWithSprite(eng::Object* parent) {
    Popup* p = Frame(parent, "AlertWithSprite", {0, 420}, {600, 380});
    p->sprite =
        kit::Sprite(p->chrome.get(), "sprite", "star", {0, 80}, {140, 140}, kit::Hex(kit::kYellow), 3);
    p->label = kit::BoxLabel(p->chrome.get(), "label", "", {0, -90}, {540, 150}, 38, kit::Hex(kit::kInk), 3);
    return &p->object();
}

eng::Object* MakeOneButton(eng::Object* parent) {
    Popup* p = Frame(parent, "OneButton", {0, 0}, {620, 400});
    p->label = kit::BoxLabel(p->chrome.get(), "label", "", {0, 60}, {560, 200}, 42, kit::Hex(kit::kInk), 3);
    p->buttons.push_back(
        kit::PellumButton(p->chrome.get(), "button0", "OK", {0, -120}, {400, 100}, kit::Hex(kit::kBlue)));
    return &p->object();
}

eng::Object* MakeTwoButton(eng::Object* parent) {
    Popup* p = Frame(parent, "TwoButton", {0, 0}, {620, 400});
    p->label = kit::BoxLabel(p->chrome.get(), "label", "", {0, 60}, {560, 200}, 42, kit::Hex(kit::kInk), 3);
    // The order of the pushes is the order of the indices: YES is 0 and NO is 1. The centres lie
    // 290 apart and each button is 260 wide, which leaves a gap of 30.
    p->buttons.push_back(
        kit::PellumButton(p->chrome.get(), "button0", "YES", {-145, -120}, {260, 100}, kit::Hex(kit::kBlue)));
    p->buttons.push_back(kit::PellumButton(p->chrome.get(), "button1", "NO", {145, -120}, {260, 100},
                                           kit::Hex(kit::kSoftInk)));
    return &p->object();
}

}  // namespace

// Passes functions, not objects: nothing is built here.
void RegisterPopupTemplates(eng::Engine& engine) {
    auto& t = engine.templates();
    t.Register(Popup::kAlertTemplate, MakeAlert);
    t.Register(Popup::kAlertSpriteTemplate, MakeAlertWithSprite);
    t.Register(Popup::kOneButtonTemplate, MakeOneButton);
    t.Register(Popup::kTwoButtonTemplate, MakeTwoButton);
}
