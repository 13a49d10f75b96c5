/*
 * Checks the basket puzzle's rules straight on the model, with no screen: which lists of turns and
 * mirrors cancel out, what the question generator produces, and how catalogue numbers are limited.
 * A test builds a SuitcaseConfig, hands it with a seeded random to
 * SuitcaseController::CreateQuestion and inspects the returned question. Because the randomness
 * comes from a fixed seed, a failing case can be run again exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "minigames/memory/suitcase/SuitcaseModel.h"

using namespace Mindolo::MiniGamesCollection::MG_Suitcase;
using A = SuitcaseAction;

// The expected values follow from plain geometry. A horizontal and a vertical mirror together
// equal a half turn, so that pair alone changes the basket, and adding ROTATE_180 brings it back.
// ROTATE_180 with ROTATE_270 makes 450 degrees, which leaves a quarter turn.
TEST(SuitcaseActions, OnlyListsThatUndoThemselvesLeaveTheBasketAsItWas) {
    const std::vector<std::pair<std::vector<A>, bool>> cases = {
        {{A::ROTATE_90}, false},
        {{A::ROTATE_180}, false},
        {{A::ROTATE_270}, false},
        {{A::HORIZONTAL_MIRROR}, false},
        {{A::VERTICAL_MIRROR}, false},
        {{}, true},
        {{A::HORIZONTAL_MIRROR, A::VERTICAL_MIRROR, A::ROTATE_180}, true},
        {{A::ROTATE_90, A::ROTATE_90, A::ROTATE_90, A::ROTATE_90}, true},
        {{A::ROTATE_90, A::ROTATE_270}, true},
        {{A::HORIZONTAL_MIRROR, A::HORIZONTAL_MIRROR}, true},
        {{A::HORIZONTAL_MIRROR, A::VERTICAL_MIRROR}, false},
        {{A::ROTATE_180, A::ROTATE_270}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(SuitcaseController::IsResultByActionsEqualSource(cases[i].first), cases[i].second)
            << "case " << i;
}

struct GeneratorCase {
    int width, height, items, asked;
    bool rotateOnly;
};

TEST(SuitcaseGenerator, EveryQuestionHoldsDistinctFruitOnDistinctCellsAndMarksTheAskedOnes) {
    const GeneratorCase cases[] = {
        {3, 3, 5, 2, true}, {4, 4, 6, 3, false}, {4, 4, 6, 2, false}, {3, 5, 15, 3, true}};
    SuitcaseController controller;
    for (const auto& c : cases) {
        std::set<A> seen;
        // One seed yields one action, so many seeds are needed before the set of seen actions can
        // be complete.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            SuitcaseConfig config =
                SuitcaseConfig::CreateConfig(c.width, c.height, c.items, c.rotateOnly, 6, 6);
            config.QuestionItemsCount = c.asked;
            const SuitcaseQuestion q = controller.CreateQuestion(config, random);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " grid " << c.width << "x" << c.height);
            ASSERT_EQ(static_cast<int>(q.Items.size()), c.items);
            std::set<std::pair<int, int>> pairs, cells;
            for (const auto& i : q.Items) {
                // A set's insert reports false in second when the value is already there, so a
                // repeated colour and type pair fails here, as a shared cell does below.
                EXPECT_TRUE(pairs.insert({i->Color, i->Type}).second);
                EXPECT_TRUE(
                    cells.insert({static_cast<int>(i->Position.x), static_cast<int>(i->Position.y)}).second);
                EXPECT_GE(i->Position.x, 0);
                EXPECT_LT(i->Position.x, c.width);
                EXPECT_GE(i->Position.y, 0);
                EXPECT_LT(i->Position.y, c.height);
                // Demanding exactly one match also catches an item that is asked twice: asked
                // would be false while IsValidAnswer is true.
                const bool asked = std::count(q.QuestionItems.begin(), q.QuestionItems.end(), i) == 1;
                EXPECT_EQ(i->IsValidAnswer, asked);
            }
            EXPECT_EQ(static_cast<int>(q.QuestionItems.size()), c.asked);
            ASSERT_EQ(q.Actions.size(), 1u);
            EXPECT_FALSE(SuitcaseController::IsResultByActionsEqualSource(q.Actions));
            // Comparing by number means "a rotation" only while the mirrors have higher values
            // than ROTATE_270 in SuitcaseAction.
            if (c.rotateOnly) {
                EXPECT_LE(static_cast<int>(q.Actions[0]), static_cast<int>(A::ROTATE_270));
            }
            seen.insert(q.Actions[0]);
        }
        // Three rotations, or those three and two mirrors. A generator that never picks one of the
        // allowed actions fails here, though its single questions look right.
        EXPECT_EQ(seen.size(), c.rotateOnly ? 3u : 5u);
    }
}

TEST(SuitcaseGenerator, ImpossibleCountsStillEndWithAValidQuestion) {
    // wantItems is the smallest of the wanted items, the cells and the pairs: 50 items on 9 cells
    // give 9, and 1 colour with 3 types gives 3 although 16 cells are free.
    struct Case {
        int width, height, items, colors, types, wantItems;
    };
    // More fruit than cells, than (colour, sprite) pairs, and a single pair left to find.
    const Case cases[] = {{3, 3, 50, 6, 6, 9}, {4, 4, 10, 1, 3, 3}, {2, 2, 4, 2, 2, 4}};
    SuitcaseController controller;
    for (const auto& c : cases) {
        eng::Random random(9);
        SuitcaseConfig config =
            SuitcaseConfig::CreateConfig(c.width, c.height, c.items, false, c.colors, c.types);
        const SuitcaseQuestion q = controller.CreateQuestion(config, random);
        EXPECT_EQ(static_cast<int>(q.Items.size()), c.wantItems);
        std::set<std::pair<int, int>> cells;
        for (const auto& i : q.Items)
            cells.insert({static_cast<int>(i->Position.x), static_cast<int>(i->Position.y)});
        EXPECT_EQ(cells.size(), q.Items.size());
        // No question count is set in this test, so the one from CreateConfig applies, and it must
        // fit even a basket of three items.
        EXPECT_EQ(q.QuestionItems.size(), 2u);
    }
}

// Sides end up between 2 and 6, and items between 3 and what the clamped basket holds. INT_MAX by
// 3 becomes 6 by 3, so INT_MAX items become 18; the cell count is taken after the sides are
// limited.
TEST(SuitcaseLimits, CatalogueValuesAreBroughtIntoWhatABasketHolds) {
    struct Case {
        int x, y, z, width, height, items;
    };
    const Case cases[] = {
        {3, 3, 5, 3, 3, 5},
        {4, 4, 6, 4, 4, 6},
        {0, 0, 0, 2, 2, 3},
        {-1, -1, -1, 2, 2, 3},
        {INT_MAX, 3, INT_MAX, 6, 3, 18},
        {3, 3, 9, 3, 3, 9},
        {3, 3, 10, 3, 3, 9},
        {INT_MIN, INT_MAX, 4, 2, 6, 4},
    };
    for (const auto& c : cases) {
        const SuitcaseLimits l = SuitcaseLimits::Clamp(c.x, c.y, c.z, 6, 6);
        EXPECT_EQ(l.width, c.width) << c.x;
        EXPECT_EQ(l.height, c.height) << c.y;
        EXPECT_EQ(l.items, c.items) << c.z;
    }
    // Few pairs cap the items too.
    EXPECT_EQ(SuitcaseLimits::Clamp(4, 4, 10, 2, 2).items, 4);
}
