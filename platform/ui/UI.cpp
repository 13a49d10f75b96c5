/*
 * Turns queued input into handler calls on the objects under each touch. Push fills the queue and
 * DispatchNow hands it to Deliver, which flips y and passes touches to Down, Move, Up or Hover,
 * and keys and text to the focused input. HitTest picks the target by walking the object trees,
 * and Send runs a handler on the target's elements. Each touch id has a record that lasts from
 * press to release; it holds Refs, since handlers may destroy objects in between.
 */
#include "platform/ui/UI.h"

#include <algorithm>
#include <climits>

#include "platform/engine/Log.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Walk.h"
#include "platform/ui/Widget.h"

namespace ui {

UI::UI(eng::Engine& engine)
    : engine_(engine),
      atlases_(std::make_unique<Atlases>()),
      textures_(std::make_unique<Atlas>("Textures")),
      fonts_(std::make_unique<Fonts>()) {}

UI::~UI() = default;

UI& UI::Of(eng::Engine& engine) {
    if (UI* u = engine.Service<UI>()) return *u;
    return engine.Emplace<UI>(engine);
}

void UI::SetScreenSize(int width, int height) {
    // Zero or negative sizes become 1, so the screen is never empty.
    screen_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

void UI::Register(Root* r) {
    // Registering a root again moves it to the end, which can change which one root() returns.
    // Dead entries go at the same time.
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [&](auto& x) { return !x || x.get() == r; }),
                 roots_.end());
    roots_.emplace_back(r);
}

Root* UI::root() const {
    for (auto& r : roots_)
        if (r) return r.get();
    return nullptr;
}

Camera* UI::camera() const {
    Root* r = root();
    return r ? r->camera() : nullptr;
}

std::vector<Camera*> UI::cameras() const {
    std::vector<Camera*> all;
    for (const auto& r : roots_)
        if (Root* root = r.get())
            if (Camera* c = root->camera()) all.push_back(c);
    return all;
}

Atlas& UI::textures() {
    return *textures_;
}

Localization& UI::localization() {
    if (!localization_) {
        // Made before the text is looked up, so a missing resource is warned about once and not at
        // each call.
        localization_ = std::make_unique<Localization>();
        if (auto text = engine_.resources().Text("Localization"))
            localization_->Load(*text);
        else
            eng::Log::Warning("Localization: no text resource \"Localization\"; keys show as themselves");
    }
    return *localization_;
}

void UI::Lift(eng::Object* o) {
    if (o && !lifted(o)) lifted_.emplace_back(o);
}

void UI::Drop(eng::Object* o) {
    lifted_.erase(std::remove_if(lifted_.begin(), lifted_.end(), [&](auto& r) { return !r || r.get() == o; }),
                  lifted_.end());
}

bool UI::lifted(const eng::Object* o) const {
    for (auto& r : lifted_)
        if (r.get() == o) return true;
    return false;
}

TextInput* UI::focus() const {
    // The cast holds because SetFocus is the one place that stores here, and it takes a TextInput.
    return static_cast<TextInput*>(focus_.get());
}

void UI::SetFocus(TextInput* input) {
    focus_ = input;
}

// Hit testing.

namespace {

// Limits the nested contexts on a path. The arrays have 33 places: 32 contexts and the object's
// own key. Deeper panels get no entry and compete inside the 32nd context.
constexpr int kMaxNesting = 32;

// A depth-first walk that keeps the topmost touch area at p. path lists the keys of the open
// contexts (roots and enabled panels) from the outside in, followed by the object's own key.
// Comparing whole paths makes a panel win or lose together with its contents.
struct HitWalk {
    eng::Vec2 p;
    const eng::Object* ignore = nullptr;
    const UI* ui = nullptr;
    bool anyLifted = false;
    uint32_t seq = 0;
    int64_t path[kMaxNesting + 1];
    int len = 0;
    struct Clip {
        walk::Affine m;
        eng::Rect r;
    };
    std::vector<Clip> clips;
    eng::Object* best = nullptr;
    int64_t bestPath[kMaxNesting + 1];
    int bestLen = 0;

    // Nested clips add up: p must be inside every open one. A clip whose transform ToLocal can't
    // undo hides everything.
    bool Clipped() const {
        for (const Clip& c : clips) {
            eng::Vec2 lp;
            if (!walk::ToLocal(c.m, p, lp) || !c.r.Contains(lp)) return true;
        }
        return false;
    }

    void Offer(eng::Object* o, int64_t key) {
        path[len] = key;
        const int n = len + 1;
        // The first differing key decides, and a longer path wins when one begins with the other.
        // With plain numbers as keys, {5, 9} beats {5, 3, 8}, and {5, 3, 8} beats {5, 3}.
        bool greater = best == nullptr;
        if (!greater) {
            int i = 0;
            while (i < n && i < bestLen && path[i] == bestPath[i]) ++i;
            greater = (i < n && i < bestLen) ? path[i] > bestPath[i] : n > bestLen;
        }
        if (!greater) return;
        best = o;
        bestLen = n;
        std::copy(path, path + n, bestPath);
    }

    // Returns this object's depth key in the context above it.
    int Walk(eng::Object* o, const walk::Affine& parent) {
        // Skips the whole subtree. INT_MAX keeps it out of the parent's minimum.
        if (!o->activeSelf() || o->destroyed() || o == ignore) return INT_MAX;
        if (anyLifted && ui->lifted(o)) return INT_MAX;
        const walk::Affine m = walk::Child(parent, *o);
        // Numbers the visited objects, parents before children and on across the roots. It is part
        // of the depth key, and less one it is the cache slot.
        const uint32_t mySeq = ++seq;
        const walk::Parts parts = ui->hitCache().Get(mySeq - 1, *o, ui->types());
        UIPanel* panel = parts.panel && parts.panel->enabled() ? parts.panel : nullptr;
        const bool opens = panel || parts.root;
        const int ctxDepth = panel ? panel->depth() : 0;
        // Kept apart from opens, because past the nesting limit nothing is pushed and nothing may
        // be popped below.
        const bool pushed = opens && len < kMaxNesting;
        if (pushed) path[len++] = walk::Key(ctxDepth, mySeq);
        const bool clip = panel && panel->clipping();
        if (clip) clips.push_back({m, panel->visibleRect()});

        // The children come before this object's own test, since a touch area without a widget
        // takes the smallest depth below it: widgets at 4 and 7 give it 4, and none at all gives
        // 0.
        int minDepth = parts.widget ? parts.widget->depth() : INT_MAX;
        for (auto& ch : o->children()) minDepth = std::min(minDepth, Walk(ch.get(), m));

        TouchArea* t = parts.touch;
        if (t && t->enabled() && t->isActiveAndEnabled()) {
            eng::Vec2 lp;
            const eng::Rect box = t->followsWidget() && parts.widget ? parts.widget->localRect() : t->box();
            if (walk::ToLocal(m, p, lp) && box.Contains(lp) && !Clipped()) {
                const int d = parts.widget ? parts.widget->depth() : (minDepth == INT_MAX ? 0 : minDepth);
                Offer(o, walk::Key(d, mySeq));
            }
        }
        if (clip) clips.pop_back();
        if (pushed) --len;
        // A context counts outside by its panel's depth alone: a panel at 2 holding widgets at 50
        // returns 2.
        return opens ? ctxDepth : minDepth;
    }
};

}  // namespace

eng::Object* UI::HitTest(eng::Vec2 screen, const eng::Object* ignore) const {
    HitWalk w;
    w.p = screen;
    w.ignore = ignore;
    w.ui = this;
    w.anyLifted = !lifted_.empty();
    // Must come before the walk, which asks the cache slot by slot; the generation tells it
    // whether elements were made or destroyed.
    hitCache_.Begin(generation_);
    for (auto& r : roots_) {
        Root* root = r.get();
        if (!root || !root->object().activeInHierarchy()) continue;
        Camera* cam = root->camera();
        if (!cam) continue;
        // One walk serves all roots, so hits in different roots compete. The base stops at the
        // root's parent, because Walk applies the root's own transform itself.
        walk::Affine base = walk::FromMat4(cam->WorldToScreenMatrix());
        if (eng::Object* p = root->object().parent())
            base = walk::Mul(base, walk::FromMat4(p->LocalToWorld()));
        w.Walk(&root->object(), base);
    }
    return w.best;
}

// Dispatch.

namespace {

// The object's elements get the hook first, its listeners last, each only while enabled.
template <class F>
void Send(eng::Object* target, bool needActive, F&& hook) {
    if (!target || target->destroyed()) return;
    if (needActive && !target->activeInHierarchy()) return;
    // Collected before any hook runs, so a hook may add or remove components. Each Ref is checked
    // again just before its call, as an earlier hook may have destroyed or disabled it.
    std::vector<eng::Ref<Element>> first, last;
    for (auto& c : target->components())
        if (auto* e = dynamic_cast<Element*>(c.get()))
            ((e->kinds() & kEvents) ? last : first).emplace_back(e);
    for (auto& e : first)
        if (e && e->enabled()) hook(*e);
    for (auto& e : last)
        if (e && e->enabled()) hook(*e);
}

// The nearest usable scroll view, starting at o itself; a disabled one passes the drag on to one
// further out.
ScrollView* ScrollOf(eng::Object* o) {
    for (; o; o = o->parent())
        if (auto* s = o->GetComponent<ScrollView>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

void UI::Push(InputEvent e) {
    queue_.push_back(std::move(e));
}

void UI::OnFrameBegin(eng::Engine&) {
    keysThisFrame_.clear();
}

void UI::OnInput(eng::Engine&) {
    DispatchNow();
}

void UI::DispatchNow() {
    // Events pushed by handlers wait for the next dispatch.
    std::vector<InputEvent> q;
    q.swap(queue_);
    for (auto& e : q) Deliver(e);
}

// Records are reused by id and never removed. The reference holds only until a new id is added, as
// push_back may move them.
UI::Touch& UI::touch(int id) {
    if (Touch* t = findTouch(id)) return *t;
    touches_.push_back({});
    touches_.back().id = id;
    return touches_.back();
}

UI::Touch* UI::findTouch(int id) {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

const UI::Touch* UI::findTouch(int id) const {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

eng::Object* UI::pressed(int id) const {
    const Touch* t = findTouch(id);
    return t && t->down ? t->pressed.get() : nullptr;
}

eng::Object* UI::dragged(int id) const {
    const Touch* t = findTouch(id);
    return t && t->dragging ? t->dragged.get() : nullptr;
}

bool UI::dragging(int id) const {
    const Touch* t = findTouch(id);
    return t && t->down && t->dragging;
}

void UI::RedirectDrag(eng::Object* from, eng::Object* to) {
    // Only the drag target changes: the release still goes to the pressed object, and the scroll
    // view stays the same.
    for (auto& t : touches_)
        if (t.down && t.dragged.get() == from) t.dragged = to;
}

bool UI::WasKeyPressed(Key key) const {
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

float UI::ThresholdPixels() const {
    Camera* c = camera();
    // At 2 pixels per UI unit, a threshold of 10 is 20 pixels.
    return dragThreshold * (c ? c->PixelsPerUIUnit() : 1.0f);
}

void UI::Deliver(const InputEvent& e) {
    // Window y 200 on a screen 1334 high becomes 1134.
    const eng::Vec2 screen{e.pos.x, screen_.y - e.pos.y};
    switch (e.type) {
        case InputEvent::Type::Down: {
            lastTouch_ = screen, lastTouchId_ = e.touch;
            Touch& t = touch(e.touch);
            // A second press without a release ends the first one, so the object pressed before
            // still gets its release.
            if (t.down) Up(t, screen);
            Down(t, screen);
            break;
        }
        case InputEvent::Type::Move: {
            lastTouch_ = screen, lastTouchId_ = e.touch;
            Touch* t = findTouch(e.touch);
            if (t && t->down)
                Move(*t, screen);
            else
                Hover(screen);
            break;
        }
        case InputEvent::Type::Up: {
            lastTouch_ = screen, lastTouchId_ = e.touch;
            Touch* t = findTouch(e.touch);
            if (t && t->down) Up(*t, screen);
            break;
        }
        case InputEvent::Type::Key:
            KeyDown(e.key);
            break;
        case InputEvent::Type::Text:
            Typed(e.text);
            break;
    }
}

void UI::Down(Touch& t, eng::Vec2 p) {
    t.down = true;
    t.dragging = t.clickCancelled = false;
    t.pos = t.pressPos = t.lastStep = p;
    t.scroll.reset();
    eng::Object* hit = HitTest(p);
    surface_ = hit;
    t.pressed = hit;
    t.dragged = hit;
    t.under = hit;
    // A press on the input or below it keeps the focus. The old focus is dropped before a new one
    // is given.
    if (TextInput* f = focus()) {
        eng::Object* fo = &f->object();
        if (!hit || (hit != fo && !hit->IsDescendantOf(fo))) SetFocus(nullptr);
    }
    if (!hit) return;
    if (auto* input = hit->GetComponent<TextInput>())
        if (input->isActiveAndEnabled()) SetFocus(input);
    if (ScrollView* s = ScrollOf(hit)) s->Press();
    Send(hit, true, [](Element& e) { e.OnPress(true); });
}

void UI::Move(Touch& t, eng::Vec2 p) {
    t.pos = p;
    if (!t.dragging) {
        const eng::Vec2 total = p - t.pressPos;
        if (total.Magnitude() <= ThresholdPixels()) return;
        t.dragging = true;
        t.clickCancelled = true;
        // The first step counts from the press point: at one pixel per unit, a move of 12 past a
        // threshold of 10 sends 12, not 2.
        t.lastStep = t.pressPos;
        eng::Object* from = t.pressed.get();
        if (!from) return;
        // One enabled element that keeps drags is enough to leave the scroll view out of this
        // drag.
        bool keeps = false;
        for (auto& c : from->components())
            if (auto* e = dynamic_cast<Element*>(c.get()))
                if (e->enabled() && e->KeepsDrags()) keeps = true;
        if (!keeps) t.scroll = ScrollOf(from);
        surface_ = t.under.get();
        Send(from, true, [](Element& e) { e.OnDragStart(); });
        if (ScrollView* s = t.scroll.get()) s->BeginDrag();
    }
    const eng::Vec2 step = p - t.lastStep;
    if (step.x == 0 && step.y == 0) return;
    t.lastStep = p;
    // Tested before the handlers, so surface() is current inside OnDrag.
    eng::Object* under = HitTest(p);
    surface_ = under;
    // Read from the record again, since OnDragStart may have redirected the drag.
    Send(t.dragged.get(), true, [step](Element& e) { e.OnDrag(step); });
    if (ScrollView* s = t.scroll.get()) s->DragBy(step);
    if (under != t.under.get()) {
        // Set aside so that both handlers get the same object, even if the first redirects the
        // drag.
        eng::Ref<eng::Object> dragged = t.dragged;
        Send(t.under.get(), true, [&](Element& e) { e.OnDragOut(dragged.get()); });
        Send(under, true, [&](Element& e) { e.OnDragOver(dragged.get()); });
        t.under = under;
    }
}

void UI::Up(Touch& t, eng::Vec2 p) {
    // A release away from the last position counts as a move first, so a long jump starts a drag
    // and cancels the click.
    if (!(p == t.pos)) Move(t, p);
    // Taken before OnDragEnd, while a lifted object is still left out of the hit test; the drop
    // thus finds what lies beneath it.
    eng::Object* surface = HitTest(p);
    surface_ = surface;
    const bool wasDragging = t.dragging;
    // The touch is over before the handlers run, so a handler sees no press in progress.
    eng::Ref<eng::Object> pressedObj = t.pressed, draggedObj = t.dragged;
    eng::Ref<ScrollView> scroll = t.scroll;
    const bool click = !t.clickCancelled;
    t.down = t.dragging = false;
    t.pressed.reset(), t.dragged.reset(), t.under.reset(), t.scroll.reset();
    if (wasDragging) {
        // Drag end and release skip the active check, so an object deactivated during the press
        // still gets both.
        Send(draggedObj.get(), false, [](Element& e) { e.OnDragEnd(); });
        if (ScrollView* s = scroll.get()) s->EndDrag();
    }
    Send(pressedObj.get(), false, [](Element& e) { e.OnPress(false); });
    // Read after the handlers above, which may have destroyed the object; the Ref is then null and
    // no click follows.
    eng::Object* pressedNow = pressedObj.get();
    if (click && pressedNow && surface_.get() == pressedNow)
        Send(pressedNow, true, [](Element& e) { e.OnClick(); });
    eng::Object* droppedNow = draggedObj.get();
    eng::Object* surfaceNow = surface_.get();
    // Click and drop exclude each other, because starting a drag cancels the click. An object
    // isn't dropped on itself.
    if (wasDragging && droppedNow && surfaceNow && surfaceNow != droppedNow)
        Send(surfaceNow, true, [&](Element& e) { e.OnDrop(droppedNow); });
}

void UI::Hover(eng::Vec2 p) {
    eng::Object* under = HitTest(p);
    if (under == hovered_.get()) return;
    eng::Object* old = hovered_.get();
    // Changed before the handlers, and the old object hears of it before the new one.
    hovered_ = under;
    Send(old, true, [](Element& e) { e.OnHover(false); });
    Send(under, true, [](Element& e) { e.OnHover(true); });
}

void UI::KeyDown(Key key) {
    // Recorded even when an input takes the key, so WasKeyPressed reports it either way.
    keysThisFrame_.push_back(key);
    if (TextInput* f = focus())
        if (f->isActiveAndEnabled()) f->HandleKey(key);
}

void UI::Typed(const std::string& text) {
    // Without a focused, active input the text is dropped, not kept for later.
    if (TextInput* f = focus())
        if (f->isActiveAndEnabled()) f->Insert(text);
}

}  // namespace ui
