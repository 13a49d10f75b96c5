/*
 * Runs fades and moves as routines that advance once a frame, and ties fades to clicks and
 * presses. Fades started here go through PLHelper::PerformRoutine, so their first step runs at
 * once: it claims the element in FadeOwners, activates it for a non-zero target and reads the
 * start alpha. Later frames check that claim before writing, which is how a newer fade or StopFade
 * ends an older one.
 */
#include "foundation/PLGUIHelper.h"

#include <unordered_map>

#include "foundation/PLHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Pellum {

namespace {

// Which fade owns each element now; an older fade that finds itself replaced stops quietly.
struct FadeOwners {
    // The pointer is only a key and is not dereferenced, so it can be looked up even after the
    // element is destroyed.
    std::unordered_map<const ui::Visual*, uint64_t> owner;
    // Counts up across all elements, so a replaced fade cannot mistake a later claim for its own.
    uint64_t last = 0;

    // The map is a service of the engine, made on first use, so all fades in one engine see the
    // same claims.
    static FadeOwners& Of(eng::Engine& engine) {
        FadeOwners* f = engine.Service<FadeOwners>();
        return f ? *f : engine.Emplace<FadeOwners>();
    }
    uint64_t Claim(const ui::Visual* v) { return owner[v] = ++last; }
    bool Owns(const ui::Visual* v, uint64_t id) const {
        auto it = owner.find(v);
        return it != owner.end() && it->second == id;
    }
    // Erases only the caller's own claim; one made since by a newer fade stays.
    void Release(const ui::Visual* v, uint64_t id) {
        if (Owns(v, id)) owner.erase(v);
    }
};

// The element must exist at the first step. As an example, a fade from 0.2 to 1 over 0.25 s stands
// at 0.52 after 0.1 s: t is 0.4, and 0.2 + 0.8 x 0.4 = 0.52.
eng::Routine Fade(eng::Ref<ui::Visual> rect, float toAlpha, float duration) {
    eng::Engine& engine = rect->engine();
    const ui::Visual* key = rect.get();
    // Claimed before the object is activated and notified, so a fade that a receiver starts on the
    // same element gets the higher id and wins.
    const uint64_t id = FadeOwners::Of(engine).Claim(key);
    eng::Object& object = rect->object();
    if (toAlpha != 0) object.SetActive(true);
    object.Notify("WillAppear");
    if (!rect) co_return;  // a receiver destroyed it
    const float startAlpha = rect->alpha();
    rect->SetAlpha(startAlpha);
    double elapsed = 0;
    for (;;) {
        co_await eng::wait::NextFrame{};
        // A destroyed target, or a later fade of the same element, ends this one untouched.
        if (!rect || !FadeOwners::Of(engine).Owns(key, id)) co_return;
        elapsed += engine.deltaTime();
        // A zero or negative duration ends on the first frame after the start and never reaches
        // the division below. The last step writes the exact target, not an interpolated value.
        if (duration <= 0 || elapsed >= duration) {
            rect->SetAlpha(toAlpha);
            FadeOwners::Of(engine).Release(key, id);
            if (toAlpha == 0) rect->object().SetActive(false);
            co_return;
        }
        const float t = static_cast<float>(elapsed / duration);
        rect->SetAlpha(startAlpha + (toAlpha - startAlpha) * t);
    }
}

// Keeps no claim as Fade does, so two moves of one object running together would both write its
// position.
eng::Routine MoveLocal(eng::Ref<eng::Object> transform, eng::Vec3 toPos, float duration) {
    if (!transform) co_return;
    eng::Engine& engine = transform->engine();
    const eng::Vec3 from = transform->localPosition();
    transform->SetLocalPosition(from);
    double elapsed = 0;
    for (;;) {
        co_await eng::wait::NextFrame{};
        if (!transform) co_return;
        elapsed += engine.deltaTime();
        if (duration <= 0 || elapsed >= duration) {
            transform->SetLocalPosition(toPos);
            co_return;
        }
        transform->SetLocalPosition(eng::Vec3::Lerp(from, toPos, static_cast<float>(elapsed / duration)));
    }
}

}  // namespace

eng::Routine PLGUIHelper::FadeToRoutine(ui::Visual& rect, float toAlpha, float duration) {
    return Fade(eng::Ref<ui::Visual>(&rect), toAlpha, duration);
}

void PLGUIHelper::FadeIn(ui::Visual& rect, float duration) {
    PLHelper::PerformRoutine(FadeToRoutine(rect, 1, duration));
}

void PLGUIHelper::FadeOut(ui::Visual& rect, float duration) {
    PLHelper::PerformRoutine(FadeToRoutine(rect, 0, duration));
}

void PLGUIHelper::FadeIn(IPanel& screen, float duration) {
    if (ui::UIPanel* p = screen.panel())
        FadeIn(*p, duration);
    else
        eng::Log::Error("FadeIn: the screen has no UI panel");
}

void PLGUIHelper::FadeOut(IPanel& screen, float duration) {
    if (ui::UIPanel* p = screen.panel())
        FadeOut(*p, duration);
    else
        eng::Log::Error("FadeOut: the screen has no UI panel");
}

ui::UIPanel* PLGUIHelper::PanelOf(eng::Object& go, const char* operation) {
    ui::UIPanel* panel = go.GetComponent<ui::UIPanel>();
    if (!panel) eng::Log::Error(std::string(operation) + ": " + go.Path() + " carries no UI panel");
    return panel;
}

void PLGUIHelper::FadeInPanel(eng::Object& go) {
    ui::UIPanel* panel = PanelOf(go, "FadeInPanel");
    if (!panel) return;
    // Must come before PerformRoutine, whose first step activates the object and reads the start
    // alpha. A panel that is already active keeps its alpha, so a half-finished fade-out turns
    // round from where it is.
    if (!go.activeInHierarchy()) panel->SetAlpha(0);
    PLHelper::PerformRoutine(FadeToRoutine(*panel, 1, kPanelFadeTime));
}

void PLGUIHelper::FadeOutPanel(eng::Object& go) {
    ui::UIPanel* panel = PanelOf(go, "FadeOutPanel");
    if (!panel) return;
    PLHelper::PerformRoutine(FadeToRoutine(*panel, 0, kPanelFadeTime));
}

void PLGUIHelper::StopFade(const ui::Visual& rect) {
    auto& owners = FadeOwners::Of(rect.engine());
    // With the entry gone, the running fade finds on its next frame that it owns nothing and
    // returns.
    owners.owner.erase(&rect);
}

eng::Routine PLGUIHelper::AnimateLocalTo(eng::Object& transform, eng::Vec3 toPos, float duration) {
    return MoveLocal(eng::Ref<eng::Object>(&transform), toPos, duration);
}

void Button::Set(const std::string& labelText) {
    if (label) label->SetText(labelText);
}

namespace {
std::string SceneRootName(const eng::Object& o) {
    const eng::Object* root = &o;
    while (root->parent()) root = root->parent();
    return root->name();
}
}  // namespace

void FadeInRectOnClick::Awake() {
    // The listener holds a reference it can test, in case the component is destroyed before the
    // event fires. The target is read at click time, so the one Start fills in is seen.
    eng::Ref<FadeInRectOnClick> self(this);
    ui::Events::Of(object()).click.Add([self](eng::Object*) {
        if (self && self->deactivateObject)
            PLHelper::PerformRoutine(PLGUIHelper::FadeToRoutine(*self->deactivateObject, 1, 0.25f));
    });
}

void FadeInRectOnClick::Start() {
    if (!deactivateObject) deactivateObject = ui::Visual::Of(object());
    if (!deactivateObject) {
        eng::Log::Error("Missing fade-in panel " + object().name() + ", " + SceneRootName(object()));
        return;
    }
    // Without this, the first click would show an inactive target at its old alpha and fade from
    // there.
    if (!deactivateObject->object().activeInHierarchy()) deactivateObject->SetAlpha(0);
}

void FadeOutRectOnClick::Awake() {
    eng::Ref<FadeOutRectOnClick> self(this);
    ui::Events& events = ui::Events::Of(object());
    // Both listeners are added and usePress is tested at each event, so it can be changed at run
    // time and a click and a press never both start a fade.
    events.click.Add([self](eng::Object*) {
        if (self && !self->usePress) self->Fade();
    });
    events.press.Add([self](eng::Object*, bool down) {
        if (self && self->usePress && down) self->Fade();
    });
}

// With no target set this does nothing; there is no fallback to the component's own element as in
// FadeInRectOnClick::Start.
void FadeOutRectOnClick::Fade() {
    if (deactivateObject) PLHelper::PerformRoutine(PLGUIHelper::FadeToRoutine(*deactivateObject, 0, 0.25f));
}

}  // namespace Pellum
