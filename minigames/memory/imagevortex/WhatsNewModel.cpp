/*
 * Holds the rules of the growing card set: how large the grid must be, where its slots lie, which
 * picture comes next and which slots the cards take. Both random draws try a bounded number of
 * times and then search in order, so they end even when few choices are left.
 */
#include "minigames/memory/imagevortex/WhatsNewModel.h"

#include <algorithm>
#include <cmath>

#include "minigames/kit/Catalogue.h"

namespace {

bool Taken(const std::vector<WhatsNewModel::Picture>& set, int tag) {
    return std::any_of(set.begin(), set.end(), [tag](const auto& p) { return p.tag() == tag; });
}

}  // namespace

int WhatsNewModel::TotalPictures() {
    int total = 0;
    for (int size : kCollectionSize) total += size;
    return total;
}

WhatsNewModel::Grid WhatsNewModel::ClampGrid(int cols, int rows, int questions) {
    Grid g;
    g.cols = gamekit::ClampValue(kKey, "y", cols, 1, kMaxCols);
    g.rows = gamekit::ClampValue(kKey, "z", rows, 1, kMaxRows);
    // The first question shows two cards and each right answer adds one, so 10 questions need up
    // to 11 places. Rows grow before columns, each up to its limit.
    const int cards = std::min(std::max(questions, 0), TotalPictures()) + 1;
    int wantRows = g.rows, wantCols = g.cols;
    while (wantCols * wantRows < cards && wantRows < kMaxRows) ++wantRows;
    while (wantCols * wantRows < cards && wantCols < kMaxCols) ++wantCols;
    g.rows = gamekit::CatalogueValue(kKey, "z", g.rows, wantRows);
    g.cols = gamekit::CatalogueValue(kKey, "y", g.cols, wantCols);
    return g;
}

float WhatsNewModel::GridScale(const Grid& grid) {
    // The board holds about 1000 units of height between the timer and the footer.
    const float byCols = 3.5f / static_cast<float>(grid.cols + 1);
    const float byRows = 1000.0f / (kSlotSpacing * static_cast<float>(grid.rows));
    // The smaller factor wins, so the grid fits in both directions.
    return std::min(byCols, byRows);
}

std::pair<float, float> WhatsNewModel::SlotPosition(const Grid& grid, int slot) {
    // Centres the grid on zero. In a 5 by 5 grid slot 7 is column 2 of row 1, which gives 0 and -1
    // before the spacing is applied.
    const float x = static_cast<float>(slot % grid.cols) - static_cast<float>(grid.cols - 1) / 2.0f;
    const float y = static_cast<float>(slot / grid.cols) - static_cast<float>(grid.rows - 1) / 2.0f;
    return {x * kSlotSpacing, y * kSlotSpacing};
}

bool WhatsNewModel::DrawPicture(eng::Random& random, const std::vector<Picture>& set, Picture& out) {
    // The collection is drawn once and the tries below change only the item. If they all hit
    // pictures in the set, the search in order takes over.
    const int p = random.Range(0, kCollections);
    for (int tries = 0; tries < kDrawBound; ++tries) {
        const int k = random.Range(0, kCollectionSize[p]);
        if (!Taken(set, Tag(p, k))) {
            out = {p, k};
            return true;
        }
    }
    // Step 0 searches the drawn collection again, since random tries can miss a free picture; the
    // others follow, wrapping round. False therefore means that every picture is in the set.
    for (int step = 0; step < kCollections; ++step) {
        const int c = (p + step) % kCollections;
        for (int k = 0; k < kCollectionSize[c]; ++k)
            if (!Taken(set, Tag(c, k))) {
                out = {c, k};
                return true;
            }
    }
    return false;
}

std::vector<int> WhatsNewModel::PlaceCards(eng::Random& random, int cards, int gridSize) {
    std::vector<int> slots;
    std::vector<bool> used(static_cast<size_t>(std::max(gridSize, 0)), false);
    // Stopping at gridSize leaves at least one free slot for each card placed, so the search below
    // finds one and slot is not -1 when it is used as an index.
    for (int c = 0; c < cards && c < gridSize; ++c) {
        int slot = -1;
        for (int tries = 0; tries < kDrawBound && slot < 0; ++tries) {
            const int s = random.Range(0, gridSize);
            if (!used[static_cast<size_t>(s)]) slot = s;
        }
        // Runs only if the random tries found nothing, and takes the first free slot.
        for (int s = 0; slot < 0 && s < gridSize; ++s)
            if (!used[static_cast<size_t>(s)]) slot = s;
        used[static_cast<size_t>(slot)] = true;
        slots.push_back(slot);
    }
    return slots;
}
