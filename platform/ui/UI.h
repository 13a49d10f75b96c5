// The toolkit's system: screen size, the roots, the queued input and its dispatch (frame step
// 2), hit testing, text focus, and the shared tables (atlases, textures, fonts, localisation).
//
// Input events carry window pixels (origin upper left, y down), as the shell and the headless
// driver receive them; everything handed to widgets is in screen pixels (y up). Dispatch: the
// topmost touch area under a press takes the press; its drags and release go to it too. A move
// beyond dragThreshold UI units starts a drag and cancels the click; a click needs the release
// over the pressed object. Release order: drag end, press(false), then click or drop.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Element.h"
#include "platform/ui/Root.h"
#include "platform/ui/Walk.h"

namespace ui {

class Atlases;
class Atlas;
class Fonts;
class Localization;
class TextInput;
class Toggle;
class ScrollView;

enum class Key { None, Backspace, Delete, Enter, Escape, Tab, Space, Left, Right, Up, Down, Home, End };

struct InputEvent {
    enum class Type { Down, Move, Up, Key, Text };
    Type type = Type::Move;
    int touch = 0;  // finger (or mouse) id
    eng::Vec2 pos;  // window pixels
    Key key = Key::None;
    std::string text;  // typed text (UTF-8)
};

class UI : public eng::System {
  public:
    explicit UI(eng::Engine& engine);
    ~UI() override;
    // The engine's UI, made and registered on first use.
    static UI& Of(eng::Engine& engine);
    static UI* Find(const eng::Engine& engine) { return engine.Service<UI>(); }

    eng::Engine& engine() const { return engine_; }

    // The window or headless surface in pixels (750 x 1334 until set).
    void SetScreenSize(int width, int height);
    eng::Vec2 screenSize() const { return screen_; }
    float screenWidth() const { return screen_.x; }
    float screenHeight() const { return screen_.y; }

    Root* root() const;      // the first live root
    Camera* camera() const;  // its camera
    const std::vector<eng::Ref<Root>>& roots() const { return roots_; }
    // The live roots' cameras, first root first.
    std::vector<Camera*> cameras() const;

    // Input, delivered at the next frame's input step (or by DispatchNow).
    void Push(InputEvent e);
    void TouchDown(eng::Vec2 window, int touch = 0) {
        Push({InputEvent::Type::Down, touch, window, Key::None, {}});
    }
    void TouchMove(eng::Vec2 window, int touch = 0) {
        Push({InputEvent::Type::Move, touch, window, Key::None, {}});
    }
    void TouchUp(eng::Vec2 window, int touch = 0) {
        Push({InputEvent::Type::Up, touch, window, Key::None, {}});
    }
    void KeyPress(Key key) { Push({InputEvent::Type::Key, 0, {}, key, {}}); }
    void TypeText(std::string text) { Push({InputEvent::Type::Text, 0, {}, Key::None, std::move(text)}); }
    void DispatchNow();
    size_t queued() const { return queue_.size(); }

    // The dispatch state.
    eng::Vec2 lastTouchPosition() const { return lastTouch_; }  // screen pixels
    int lastTouchId() const { return lastTouchId_; }
    // During a handler: the object under the current touch (the release surface at the end of a drag).
    eng::Object* surface() const { return surface_.get(); }
    eng::Object* pressed(int touch = 0) const;
    eng::Object* dragged(int touch = 0) const;
    bool dragging(int touch = 0) const;
    // Sends the rest of the drag that began on from to to (a drag item's copy).
    void RedirectDrag(eng::Object* from, eng::Object* to);
    // True during the frame in which the key went down.
    bool WasKeyPressed(Key key) const;
    float dragThreshold = 10;  // UI units

    // The topmost enabled touch area at a screen point, skipping the subtree of ignore.
    eng::Object* HitTest(eng::Vec2 screen, const eng::Object* ignore = nullptr) const;

    // Text focus.
    TextInput* focus() const;
    void SetFocus(TextInput* input);

    Atlases& atlases() { return *atlases_; }
    Atlas& textures();  // texture widgets' images by name (recipes, sampled with their uv rectangle)
    Fonts& fonts() { return *fonts_; }
    Localization& localization();

    // Toggle groups (group number -> members, destroyed ones skipped).
    std::vector<eng::Ref<Toggle>>& toggleGroup(int group) { return groups_[group]; }

    walk::TypeCache& types() const { return types_; }
    // Bumped whenever an element is made or destroyed; the walks rescan objects after it.
    void ElementsChanged() { ++generation_; }
    uint64_t generation() const { return generation_; }
    walk::NodeCache& hitCache() const { return hitCache_; }
    walk::NodeCache& drawCache() const { return drawCache_; }

    // Objects lifted by a drag item: drawn above everything and never hit.
    void Lift(eng::Object* o);
    void Drop(eng::Object* o);
    bool lifted(const eng::Object* o) const;
    const std::vector<eng::Ref<eng::Object>>& liftedObjects() const { return lifted_; }

    void OnFrameBegin(eng::Engine&) override;
    void OnInput(eng::Engine&) override;

  private:
    friend class Root;
    struct Touch {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool clickCancelled = false;
        eng::Vec2 pos, pressPos, lastStep;
        eng::Ref<eng::Object> pressed, dragged, under;
        eng::Ref<ScrollView> scroll;
    };

    void Register(Root* r);
    void Unregister(Root* r);
    Touch& touch(int id);
    Touch* findTouch(int id);
    const Touch* findTouch(int id) const;
    void Deliver(const InputEvent& e);
    void Down(Touch& t, eng::Vec2 screen);
    void Move(Touch& t, eng::Vec2 screen);
    void Up(Touch& t, eng::Vec2 screen);
    void Hover(eng::Vec2 screen);
    void KeyDown(Key key);
    void Typed(const std::string& text);
    float ThresholdPixels() const;

    eng::Engine& engine_;
    eng::Vec2 screen_{Root::kWidth, Root::kHeight};
    std::vector<eng::Ref<Root>> roots_;
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<Key> keysThisFrame_;
    eng::Vec2 lastTouch_;
    int lastTouchId_ = 0;
    eng::Ref<eng::Object> surface_;
    eng::Ref<eng::Object> hovered_;
    eng::Ref<eng::Component> focus_;
    std::vector<eng::Ref<eng::Object>> lifted_;
    std::unique_ptr<Atlases> atlases_;
    std::unique_ptr<Atlas> textures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Localization> localization_;
    std::unordered_map<int, std::vector<eng::Ref<Toggle>>> groups_;
    mutable walk::TypeCache types_;
    uint64_t generation_ = 1;
    mutable walk::NodeCache hitCache_, drawCache_;
};

}  // namespace ui
