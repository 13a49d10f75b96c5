/*
 * Checks the mirror model without any scene: which pairs count as mirrored in each of the three
 * games, what generated boards look like, and how sizes are limited. Random boards are solved by
 * toggling the tiles the model itself reports as wrong, which ties Generate, WrongPairs and
 * IsMirrorCorrect together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "minigames/maze/mirrorme/MirrorModel.h"

using Mindolo::MiniGamesCollection::Maze::MirrorModel;
using Game = MirrorModel::Game;

namespace {

TEST(MirrorModel, PairRulesAndTheMarkedTile) {
    struct Case {
        Game game;
        bool player, green, right;
    };
    // In Me a pair is right when both tiles are alike; in Curves and Sticks it is right when
    // exactly one of them is on.
    const Case cases[] = {
        {Game::Me, false, false, true},      {Game::Me, true, true, true},
        {Game::Me, true, false, false},      {Game::Me, false, true, false},
        {Game::Curves, false, false, false}, {Game::Curves, true, false, true},
        {Game::Curves, false, true, true},   {Game::Curves, true, true, false},
        {Game::Sticks, false, false, false}, {Game::Sticks, true, false, true},
        {Game::Sticks, false, true, true},   {Game::Sticks, true, true, false},
    };
    for (const Case& c : cases) {
        MirrorModel m(c.game, 1, 1);
        // A 1 by 1 board has just two tiles. The player's is tile 1 in Sticks and tile 0 in the
        // other games, so the green one is always 1 - player.
        const int player = c.game == Game::Sticks ? 1 : 0, green = 1 - player;
        if (c.player) m.Toggle(player);
        if (c.green) m.Toggle(green);
        EXPECT_EQ(m.IsMirrorCorrect(), c.right) << static_cast<int>(c.game) << c.player << c.green;
        if (!c.right) {
            EXPECT_EQ(m.WrongPairs(), std::vector<int>{player});
        }
        EXPECT_TRUE(m.PlayerSide(player));
        EXPECT_FALSE(m.PlayerSide(green));
    }
}

// Exactly the partners of the pattern's wrong pairs need a tap, and `changes` of them.
TEST(MirrorModel, BoardsNeedExactlyTheirChangesOnThePlayersHalf) {
    for (Game game : {Game::Me, Game::Curves, Game::Sticks}) {
        for (uint64_t seed = 0; seed < 500; ++seed) {
            eng::Random random(seed);
            const int x = 1 + static_cast<int>(seed % 4), y = 1 + static_cast<int>(seed % 8);
            // Small boards cannot hold every requested change, so the checks use the clamped size.
            // Seed 8 asks for 3 changes on a 1 by 1 board and gets 1.
            const auto size = MirrorModel::Clamp("mirrorme", x, y, 1 + static_cast<int>(seed % 6));
            MirrorModel m(game, size.halfColumns, size.rows);
            m.Generate(size.changes, 0, false, random);
            const auto wrong = m.WrongPairs();
            ASSERT_EQ(static_cast<int>(wrong.size()), size.changes) << "seed " << seed;
            for (int t = 0; t < m.tileCount(); ++t) {
                if (m.PlayerSide(t)) {
                    ASSERT_FALSE(m.state(t)) << "seed " << seed;
                }
            }
            for (int t : wrong) {
                ASSERT_TRUE(m.PlayerSide(t));
                m.Toggle(t);
            }
            EXPECT_TRUE(m.IsMirrorCorrect()) << "seed " << seed;
            // Any other press spoils it again.
            for (int t = 0; t < m.tileCount(); ++t) {
                if (!m.PlayerSide(t)) continue;
                m.Toggle(t);
                EXPECT_FALSE(m.IsMirrorCorrect());
                // Undone at once, so that each tile is tried alone against the solved board.
                m.Toggle(t);
            }
        }
    }
}

TEST(MirrorModel, SticksTutorialTurnsAlternateRows) {
    for (int qi = 0; qi < 4; ++qi) {
        MirrorModel m(Game::Sticks, 1, 4);
        eng::Random random(1);
        m.Generate(2, qi, true, random);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(m.state(m.Index(0, row)), (row + qi) % 2 == 0) << qi << " " << row;
            EXPECT_FALSE(m.state(m.Index(1, row)));
        }
        // A row whose pattern tile is off is wrong while the player's tile is off too: for
        // question 0 these are rows 1 and 3.
        EXPECT_EQ(m.WrongPairs().size(), 2u);
    }
}

TEST(MirrorModel, CatalogueValuesAreClamped) {
    struct Case {
        int x, y, z, wantX, wantY, wantZ;
    };
    // Zero and negative values rise to 1. Changes are limited to one per pair, so 40 on a 2 by 4
    // board becomes 8, and the largest integers end at 6, 12 and 6 * 12 = 72 without overflowing.
    for (const Case& c : {Case{2, 4, 2, 2, 4, 2}, Case{0, 0, 0, 1, 1, 1}, Case{-3, -1, -1, 1, 1, 1},
                          Case{2, 4, 40, 2, 4, 8}, Case{INT_MAX, INT_MAX, INT_MAX, 6, 12, 72}}) {
        const auto s = MirrorModel::Clamp("mirrorme", c.x, c.y, c.z);
        EXPECT_EQ(s.halfColumns, c.wantX);
        EXPECT_EQ(s.rows, c.wantY);
        EXPECT_EQ(s.changes, c.wantZ);
    }
}

}  // namespace
