// Internal to the toolkit: the compact affine matrix and the per-object component scan that
// hit testing and the draw list share, so one walk over the tree stays cheap.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace ui {

class Widget;
class UIPanel;
class TouchArea;
class Root;
class Element;

namespace walk {

// Column-major 3x4: columns x, y, z, then the translation.
struct Affine {
    float c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};

Affine Mul(const Affine& a, const Affine& b);
// parent x the object's local transform (a plain move costs a translation only).
Affine Child(const Affine& parent, const eng::Object& o);
Affine FromMat4(const eng::Mat4& m);
eng::Mat4 ToMat4(const Affine& a);
// The object's local transform, with no trigonometry when it is not rotated.
Affine Local(const eng::Object& o);
// The point of the local xy plane that the matrix maps onto p (screen x, y); false when the
// plane is seen edge-on.
bool ToLocal(const Affine& m, eng::Vec2 p, eng::Vec2& out);
eng::Vec3 Apply(const Affine& m, eng::Vec3 p);

// Finds the Element inside a component without a dynamic_cast per call: the offset of the
// Element part is the same for every component of one dynamic type, so it is looked up once.
class TypeCache {
  public:
    Element* Get(eng::Component* c);

  private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool element = false;
    };
    void Grow();
    std::vector<Slot> slots_ = std::vector<Slot>(64);
    size_t used_ = 0;
};

struct Parts {
    Widget* widget = nullptr;
    UIPanel* panel = nullptr;
    TouchArea* touch = nullptr;
    Root* root = nullptr;
};
void Scan(const eng::Object& o, Parts& parts, TypeCache& types);

// The parts found per object in the order of the last walk, valid while no element was made or
// destroyed since; a walk reads them by its visiting index and rescans what does not match.
class NodeCache {
  public:
    void Begin(uint64_t generation) {
        if (generation != generation_) {
            nodes_.clear();
            generation_ = generation;
        }
    }
    const Parts& Get(size_t index, const eng::Object& o, TypeCache& types) {
        if (index >= nodes_.size()) nodes_.resize(index + 1);
        Node& n = nodes_[index];
        if (n.object != &o) {
            n.object = &o;
            n.parts = {};
            Scan(o, n.parts, types);
        }
        return n.parts;
    }

  private:
    struct Node {
        const eng::Object* object = nullptr;
        Parts parts;
    };
    std::vector<Node> nodes_;
    uint64_t generation_ = 0;
};

// An item's place in draw order within its stacking context: depth first, then tree order.
inline int64_t Key(int depth, uint32_t seq) {
    return static_cast<int64_t>(depth) * (int64_t{1} << 32) + static_cast<int64_t>(seq);
}

}  // namespace walk
}  // namespace ui
