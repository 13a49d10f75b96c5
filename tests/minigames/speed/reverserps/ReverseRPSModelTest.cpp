/*
 * Checks the rules of the rock-paper-scissors questions without a scene: the right tile for each
 * shape, the tutorial script and the moving of tiles. Random calls are repeated on one seeded
 * generator to show that their limits hold.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/speed/reverserps/ReverseRPSModel.h"

namespace Mindolo::MiniGamesCollection::ReverseRPS {
namespace {

TEST(ReverseRPSModel, TheRightTileBeatsABlueShapeAndLosesToARedOne) {
    struct Case {
        RPS shape;
        bool reversed;
        int index;  // Scissor 0, Paper 1, Rock 2
    };
    // Rock asks for Paper at index 1, which beats it; reversed it asks for Scissor at index 0,
    // which loses to it.
    const Case cases[] = {{RPS::Rock, false, 1}, {RPS::Rock, true, 0},     {RPS::Paper, false, 0},
                          {RPS::Paper, true, 2}, {RPS::Scissor, false, 2}, {RPS::Scissor, true, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectAnswerIndex(c.shape, c.reversed), c.index);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Verdict(kTileOrder[k], c.shape, c.reversed), k == c.index);
        // The same shape is a tie, which is wrong either way.
        EXPECT_FALSE(Verdict(c.shape, c.shape, c.reversed));
    }
}

TEST(ReverseRPSModel, TutorialScriptAndTileMoves) {
    eng::Random random(2);
    const Question script[4] = {
        {RPS::Rock, false}, {RPS::Paper, false}, {RPS::Scissor, false}, {RPS::Rock, true}};
    for (int i = 0; i < 4; ++i) {
        const Question q = Make(random, i, true);
        EXPECT_EQ(q.shape, script[i].shape);
        EXPECT_EQ(q.reversed, script[i].reversed);
    }
    for (int n = 0; n < 50; ++n) {
        EXPECT_FALSE(TilesMove(random, 1));
        EXPECT_TRUE(TilesMove(random, 3));
        auto p = Permutation(random);
        // Sorting gives 0, 1, 2 only if no index is missing or doubled.
        std::sort(p.begin(), p.end());
        EXPECT_EQ(p, (std::array<int, 3>{0, 1, 2}));
    }
}

}  // namespace
}  // namespace Mindolo::MiniGamesCollection::ReverseRPS
