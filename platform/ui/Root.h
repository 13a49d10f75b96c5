// The UI root and the UI camera. The root's local space is UI units: 750 x 1334 (portrait),
// origin at the centre, y up; its world scale is 2 / 1334, so the reference height is 2 world
// units. The camera maps the world to screen pixels (origin lower left, y up), fitting the
// reference rectangle inside the screen (letter-boxed); "window" pixels are the same with y down.
#pragma once

#include <string>

#include "platform/ui/Element.h"

namespace eng {
class Engine;
}

namespace ui {

class Camera;

class Root : public Element {
  public:
    static constexpr float kWidth = 750, kHeight = 1334;

    Root() : Element(kRoot) {}

    eng::Vec2 reference() const { return {kWidth, kHeight}; }
    // World units per UI unit.
    static constexpr float WorldScale() { return 2.0f / kHeight; }
    // The camera in this root's subtree (null when there is none).
    Camera* camera() const;

    eng::Vec3 WorldToUI(eng::Vec3 world) const;
    eng::Vec3 UIToWorld(eng::Vec3 ui) const;

  protected:
    void Awake() override;

  private:
    mutable eng::Ref<Camera> camera_;
};

// An orthographic camera: its object's world position and rotation about z, and a size (the
// half height of the view in world units at a fitting zoom; 1 shows the reference height).
class Camera : public eng::Component {
  public:
    float size() const { return size_; }
    void SetSize(float s) { size_ = s > 1e-6f ? s : 1e-6f; }
    Root* root() const;
    // Screen pixels per world unit and per UI unit at the current size.
    float PixelsPerWorldUnit() const;
    float PixelsPerUIUnit() const { return PixelsPerWorldUnit() * Root::WorldScale(); }
    // Width over height of the screen.
    float aspect() const;

    // z: the world z in front of the camera, kept through the round trip.
    eng::Vec3 WorldToScreen(eng::Vec3 world) const;
    eng::Vec3 ScreenToWorld(eng::Vec3 screen) const;
    eng::Vec3 UIToScreen(eng::Vec3 ui) const;
    eng::Vec3 ScreenToUI(eng::Vec3 screen) const;
    eng::Vec2 ScreenToWindow(eng::Vec2 screen) const;
    eng::Vec2 WindowToScreen(eng::Vec2 window) const;
    // A movement on screen as a movement in the UI root's units (or in an object's parent).
    eng::Vec2 ScreenDeltaToUI(eng::Vec2 delta) const;
    eng::Vec3 ScreenDeltaToLocal(eng::Vec2 delta, const eng::Object* parent) const;
    // A screen point in an object's local units (the world when parent is null), on the z = 0 plane.
    eng::Vec3 ScreenToLocal(eng::Vec2 screen, const eng::Object* parent) const;
    // World to screen pixels as a matrix (z passes through).
    eng::Mat4 WorldToScreenMatrix() const;

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    float size_ = 1;
};

// A root named name with a child "Camera"; the first root made becomes the UI's main root.
Root& CreateRoot(eng::Engine& engine, std::string name = "UI Root");

}  // namespace ui
