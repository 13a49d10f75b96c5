/*
 * Converts points and movements between UI units, world units, screen pixels and y-down window
 * pixels. Root supplies the step between UI and world through its object's matrix, whose scale
 * Awake sets; Camera supplies the step between world and screen from the current screen size, its
 * zoom and its object's pose. UI-to-screen calls chain the two. Nothing but the root's camera is
 * cached, so a resize or a moved camera shows in the next call.
 */
#include "platform/ui/Root.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/UI.h"

namespace ui {

void Root::Awake() {
    const float k = WorldScale();
    object().SetLocalScale({k, k, k});
    ui().Register(this);
}

Camera* Root::camera() const {
    // The cached camera counts only while it still sits below this root; once it is gone or moved
    // elsewhere, the subtree is searched again.
    Camera* c = camera_.get();
    if (!c || !c->object().IsDescendantOf(&object())) {
        c = object().GetComponentInChildren<Camera>(true);
        camera_ = c;
    }
    return c;
}

eng::Vec3 Root::WorldToUI(eng::Vec3 world) const {
    return object().WorldToLocal().MultiplyPoint(world);
}

eng::Vec3 Root::UIToWorld(eng::Vec3 ui) const {
    return object().LocalToWorld().MultiplyPoint(ui);
}

Root* Camera::root() const {
    return object().GetComponentInParent<Root>();
}

float Camera::PixelsPerWorldUnit() const {
    const eng::Vec2 s = UI::Of(engine()).screenSize();
    const float refW = Root::kWidth * Root::WorldScale(), refH = Root::kHeight * Root::WorldScale();
    // The smaller ratio wins, so the whole reference rectangle fits. A 1000 x 1334 screen at size
    // 1 gives min(889, 667) = 667 pixels per world unit, which is one pixel per UI unit with 125
    // spare pixels on each side.
    return std::min(s.x / refW, s.y / refH) / size_;
}

float Camera::aspect() const {
    const eng::Vec2 s = UI::Of(engine()).screenSize();
    return s.y > 0 ? s.x / s.y : 1;
}

namespace {
eng::Mat4 View(const eng::Object& o) {
    // Unit scale on purpose: CreateRoot puts the camera below the root, and the root's scale of 2
    // / 1334 would otherwise enter the view.
    return eng::Mat4::TRS(o.position(), o.euler(), eng::Vec3::One());
}
}  // namespace

eng::Mat4 Camera::WorldToScreenMatrix() const {
    const eng::Vec2 s = UI::Of(engine()).screenSize();
    const float ppw = PixelsPerWorldUnit();
    eng::Mat4 proj;
    proj.m[0] = ppw;
    proj.m[5] = ppw;
    proj.m[12] = s.x / 2;
    proj.m[13] = s.y / 2;
    return proj * View(object()).Inverse();
}

eng::Vec3 Camera::WorldToScreen(eng::Vec3 world) const {
    return WorldToScreenMatrix().MultiplyPoint(world);
}

eng::Vec3 Camera::ScreenToWorld(eng::Vec3 screen) const {
    const eng::Vec2 s = UI::Of(engine()).screenSize();
    const float ppw = PixelsPerWorldUnit();
    // Undoes WorldToScreenMatrix by hand: take off the screen centre, divide by the zoom, then
    // apply the view without inverting it.
    const eng::Vec3 v{(screen.x - s.x / 2) / ppw, (screen.y - s.y / 2) / ppw, screen.z};
    return View(object()).MultiplyPoint(v);
}

eng::Vec3 Camera::UIToScreen(eng::Vec3 ui) const {
    Root* r = root();
    // Without a root above the camera, UI space is taken as centred on the world origin and
    // unrotated.
    return WorldToScreen(r ? r->UIToWorld(ui) : ui * Root::WorldScale());
}

eng::Vec3 Camera::ScreenToUI(eng::Vec3 screen) const {
    Root* r = root();
    const eng::Vec3 w = ScreenToWorld(screen);
    return r ? r->WorldToUI(w) : w / Root::WorldScale();
}

eng::Vec2 Camera::ScreenToWindow(eng::Vec2 screen) const {
    return {screen.x, UI::Of(engine()).screenHeight() - screen.y};
}

eng::Vec2 Camera::WindowToScreen(eng::Vec2 window) const {
    return {window.x, UI::Of(engine()).screenHeight() - window.y};
}

eng::Vec2 Camera::ScreenDeltaToUI(eng::Vec2 delta) const {
    // Mapping two points and subtracting cancels the camera's and root's offsets, leaving just
    // rotation and scale.
    const eng::Vec3 a = ScreenToUI({0, 0, 0}), b = ScreenToUI({delta.x, delta.y, 0});
    return {b.x - a.x, b.y - a.y};
}

eng::Vec3 Camera::ScreenDeltaToLocal(eng::Vec2 delta, const eng::Object* parent) const {
    eng::Vec3 a = ScreenToWorld({0, 0, 0}), b = ScreenToWorld({delta.x, delta.y, 0});
    if (parent) {
        const eng::Mat4 inv = parent->WorldToLocal();
        a = inv.MultiplyPoint(a);
        b = inv.MultiplyPoint(b);
    }
    return b - a;
}

eng::Vec3 Camera::ScreenToLocal(eng::Vec2 screen, const eng::Object* parent) const {
    const eng::Vec3 w = ScreenToWorld({screen.x, screen.y, 0});
    return parent ? parent->WorldToLocal().MultiplyPoint(w) : w;
}

eng::Component* Camera::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<Camera>();
    c->size_ = size_;
    return c;
}

Root& CreateRoot(eng::Engine& engine, std::string name) {
    eng::Object* o = engine.CreateObject(std::move(name));
    Root* root = o->AddComponent<Root>();
    eng::Object* cam = engine.CreateObject("Camera", o);
    cam->AddComponent<Camera>();
    return *root;
}

}  // namespace ui
