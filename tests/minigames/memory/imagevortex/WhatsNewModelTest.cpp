/*
 * Checks the rules behind the growing card set without running a play: the size and scale of the
 * grid, the position of its slots, the drawing of new pictures and the spreading of cards over
 * slots. Fixed cases pin exact results, while loops over many seeds check that random draws stay
 * in range and never repeat.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "minigames/memory/imagevortex/WhatsNewModel.h"

namespace {

using Model = WhatsNewModel;

TEST(WhatsNewModel, GridsAreClampedAndHoldEveryCardOfThePlay) {
    struct Case {
        int cols, rows, questions;
        int wantCols, wantRows;
    };
    // A play needs one card more than it has questions, so 0 x 0 with four questions becomes 1 x
    // 5. For 30 questions, 2 x 2 grows to 3 x 12, since two columns of twelve hold only 24 of the
    // 31 cards. With 1000 questions the grid stays at 10 x 12.
    const Case cases[] = {
        {5, 5, 15, 5, 5},
        {5, 7, 15, 5, 7},
        {0, 0, 4, 1, 5},
        {-1, -1, 10, 1, 11},
        {INT_MAX, INT_MAX, 3, Model::kMaxCols, Model::kMaxRows},
        {INT_MIN, 5, 3, 1, 5},
        {2, 2, 30, 3, 12},
        {5, 1, 0, 5, 1},
        {10, 12, 1000, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows) + ", " +
                     std::to_string(c.questions) + " questions");
        const Model::Grid g = Model::ClampGrid(c.cols, c.rows, c.questions);
        EXPECT_EQ(g.cols, c.wantCols);
        EXPECT_EQ(g.rows, c.wantRows);
    }
}

TEST(WhatsNewModel, SlotsAreCentredFromTheLowestRowAndTheBoardFitsTheScreen) {
    // Slots count along a row from the lowest row up. In a 5 x 7 grid slot 17 is row 3, column 2,
    // the exact middle, and neighbours are 220 apart.
    const Model::Grid g{5, 7};
    EXPECT_EQ(Model::SlotPosition(g, 0), std::make_pair(-440.0f, -660.0f));
    EXPECT_EQ(Model::SlotPosition(g, 4), std::make_pair(440.0f, -660.0f));
    EXPECT_EQ(Model::SlotPosition(g, 17), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(Model::SlotPosition(g, 34), std::make_pair(440.0f, 660.0f));
    EXPECT_FLOAT_EQ(Model::GridScale({5, 5}), 3.5f / 6);
    EXPECT_FLOAT_EQ(Model::GridScale({5, 7}), 3.5f / 6);
    for (int cols = 1; cols <= Model::kMaxCols; ++cols)
        for (int rows = 1; rows <= Model::kMaxRows; ++rows) {
            const float s = Model::GridScale({cols, rows});
            // The scaled height and width are checked for every grid up to the limits, not only
            // for those a record uses.
            EXPECT_LE(s * Model::kSlotSpacing * static_cast<float>(rows), 1000.5f) << cols << " x " << rows;
            EXPECT_LE(s * Model::kSlotSpacing * static_cast<float>(cols), 770.0f) << cols << " x " << rows;
        }
}

TEST(WhatsNewModel, EveryDrawnPictureIsNewUntilAllAreTaken) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        std::vector<Model::Picture> set;
        std::set<int> tags;
        Model::Picture p;
        // The loop ends only when DrawPicture finds nothing new, so it also proves that the draw
        // stops.
        while (Model::DrawPicture(random, set, p)) {
            ASSERT_GE(p.collection, 0);
            ASSERT_LT(p.collection, Model::kCollections);
            ASSERT_GE(p.item, 0);
            ASSERT_LT(p.item, Model::kCollectionSize[p.collection]);
            // Tags must differ across collections too, as all of them go into one set.
            ASSERT_TRUE(tags.insert(p.tag()).second) << "tag " << p.tag() << " drawn twice";
            // The draw avoids only the pictures it is given, so each result has to join the set
            // before the next call.
            set.push_back(p);
        }
        EXPECT_EQ(static_cast<int>(set.size()), Model::TotalPictures());
    }
}

TEST(WhatsNewModel, PlacedCardsTakeDistinctSlotsOfTheGrid) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        const int gridSize = 1 + static_cast<int>(seed % 40);
        // The number of cards stays within the grid, from none to a full one, so each of them can
        // get its own slot.
        const int cards = random.Range(0, gridSize + 1);
        const std::vector<int> slots = Model::PlaceCards(random, cards, gridSize);
        ASSERT_EQ(static_cast<int>(slots.size()), cards) << "seed " << seed;
        std::set<int> seen;
        for (int s : slots) {
            ASSERT_GE(s, 0) << "seed " << seed;
            ASSERT_LT(s, gridSize) << "seed " << seed;
            ASSERT_TRUE(seen.insert(s).second) << "seed " << seed << " slot " << s << " twice";
        }
    }
    eng::Random random(5);
    // With nine cards for four slots only four are placed.
    EXPECT_EQ(Model::PlaceCards(random, 9, 4).size(), 4u);
}

}  // namespace
