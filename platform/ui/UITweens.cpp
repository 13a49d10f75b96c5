/*
 * Pairs a getter and a setter of one component with a target value, hands them to tw::To and names
 * the property being driven. The lambdas hold a raw pointer; the same component is passed as the
 * tween's owner, so the tween ends before that pointer goes stale. Values pass through the
 * components' own setters, so their clamping and early returns apply.
 */
#include "platform/ui/UITweens.h"

#include "platform/engine/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace ui {

// A widget keeps its alpha as the fourth channel of its colour, so its fade is filed under "color"
// and claims kPartW alone; a panel has no colour to share with.
tw::Tween TweenAlpha(Visual& visual, float to, float duration) {
    Visual* v = &visual;
    const bool panel = (visual.kinds() & kPanel) != 0;
    return tw::To(
               visual.engine(), visual, [v] { return v->alpha(); }, [v](float a) { v->SetAlpha(a); }, to,
               duration)
        .SetProperty(panel ? "alpha" : "color", panel ? tw::kAllParts : tw::kPartW);
}

tw::Tween TweenAlpha(eng::Object& object, float to, float duration) {
    if (Visual* v = Visual::Of(object)) return TweenAlpha(*v, to, duration);
    eng::Log::Error("TweenAlpha: " + object.Path() + " has no widget or UI panel; nothing fades");
    return {};
}

tw::Tween TweenColor(Widget& widget, eng::Color to, float duration) {
    Widget* w = &widget;
    return tw::To(
               widget.engine(), widget, [w] { return w->color(); }, [w](eng::Color c) { w->SetColor(c); }, to,
               duration)
        .SetProperty("color");
}

tw::Tween TweenFontSize(Label& label, int to, float duration) {
    Label* l = &label;
    return tw::To(
               label.engine(), label, [l] { return l->fontSize(); }, [l](int s) { l->SetFontSize(s); }, to,
               duration)
        .SetProperty("fontSize");
}

tw::Tween TweenUVRect(TextureWidget& texture, eng::Rect to, float duration) {
    TextureWidget* t = &texture;
    // Four numbers travel as a colour's four channels.
    auto get = [t] {
        // The rectangle {0, 0.5, 1, 0.25} travels as r 0, g 0.5, b 1, a 0.25. The setter unpacks
        // in the same order, so change both together.
        const eng::Rect r = t->uvRect();
        return eng::Color{r.x, r.y, r.width, r.height};
    };
    auto set = [t](eng::Color c) { t->SetUVRect({c.r, c.g, c.b, c.a}); };
    return tw::To(texture.engine(), texture, get, set, eng::Color{to.x, to.y, to.width, to.height}, duration)
        .SetProperty("uvRect");
}

tw::Tween TweenCameraSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    return tw::To(
               camera.engine(), camera, [c] { return c->size(); }, [c](float s) { c->SetSize(s); }, to,
               duration)
        .SetProperty("cameraSize");
}

tw::Tween TweenFill(Sprite& sprite, float to, float duration) {
    Sprite* s = &sprite;
    return tw::To(
               sprite.engine(), sprite, [s] { return s->fillAmount(); },
               [s](float f) { s->SetFillAmount(f); }, to, duration)
        .SetProperty("fill");
}

// Steps that snap to the same units give SetSize an equal value, on which it returns early, so
// SizeChanged runs only when the size moves.
tw::Tween TweenSize(Widget& widget, eng::Vec2 to, float duration) {
    Widget* w = &widget;
    return tw::To(
               widget.engine(), widget, [w] { return w->size(); }, [w](eng::Vec2 s) { w->SetSize(s); }, to,
               duration)
        .SetProperty("size")
        .SetSnapping();
}

}  // namespace ui
