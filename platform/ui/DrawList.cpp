/*
 * Flattens the object trees under the active roots into one draw-ordered list, and condenses such
 * a list into a 64-bit digest. CollectDrawList works in two passes over one DrawWalk: Walk
 * descends from each root and files widgets as raw items with sort entries in nested contexts,
 * then Emit sorts the contexts and copies items and text runs out in order. The counter seq ties
 * the parts together, since it breaks depth ties and also picks the draw cache slot. Fingerprint
 * works on the finished list alone.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UI.h"
#include "platform/ui/Walk.h"

namespace ui {

namespace {

// One thing to draw within a context. The index points into ctxs when isCtx is set and into raw
// otherwise.
struct Entry {
    int64_t key;
    bool isCtx;
    size_t index;
};

// Colours past 1 (a colour tweened to 1.5 times) and alphas below 0 draw clamped.
eng::Color Clamped(eng::Color c) {
    return {eng::Clamp01(c.r), eng::Clamp01(c.g), eng::Clamp01(c.b), eng::Clamp01(c.a)};
}

// While on is false the rectangle has no meaning, and Intersect then ignores it.
struct Clip {
    bool on = false;
    eng::Rect r;  // window pixels
};

// The proj and rootCtx fields belong to the root being walked and must be set before Walk starts
// on it. The counter, contexts, raw items and raw runs carry on from one root to the next.
struct DrawWalk {
    DrawWalk(UI& u, DrawList& o) : ui(u), out(o), height(u.screenHeight()) {}
    UI& ui;
    DrawList& out;
    walk::Affine proj;  // root UI units -> screen pixels
    float height = 0;
    uint32_t seq = 0;
    std::vector<std::vector<Entry>> ctxs;
    std::vector<DrawItem> raw;
    std::vector<DrawRun> rawRuns;
    size_t rootCtx = 0;
    const eng::Object* focused = nullptr;

    // Contexts are passed around by index because adding one may reallocate ctxs and would leave
    // references dangling.
    size_t NewCtx() {
        ctxs.emplace_back();
        return ctxs.size() - 1;
    }

    eng::Mat4 ToWindow(const walk::Affine& toRoot) const {
        // Entries 1, 4, 7 and 10 of the affine make up its y row. Negating them and adding the
        // height turns y into height - y: on a screen 1080 high, y 1000 becomes 80.
        walk::Affine s = walk::Mul(proj, toRoot);
        // Window pixels: y down.
        for (int col = 0; col < 4; ++col) s.c[col * 3 + 1] = -s.c[col * 3 + 1];
        s.c[10] += height;
        return walk::ToMat4(s);
    }

    // Clips are axis-aligned in window pixels, so a rotated rectangle is replaced by the bounding
    // box of its four transformed corners.
    Clip Intersect(const Clip& outer, const walk::Affine& toRoot, eng::Rect r) const {
        const eng::Mat4 w = ToWindow(toRoot);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        const eng::Vec3 corners[4] = {{r.x, r.y, 0},
                                      {r.x + r.width, r.y, 0},
                                      {r.x, r.y + r.height, 0},
                                      {r.x + r.width, r.y + r.height, 0}};
        for (auto& c : corners) {
            const eng::Vec3 p = w.MultiplyPoint(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        if (outer.on) {
            x0 = std::max(x0, outer.r.x), y0 = std::max(y0, outer.r.y);
            x1 = std::min(x1, outer.r.x + outer.r.width), y1 = std::min(y1, outer.r.y + outer.r.height);
        }
        // Disjoint rectangles give an empty clip that is still on, not an unclipped item. With x
        // from 150 to 200 inside an outer 0 to 100, x0 is 150, x1 is 100 and the width becomes 0.
        return {true, {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
    }

    // The alpha passed in is already the product of the widget's own alpha and those above it. A
    // widget that is turned away leaves neither a raw item nor an entry behind.
    void AddWidget(Widget& w, const walk::Affine& toRoot, float alpha, const Clip& clip, size_t ctx,
                   uint32_t mySeq) {
        const eng::Vec2 size = w.size();
        if (alpha <= 0 || size.x <= 0 || size.y <= 0 || !w.enabled()) return;
        DrawItem item;
        if (auto* s = dynamic_cast<Sprite*>(&w)) {
            item.kind = DrawItem::Kind::Sprite;
            item.recipe = s->recipe();
            item.type = s->type();
            item.flip = s->flip();
            item.fillCenter = s->fillCenter();
            item.fillAmount = s->fillAmount();
            item.fillDirection = s->fillDirection();
            item.invertFill = s->invertFill();
        } else if (auto* t = dynamic_cast<TextureWidget*>(&w)) {
            item.kind = DrawItem::Kind::Texture;
            item.texture = t->texture();
            item.image = t->image();
            item.uv = t->uvRect();
        } else if (auto* l = dynamic_cast<Label*>(&w)) {
            item.kind = DrawItem::Kind::Label;
            const TextLayout& layout = l->layout();
            item.fontSize = layout.fontSize;
            item.lineHeight = layout.lineHeight;
            item.ascent = layout.ascent;
            // This indexes rawRuns for now; Emit replaces it with the position in the output list.
            item.firstRun = rawRuns.size();
            const eng::Color wc = w.color();
            for (auto& pr : l->PlacedRuns()) {
                const eng::Color rc = pr.run->color;
                // The running alpha stands in for wc.a, which it already contains. A run of alpha
                // 0.5 in a widget of 0.8 under a panel of 0.5 gets 0.5 x 0.4 = 0.2.
                rawRuns.push_back({pr.run->text,
                                   Clamped({rc.r * wc.r, rc.g * wc.g, rc.b * wc.b, rc.a * alpha}), pr.pos,
                                   pr.run->width});
            }
            item.runCount = rawRuns.size() - item.firstRun;
            if (item.runCount == 0) return;
        } else {
            // Other kinds of widget draw nothing themselves, but Walk still visits their children.
            return;
        }
        item.widget = &w;
        item.toRoot = walk::ToMat4(toRoot);
        item.toWindow = ToWindow(toRoot);
        item.size = size;
        item.pivot = w.pivot();
        item.color = w.color();
        item.color.a = alpha;
        item.color = Clamped(item.color);
        item.clipped = clip.on;
        item.clip = clip.r;
        raw.push_back(item);
        ctxs[ctx].push_back({walk::Key(w.depth(), mySeq), false, raw.size() - 1});
    }

    void Walk(eng::Object* o, const walk::Affine& parent, float alpha, Clip clip, size_t ctx, bool isRoot,
              bool inLift) {
        if (!o->activeSelf() || o->destroyed()) return;
        // Numbers are given in visiting order, parents first. Inactive objects return above
        // without taking one, so the first object walked has 1 and uses cache slot 0.
        const uint32_t mySeq = ++seq;
        // A lifted object gets its own context, filed in the root's context under the greatest
        // depth, so it escapes the panels it sits in. Its clip is dropped too, while the alpha
        // from above still applies. The inLift flag keeps a lifted object inside it from being
        // moved out again.
        if (!inLift && ui.lifted(o)) {
            const size_t c = NewCtx();
            ctxs[rootCtx].push_back({walk::Key(INT_MAX, mySeq), true, c});
            ctx = c;
            clip = {};
            inLift = true;
        }
        // The root itself uses the identity because proj already includes its local-to-world
        // matrix; applying its transform here would count it twice.
        const walk::Affine toRoot = isRoot ? walk::Affine{} : walk::Child(parent, *o);
        const walk::Parts parts = ui.drawCache().Get(mySeq - 1, *o, ui.types());
        // A disabled panel counts as no panel: its alpha and clip are skipped, and what it holds
        // sorts in the enclosing context.
        UIPanel* panel = parts.panel && parts.panel->enabled() ? parts.panel : nullptr;
        // A focused input stays visible over a transparent panel, standing in for the keyboard.
        if (o == focused) alpha = 1;
        if (panel) {
            alpha *= eng::Clamp01(panel->alpha());
            // The whole panel takes one place in the outer context, by its own depth. The context
            // is switched before AddWidget runs, so a widget on the panel's own object sorts
            // inside the panel.
            const size_t c = NewCtx();
            ctxs[ctx].push_back({walk::Key(panel->depth(), mySeq), true, c});
            ctx = c;
            if (panel->clipping()) clip = Intersect(clip, toRoot, panel->visibleRect());
        }
        if (parts.widget) {
            alpha *= eng::Clamp01(parts.widget->alpha());
            AddWidget(*parts.widget, toRoot, alpha, clip, ctx, mySeq);
        }
        // An invisible branch is still walked when the focused input lies below it, since the
        // alpha is set back to 1 on reaching that input. Other widgets met on the way have alpha 0
        // and are dropped by AddWidget.
        if (alpha <= 0 && !(focused && focused->IsDescendantOf(o))) return;
        for (auto& ch : o->children()) Walk(ch.get(), toRoot, alpha, clip, ctx, false, inLift);
    }

    // Recursion draws a nested context completely before the next entry of the outer one. The
    // reference into ctxs stays good because no context is added during this pass.
    void Emit(size_t ctx) {
        auto& entries = ctxs[ctx];
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        for (const Entry& e : entries) {
            if (e.isCtx) {
                Emit(e.index);
                continue;
            }
            DrawItem item = raw[e.index];
            const size_t first = out.runs.size();
            // Runs are copied in draw order and firstRun is rebased to match. If the output
            // already holds 5 runs, a label with 2 gets firstRun 5 and fills places 5 and 6.
            for (size_t i = 0; i < item.runCount; ++i) out.runs.push_back(rawRuns[item.firstRun + i]);
            item.firstRun = first;
            out.items.push_back(item);
        }
    }
};

}  // namespace

void CollectDrawList(eng::Engine& engine, DrawList& out) {
    UI& ui = UI::Of(engine);
    // Clearing keeps the vectors' capacity, so a list reused from frame to frame seldom needs to
    // allocate.
    out.items.clear();
    out.runs.clear();
    out.screen = ui.screenSize();
    out.fontPath = ui.fonts().path();
    Camera* main = ui.camera();
    out.pixelsPerUIUnit = main ? main->PixelsPerUIUnit() : 1;

    DrawWalk w(ui, out);
    if (TextInput* f = ui.focus()) w.focused = &f->object();
    // This must come before the first Walk, which then asks the cache for slots 0, 1, 2 and so on
    // across the roots.
    ui.drawCache().Begin(ui.generation());
    std::vector<size_t> tops;
    for (auto& r : ui.roots()) {
        Root* root = r.get();
        if (!root || !root->object().activeInHierarchy()) continue;
        Camera* cam = root->camera();
        if (!cam) continue;
        // Goes from root units to world and then to screen, with the camera of this root, which
        // need not be the main one.
        w.proj = walk::FromMat4(cam->WorldToScreenMatrix() * root->object().LocalToWorld());
        w.rootCtx = w.NewCtx();
        tops.push_back(w.rootCtx);
        w.Walk(&root->object(), {}, 1.0f, {}, w.rootCtx, true, false);
    }
    // Roots draw in the order of ui.roots(). Lifted items come last only within their own root, so
    // a later root still draws over them.
    for (size_t c : tops) w.Emit(c);
}

namespace {

// Word-at-a-time mixing: fast, and any changed word changes the digest.
struct Digest {
    // The running state. Each word is mixed into what came before, so the order of the calls
    // matters.
    uint64_t h;
    void Word(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    // Hashes the bit pattern, so 0 and -0 count as different although they compare equal.
    void Float(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Word(bits);
    }
    void Pair(float a, float b) {
        uint32_t x, y;
        std::memcpy(&x, &a, sizeof x);
        std::memcpy(&y, &b, sizeof y);
        Word((uint64_t(x) << 32) | y);
    }
    // Hashes the characters, not their address, so equal text in a new buffer gives the same
    // digest.
    void Text(std::string_view t) {
        Word(t.size());
        Word(std::hash<std::string_view>{}(t));
    }
    void Color(eng::Color c) {
        Pair(c.r, c.g);
        Pair(c.b, c.a);
    }
};

}  // namespace

uint64_t Fingerprint(const DrawList& list, uint64_t seed) {
    Digest d{seed ^ 0x6a09e667f3bcc908ull};
    d.Pair(list.screen.x, list.screen.y);
    d.Float(list.pixelsPerUIUnit);
    d.Text(list.fontPath ? list.fontPath : "");
    d.Word(list.items.size());
    for (const DrawItem& it : list.items) {
        // Packs the small fields into one word, eight bits apart, which keeps them separate while
        // their values stay below 256. A clipped label puts 1 + 256 = 257 in the low 16 bits.
        d.Word(uint64_t(it.kind) | uint64_t(it.clipped) << 8 | uint64_t(it.type) << 16 |
               uint64_t(it.flip) << 24 | uint64_t(it.fillCenter) << 32 | uint64_t(it.fillDirection) << 40 |
               uint64_t(it.invertFill) << 48);
        for (int k = 0; k < 16; k += 2) d.Pair(it.toWindow.m[k], it.toWindow.m[k + 1]);
        d.Pair(it.size.x, it.size.y);
        d.Pair(it.pivot.x, it.pivot.y);
        d.Color(it.color);
        // The rectangle is left out when clipping is off, because it then has no effect on the
        // picture.
        if (it.clipped) {
            d.Pair(it.clip.x, it.clip.y);
            d.Pair(it.clip.width, it.clip.height);
        }
        switch (it.kind) {
            case DrawItem::Kind::Sprite:
                d.Word(reinterpret_cast<uintptr_t>(it.recipe));
                d.Float(it.fillAmount);
                break;
            case DrawItem::Kind::Texture:
                d.Word(reinterpret_cast<uintptr_t>(it.image));
                d.Text(it.texture);
                d.Pair(it.uv.x, it.uv.y);
                d.Pair(it.uv.width, it.uv.height);
                break;
            case DrawItem::Kind::Label:
                d.Word(uint64_t(uint32_t(it.fontSize)) << 32 | it.runCount);
                d.Pair(it.lineHeight, it.ascent);
                // The second bound stops the loop at the end of list.runs, even if an item's range
                // reaches past it.
                for (size_t r = it.firstRun; r < it.firstRun + it.runCount && r < list.runs.size(); ++r) {
                    const DrawRun& run = list.runs[r];
                    d.Text(run.text);
                    d.Color(run.color);
                    d.Pair(run.pos.x, run.pos.y);
                    d.Float(run.width);
                }
                break;
        }
    }
    return d.h;
}

}  // namespace ui
