/*
 * Drives widgets with taps, key presses and direct calls, then reads back their state, their
 * layout and what their listeners received. Typed text waits for DispatchNow, and toggle start
 * values and requested grid layouts wait for a frame, so the tests run one or the other before
 * checking. Services swapped in for a test are locals of that test, which puts the earlier service
 * back at its end.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"

namespace {

using eng::Vec3;
using Strings = std::vector<std::string>;

class Widgets : public uitest::UITest {};

TEST_F(Widgets, AlphaReachesEverythingBelow) {
    eng::Object* panelObj = engine().CreateObject("panel", &root.object());
    auto* panel = panelObj->AddComponent<ui::UIPanel>();
    eng::Object* tile = Box("tile", panelObj, {0, 0}, {100, 100});
    eng::Object* icon = Box("icon", tile, {0, 0}, {50, 50});
    panel->SetAlpha(0.5f);
    tile->GetComponent<ui::Sprite>()->SetAlpha(0.5f);
    icon->GetComponent<ui::Sprite>()->SetAlpha(0.8f);
    // Alpha multiplies down the tree: 0.5 (panel) * 0.5 (tile) * 0.8 (icon) = 0.2, and the tile
    // stops at 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(icon->GetComponent<ui::Sprite>()->finalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(tile->GetComponent<ui::Sprite>()->finalAlpha(), 0.25f);
    EXPECT_EQ(ui::Visual::Of(*panelObj), panel);
}

TEST_F(Widgets, GridLaysOutActiveChildrenAndSkipsTheDying) {
    eng::Object* g = engine().CreateObject("grid", &root.object());
    std::vector<eng::Object*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(engine().CreateObject("c" + std::to_string(i), g));
    kids[1]->SetActive(false);
    auto* grid = g->AddComponent<ui::Grid>();  // laid out on enable, with defaults
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    engine().Destroy(kids[3]);  // gone at once, freed at the end of the frame
    // Writing the fields moves nothing by itself, so the layout is asked for. With c1 inactive and
    // c3 destroyed, c0, c2, c4 and c5 fill the cells without gaps, two to a row, and rows go down
    // in negative y.
    grid->Reposition();
    auto at = [](eng::Object* o) { return o->localPosition(); };
    EXPECT_EQ(at(kids[0]), (Vec3{0, 0, 0}));
    EXPECT_EQ(at(kids[2]), (Vec3{100, 0, 0}));
    EXPECT_EQ(at(kids[4]), (Vec3{0, -50, 0}));
    EXPECT_EQ(at(kids[5]), (Vec3{100, -50, 0}));
    EXPECT_EQ(grid->Items().size(), 4u);

    // Vertical fills a column first, so c2 lands below c0 and c4 starts the second column. The
    // cell positions span 100 by 50, and the centre pivot shifts them by half of that, which puts
    // c0 at (-50, 25).
    grid->pivot = {0.5f, 0.5f};
    grid->arrangement = ui::Grid::Arrangement::Vertical;
    grid->Reposition();
    EXPECT_EQ(at(kids[0]), (Vec3{-50, 25, 0}));
    EXPECT_EQ(at(kids[2]), (Vec3{-50, -25, 0}));
    EXPECT_EQ(at(kids[4]), (Vec3{50, 25, 0}));

    // On request: at the next update; and when enabled.
    grid->arrangement = ui::Grid::Arrangement::Horizontal;
    // This pivot puts the first cell back at the origin, as in the first layout.
    grid->pivot = {0, 1};
    kids[1]->SetActive(true);
    grid->repositionNow = true;
    h.Frames(1);
    EXPECT_EQ(at(kids[1]), (Vec3{100, 0, 0}));
    // With c0 inactive, c1 becomes the first item and moves from (100, 0) to the origin once the
    // grid is enabled again.
    kids[0]->SetActive(false);
    grid->SetEnabled(false);
    grid->SetEnabled(true);
    EXPECT_EQ(at(kids[1]), (Vec3{0, 0, 0}));
}

TEST_F(Widgets, TogglesInAGroupAndStoredValues) {
    uitest::FakePrefs prefs;
    svc::Prefs* before = engine().Service<svc::Prefs>();
    // The engine is handed a pointer to a local, so the last line has to put the earlier service
    // back. Keep to EXPECT in between: a failing ASSERT would return early and leave the engine
    // with a pointer to a dead object.
    engine().Provide<svc::Prefs>(&prefs);
    prefs.ints["EnableSound"] = 0;
    auto make = [&](const char* name, float x, int group, bool on) {
        eng::Object* o = Box(name, nullptr, {x, 0}, {100, 100});
        auto* t = o->AddComponent<ui::Toggle>();
        // Group and start value are set before the first frame, because that is when the toggle
        // takes its values.
        t->group = group;
        t->startsOn = on;
        return t;
    };
    ui::Toggle* a = make("a", -200, 3, true);
    ui::Toggle* b = make("b", 0, 3, false);
    // Group 0 means no group: this toggle can be tapped off again, unlike the two in group 3. Its
    // stored value decides how it starts.
    ui::Toggle* c = make("c", 200, 0, false);
    c->prefKey = "EnableSound";
    Strings changes;
    a->changed.Add([&](bool v) { changes.push_back(std::string("a") + (v ? "1" : "0")); });
    b->changed.Add([&](bool v) { changes.push_back(std::string("b") + (v ? "1" : "0")); });
    // The click listener reads the store: the toggle has written it by then.
    int seen = -1;
    ui::Events::Of(c->object()).click.Add([&](eng::Object*) { seen = prefs.GetInt("EnableSound", -1); });
    h.Frames(1);  // start: values taken
    EXPECT_TRUE(a->value());
    EXPECT_FALSE(b->value());
    EXPECT_FALSE(c->value());

    Tap({0, 0});  // b on, a off
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    // The member going off reports before the one coming on. The list holds nothing from the first
    // frame, so taking the start values does not call the listeners.
    EXPECT_EQ(changes, (Strings{"a0", "b1"}));
    Tap({0, 0});  // a group keeps one on
    EXPECT_TRUE(b->value());

    Tap({200, 0});
    EXPECT_TRUE(c->value());
    EXPECT_EQ(prefs.ints["EnableSound"], 1);
    EXPECT_EQ(seen, 1);
    Tap({200, 0});
    EXPECT_EQ(prefs.ints["EnableSound"], 0);
    EXPECT_EQ(seen, 0);

    // A stored value changed elsewhere shows at the next enable.
    prefs.ints["EnableSound"] = 1;
    c->object().SetActive(false);
    c->object().SetActive(true);
    EXPECT_TRUE(c->value());
    // A destroyed member is skipped.
    engine().Destroy(&a->object());
    b->Set(false);
    b->Set(true);
    EXPECT_TRUE(b->value());
    engine().Provide<svc::Prefs>(before);
}

TEST_F(Widgets, TextInputLimitSubmitAndFocus) {
    eng::Object* field = Box("field", nullptr, {0, 0}, {300, 80});
    auto* label = engine().CreateObject("text", field)->AddComponent<ui::Label>();
    // The label child exists before the input is added, and nothing hands it over: the input finds
    // it itself, as the prompt check below shows.
    auto* input = field->AddComponent<ui::TextInput>();
    input->SetPrompt("Enter Name");
    input->SetCharacterLimit(5);
    EXPECT_EQ(label->text(), "Enter Name");
    Strings submitted;
    input->submitted.Add([&](const std::string& v) { submitted.push_back(v); });

    ui.TypeText("Bob");  // no focus: ignored
    ui.DispatchNow();
    EXPECT_EQ(input->value(), "");
    Tap({0, 0});
    EXPECT_TRUE(input->focused());
    ui.TypeText("[ff0000]√é");
    ui.DispatchNow();
    EXPECT_EQ(input->value(), "[ff00");  // five code points
    // The label is literal while it shows typed text, so a typed colour code stays visible as
    // plain characters.
    EXPECT_TRUE(label->literal());
    // Two backspaces cut "[ff00" to "[ff", which leaves room for two more characters, so the x is
    // dropped. The result has five code points but eight bytes, so a limit counted in bytes would
    // fail here.
    ui.KeyPress(ui::Key::Backspace);
    ui.KeyPress(ui::Key::Backspace);
    ui.TypeText("é√x");
    ui.DispatchNow();
    EXPECT_EQ(input->value(), "[ffé√");
    ui.KeyPress(ui::Key::Enter);
    ui.DispatchNow();
    EXPECT_EQ(submitted, (Strings{"[ffé√"}));
    EXPECT_FALSE(input->focused());

    input->Focus();
    Tap({0, 400});  // a press elsewhere takes the focus away
    EXPECT_FALSE(input->focused());
    input->SetValue("");
    EXPECT_EQ(label->text(), "Enter Name");
    // The line break is removed before the limit is applied: "linebreak" is cut to "lineb".
    // Counting the break as a character would leave just "line".
    input->SetValue("line\nbreak");
    EXPECT_EQ(input->value(), "lineb");
}

TEST_F(Widgets, ButtonStatesAndInteractable) {
    eng::Object* o = Box("button", nullptr, {0, 0}, {200, 100});
    auto* sprite = o->GetComponent<ui::Sprite>();
    sprite->SetColor({0.5f, 0.5f, 1, 0.7f});
    // The button is added after the sprite has its colour, since that colour is the one it tints
    // and later returns to.
    auto* b = o->AddComponent<ui::Button>();
    // With no duration the tint is applied at once, so the colours can be checked without running
    // frames.
    b->duration = 0;
    int clicks = 0;
    b->clicked.Add([&](eng::Object*) { ++clicks; });
    Down({0, 0});
    EXPECT_EQ(b->state(), ui::Button::State::Pressed);
    // Pressing scales red from 0.5 to 0.4, a factor of 0.8. Disabling, further down, halves it to
    // 0.25.
    EXPECT_FLOAT_EQ(sprite->color().r, 0.4f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.7f);  // alpha is left to fades
    Up({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.5f);
    b->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.25f);
    b->SetInteractable(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, SpritesNativeSizeAndMissingNames) {
    eng::Object* o = Box("s", nullptr, {0, 0}, {10, 10});
    auto* s = o->GetComponent<ui::Sprite>();
    s->SetSpriteName("hand");
    s->MakePixelPerfect();
    EXPECT_EQ(s->size(), (eng::Vec2{96, 96}));
    s->SetSpriteName("noSuchSprite");
    EXPECT_EQ(s->recipe(), nullptr);
    // Asking twice is deliberate: a missing name is logged once, not at each lookup.
    EXPECT_EQ(s->recipe(), nullptr);
    EXPECT_EQ(h.log().Count("noSuchSprite"), 1);
    ui::Recipe r;
    r.size = {30, 40};
    ui.atlases().Get("shapesAtlas").Add("shape3", r);
    s->SetAtlas("shapesAtlas");
    s->SetSpriteName("shape3");
    EXPECT_EQ(s->nativeSize(), (eng::Vec2{30, 40}));
    for (const char* name :
         {"white", "roundedRect", "circle", "ring",     "arrowLeft", "arrowRight", "arrowUp", "arrowDown",
          "hand",  "star",        "check",  "cross",    "heart",     "gear",       "menu",    "back",
          "play",  "lock",        "dot",    "triangle", "square",    "diamond"})
        EXPECT_TRUE(ui.atlases().common().Has(name)) << name;
}

TEST_F(Widgets, LocalizationAndSounds) {
    engine().resources().AddText("Localization", R"({"Zero": "zero", "Bad": 3})");
    EXPECT_EQ(ui::Localize(engine(), "Zero"), "zero");
    // A key that is not in the table comes back unchanged, colour code included, so plain text can
    // be passed as a key.
    EXPECT_EQ(ui::Localize(engine(), "[888888]COMPARE TO NEXT NUMBER"), "[888888]COMPARE TO NEXT NUMBER");
    EXPECT_TRUE(h.log().Contains("\"Bad\" is not a text"));
    ui::Localization broken;
    // Text that does not parse leaves a table that still answers, with the key itself.
    broken.Load("{nope");
    EXPECT_EQ(broken.Get("x"), "x");

    svc::Audio* before = engine().Service<svc::Audio>();
    engine().Provide<svc::Audio>(nullptr);
    ui::PlaySound(engine(), "click");  // no audio service: silent
    svc::RecordingAudio audio;
    engine().Provide<svc::Audio>(&audio);
    ui::PlaySound(engine(), "click");
    // One entry, not two: the sound asked for while there was no service is dropped, not kept for
    // later.
    EXPECT_EQ(audio.oneShots, (Strings{"click"}));
    // The recorder is a local too, so the engine must let go of it before the test returns.
    engine().Provide<svc::Audio>(before);
}

TEST_F(Widgets, ClonedTreesKeepTheirWidgets) {
    eng::Object* row = Box("row", nullptr, {0, 0}, {300, 60}, 4);
    auto* label = engine().CreateObject("name", row)->AddComponent<ui::Label>();
    label->SetText("Ann");
    label->SetLiteral(true);
    // Gives the original a listener, so that the empty list on the copy proves that listeners are
    // not carried over.
    ui::Events::Of(*row).click.Add([](eng::Object*) {});
    eng::Object* copy = row->Clone(&root.object());
    EXPECT_FALSE(h.log().Contains("cannot be cloned"));
    auto* s = copy->GetComponent<ui::Sprite>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->depth(), 4);
    EXPECT_NE(copy->GetComponent<ui::TouchArea>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<ui::Events>()->click.empty());
    auto* l = copy->FindChild("name")->GetComponent<ui::Label>();
    EXPECT_EQ(l->text(), "Ann");
    EXPECT_TRUE(l->literal());

    // References into the cloned subtree point into the copy; others stay.
    eng::Object* box = Box("box", nullptr, {0, 300}, {60, 60});
    eng::Object* check = Box("check", box, {0, 0}, {40, 40}, 1, false);
    auto* toggle = box->AddComponent<ui::Toggle>();
    toggle->SetMark(check->GetComponent<ui::Sprite>());
    auto* button = box->AddComponent<ui::Button>();
    button->SetTarget(check->GetComponent<ui::Sprite>());
    // This label sits under row, outside the box being cloned, so the copied input must keep
    // pointing at this same label.
    auto* outside = label;
    auto* input = box->AddComponent<ui::TextInput>();
    input->SetLabel(outside);
    eng::Object* boxCopy = box->Clone(&root.object());
    eng::Object* checkCopy = boxCopy->FindChild("check");
    // If the copy kept the original's mark, switching the copied toggle would change the check
    // sprite of the original box.
    EXPECT_EQ(boxCopy->GetComponent<ui::Toggle>()->mark(), checkCopy->GetComponent<ui::Sprite>());
    EXPECT_EQ(boxCopy->GetComponent<ui::Button>()->target(), checkCopy->GetComponent<ui::Sprite>());
    EXPECT_EQ(boxCopy->GetComponent<ui::TextInput>()->label(), outside);
}

}  // namespace
