/*
 * Starts tweens on widget properties, steps the engine frame by frame and compares the properties
 * with their targets. The checks look at values part way and at the end, at a target destroyed in
 * mid-tween, and at two tweens that compete for one sprite's colour.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITweens.h"

namespace {

class UITweens : public uitest::UITest {};

TEST_F(UITweens, ValuesEndExactlyOnTheirTargets) {
    eng::Object* o = Box("o", nullptr, {0, 0}, {10, 10});
    auto* sprite = o->GetComponent<ui::Sprite>();
    auto* label = engine().CreateObject("l", &root.object())->AddComponent<ui::Label>();
    auto* tex = engine().CreateObject("t", &root.object())->AddComponent<ui::TextureWidget>();
    eng::Object* p = engine().CreateObject("p", &root.object());
    auto* panel = p->AddComponent<ui::UIPanel>();
    sprite->SetAlpha(0);
    ui::TweenAlpha(*sprite, 1, 0.2f);
    ui::TweenAlpha(*p, 0, 0.2f);
    ui::TweenColor(*label, {1, 0, 0, 1}, 0.25f);
    ui::TweenFontSize(*label, 70, 0.25f).SetEase(tw::Ease::Linear);
    ui::TweenUVRect(*tex, {0, 1.8f, 1, 0.1428f}, 0.25f).SetEase(tw::Ease::Linear);
    ui::TweenCameraSize(cam(), 0.95f, 0.25f);
    ui::TweenFill(*sprite, 0.25f, 0.25f);
    ui::TweenSize(*sprite, {33.3f, 20}, 0.25f);
    h.Frames(8);
    // Half way: whole font sizes only, the strip part way along.
    EXPECT_EQ(label->fontSize(), 50);
    // Linear easing makes the midpoint predictable: eight frames cover half of the 0.25 s, so y is
    // 1.8 * 0.5 = 0.9.
    EXPECT_NEAR(tex->uvRect().y, 0.9f, 1e-5);
    EXPECT_EQ(sprite->size().x, std::round(sprite->size().x));
    // With 24 frames in all, even the longest tween is over. The width is whole on the way, yet
    // the last step has to write 33.3 itself, not 33.
    h.Frames(16);
    EXPECT_EQ(sprite->alpha(), 1);
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_EQ(label->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(label->fontSize(), 70);
    EXPECT_EQ(tex->uvRect(), (eng::Rect{0, 1.8f, 1, 0.1428f}));
    EXPECT_EQ(cam().size(), 0.95f);
    EXPECT_EQ(sprite->fillAmount(), 0.25f);
    EXPECT_EQ(sprite->size(), (eng::Vec2{33.3f, 20}));
}

TEST_F(UITweens, EndSilentlyWithTheirTarget) {
    eng::Object* o = Box("o", nullptr, {0, 0}, {10, 10});
    bool done = false;
    ui::TweenAlpha(*o, 0, 0.2f).OnComplete([&] { done = true; });
    h.Frames(2);
    engine().Destroy(o);
    h.Frames(20);
    EXPECT_FALSE(done);
    eng::Object* bare = engine().CreateObject("bare", &root.object());
    EXPECT_TRUE(ui::TweenAlpha(*bare, 0, 0.2f).empty());
    EXPECT_TRUE(h.log().Contains("has no widget or UI panel"));
}

TEST_F(UITweens, OverwriteTellsAlphaFromColour) {
    eng::Object* o = Box("o", nullptr, {0, 0}, {10, 10});
    auto* sprite = o->GetComponent<ui::Sprite>();
    ui::TweenAlpha(*sprite, 0, 0.5f);
    ui::TweenColor(*sprite, {0, 0, 1, 1}, 0.1f).SetOverwrite();
    // The alpha tween lasts 0.5 s and the colour tween 0.1 s. Were the alpha tween still running,
    // it would finish last and leave alpha 0, so the expected alpha of 1 shows that it was
    // stopped.
    h.Frames(40);
    EXPECT_EQ(sprite->color(), (eng::Color{0, 0, 1, 1}));
}

}  // namespace
