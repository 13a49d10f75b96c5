/*
 * Runs the GUI tweens and the small widget helpers on a headless engine and checks the scale,
 * alpha, size or colour they leave behind. A test starts a tween through a static helper, steps
 * simulated frames and then reads the object back, so the results don't depend on real time. End
 * values are compared for exact equality, so a tween has to land on its target itself and may not
 * stop at a rounded neighbour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/GUIUtilities.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using testing_support::Headless;
using testing_support::kStep;

class GUIUtilitiesTest : public ::testing::Test {
  protected:
    Headless h;
    // Refers into h, so h has to stay declared above it: members are built in the order of their
    // declaration.
    eng::Engine& e = h.engine();
};

TEST_F(GUIUtilitiesTest, RevealElementGrowsFromNothingToExactlyOne) {
    eng::Object* dot = e.CreateObject("Dot");
    GUIUtilities::RevealElement(*dot, 0.3f, 0);
    // The scale drops to zero inside the call, before any frame has run, so the element can't show
    // at full size first.
    EXPECT_EQ(dot->localScale(), eng::Vec3(0, 0, 0));
    h.Frames(1);
    EXPECT_GT(dot->localScale().x, 0.0f);
    h.Seconds(0.3);
    EXPECT_EQ(dot->localScale(), eng::Vec3::One());
}

TEST_F(GUIUtilitiesTest, RevealListDrawsOneDelayPerElementInOrder) {
    // The same seed as the fixture's engine, so the draws can be replayed.
    eng::Random replay(testing_support::HeadlessOptions{}.seed);
    std::vector<eng::Object*> dots;
    for (int i = 0; i < 4; ++i) dots.push_back(e.CreateObject("Dot" + std::to_string(i)));
    GUIUtilities::RevealList(dots, 0.2f, 1.0f);
    std::vector<float> delays;
    // One draw per element in list order. An extra draw or another order inside RevealList would
    // shift the delays and break the bounds below.
    for (size_t i = 0; i < dots.size(); ++i) delays.push_back(replay.Range(0.0f, 1.0f));
    // -1 marks an element not yet seen growing. If it stayed, grownAt would be negative and fail
    // the first bound.
    std::vector<int> firstGrowth(dots.size(), -1);
    // A hundred frames are about 1.56 s, more than the longest delay of 1 s plus the 0.2 s of
    // growth.
    for (int frame = 1; frame <= 100; ++frame) {
        h.Frames(1);
        for (size_t i = 0; i < dots.size(); ++i)
            if (firstGrowth[i] < 0 && dots[i]->localScale().x > 0) firstGrowth[i] = frame;
    }
    for (size_t i = 0; i < dots.size(); ++i) {
        // The first frame past the delay shows growth.
        const double grownAt = firstGrowth[i] * kStep;
        EXPECT_GT(grownAt, delays[i]) << i;
        EXPECT_LE(grownAt, delays[i] + 2 * kStep) << i;
        EXPECT_EQ(dots[i]->localScale(), eng::Vec3::One()) << i;
    }
    GUIUtilities::RevealList({}, 0.2f, 1.0f);  // nothing to do
}

TEST_F(GUIUtilitiesTest, AScaleSetDuringTheDelayIsTheStart) {
    eng::Object* dot = e.CreateObject("Dot");
    GUIUtilities::RevealElement(*dot, 0.25f, 0);
    dot->SetLocalScale({0.5f, 0.5f, 0.5f});  // before the tween takes effect
    // The 16 frames cover the whole 0.25 s. A tween that took its start at the call would grow
    // from 0 and pull this minimum below 0.5.
    float lowest = 1;
    for (int i = 0; i < 16; ++i) {
        h.Frames(1);
        lowest = std::min(lowest, dot->localScale().x);
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_EQ(dot->localScale(), eng::Vec3::One());
}

TEST_F(GUIUtilitiesTest, DOFadeWidgetEndsExactlyAndLeavesTheObjectActive) {
    eng::Object* o = e.CreateObject("W");
    auto* w = o->AddComponent<ui::Widget>();
    w->SetAlpha(0.7f);
    GUIUtilities::DOFadeWidget(*w, 0, 1, 0.2f);
    h.Frames(1);
    EXPECT_LT(w->alpha(), 0.5f);  // from the given start, not from 0.7
    h.Seconds(0.2);
    EXPECT_EQ(w->alpha(), 1.0f);
    GUIUtilities::DOFadeWidget(*w, 1, 0, 0.2f);
    h.Seconds(0.2);
    EXPECT_EQ(w->alpha(), 0.0f);
    // Fading to 0 changes the alpha alone, unlike PLGUIHelper::FadeOut, which also deactivates the
    // object.
    EXPECT_TRUE(o->activeSelf());

    w->SetAlpha(0.25f);
    // Without a start value the fade begins at the alpha the widget has now, here 0.25.
    GUIUtilities::DOFadeWidget(*w, 0.75f, 0.25f);
    h.Frames(1);
    EXPECT_GT(w->alpha(), 0.25f);
    h.Seconds(0.25);
    EXPECT_EQ(w->alpha(), 0.75f);
}

TEST_F(GUIUtilitiesTest, AFadeOfADestroyedWidgetEndsQuietly) {
    eng::Object* o = e.CreateObject("W");
    auto* w = o->AddComponent<ui::Widget>();
    tw::Tween fade = GUIUtilities::DOFadeWidget(*w, 1, 0, 0.5f);
    h.Frames(2);
    e.Destroy(o);
    h.Seconds(1);  // the sanitizers watch for a touch of the freed widget
    // The handle can still be asked after the widget is gone, and reports the tween as ended.
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(GUIUtilitiesTest, PunchRevealAndVanishEndOnTheirTargets) {
    eng::Object* a = e.CreateObject("A");
    eng::Object* b = e.CreateObject("B");
    a->SetLocalScale({0, 0, 0});
    GUIUtilities::PunchRevealList({a}, 0.5f, 0.25f);
    GUIUtilities::VanishElements({b}, 0.5f, 0.25f);
    // The two times add up to 0.75 s, so one second covers both lists.
    h.Seconds(1);
    EXPECT_EQ(a->localScale(), eng::Vec3::One());
    EXPECT_EQ(b->localScale(), eng::Vec3(0, 0, 0));
}

TEST_F(GUIUtilitiesTest, SmallHelpers) {
    GUIUtilities::SafeSetActive(nullptr, false);
    GUIUtilities::SafeSetLabelText(nullptr, "x");
    GUIUtilities::SafeSetTexture(nullptr, "x");
    eng::Object* o = e.CreateObject("O");
    GUIUtilities::SafeSetActive(o, false);
    EXPECT_FALSE(o->activeSelf());
    auto* label = e.CreateObject("L")->AddComponent<ui::Label>();
    GUIUtilities::SafeSetLabelText(label, "hello");
    EXPECT_EQ(label->text(), "hello");
    auto* texture = e.CreateObject("T")->AddComponent<ui::TextureWidget>();
    GUIUtilities::SafeSetTexture(texture, "board");
    EXPECT_EQ(texture->texture(), "board");

    const eng::Color c{0.5f, 1, 0.25f, 0.8f};
    // 50 percent halves the channels. The flag decides about alpha: false halves it too, 0.8 to
    // 0.4, while true keeps 0.8.
    EXPECT_EQ(GUIUtilities::Darker(c, 50, false), (eng::Color{0.25f, 0.5f, 0.125f, 0.4f}));
    EXPECT_EQ(GUIUtilities::Darker(c, 50, true), (eng::Color{0.25f, 0.5f, 0.125f, 0.8f}));

    auto* button = e.CreateObject("B")->AddComponent<ui::Button>();
    GUIUtilities::SetButtonColor(*button, c, true);
    EXPECT_EQ(button->normalColor(), c);
    EXPECT_EQ(button->hoverColor(), c);
    EXPECT_EQ(button->disabledColor(), c);
    // The pressed colour is derived from the given one: red, green and blue times 0.6, alpha kept.
    EXPECT_EQ(button->pressedColor(), (eng::Color{0.5f * 0.6f, 0.6f, 0.25f * 0.6f, 0.8f}));
}

TEST_F(GUIUtilitiesTest, SpriteTweens) {
    auto* sprite = e.CreateObject("S")->AddComponent<ui::Sprite>();
    sprite->SetFillAmount(0);
    sprite->SetSize(10, 10);
    Quorvel::Cloud::TweenExtensions::DOFillAmount(*sprite, 1, 0.25f);
    Quorvel::Cloud::TweenExtensions::DOSize(*sprite, {101, 51}, 0.25f);
    for (int i = 0; i < 8; ++i) {
        h.Frames(1);
        // The width has to be whole on each frame. The way from 10 to 101 over 16 frames is 5.6875
        // a frame if split evenly, so an unrounded tween would fail here.
        EXPECT_EQ(sprite->width(), std::round(sprite->width()));
    }
    h.Seconds(0.25);
    EXPECT_EQ(sprite->fillAmount(), 1.0f);
    EXPECT_EQ(sprite->size(), (eng::Vec2{101, 51}));
}

}  // namespace
