/*
 * Arranges an object's active children in evenly spaced cells by setting their local positions.
 * Reposition gets the children from Items and does the whole layout; Update calls it when
 * repositionNow is set, and Reposition clears that flag.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

namespace ui {

std::vector<eng::Object*> Grid::Items() const {
    std::vector<eng::Object*> out;
    for (auto& c : object().children())
        if (c->activeSelf() && !c->destroyed()) out.push_back(c.get());
    return out;
}

void Grid::Reposition() {
    repositionNow = false;
    const std::vector<eng::Object*> items = Items();
    if (items.empty()) return;
    const int n = static_cast<int>(items.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, n) : n;
    // Rounds up, so 7 items at 3 per line take (7 + 2) / 3 = 3 lines.
    const int lines = (n + perLine - 1) / perLine;
    const bool rows = arrangement == Arrangement::Horizontal;
    const int cols = rows ? perLine : lines, rowsCount = rows ? lines : perLine;
    const float spanX = static_cast<float>(cols - 1) * cellWidth,
                spanY = static_cast<float>(rowsCount - 1) * cellHeight;
    // Spans run between cell centres. Three columns 200 apart span 400, so pivot.x 0.5 starts them
    // at -200, and pivot.y 1 puts the first row at 0.
    const float ox = -pivot.x * spanX, oy = (1 - pivot.y) * spanY;
    for (int i = 0; i < n; ++i) {
        const int along = i % perLine, line = i / perLine;
        const int col = rows ? along : line, row = rows ? line : along;
        const eng::Vec3 old = items[i]->localPosition();
        items[i]->SetLocalPosition(
            {ox + static_cast<float>(col) * cellWidth, oy - static_cast<float>(row) * cellHeight, old.z});
    }
}

void Grid::Update() {
    if (repositionNow) Reposition();
}

eng::Component* Grid::CloneOnto(eng::Object& target) const {
    auto* g = target.AddComponent<Grid>();
    g->arrangement = arrangement;
    g->cellWidth = cellWidth;
    g->cellHeight = cellHeight;
    g->maxPerLine = maxPerLine;
    g->pivot = pivot;
    g->SetEnabled(enabled());
    return g;
}

}  // namespace ui
