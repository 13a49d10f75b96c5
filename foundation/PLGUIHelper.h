// Linear alpha fades of widgets and UI panels, run on the toolkit's routine host so they finish
// whatever happens to the screen that started them. A fade-in activates its target's object at
// once; a fade-out deactivates it when the alpha reaches 0. One fade per element: a new one
// takes over from the one running on the same element.
#pragma once

#include <string>

#include "foundation/IPanel.h"
#include "platform/engine/Object.h"
#include "platform/ui/Events.h"
#include "platform/ui/Widget.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Pellum {

class PLGUIHelper {
  public:
    static constexpr float kPanelFadeTime = 0.25f;

    // Not started; its first step activates (for a non-zero target), sends "WillAppear" and
    // reads the start alpha.
    static eng::Routine FadeToRoutine(ui::Visual& rect, float toAlpha, float duration);
    static eng::Routine FadeInRoutine(ui::Visual& rect, float duration) {
        return FadeToRoutine(rect, 1, duration);
    }
    static eng::Routine FadeOutRoutine(ui::Visual& rect, float duration) {
        return FadeToRoutine(rect, 0, duration);
    }

    static void FadeIn(ui::Visual& rect, float duration);
    static void FadeOut(ui::Visual& rect, float duration);
    static void FadeTo(ui::Visual& rect, float duration) { FadeIn(rect, duration); }
    static void FadeIn(IPanel& screen, float duration);
    static void FadeOut(IPanel& screen, float duration);
    // The UI panel on go itself, in 0.25 s; an inactive go starts from alpha 0.
    static void FadeInPanel(eng::Object& go);
    static void FadeOutPanel(eng::Object& go);
    // Ends the fade running on rect, if any, where it is: nothing more is set or deactivated.
    static void StopFade(const ui::Visual& rect);

    // Not started: moves the local position linearly from where it is at the first step.
    static eng::Routine AnimateLocalTo(eng::Object& transform, eng::Vec3 toPos, float duration);

  private:
    static ui::UIPanel* PanelOf(eng::Object& go, const char* operation);
};

// The toolkit's button: a border sprite, a text label and the click listener of its object.
class Button : public eng::Component {
  public:
    eng::Ref<ui::Sprite> border;
    eng::Ref<ui::Label> label;
    eng::Ref<ui::Events> eventListener;

    void Set(const std::string& labelText);
};

// Fades its element in (0.25 s) when its object is clicked.
class FadeInRectOnClick : public eng::Component {
  public:
    eng::Ref<ui::Visual> deactivateObject;

  protected:
    void Awake() override;
    void Start() override;
};

// Fades its element out (0.25 s) on a click, or when the pointer goes down with usePress.
class FadeOutRectOnClick : public eng::Component {
  public:
    eng::Ref<ui::Visual> deactivateObject;
    bool usePress = false;

  protected:
    void Awake() override;

  private:
    void Fade();
};

}  // namespace Pellum
