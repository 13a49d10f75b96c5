/*
 * Tests the rules of a hot seat match on the bare model, with no engine or panel. A turn runs in a
 * fixed order: the result is handed in, applied, and then a separate step moves the pointer to the
 * next player. That step carries the generation read after the result was applied, so a reset or
 * new game in between makes it void. Ranks, deletions and the match status are checked against the
 * position of that pointer.
 */
#include <gtest/gtest.h>

#include "core/screens/TavolinMatch.h"

namespace {

using Ranks = std::vector<int>;

// Ranks come in row order, not in order of placing, and 0 stands for a player without a rank yet.
Ranks RanksOf(const TavolinMatch& m) {
    Ranks r;
    for (auto& p : m.players()) r.push_back(p->rank);
    return r;
}

// Plays the current turn to its end: result, applied, the step one second later.
void Turn(TavolinMatch& m, int ms) {
    m.TurnCompleted(ms);
    ASSERT_TRUE(m.ApplyPendingResult());
    const uint64_t g = m.generation();
    m.UpdateRanks();
    ASSERT_TRUE(m.NextTurn(g));
    if (m.UpdateRanks()) m.EndCelebration();
}

TEST(TavolinMatch, StatusFollowsThePointer) {
    TavolinMatch m;
    EXPECT_FALSE(m.hasList());
    m.CreateNewPlayers(3, "Me");
    EXPECT_EQ(m.status(), VokStatus::editing);
    EXPECT_EQ(m.players()[0]->shownName(), "Me");
    EXPECT_EQ(m.players()[1]->shownName(), "Player 2");
    EXPECT_EQ(m.players()[2]->msTaken, m.TooLong);
    m.Start();
    EXPECT_EQ(m.status(), VokStatus::playing);
    EXPECT_EQ(m.currentPlayer(), m.players()[0].get());
    // With three players the indexes 0 to 2 are turns. An index equal to the count means
    // celebrating and one beyond it means ended, so the status is derived from the pointer alone.
    m.currentPlayerI = 3;
    EXPECT_EQ(m.status(), VokStatus::celebrating);
    m.currentPlayerI = 4;
    EXPECT_EQ(m.status(), VokStatus::ended);
    EXPECT_EQ(m.currentPlayer(), nullptr);
}

// Finished times rank from fastest to slowest, with surrendered players behind them and ties
// broken by turn order. For 7000, -1, 9000 the two times take ranks 1 and 2 and the surrender
// takes 3, which reads {1, 3, 2} by row. Mid-match, players who have not had their turn stay at 0.
TEST(TavolinMatch, RankingByTimeWithSurrenderedLast) {
    struct Case {
        const char* what;
        std::vector<int> results;  // turn results in turn order; -1 a surrender
        int players;
        Ranks during;  // after the given turns
        bool ended;
    };
    const std::vector<Case> cases = {
        {"equal times: turn order decides", {5000, 5000}, 2, {1, 2}, true},
        {"second surrenders, mid-match", {7000, -1}, 3, {1, 2, 0}, false},
        {"second surrenders, at the end", {7000, -1, 9000}, 3, {1, 3, 2}, true},
        {"all surrender", {-1, -1, -1}, 3, {1, 2, 3}, true},
        {"two of four played", {9000, 4000}, 4, {2, 1, 0, 0}, false},
        {"faster later player", {9000, 4000, 6000, 8000}, 4, {4, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TavolinMatch m;
        m.CreateNewPlayers(c.players, "Me");
        m.Start();
        for (int r : c.results) Turn(m, r);
        EXPECT_EQ(RanksOf(m), c.during);
        EXPECT_EQ(m.status() == VokStatus::ended, c.ended);
    }
}

TEST(TavolinMatch, SurrenderedPlayerHoldsTooLong) {
    TavolinMatch m;
    m.CreateNewPlayers(2, "Me");
    m.Start();
    Turn(m, -1);
    EXPECT_EQ(m.players()[0]->status, VokPlayerStatus::surrendered);
    // The -1 is only a signal on the way in. The player holds TooLong instead, so a surrender
    // cannot sort as the fastest time.
    EXPECT_EQ(m.players()[0]->msTaken, m.TooLong);
    Turn(m, 7250);
    EXPECT_EQ(m.players()[1]->status, VokPlayerStatus::played);
    EXPECT_EQ(m.players()[1]->msTaken, 7250);
}

TEST(TavolinMatch, TheStepToTheNextPlayer) {
    // Between a result and the next player nothing may act on the row that just played.
    TavolinMatch m;
    m.CreateNewPlayers(4, "Me");
    m.Start();
    m.TurnCompleted(5000);
    ASSERT_TRUE(m.ApplyPendingResult());
    EXPECT_TRUE(m.nextTurnPending());
    EXPECT_FALSE(m.CanStartTurn());
    EXPECT_EQ(m.DeletePlayer(0), TavolinMatch::DeleteResult::nextTurnPending);
    // Row 2 has not played, yet it is refused as well: the pending step blocks deletion as a
    // whole, not just for the row that played.
    EXPECT_EQ(m.DeletePlayer(2), TavolinMatch::DeleteResult::nextTurnPending);
    EXPECT_EQ(m.numberOfPlayers(), 4);
    const uint64_t g = m.generation();
    EXPECT_TRUE(m.NextTurn(g));
    EXPECT_FALSE(m.NextTurn(g));  // once only
    EXPECT_EQ(m.currentPlayerI, 1);
    EXPECT_TRUE(m.CanStartTurn());
    EXPECT_EQ(m.DeletePlayer(0), TavolinMatch::DeleteResult::alreadyPlayed);
    EXPECT_EQ(m.DeletePlayer(1), TavolinMatch::DeleteResult::deleted);
    // Deleting the row whose turn it is leaves the pointer at 1, and the player who was in row 2
    // moves up into that place.
    EXPECT_EQ(m.currentPlayer()->index, 1);  // the next row is up
}

TEST(TavolinMatch, AStaleStepIsDropped) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*change)(TavolinMatch&);
        VokStatus after;
    };
    const std::vector<Case> cases = {
        {"reset (Yes, Quit)", [](TavolinMatch& m) { m.ResetGame(); }, VokStatus::editing},
        {"every player deleted", [](TavolinMatch& m) { m.DeleteAll(); }, VokStatus::editing},
        {"a new count", [](TavolinMatch& m) { m.CreateNewPlayers(2, "Me"); }, VokStatus::editing},
        {"a new game", [](TavolinMatch& m) { m.NewGame(); }, VokStatus::playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TavolinMatch m;
        m.CreateNewPlayers(3, "Me");
        m.Start();
        m.TurnCompleted(5000);
        ASSERT_TRUE(m.ApplyPendingResult());
        // Taken before the change, like a step already scheduled when the player resets the match.
        const uint64_t g = m.generation();
        c.change(m);
        EXPECT_FALSE(m.NextTurn(g));
        EXPECT_EQ(m.status(), c.after);
        EXPECT_FALSE(m.nextTurnPending());
        for (auto& p : m.players()) EXPECT_EQ(p->status, VokPlayerStatus::notStarted);
        if (c.after == VokStatus::playing) {
            EXPECT_EQ(m.currentPlayerI, 0);
        }
    }
}

TEST(TavolinMatch, AResetDropsAResultStillWaiting) {
    TavolinMatch m;
    m.CreateNewPlayers(2, "Me");
    m.Start();
    m.TurnCompleted(4000);
    m.ResetGame();
    // The waiting result belongs to the match that was reset, so applying it would give a time to
    // a player who has not started.
    EXPECT_FALSE(m.ApplyPendingResult());
    EXPECT_EQ(m.pendingResult(), 0);
}

TEST(TavolinMatch, DeletingTheLastUnplayedRowEndsTheMatch) {
    TavolinMatch m;
    m.CreateNewPlayers(3, "Me");
    m.Start();
    Turn(m, 3000);
    Turn(m, 4000);
    // After two turns the pointer is at 2. Removing row 2 leaves two players, so the pointer now
    // equals the count, and that means celebrating without another turn being played.
    EXPECT_EQ(m.DeletePlayer(2), TavolinMatch::DeleteResult::deleted);
    EXPECT_TRUE(m.UpdateRanks());  // celebrating at once
    m.EndCelebration();
    EXPECT_EQ(m.status(), VokStatus::ended);
    EXPECT_EQ(RanksOf(m), (Ranks{1, 2}));
}

TEST(TavolinMatch, DeleteRules) {
    TavolinMatch m;
    m.CreateNewPlayers(2, "Me");
    // Two players are the minimum, so a third must be added before a deletion can succeed.
    EXPECT_EQ(m.DeletePlayer(1), TavolinMatch::DeleteResult::tooFewPlayers);
    m.CreatePlayer("Me");
    // The name passed in does not show on a third row, which falls back to its position. In
    // StatusFollowsThePointer the first row is the one that takes it.
    EXPECT_EQ(m.players()[2]->shownName(), "Player 3");
    EXPECT_EQ(m.DeletePlayer(7), TavolinMatch::DeleteResult::noSuchPlayer);
    EXPECT_EQ(m.DeletePlayer(0), TavolinMatch::DeleteResult::deleted);
    EXPECT_EQ(m.players()[0]->index, 0);
    EXPECT_EQ(m.players()[0]->shownName(), "Player 1");  // the shown name follows the position
}

}  // namespace
