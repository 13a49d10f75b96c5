// A headless engine with one UI root on the reference surface (one pixel per UI unit), and
// helpers that build widgets and touch them at UI points.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/Prefs.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Events.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace uitest {

// A store small enough to read at a glance.
class FakePrefs : public svc::Prefs {
  public:
    // The std::less<> comparator lets find take a string_view without building a string first.
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> texts;
    // A missing key gives the caller's default and is not stored, so HasKey stays false after a
    // read.
    int GetInt(std::string_view k, int d) const override {
        auto it = ints.find(k);
        return it == ints.end() ? d : it->second;
    }
    void SetInt(std::string_view k, int v) override { ints[std::string(k)] = v; }
    std::string GetString(std::string_view k, std::string_view d) const override {
        auto it = texts.find(k);
        return it == texts.end() ? std::string(d) : it->second;
    }
    void SetString(std::string_view k, std::string_view v) override {
        texts[std::string(k)] = std::string(v);
    }
    bool HasKey(std::string_view k) const override {
        // Numbers and texts live in separate maps, so one key can be in both. Either makes it
        // present, and deleting has to clear both.
        return ints.count(std::string(k)) || texts.count(std::string(k));
    }
    void DeleteKey(std::string_view k) override {
        ints.erase(std::string(k));
        texts.erase(std::string(k));
    }
    void DeleteAll() override {
        ints.clear();
        texts.clear();
    }
    bool Save() override { return true; }
};

class UITest : public ::testing::Test {
  protected:
    // Initialisation follows the order of declaration, so h must stay declared above ui and root,
    // which are both made from its engine. The test framework builds a new fixture for each test,
    // so no widget or log entry carries over.
    UITest() : ui(ui::UI::Of(h.engine())), root(ui::CreateRoot(h.engine())) {}

    eng::Engine& engine() { return h.engine(); }
    ui::Camera& cam() { return *root.camera(); }

    // A sprite with a touch area, centred at pos (parent-local units).
    eng::Object* Box(const std::string& name, eng::Object* parent, eng::Vec2 pos, eng::Vec2 size,
                     int depth = 0, bool touch = true) {
        // A null parent means the root, where parent-local units are plain UI units.
        eng::Object* o = engine().CreateObject(name, parent ? parent : &root.object());
        o->SetLocalPosition({pos.x, pos.y, 0});
        auto* s = o->AddComponent<ui::Sprite>();
        s->SetSpriteName("white");
        s->SetSize(size);
        s->SetDepth(depth);
        // Without a touch area the sprite is drawn but cannot be hit.
        if (touch) o->AddComponent<ui::TouchArea>();
        return o;
    }

    // Touches enter in window pixels with y down. On the reference surface (0, 100) becomes screen
    // (375, 767) and then window (375, 567). The camera is read at each call, so change the screen
    // size before touching.
    eng::Vec2 Window(eng::Vec2 uiPoint) {
        const eng::Vec3 s = cam().UIToScreen({uiPoint.x, uiPoint.y, 0});
        return cam().ScreenToWindow({s.x, s.y});
    }
    void Down(eng::Vec2 p, int id = 0) {
        ui.TouchDown(Window(p), id);
        // Delivers the queued touch at once, without running a frame, so a test can check the log
        // on the next line.
        ui.DispatchNow();
    }
    void MoveTo(eng::Vec2 p, int id = 0) {
        ui.TouchMove(Window(p), id);
        ui.DispatchNow();
    }
    void Up(eng::Vec2 p, int id = 0) {
        ui.TouchUp(Window(p), id);
        ui.DispatchNow();
    }
    void Tap(eng::Vec2 p) {
        Down(p);
        Up(p);
    }
    // A press at a, moved to b in steps, released at b.
    void Drag(eng::Vec2 a, eng::Vec2 b, int steps = 4) {
        Down(a);
        // Counts from 1 to steps so that the last move lands on b and the release adds no
        // movement. From (0, 50) to (30, 130) the moves are (7.5, 70), (15, 90), (22.5, 110) and
        // (30, 130).
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            MoveTo({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
        }
        Up(b);
    }

    // Records every event that reaches the object's listener as "name:event".
    void Record(eng::Object* o) {
        auto& ev = ui::Events::Of(*o);
        // The listeners keep a copy of the name, so they do not depend on the object for it.
        // Recording the same object twice would log its events twice.
        const std::string n = o->name();
        ev.click.Add([this, n](eng::Object*) { log.push_back(n + ":click"); });
        ev.press.Add([this, n](eng::Object*, bool d) { log.push_back(n + (d ? ":down" : ":up")); });
        ev.dragStart.Add([this, n](eng::Object*) { log.push_back(n + ":dragStart"); });
        ev.drag.Add([this, n](eng::Object*, eng::Vec2 d) {
            log.push_back(n + ":drag");
            // One list serves all recorded objects, so the steps stand in order of arrival without
            // saying whose they are.
            deltas.push_back(d);
        });
        ev.dragEnd.Add([this, n](eng::Object*) { log.push_back(n + ":dragEnd"); });
        ev.drop.Add(
            [this, n](eng::Object*, eng::Object* d) { log.push_back(n + ":drop " + (d ? d->name() : "?")); });
        ev.dragOver.Add([this, n](eng::Object*, eng::Object*) { log.push_back(n + ":over"); });
        ev.dragOut.Add([this, n](eng::Object*, eng::Object*) { log.push_back(n + ":out"); });
        ev.hover.Add([this, n](eng::Object*, bool on) { log.push_back(n + (on ? ":hover" : ":unhover")); });
    }

    testing_support::Headless h;
    ui::UI& ui;
    ui::Root& root;
    std::vector<std::string> log;
    std::vector<eng::Vec2> deltas;
};

}  // namespace uitest
