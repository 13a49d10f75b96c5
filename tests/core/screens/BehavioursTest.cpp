/*
 * Attaches widget behaviours to bare objects and checks what they do to scale, colour, text,
 * clicks and children. Make builds an object under the fixture's root with the label, sprite or
 * touch area a test asks for. The test then sets the component's fields, steps frames so that its
 * code runs, and reads the result back from the object. Frames are 1/64 s long, so expected values
 * can be worked out from the engine clock. Sounds, analytics and log lines are read from the
 * harness h, and a few checks call static functions directly.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/widgets/AnimatedTextLabel.h"
#include "core/widgets/Breathe.h"
#include "core/widgets/ClickReaction.h"
#include "core/widgets/ConfettiPanel.h"
#include "core/widgets/IpadMargin.h"
#include "core/widgets/ShareColor.h"
#include "core/widgets/ToggleButton.h"
#include "core/widgets/TrackClick.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace {

class Behaviours : public screens_test::ScreensTest {
  protected:
    // Each new object a little further down the screen, so taps reach the one meant.
    eng::Object* Make(const std::string& name, bool label, bool sprite, bool touch = false) {
        eng::Object* o = engine().CreateObject(name, &root.object());
        // Rows are 120 apart: the first object sits at y = 500, the second at 380, the third at
        // 260. Touch areas are 100 high, which leaves a gap of 20 between neighbours.
        o->SetLocalPosition({0, 500 - 120.0f * made_++, 0});
        if (label) o->AddComponent<ui::Label>()->SetText("x");
        if (sprite) o->AddComponent<ui::Sprite>()->SetSpriteName("white");
        if (touch) {
            // Adds the sprite only when the caller did not ask for one, so that an object with
            // both flags does not end up with two.
            if (!sprite) o->AddComponent<ui::Sprite>()->SetSpriteName("white");
            o->GetComponent<ui::Sprite>()->SetSize(100, 100);
            o->AddComponent<ui::TouchArea>();
        }
        return o;
    }
    // Steps whole frames until the engine clock reaches t, which is a point on that clock and not
    // a length of time. The 1e-9 absorbs rounding: a clock a hair under t counts as having arrived
    // instead of costing one more frame.
    void UntilTime(double t) {
        while (engine().timeD() + 1e-9 < t) h.Frames(1);
    }
    // Starts at 0 in each test, because googletest builds a new fixture object for every one.
    int made_ = 0;
};

TEST_F(Behaviours, BreatheSwingsAndBlinks) {
    eng::Object* o = Make("breathing", true, true);
    auto* b = o->AddComponent<Breathe>();
    b->blink = true;
    h.Frames(1);
    // The expected scale is computed from the clock after the frame, so the check does not depend
    // on how long the setup took.
    EXPECT_NEAR(o->localScale().x, 1 + 0.2 * std::fabs(std::sin(2 * engine().timeD())), 1e-4);
    UntilTime(0.25);
    EXPECT_FLOAT_EQ(o->GetComponent<ui::Label>()->alpha(), 0.2f);
    UntilTime(50.0 / 64);  // about pi / 4
    // At t = 50/64 = 0.78125 the angle 2t is 1.5625, whose sine is 0.99997, so 1 + 0.2 * |sin| has
    // all but reached its peak of 1.2.
    EXPECT_NEAR(o->localScale().x, 1.2, 1e-3);
    EXPECT_FLOAT_EQ(o->GetComponent<ui::Sprite>()->alpha(), 1);
    // Disabling freezes the scale where it was, here close to 1.2; it does not return to 1.
    b->SetEnabled(false);
    const eng::Vec3 held = o->localScale();
    h.Frames(10);
    EXPECT_EQ(o->localScale(), held);
}

// Buttons that share a group number act as radio buttons: tapping one turns the others off and
// gives them their off look. A button left at the default group neither affects the others nor is
// affected by them.
TEST_F(Behaviours, ToggleButtonGroups) {
    std::vector<ToggleButton*> group;
    for (int i = 0; i < 3; ++i) {
        auto* t = Make("t" + std::to_string(i), false, true, true)->AddComponent<ToggleButton>();
        t->group = 1;
        t->onColor = {1, 0, 0, 1};
        t->offColor = {0, 0, 1, 1};
        t->onSprite = "star";
        t->offSprite = "circle";
        // Only the first button begins active. The frame stepped after this loop has to pass
        // before that state and the matching sprite can be read.
        t->activeOnStart = i == 0;
        group.push_back(t);
    }
    auto* loose = Make("loose", false, true, true)->AddComponent<ToggleButton>();
    h.Frames(1);
    EXPECT_TRUE(group[0]->Active());
    EXPECT_EQ(group[0]->object().GetComponent<ui::Sprite>()->spriteName(), "star");
    Tap(group[2]->object());
    EXPECT_FALSE(group[0]->Active());
    EXPECT_FALSE(group[1]->Active());
    EXPECT_TRUE(group[2]->Active());
    EXPECT_EQ(group[0]->object().GetComponent<ui::Sprite>()->color(), (eng::Color{0, 0, 1, 1}));
    EXPECT_FALSE(loose->Active());
    Tap(loose->object());
    Tap(loose->object());
    EXPECT_TRUE(loose->Active()) << "a button of no group is only turned on";
    EXPECT_TRUE(group[2]->Active());
    // From here group[1] points to a destroyed object and must not be used. The frame lets the
    // destruction finish, so the next tap walks a group that has lost a member.
    engine().Destroy(&group[1]->object());
    h.Frames(1);
    Tap(group[0]->object());  // a destroyed member is skipped
    EXPECT_TRUE(group[0]->Active());
    EXPECT_FALSE(group[2]->Active());
}

TEST_F(Behaviours, ColourCopies) {
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    // The label and the sprite get different colours, so the checks can tell which one is taken as
    // the source: blue, the sprite's.
    eng::Object* both = Make("both", true, true);
    both->GetComponent<ui::Label>()->SetColor(red);
    both->GetComponent<ui::Sprite>()->SetColor(blue);
    eng::Object* target = Make("target", true, true);
    // An object with neither label nor sprite serves twice: first as a target with nothing to
    // colour, then as a source that has to fall back on defaultColor.
    eng::Object* bare = Make("bare", false, false);
    auto* share = both->AddComponent<ShareColor>();
    share->toObjects = {target, bare};
    share->UpdateObjects();
    EXPECT_EQ(target->GetComponent<ui::Label>()->color(), blue);
    EXPECT_EQ(target->GetComponent<ui::Sprite>()->color(), blue);
    auto* plain = bare->AddComponent<ShareColor>();
    plain->defaultColor = grey;
    plain->toObjects = {target};
    plain->UpdateObjects();
    EXPECT_EQ(target->GetComponent<ui::Sprite>()->color(), grey);
    auto* same = Make("same", true, false)->AddComponent<SameColorAs>();
    same->referenceObject = both;
    same->UpdateColor();
    EXPECT_EQ(same->object().GetComponent<ui::Label>()->color(), blue);
}

// One click on a tracked button reports to analytics and starts a short guard that refuses further
// clicks. Objects that carry a Toggle are reported with their new state instead and can be tapped
// again at once.
TEST_F(Behaviours, TrackClickReportsAndGuards) {
    eng::Object* share = Make("Share", false, true, true);
    auto* track = share->AddComponent<TrackClick>();
    track->sendToAnalytics = true;
    int clicks = 0;
    // Counts the clicks that get through to listeners, so a refused tap is seen to be withheld
    // from the button's own handler and not just from analytics.
    ui::Events::Of(*share).click.Add([&](eng::Object*) { ++clicks; });
    eng::Object* sound = Make("Sound", false, true, true);
    auto* toggle = sound->AddComponent<ui::Toggle>();
    auto* trackToggle = sound->AddComponent<TrackClick>();
    trackToggle->sendToAnalytics = true;
    h.Frames(1);

    Tap(*share);
    h.Frames(1);
    Tap(*share);  // the very next frame: refused
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(h.analytics().Count("Buttons:Share"), 1);
    // The guard has run out after 1.05 s, and the same button accepts a tap again.
    h.Seconds(1.05);
    Tap(*share);
    EXPECT_EQ(clicks, 2);

    Tap(*sound);
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(h.analytics().Count("Toggles:Sound - ON"), 1);
    h.Frames(1);
    Tap(*sound);  // toggles are not guarded
    EXPECT_EQ(h.analytics().Count("Toggles:Sound - OFF"), 1);

    // A deactivation cuts the guard short; the next enable undoes it.
    h.Seconds(1.05);
    Tap(*share);
    EXPECT_EQ(clicks, 3);
    share->SetActive(false);
    // No time passes between the third tap and this, so the guard would still hold at the fourth
    // tap, one frame later, if enabling did not lift it.
    share->SetActive(true);
    h.Frames(1);
    Tap(*share);
    EXPECT_EQ(clicks, 4);
}

TEST_F(Behaviours, ClickReactionTintsWhilePressed) {
    eng::Object* b = Make("button", false, true, true);
    auto* reaction = b->AddComponent<ClickReaction>();
    reaction->tintOnClick = true;
    reaction->tintColor = {1, 0.5f, 0.5f, 1};
    h.Frames(1);
    const eng::Vec2 at = WindowPoint(*b);
    ui.TouchDown(at);
    // Delivers the touch without stepping a frame, so the tint is checked while the finger is
    // still down and before any animation moves on.
    ui.DispatchNow();
    EXPECT_EQ(b->GetComponent<ui::Sprite>()->color(), (eng::Color{1, 0.5f, 0.5f, 1}));
    ui.TouchUp(at);
    ui.DispatchNow();
    EXPECT_EQ(b->GetComponent<ui::Sprite>()->color(), eng::Color::White());
    // Two quick clicks swell from the rest scale and end on it.
    Tap(*b);
    // Three frames are about 0.05 s, so the second click arrives during the first swell. If it
    // took the current size as its rest scale, the button would end larger than it began.
    h.Frames(3);
    Tap(*b);
    h.Seconds(0.5);
    EXPECT_EQ(b->localScale(), eng::Vec3::One());
}

// A copied button keeps its behaviours, and their references into it point into the copy.
TEST_F(Behaviours, BehavioursAreClonedWithReferencesIntoTheCopy) {
    const eng::Color blue{0, 0, 1, 1};
    eng::Object* b = Make("button", false, true, true);
    b->GetComponent<ui::Sprite>()->SetColor(blue);
    eng::Object* face = engine().CreateObject("face", b);
    face->AddComponent<ui::Sprite>()->SetSpriteName("white");
    auto* reaction = b->AddComponent<ClickReaction>();
    // The reference points at a child of the button. A clone that copied it as it stands would
    // animate the original's face.
    reaction->buttonTF = face;
    auto* share = b->AddComponent<ShareColor>();
    share->toObjects = {face};
    auto* breathe = b->AddComponent<Breathe>();
    // Differs from the 0.2 that an untouched Breathe uses, so a copy made with default values
    // would fail the check below.
    breathe->amplitude = 0.3f;
    breathe->SetEnabled(false);
    h.Frames(1);

    eng::Object* copy = b->Clone(&root.object());
    // Moves the copy away from the original, which stands at y = 500, so that the later tap hits
    // the copy alone.
    copy->SetLocalPosition({0, -500, 0});
    h.Frames(1);
    EXPECT_FALSE(h.log().Contains("cannot be cloned"));
    eng::Object* copyFace = copy->FindChild("face");
    ASSERT_NE(copyFace, nullptr);
    EXPECT_EQ(copy->GetComponent<ClickReaction>()->buttonTF.get(), copyFace);
    EXPECT_EQ(copyFace->GetComponent<ui::Sprite>()->color(), blue);
    ASSERT_NE(copy->GetComponent<Breathe>(), nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<Breathe>()->amplitude, 0.3f);
    EXPECT_FALSE(copy->GetComponent<Breathe>()->enabled());
    // The copy's click swells the copy's face, not the original's.
    Tap(*copy);
    // Checks in the middle of the swell, about 0.05 s after the tap; once it ends both faces would
    // be at rest scale and look alike.
    h.Frames(3);
    EXPECT_NE(copyFace->localScale(), eng::Vec3::One());
    EXPECT_EQ(face->localScale(), eng::Vec3::One());
}

TEST_F(Behaviours, IpadMarginOperandsAndFormulas) {
    // Operands come from the height of the touch in bands of 50 that start at -666, so band n is
    // centred on n * 50 - 691. The centre of band 2 is -591. A height of 400 lies beyond band 20,
    // centred on 309, and is held to 20; -10000 is held to 1.
    EXPECT_EQ(IpadMargin::OperandFor(-666), 1);
    EXPECT_EQ(IpadMargin::OperandFor(-591), 2);
    EXPECT_EQ(IpadMargin::OperandFor(400), 20);
    EXPECT_EQ(IpadMargin::OperandFor(-10000), 1);
    eng::Object* margin = Make("margin", false, false);
    margin->AddComponent<ui::UIPanel>();
    auto* m = margin->AddComponent<IpadMargin>();
    m->formulaLeftLBL = Make("left", true, false)->GetComponent<ui::Label>();
    m->formulaRightLBL = Make("right", true, false)->GetComponent<ui::Label>();
    eng::Object* calc = Make("calc", false, false);
    m->calculatorPanel = calc->AddComponent<ui::UIPanel>();
    calc->SetActive(false);
    // Touches the centre of band 3 on the left, y = -541, then band 4 on the right, y = -491. The
    // side of x = 0 decides which operand is set, and both formula labels are rebuilt from the
    // pair.
    m->Touch({-100, 3 * 50.0f - 666 - 25}, true);
    m->Touch({100, 4 * 50.0f - 666 - 25}, true);
    EXPECT_EQ(m->formulaLeftLBL->text(), "3+4\n= 7\n\n7-3\n= 4");
    EXPECT_EQ(m->formulaRightLBL->text(), "3x4\n= 12\n\n12/3\n= 4");
    EXPECT_TRUE(calc->activeSelf()) << "the display shows the calculator again";
    EXPECT_FLOAT_EQ(m->calculatorPanel->alpha(), 1);
    // Letting go dims the calculator to 0.1 but does not hide it.
    m->Touch({100, 0}, false);
    EXPECT_FLOAT_EQ(m->calculatorPanel->alpha(), 0.1f);
}

TEST_F(Behaviours, AnimatedTextReveal) {
    eng::Object* o = Make("time", true, false);
    auto* a = o->AddComponent<AnimatedTextLabel>();
    a->SetText("1:23.456");
    // Each x in the mask becomes a changing digit while the other characters stay in place. With
    // nullopt the reveal ends on the text the label already had.
    a->TextRevealRandom("x:xx.xxx", std::nullopt, 0.5f, 0);
    const std::string first = a->text();
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[1], ':');
    EXPECT_EQ(first[4], '.');
    h.Seconds(0.45);
    EXPECT_NE(a->text().find_first_of("0123456789"), std::string::npos);
    // Brings the total to about 0.55 s, just past the 0.5 s reveal.
    h.Seconds(0.1);
    EXPECT_EQ(a->text(), "1:23.456");
    EXPECT_GE(h.audio().oneShots.size(), 2u);  // a tick every 0.4 s

    h.audio().oneShots.clear();
    // The mask has 18 places, one for each character of the new text, including its space; until
    // the end all of them show digits.
    a->TextRevealRandom("xxxxxxxxxxxxxxxxxx", std::string("TUTORIAL COMPLETED"), 0.8f, 0);
    h.Frames(1);
    const std::string mask = a->text();
    ASSERT_EQ(mask.size(), 18u);
    EXPECT_EQ(mask.find_first_not_of("0123456789"), std::string::npos);
    h.Seconds(0.85);
    EXPECT_EQ(a->text(), "TUTORIAL COMPLETED");

    h.audio().oneShots.clear();
    // An empty string is a real target, unlike nullopt: the label ends blank, and no tick is
    // played.
    a->TextRevealRandom("x:xx.xxx", std::string(), 0.5f, 0);
    h.Seconds(0.6);
    EXPECT_EQ(a->text(), "");
    EXPECT_TRUE(h.audio().oneShots.empty());
}

TEST_F(Behaviours, TypewriterRevealGrowsToTheWholeText) {
    eng::Object* o = Make("line", true, false);
    auto* a = o->AddComponent<AnimatedTextLabel>();
    a->SetText("ABCDEFGH");
    a->TextRevealExpand(std::nullopt, 1.0f, 0.5f);
    EXPECT_EQ(a->text(), "") << "emptied at once";
    h.Seconds(0.45);
    EXPECT_EQ(a->text(), "");
    EXPECT_TRUE(h.audio().oneShots.empty()) << "the delay is silent";
    std::vector<std::string> seen;
    // The 80 frames last 1.25 s, which with the 0.45 s before passes the 1.5 s of delay and
    // reveal. Eight characters in one second is one every 8 frames, so looking at each frame
    // misses no step.
    for (int f = 0; f < 80; ++f) {
        h.Frames(1);
        if (seen.empty() || seen.back() != a->text()) seen.push_back(a->text());
    }
    EXPECT_EQ(seen.back(), "ABCDEFGH");
    for (size_t i = 1; i < seen.size(); ++i) {
        // rfind with position 0 can match only at the start, so this tests that the previous text
        // is a prefix of the new one.
        EXPECT_EQ(seen[i].rfind(seen[i - 1], 0), 0u) << "each step keeps what was shown: " << seen[i];
        EXPECT_EQ(seen[i].size(), seen[i - 1].size() + 1) << "one character at a time";
    }
    EXPECT_GE(seen.size(), 8u);
    EXPECT_GE(h.audio().oneShots.size(), 3u);  // a tick every 0.4 s of the second

    h.audio().oneShots.clear();
    a->TextRevealExpand(std::string(), 0.5f, 0);
    h.Seconds(0.6);
    EXPECT_EQ(a->text(), "");
    EXPECT_TRUE(h.audio().oneShots.empty());
}

// Counts what the reader sees, not bytes: a UTF-8 sequence is one character and a colour code is
// none. Cutting inside either would show a broken glyph or a piece of code. The functions are
// static, so no fixture is needed.
TEST(AnimatedTextLabelTest, TypewriterStepsOverWholeCharactersAndCodes) {
    struct Case {
        const char* text;
        size_t visible;
        const char* prefix;
    };
    // A count beyond the end gives the whole text. In the coloured row, 4 covers r, e, d and the
    // space, and the closing code comes along uncounted. "[[]" counts as one visible bracket, and
    // "[zz]" is no code, so its characters count singly. The euro row is split into two literals
    // because a hex escape would otherwise swallow the 5.
    const std::vector<Case> cases = {
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9"},
        {"\xE2\x82\xAC"
         "5",
         1, "\xE2\x82\xAC"},
        {"[ff0000]red[-] x", 1, "[ff0000]r"},
        {"[ff0000]red[-] x", 4, "[ff0000]red[-] "},
        {"[11223344]ab", 1, "[11223344]a"},
        {"[[]1]", 1, "[[]"},
        {"[zz]", 2, "[z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimatedTextLabel::VisiblePrefix(c.text, c.visible), c.prefix) << c.text;
    EXPECT_EQ(AnimatedTextLabel::VisibleLength("[ff0000]red[-] x"), 5u);
    EXPECT_EQ(AnimatedTextLabel::VisibleLength("\xC3\xA9t\xC3\xA9"), 3u);
    EXPECT_EQ(AnimatedTextLabel::VisibleLength(""), 0u);
}

TEST_F(Behaviours, ConfettiFallsAndIsCleared) {
    eng::Object* panel = Make("confetti", false, false);
    // The panel stays inactive until its references are set, so the first enable already finds the
    // group and the piece to copy.
    panel->SetActive(false);
    auto* c = panel->AddComponent<ConfettiPanel>();
    eng::Object* group = engine().CreateObject("confettiGRP", panel);
    eng::Object* piece = engine().CreateObject("confettiSPT", panel);
    piece->AddComponent<ui::Sprite>()->SetSpriteName("square");
    piece->SetActive(false);
    c->confettiGRP = group;
    c->confettiSPT = piece;
    panel->SetActive(true);
    h.Seconds(10);
    // A piece appears at once and then about every 0.2 s, which makes some 50 in 10 s.
    EXPECT_GE(group->childCount(), 49);
    EXPECT_LE(group->childCount(), 51);
    for (auto& p : group->children()) {
        EXPECT_GE(p->localPosition().x, -375);
        EXPECT_LT(p->localPosition().x, 375);
    }
    panel->SetActive(false);
    // Deactivation empties the group immediately; no frame is stepped in between.
    EXPECT_EQ(group->childCount(), 0);
    panel->SetActive(true);
    EXPECT_EQ(group->childCount(), 1);
    // In 16 s about 81 pieces are made, so a count of at most 76 shows that the earliest have been
    // removed.
    h.Seconds(16);
    EXPECT_LE(group->childCount(), 76) << "pieces that reached the bottom are gone";
}

}  // namespace
