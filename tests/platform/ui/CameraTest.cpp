/*
 * Checks the UI camera's conversions between UI units, world units, screen pixels and window
 * pixels. The tests set a window size or move, turn and resize the camera, convert a point, and
 * compare the result with a hand-worked value or with the point they started from. The fixture's
 * surface is 750 x 1334 with its origin at the centre, so expected pixels are 375 and 667 plus the
 * UI coordinates.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class CameraTest : public uitest::UITest {};

void Near(Vec3 a, Vec3 b, const std::string& what, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(CameraTest, ReferenceSurfaceIsOnePixelPerUnit) {
    EXPECT_FLOAT_EQ(cam().PixelsPerUIUnit(), 1);
    Near(cam().UIToScreen({0, 0, 0}), {375, 667, 0}, "centre");
    Near(cam().UIToScreen({-375, -667, 0}), {0, 0, 0}, "lower left");
    Near(cam().UIToScreen({375, 667, 0}), {750, 1334, 0}, "upper right");
    // Screen y counts up from the bottom edge and window y down from the top, so screen y 0
    // becomes 1334 - 0.
    EXPECT_EQ(cam().ScreenToWindow({10, 0}), (Vec2{10, 1334}));
    // The root's world scale makes the reference height two world units.
    Near(root.UIToWorld({0, 667, 0}), {0, 1, 0}, "top in world");
}

TEST_F(CameraTest, EveryLiveRootsCameraIsListed) {
    ui::Root& second = ui::CreateRoot(h.engine(), "Second Root");
    const auto all = ui.cameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &cam());
    EXPECT_EQ(all[1], second.camera());
    h.engine().Destroy(&second.object());
    h.Frames(1);
    EXPECT_EQ(ui.cameras().size(), 1u);
}

TEST_F(CameraTest, LetterBoxedFitKeepsTheReferenceInside) {
    struct Case {
        int w, h;
        float ppu;
    };
    // The smaller of w / 750 and h / 1334 is the scale. 1920x1080 gives 2.56 and 0.81, so the
    // height decides; 375x1334 gives 0.5 and 1, so the width does.
    for (Case c : {Case{1500, 2668, 2}, Case{1920, 1080, 1080.0f / 1334}, Case{375, 1334, 0.5f}}) {
        ui.SetScreenSize(c.w, c.h);
        EXPECT_NEAR(cam().PixelsPerUIUnit(), c.ppu, 1e-4) << c.w << "x" << c.h;
        const Vec3 tr = cam().UIToScreen({375, 667, 0});
        EXPECT_LE(tr.x, c.w + 1e-3);
        EXPECT_LE(tr.y, c.h + 1e-3);
        Near(cam().UIToScreen({0, 0, 0}), {c.w / 2.0f, c.h / 2.0f, 0}, "centre");
    }
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    struct Case {
        int w, h;
        Vec3 camPos, camEuler;
        float size;
    };
    const std::vector<Case> cases = {
        {750, 1334, {}, {}, 1},
        {1080, 1920, {}, {}, 1},
        {1920, 1080, {30, -20, 0}, {0, 0, 15}, 0.95f},
        {800, 600, {0, 0, -10}, {0, 0, -90}, 1.3f},
    };
    // The points with z 5 and -2 come back whole only if the screen point carries depth beside x
    // and y.
    const std::vector<Vec3> points = {{0, 0, 0}, {120, -340, 0}, {-375, 667, 5}, {10.5f, 0.25f, -2}};
    for (const Case& c : cases) {
        ui.SetScreenSize(c.w, c.h);
        cam().object().SetLocalPosition(c.camPos);
        cam().object().SetLocalEuler(c.camEuler);
        cam().SetSize(c.size);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        for (Vec3 p : points) {
            Near(cam().ScreenToUI(cam().UIToScreen(p)), p, what + " ui");
            const Vec3 world = root.UIToWorld(p);
            // A world unit is 667 UI units, so the tolerance has to be tighter: 1e-5 here is still
            // about 0.007 UI units.
            Near(cam().ScreenToWorld(cam().WorldToScreen(world)), world, what + " world", 1e-5f);
            Near(root.WorldToUI(world), p, what + " world-ui");
        }
        const Vec3 local = cam().ScreenToLocal({200, 300}, &root.object());
        const Vec3 viaUI = cam().ScreenToUI({200, 300, 0});
        EXPECT_NEAR(local.x, viaUI.x, 1e-3) << what;
        EXPECT_NEAR(local.y, viaUI.y, 1e-3) << what;
        // A screen movement converts to the same UI movement wherever it starts.
        const Vec2 d = cam().ScreenDeltaToUI({10, 0});
        const Vec3 a = cam().ScreenToUI({100, 100, 0}), b = cam().ScreenToUI({110, 100, 0});
        EXPECT_NEAR(d.x, b.x - a.x, 1e-3) << what;
        EXPECT_NEAR(d.y, b.y - a.y, 1e-3) << what;
    }
}

TEST_F(CameraTest, SizeZoomsAndRotationTurnsTheView) {
    cam().SetSize(0.5f);  // twice as close
    Near(cam().UIToScreen({100, 0, 0}), {375 + 200, 667, 0}, "zoomed");
    cam().SetSize(1);
    cam().object().SetLocalEuler({0, 0, 90});  // the camera turns left, the picture turns right
    // A camera turned 90 degrees to the left sees the point 100 to the right of the centre as 100
    // below it, hence 667 - 100.
    Near(cam().UIToScreen({100, 0, 0}), {375, 667 - 100, 0}, "turned");
}

TEST_F(CameraTest, WidgetCornersProjectToTheScreenRectangle) {
    eng::Object* o = Box("tile", nullptr, {100, -200}, {300, 150});
    auto* w = o->GetComponent<ui::Sprite>();
    const auto corners = w->worldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Half the size is 150 x 75, so the
    // rectangle runs from (325, 392) to (625, 542).
    const Vec3 lowLeft = cam().WorldToScreen(corners[0]), upRight = cam().WorldToScreen(corners[2]);
    Near(lowLeft, {375 + 100 - 150, 667 - 200 - 75, 0}, "lower left");
    Near(upRight, {375 + 100 + 150, 667 - 200 + 75, 0}, "upper right");
}

}  // namespace
