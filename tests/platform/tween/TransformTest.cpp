/*
 * Runs the tween shortcuts for object transforms and the spin component on a headless engine, then
 * checks positions, scales and angles after a set number of frames. A frame is 1/64 s. The fixture
 * supplies a parent and a child, so world and local values can differ and the effects of
 * destroying or killing a whole subtree can be checked.
 */
#include <gtest/gtest.h>

#include "platform/testing/Headless.h"
#include "platform/tween/Spin.h"
#include "platform/tween/Transform.h"

namespace {

using testing_support::Headless;

class TransformTest : public ::testing::Test {
  protected:
    Headless h;
    eng::Engine& e = h.engine();
    // Created before o, which takes it as its parent, so the order of these two members matters.
    eng::Object* parent = e.CreateObject("parent");
    eng::Object* o = e.CreateObject("o", parent);
};

TEST_F(TransformTest, PositionsScaleAndRotation) {
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    // The target is in world space. With the parent at x 100 and scale 2, world 50 is local (50 -
    // 100) / 2 = -25.
    tw::Move(*o, {50, 10, 0}, 0.25f);
    tw::Scale(*o, 0.5f, 0.25f);
    tw::Rotate(*o, {0, 0, 360}, 0.5f).SetRelative().SetEase(tw::Ease::Linear);
    h.Frames(16);
    EXPECT_NEAR(o->position().x, 50, 1e-4f);
    EXPECT_NEAR(o->position().y, 10, 1e-4f);
    EXPECT_NEAR(o->localPosition().x, -25, 1e-4f);
    EXPECT_EQ(o->localScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(o->localEuler().z, 180.0f) << "a relative full turn passes through every angle";
    h.Frames(16);
    EXPECT_EQ(o->localEuler().z, 360.0f);

    // Single axes run side by side.
    o->SetLocalPosition({0, 0, 0});
    tw::LocalMoveX(*o, 40, 0.25f);
    // The delay and duration add up to 0.625 s, which is the 40 frames stepped below.
    tw::LocalMoveY(*o, -20, 0.5f).SetDelay(0.125f);
    tw::RotateZ(*o, 90, 0.25f);
    h.Frames(40);
    EXPECT_EQ(o->localPosition(), (eng::Vec3{40, -20, 0}));
    EXPECT_EQ(o->localEuler().z, 90.0f);
    tw::MoveY(*o, 0, 0.25f);
    h.Frames(16);
    EXPECT_NEAR(o->position().y, 0, 1e-4f);
    EXPECT_NEAR(o->localPosition().x, 40, 1e-4f);
}

TEST_F(TransformTest, OverwriteOnAShortcutReplacesTheRunningMove) {
    int firstDone = 0;
    tw::Tween first = tw::LocalMove(*o, {100, 100, 0}, 1).OnComplete([&] { ++firstDone; });
    tw::Tween y = tw::LocalMoveY(*o, 5, 1);
    tw::Tween scale = tw::Scale(*o, 3, 1);
    h.Frames(8);
    // The overwrite takes effect when this tween starts, on the next frame. It hits the older move
    // that includes x, and spares the y move and the scale.
    tw::Tween second = tw::LocalMoveX(*o, -10, 0.25f).SetOverwrite();
    h.Frames(1);
    EXPECT_FALSE(first.IsActive()) << "its x part is replaced, so the whole move goes";
    EXPECT_TRUE(y.IsActive());
    EXPECT_TRUE(scale.IsActive());
    h.Frames(64);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(o->localPosition().x, -10.0f);
    EXPECT_EQ(o->localPosition().y, 5.0f);
}

TEST_F(TransformTest, KillingAnObjectsTweensAndDestroyingIt) {
    tw::LocalMove(*o, {10, 0, 0}, 1);
    tw::ShakeRotation(*o, {0, 0, 5}, 1);
    tw::Tween other = tw::Scale(*parent, 2, 1);
    h.Frames(4);
    EXPECT_EQ(tw::Kill(e, *o), 2);
    EXPECT_TRUE(other.IsActive());
    // Gives o a running tween again, so that destroying its parent has something to clear besides
    // the parent's own scale.
    tw::PunchScale(*o, {1, 1, 1}, 1);
    h.Frames(4);
    e.Destroy(parent);  // takes o with it
    h.Frames(100);
    EXPECT_EQ(tw::Tweens::Of(e).activeCount(), 0);
}

TEST_F(TransformTest, KillingASubtreesTweensLeavesTheRest) {
    eng::Object* grandchild = e.CreateObject("g", o);
    eng::Object* outside = e.CreateObject("outside");
    tw::LocalMove(*parent, {10, 0, 0}, 1);
    tw::Scale(*o, 2, 1);
    tw::RotateZ(*grandchild, 90, 1);
    tw::Tween kept = tw::Scale(*outside, 2, 1);
    h.Frames(2);
    // Counts one tween on each level: parent, child and grandchild.
    EXPECT_EQ(tw::KillTree(*parent), 3);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(tw::Tweens::Of(e).activeCount(), 1);
}

TEST_F(TransformTest, SpinTurnsAtItsSpeedWhileEnabled) {
    auto* spin = o->AddComponent<tw::SpinComponent>(90.0f);
    h.Frames(32);
    EXPECT_FLOAT_EQ(o->localEuler().z, 45.0f);
    spin->SetEnabled(false);
    h.Frames(32);
    EXPECT_FLOAT_EQ(o->localEuler().z, 45.0f);
    spin->SetEnabled(true);
    spin->SetSpeed(-720);
    // One second at -720 degrees per second takes 45 to -675, which is kept as -315.
    h.Frames(64);
    EXPECT_NEAR(o->localEuler().z, 45.0f - 360, 1e-3f) << "two turns back, kept within one turn";

    o->SetLocalEuler({0, 0, 0});
    // The swing goes from -10 to 10 in the first half second and back in the second, so one round
    // trip takes the given 1 s.
    spin->SetSwing(-10, 10, 1);
    h.Frames(32);
    EXPECT_NEAR(o->localEuler().z, 10.0f, 1e-4f);
    h.Frames(32);
    EXPECT_NEAR(o->localEuler().z, -10.0f, 1e-4f);

    // The swing set at run time must carry over to the clone.
    eng::Object* copy = o->Clone(parent);
    auto* copied = copy->GetComponent<tw::SpinComponent>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->swinging());
}

}  // namespace
