/*
 * Composes object transforms as 3x4 matrices down the tree and maps points through them in either
 * direction. Alongside, Scan sorts an object's components into widget, panel, touch area and root,
 * asking TypeCache for the Element inside each one. The cache is an open-addressed hash table
 * keyed by dynamic type, which has to keep free slots for its probing to end.
 */
#include "platform/ui/Walk.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

namespace ui::walk {

Affine Mul(const Affine& a, const Affine& b) {
    Affine r;
    const float* A = a.c;
    const float* B = b.c;
    float* R = r.c;
    for (int col = 0; col < 4; ++col) {
        const float x = B[col * 3], y = B[col * 3 + 1], z = B[col * 3 + 2];
        R[col * 3] = A[0] * x + A[3] * y + A[6] * z;
        R[col * 3 + 1] = A[1] * x + A[4] * y + A[7] * z;
        R[col * 3 + 2] = A[2] * x + A[5] * y + A[8] * z;
    }
    // The loop treats all four columns as directions, so a's own translation is still due, on the
    // last column only. With a scaling by 2 and moving x by 10, and b moving x by 3, R[9] is 2 * 3
    // + 10 = 16.
    R[9] += A[9], R[10] += A[10], R[11] += A[11];
    return r;
}

Affine Child(const Affine& a, const eng::Object& o) {
    const eng::Vec3 e = o.localEuler(), s = o.localScale();
    // Without rotation or scale the axes stay those of the parent, and only the translation has to
    // be worked out.
    if (e.x != 0 || e.y != 0 || e.z != 0 || s.x != 1 || s.y != 1 || s.z != 1) return Mul(a, Local(o));
    const eng::Vec3 p = o.localPosition();
    Affine r = a;
    r.c[9] = a.c[0] * p.x + a.c[3] * p.y + a.c[6] * p.z + a.c[9];
    r.c[10] = a.c[1] * p.x + a.c[4] * p.y + a.c[7] * p.z + a.c[10];
    r.c[11] = a.c[2] * p.x + a.c[5] * p.y + a.c[8] * p.z + a.c[11];
    return r;
}

Affine FromMat4(const eng::Mat4& m) {
    Affine r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row) r.c[col * 3 + row] = m.m[col * 4 + row];
    return r;
}

eng::Mat4 ToMat4(const Affine& a) {
    eng::Mat4 m;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row) m.m[col * 4 + row] = a.c[col * 3 + row];
    return m;
}

Affine Local(const eng::Object& o) {
    const eng::Vec3 p = o.localPosition(), e = o.localEuler(), s = o.localScale();
    Affine r;
    // A turn about z alone keeps the plane flat and needs one sine and cosine. At 90 degrees with
    // s.x = 2 the x column becomes about (0, 2, 0). A tilt about x or y goes through TRS.
    if (e.x == 0 && e.y == 0) {
        float cz = 1, sz = 0;
        if (e.z != 0) {
            constexpr float kDeg = 3.14159265358979323846f / 180.0f;
            cz = std::cos(e.z * kDeg);
            sz = std::sin(e.z * kDeg);
        }
        r.c[0] = cz * s.x, r.c[1] = sz * s.x, r.c[2] = 0;
        r.c[3] = -sz * s.y, r.c[4] = cz * s.y, r.c[5] = 0;
        r.c[6] = 0, r.c[7] = 0, r.c[8] = s.z;
        r.c[9] = p.x, r.c[10] = p.y, r.c[11] = p.z;
        return r;
    }
    return FromMat4(eng::Mat4::TRS(p, e, s));
}

bool ToLocal(const Affine& m, eng::Vec2 p, eng::Vec2& out) {
    const float a = m.c[0], b = m.c[3], c = m.c[1], d = m.c[4];
    const float det = a * d - b * c;
    const float big = std::max(std::max(std::fabs(a), std::fabs(b)), std::max(std::fabs(c), std::fabs(d)));
    // The limit grows with the square of the largest coefficient, so small scales still pass: at
    // 0.001 the determinant is 1e-6 against a limit of 1e-12. An all-zero matrix gives 0 <= 0 and
    // is refused before the division; out is then left untouched.
    if (std::fabs(det) <= 1e-6f * big * big) return false;
    const float x = p.x - m.c[9], y = p.y - m.c[10];
    out = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
}

eng::Vec3 Apply(const Affine& m, eng::Vec3 p) {
    return {m.c[0] * p.x + m.c[3] * p.y + m.c[6] * p.z + m.c[9],
            m.c[1] * p.x + m.c[4] * p.y + m.c[7] * p.z + m.c[10],
            m.c[2] * p.x + m.c[5] * p.y + m.c[8] * p.z + m.c[11]};
}

namespace {
// Aligned addresses differ little in their low bits, so these are shifted out. The mask needs a
// table size that is a power of two.
size_t SlotOf(const std::type_info* t, size_t mask) {
    return (reinterpret_cast<uintptr_t>(t) >> 4) & mask;
}
}  // namespace

Element* TypeCache::Get(eng::Component* c) {
    const std::type_info* t = &typeid(*c);
    const size_t mask = slots_.size() - 1;
    // Linear probing stops at the type or at a free slot. One always exists because the table
    // grows once more than half full: the 33rd type in 64 slots doubles it to 128.
    for (size_t i = SlotOf(t, mask);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.type == t)
            return s.element ? reinterpret_cast<Element*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
        if (s.type) continue;
        Element* e = dynamic_cast<Element*>(c);
        s.type = t;
        // A type without an Element is remembered too, so the failed cast is not repeated.
        s.element = e != nullptr;
        s.offset = e ? reinterpret_cast<char*>(e) - reinterpret_cast<char*>(c) : 0;
        // Grow replaces the table and leaves s dangling, so the result is returned from e.
        if (++used_ * 2 > slots_.size()) Grow();
        return e;
    }
}

void TypeCache::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const size_t mask = slots_.size() - 1;
    // A slot depends on the mask, so each entry is placed anew. The types are distinct, so a free
    // slot is all that is sought.
    for (const Slot& s : old) {
        if (!s.type) continue;
        size_t i = SlotOf(s.type, mask);
        while (slots_[i].type) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void Scan(const eng::Object& o, Parts& parts, TypeCache& types) {
    for (auto& comp : o.components()) {
        Element* e = types.Get(comp.get());
        if (!e) continue;
        const uint32_t k = e->kinds();
        // The first component of a kind wins, and only null fields are filled, so parts must
        // arrive cleared. The kind bit is what justifies the static_cast.
        if ((k & kWidget) && !parts.widget) parts.widget = static_cast<Widget*>(e);
        if ((k & kPanel) && !parts.panel) parts.panel = static_cast<UIPanel*>(e);
        if ((k & kTouchArea) && !parts.touch) parts.touch = static_cast<TouchArea*>(e);
        if ((k & kRoot) && !parts.root) parts.root = static_cast<Root*>(e);
    }
}

}  // namespace ui::walk
