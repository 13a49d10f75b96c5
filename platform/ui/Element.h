// The base of every toolkit component: the touch hooks the dispatcher calls on the object that
// was hit or pressed, and a kind mask that lets the scene walk find widgets without casts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace ui {

class UI;

// What a toolkit component is, so the walks over the tree can pick the parts they need.
enum Kind : uint32_t {
    kWidget = 1u << 0,
    kPanel = 1u << 1,
    kTouchArea = 1u << 2,
    kEvents = 1u << 3,
    kScrollView = 1u << 4,
    kDragItem = 1u << 5,
    kTextInput = 1u << 6,
    kRoot = 1u << 7,
};

// Hooks run on every enabled element of the target object, in component order, before the
// object's Events listeners. Derived components override the ones they need.
class Element : public eng::Component {
  public:
    uint32_t kinds() const { return kinds_; }
    // The toolkit system of this component's engine.
    UI& ui() const;

  protected:
    friend class UI;
    // Making and destroying elements tells the UI that its cached view of the tree is stale.
    explicit Element(uint32_t kinds = 0);
    ~Element() override;
    void OnDestroy() override;

    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    // delta: screen pixels (y up) since the previous step, or since the press for the first.
    virtual void OnDrag(eng::Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(eng::Object* /*dropped*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDragOver(eng::Object* /*dragged*/) {}
    virtual void OnDragOut(eng::Object* /*dragged*/) {}
    // Drags that start on an object with such an element do not scroll an enclosing scroll view.
    virtual bool KeepsDrags() const { return false; }

    uint32_t kinds_;
};

// The path from `from` down to `to` ("" for itself, "a/b" below it); none when `to` lies elsewhere.
// Clones use it so that a reference into the cloned subtree points into the copy.
std::optional<std::string> PathBelow(const eng::Object& from, const eng::Object& to);

}  // namespace ui
