/*
 * Plays the robot pursuit minigame headless with taps and held touches, and checks the walk to the
 * cheese, the turning maze, the arrows and a time-out. RobotPlay builds the fixture from a record
 * and compares the robot's sprite with a cell's position, while AnswerRobotPursuit does the
 * walking. Tests wait until a question is uncovered before they read the crawler or touch an
 * arrow, and then compare crawler, sprites and the controller's status.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/maze/robotpursuit/MG_robotPursuit.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/maze/robotpursuit/RobotPursuitSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::RobotPursuit;
using Status = MiniGameController::QuestionStatus;

namespace {

struct RobotPlay : minigame_test::PlayFixture {
    explicit RobotPlay(MiniGame record = MG_robotPursuit{}.MG_basicConfig(), uint64_t seed = 21)
        : PlayFixture("penguinpursuit", &BuildRobotPursuitTemplate, WithKey(record),
                      testing_support::HeadlessOptions{seed}) {}
    // Takes the record by value, so setting the key leaves the caller's record as it was.
    static MiniGame WithKey(MiniGame r) {
        r.key = "penguinpursuit";
        return r;
    }
    MG_robotPursuit* robot() { return game<MG_robotPursuit>(); }
    float MazeTurn() { return robot()->mazeContainer->localEuler().z; }
    // The robot's cell from where its sprite stands.
    bool RobotOnCell(Vec2 c) {
        const eng::Vec3 p = robot()->m_playerObject->localPosition(), want = robot()->CellPosition(c);
        return std::fabs(p.x - want.x) < 0.01f && std::fabs(p.y - want.y) < 0.01f;
    }
    bool AnyLit() {
        for (int i = 0; i < 4; ++i)
            if (robot()->arrowLit(i)) return true;
        return false;
    }
};

}  // namespace

TEST(RobotPursuitPlay, TheTutorialIsWalkedToTheCheeseWithSoundsAndUprightSprites) {
    RobotPlay play;
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        MazeCrawler* c = play.robot()->crawler();
        EXPECT_TRUE(play.RobotOnCell(c->startPoint()));
        ASSERT_TRUE(AnswerRobotPursuit(play, true)) << i;
        // The solver returns as soon as the goal is reached, before the verdict, so the
        // celebration can be seen here and the judging is waited for afterwards.
        EXPECT_TRUE(play.robot()->celebrating());
        ASSERT_TRUE(play.UntilJudged(10)) << i;
        EXPECT_EQ(play.controller()->questionStatus()[i], Status::correctAnswer) << i;
        EXPECT_EQ(play.MazeTurn(), 0.0f) << "the tutorial maze never turns";
    }
    EXPECT_GT(play.Played("walk"), 8);
    // Each footstep at its own pitch, a little above or below the clip's own.
    const auto& audio = play.h.audio();
    // Clips and pitches are parallel lists: the entry at k in one belongs to the entry at k in the
    // other.
    for (size_t k = 0; k < audio.oneShots.size(); ++k)
        if (audio.oneShots[k] == "walk") {
            EXPECT_GE(audio.pitches[k], 0.9f);
            EXPECT_LE(audio.pitches[k], 1.1f);
        }
    EXPECT_GE(play.Played("win"), 4);
    // The solver only taps arrows whose side is open, so a single wall hit would mean that a move
    // was misread.
    EXPECT_EQ(play.Played("wallHit"), 0);
    ASSERT_TRUE(play.UntilFiled());
}

TEST(RobotPursuitPlay, TheMazeTurnsAtTheCatalogueInterval) {
    struct Case {
        int y;
        float firstTurn;  // seconds after GO; 0: never
    };
    for (Case k : {Case{-1, 0}, Case{0, 0}, Case{1, 3}, Case{2, 1}, Case{3, 1}, Case{5, 1}}) {
        SCOPED_TRACE(k.y);
        MiniGame record = MG_robotPursuit{}.MG_basicConfig();
        record.y = {k.y};
        RobotPlay play(record);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        // Looks 0.15 s before the turn is due, at 2.85 s for an interval of 3. Where no turn may
        // come it waits 5 s, longer than the longest interval in the table.
        const float before = k.firstTurn > 0 ? k.firstTurn - 0.15f : 5.0f;
        play.Seconds(before);
        EXPECT_EQ(play.MazeTurn(), 0.0f);
        if (k.firstTurn == 0) continue;
        // Ends 0.65 s after the turn was due, which leaves time for the rotation to finish. With
        // an interval of 1 s that is 1.65 s after GO, before a second turn at 2 s.
        play.Seconds(0.8);
        const float z = play.MazeTurn();
        const float quarters = z / 90;
        // A whole number of quarters shows that the rotation has come to rest and not been caught
        // halfway.
        EXPECT_NEAR(quarters, std::round(quarters), 1e-3);
        EXPECT_NE(std::round(quarters), 0.0f);
        // The angle and the turn count run in opposite senses, hence the minus: z = 90 is one
        // quarter, passed as -1, which takes direction 0 to 3.
        EXPECT_EQ(play.robot()->mapDirection(),
                  RobotPursuitRules::CombinedDirection(0, -static_cast<int>(std::round(quarters))));
        // Robot and cheese stay upright on screen.
        EXPECT_NEAR(play.robot()->m_playerObject->euler().z, 0.0f, 1e-3);
        EXPECT_NEAR(play.robot()->m_goalObject->euler().z, 0.0f, 1e-3);
    }
}

TEST(RobotPursuitPlay, HoldingWalksSlidingTurnsReleasingStopsWithNoArrowLit) {
    RobotPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_robotPursuit* game = play.robot();
    MazeCrawler* c = game->crawler();
    const Cell* start = c->CurrentCell();
    // The search below needs no bound, since every cell of a connected maze has at least one open
    // side.
    int open = 0;
    while (!start->IsLegalMove(open)) ++open;
    const int other = (open + 1) % 4;
    const eng::Vec2 from = play.WindowOf(*game->arrowButton(open));
    const eng::Vec2 to = play.WindowOf(*game->arrowButton(other));
    play.ui().TouchDown(from);
    play.Step(2);
    EXPECT_TRUE(game->arrowLit(open));
    EXPECT_TRUE(c->IsMoving());
    // With the two frames above this makes about 0.43 s, so the finger slides and lifts while the
    // first move of half a second is still running.
    play.Seconds(0.4);
    EXPECT_TRUE(c->IsMoving()) << "one move takes half a second";
    play.ui().TouchMove(to);
    play.Step(1);
    EXPECT_TRUE(game->arrowLit(other));
    EXPECT_FALSE(game->arrowLit(open));
    play.ui().TouchUp(to);
    play.Step(1);
    EXPECT_FALSE(play.AnyLit());
    play.Seconds(1);
    EXPECT_FALSE(c->IsMoving());
    // The first move ended on the neighbour; the slide's move (if the side is open) one further.
    const Vec2 first = start->GetNeighborCoordinates(open);
    const Cell* firstCell = play.robot()->m_Maze.GetCell(first);
    const Vec2 now = c->CurrentCell()->coordinates;
    // Three resting places are accepted, because the frame in which the finger slides decides
    // whether a second move follows: the neighbour itself, one cell on towards the new arrow, or
    // one cell straight on.
    EXPECT_TRUE(now == first ||
                (firstCell->IsLegalMove(other) && now == firstCell->GetNeighborCoordinates(other)) ||
                (firstCell->IsLegalMove(open) && now == firstCell->GetNeighborCoordinates(open)));
    EXPECT_TRUE(play.RobotOnCell(now));
}

TEST(RobotPursuitPlay, ATimeOutInTheCelebrationLeavesTheNextQuestionOnItsCells) {
    MiniGame record = MG_robotPursuit{}.MG_basicConfig();
    record.timer = {-1, 30};
    RobotPlay play(record, 5);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    MG_robotPursuit* game = play.robot();
    ASSERT_TRUE(AnswerRobotPursuit(play, true));
    // The clock runs out 0.5 s into the celebration.
    game->MG_questionTimeLeft = 0.5f;
    ASSERT_TRUE(play.UntilJudged(5));
    // Reaching the cheese does not settle the question by itself; a clock that runs out during the
    // celebration still decides it.
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    ASSERT_TRUE(play.UntilQuestionUncovered(1, 10));
    // Leaves time for anything that remains of the interrupted celebration to move the sprites.
    // Robot and cheese must still stand on the new question's start and end cells.
    play.Seconds(2);
    EXPECT_TRUE(play.RobotOnCell(game->crawler()->startPoint()));
    const eng::Vec3 cheese = game->m_goalObject->localPosition(),
                    want = game->CellPosition(game->crawler()->endPoint());
    EXPECT_NEAR(cheese.x, want.x, 0.01f);
    EXPECT_NEAR(cheese.y, want.y, 0.01f);
}
