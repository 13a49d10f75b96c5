// A headless engine with a UI root, and helpers that touch objects by their path the way a
// player would: a press and release at the centre of the object's touch area.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/Headless.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace screens_test {

class ScreensTest : public ::testing::Test {
  protected:
    ScreensTest() : ui(ui::UI::Of(h.engine())), root(ui::CreateRoot(h.engine())) {}

    eng::Engine& engine() { return h.engine(); }

    // The window point at the centre of the object's touch area (or of its origin).
    eng::Vec2 WindowPoint(eng::Object& o, eng::Vec2 offset = {}) {
        eng::Vec3 local{offset.x, offset.y, 0};
        if (auto* area = o.GetComponent<ui::TouchArea>()) {
            const eng::Rect b = area->box();
            local = {b.x + b.width / 2 + offset.x, b.y + b.height / 2 + offset.y, 0};
        }
        const eng::Vec3 world = o.LocalToWorld().MultiplyPoint(local);
        const eng::Vec3 screen = root.camera()->WorldToScreen(world);
        return root.camera()->ScreenToWindow({screen.x, screen.y});
    }
    // A tap delivered now (press and release in one go).
    void Tap(eng::Object& o, eng::Vec2 offset = {}) {
        const eng::Vec2 p = WindowPoint(o, offset);
        ui.TouchDown(p);
        ui.TouchUp(p);
        ui.DispatchNow();
    }
    bool TapPath(const std::string& path) {
        eng::Object* o = engine().Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return false;
        Tap(*o);
        return true;
    }

    testing_support::Headless h;
    ui::UI& ui;
    ui::Root& root;
};

}  // namespace screens_test
