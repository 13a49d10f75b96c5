/*
 * Turns the configured size into a usable grid and draws each question's pieces, odd position and
 * angles.
 */
#include "minigames/speed/silverwares/SilverwaresModel.h"

#include <algorithm>

#include "minigames/kit/Catalogue.h"

namespace Silverwares {

Grid ClampGrid(int x, int y) {
    Grid g;
    g.cols = gamekit::ClampValue(kKey, "x", x, 1, kMostColumns);
    g.rows = gamekit::ClampValue(kKey, "y", y, 1, kMostRows);
    // A single picture has nothing to differ from.
    if (g.count() < 2) g.rows = gamekit::CatalogueValue(kKey, "y", g.rows, 2);
    return g;
}

float GridScale(int cols, int rows) {
    // The tighter direction decides: 5 x 3 gives min(1.8, 1.33, 2) = 1.33.
    return std::min({9.0f / static_cast<float>(cols), 4.0f / static_cast<float>(rows), 2.0f});
}

Question Make(eng::Random& random, int count, bool tutorial) {
    Question q;
    if (!tutorial) {
        q.piece = random.Range(0, 3);
        // Adding 1 or 2 modulo 3 can never give the same piece back: fork (2) plus 1 becomes spoon
        // (0).
        q.odd = (q.piece + random.Range(1, 3)) % 3;
    }
    q.oddPosition = random.Range(0, std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        float angle = random.Range(-kMostTurn, kMostTurn);
        if (random.Value() > 0.5f) angle += 180;
        q.angles.push_back(angle);
    }
    return q;
}

}  // namespace Silverwares
