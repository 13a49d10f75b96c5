// A grid lays out its active children in sibling order (skipping those being destroyed) in
// cells of a set size, maxPerLine to a row (Horizontal) or column (Vertical); 0 is one line.
// It lays out when enabled, on Reposition(), and at its next update after repositionNow is set.
#pragma once

#include <vector>

#include "platform/ui/Element.h"

namespace ui {

class Grid : public Element {
  public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;
    // Which point of the block of cell centres sits at the grid's origin: (0, 1) puts the first
    // cell's centre there and grows right and down; (0.5, 0.5) centres the block.
    eng::Vec2 pivot{0, 1};
    bool repositionNow = false;

    void Reposition();
    // The children the last layout placed, in order.
    std::vector<eng::Object*> Items() const;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void OnEnable() override { Reposition(); }
    void Update() override;
};

}  // namespace ui
