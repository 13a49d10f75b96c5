/*
 * Plays the falling block puzzle by tapping pieces on a headless engine and checks the model, the
 * blocks on screen and the question's result together. The model lists the ids of the pieces that
 * the target lacks: tapping exactly those wins, and tapping a kept one loses. Tests wait for the
 * question and then for Ready, since taps are dropped while a board is being built. BloxPlay sorts
 * the pieces into wanted and kept, and ExpectConsistent compares the scene with the model after
 * the falls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "minigames/grid/puzzleblox/MG_puzzleBlox.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/grid/puzzleblox/PuzzleBloxSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::PuzzleBlox;
using Status = MiniGameController::QuestionStatus;
using State = MG_puzzleBlox::GameState;

namespace {

struct BloxPlay : minigame_test::PlayFixture {
    explicit BloxPlay(uint64_t seed = 17)
        : PlayFixture("puzzleblox", &BuildPuzzleBloxTemplate, MG_puzzleBlox{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_puzzleBlox* g() { return game<MG_puzzleBlox>(); }
    // An uncovered question is not enough, as the board may still be preparing; this gives it five
    // seconds to accept taps.
    bool Ready() {
        return Until([&] { return g()->TakesTaps(); }, 5);
    }
    // Takes a piece's id, which is a different number from its index in pieces().
    bool Wanted(int id) {
        const auto& r = g()->model.removedFiguresIds;
        return std::find(r.begin(), r.end(), id) != r.end();
    }
    // Indices of the pieces the target lacks (wanted) or keeps.
    std::vector<int> Pieces(bool wanted) {
        // Returns indices, which also select the piece's row in playBlocks. Removed pieces stay in
        // the list with a flag, so the indices remain valid while others are taken away.
        std::vector<int> out;
        const auto& pieces = g()->model.play.pieces();
        for (size_t k = 0; k < pieces.size(); ++k)
            if (!pieces[k].removed && Wanted(pieces[k].id) == wanted) out.push_back(static_cast<int>(k));
        return out;
    }
    // One block stands for the whole piece, so the first will do.
    void TapPiece(int k) { Tap(g()->playBlocks[k].front().get()); }
    // Every block stands on its piece's cell and the cells' owners agree with the pieces.
    void ExpectConsistent() {
        const Board& b = g()->model.play;
        for (size_t k = 0; k < b.pieces().size(); ++k) {
            const Piece& p = b.pieces()[k];
            for (size_t c = 0; c < p.cells.size(); ++c) {
                // A removed piece keeps its cells and its block objects, but the blocks must be
                // hidden. Its cells may belong to others by now, so the owner check is skipped.
                EXPECT_EQ(g()->playBlocks[k][c]->activeSelf(), !p.removed);
                if (p.removed) continue;
                EXPECT_EQ(b.OwnerAt(p.cells[c]), static_cast<int>(k));
                EXPECT_EQ(g()->playBlocks[k][c]->localPosition(), g()->CellPosition(p.cells[c]));
            }
        }
    }
};

TEST(PuzzleBloxPlay, TheRemovedPiecesInAnyOrderWinAndTheNextBoardFollowsASecondLater) {
    BloxPlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(play.UntilQuestionUncovered(q, 40));
        ASSERT_TRUE(play.Ready());
        // Collected before the first tap, because Pieces leaves out whatever is already removed.
        auto wanted = play.Pieces(true);
        ASSERT_FALSE(wanted.empty());
        // Turns the order round for the second question, so the win cannot depend on the order in
        // which the ids are listed.
        if (q % 2) std::reverse(wanted.begin(), wanted.end());
        // Taps a frame apart: the second lands while the first piece's fall runs.
        for (int k : wanted) play.TapPiece(k);
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.g()->questionStatus()[q], Status::correctAnswer);
        EXPECT_EQ(play.g()->currentState, State::Win);
        EXPECT_TRUE(play.g()->successedMark->activeSelf());
        play.ExpectConsistent();
        // The board number tells a new board from the old one. It must be unchanged after 0.8 s
        // and different after 1.1 s, which brackets the one second pause.
        const uint64_t board = play.g()->board();
        play.Seconds(0.8);
        EXPECT_EQ(play.g()->board(), board);
        play.Seconds(0.3);
        EXPECT_NE(play.g()->board(), board);
        EXPECT_EQ(play.g()->questionStatus()[q + 1], Status::current);
    }
}

TEST(PuzzleBloxPlay, AKeptPieceLosesAfterTheFallAndLaterTapsDoNothing) {
    BloxPlay play;
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(play.Ready());
    const auto kept = play.Pieces(false);
    const auto wanted = play.Pieces(true);
    ASSERT_FALSE(kept.empty());
    play.TapPiece(kept.front());
    // The loss is set by the tap itself, while the question is judged later, once the pieces have
    // come down.
    EXPECT_EQ(play.g()->currentState, State::Lose);
    EXPECT_TRUE(play.g()->failedMark->activeSelf());
    EXPECT_TRUE(play.g()->model.play.pieces()[kept.front()].removed);
    // This piece would be right to take, so its staying shows that the loss has closed the board.
    play.TapPiece(wanted.front());
    EXPECT_FALSE(play.g()->model.play.pieces()[wanted.front()].removed);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.g()->questionStatus()[0], Status::wrongAnswer);
    play.ExpectConsistent();
    // MoveDown changes the board, so it runs on a copy. A result of 0 for each piece means that
    // nothing was left hanging when the question was judged.
    Board rest = play.g()->model.play;
    for (int k = 0; k < static_cast<int>(rest.pieces().size()); ++k) EXPECT_EQ(rest.MoveDown(k), 0);
}

TEST(PuzzleBloxPlay, TapsBeforeTheTargetOrAfterATimeOutAreDropped) {
    BloxPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(play.Ready());
    // The space key starts a new board at once; a tap while it is being built takes nothing.
    const uint64_t board = play.g()->board();
    play.ui().KeyPress(ui::Key::Space);
    play.Step(1);
    ASSERT_NE(play.g()->board(), board);
    // Makes sure the tap really lands during the build; otherwise the checks below would test the
    // wrong moment.
    ASSERT_FALSE(play.g()->model.targetReady);
    play.TapPiece(0);
    EXPECT_FALSE(play.g()->model.play.pieces()[0].removed);
    EXPECT_EQ(play.g()->currentState, State::None);

    // Nothing is tapped from here on, so the question runs out of time.
    ASSERT_TRUE(play.UntilAnswersStop(15));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.g()->questionStatus()[0], Status::outOfTime);
    // The time-out built a fresh board; taps in the pause before the next question are dropped.
    ASSERT_TRUE(play.Until([&] { return play.g()->model.targetReady; }, 1));
    // These taps would win if they were accepted, so a state still at None shows that they were
    // dropped.
    for (int k : play.Pieces(true)) play.TapPiece(k);
    EXPECT_EQ(play.g()->currentState, State::None);
    ASSERT_TRUE(play.UntilQuestion(1));
    EXPECT_EQ(play.g()->questionStatus()[1], Status::current);
    // The dropped taps must leave nothing behind: the next question can still be answered
    // correctly.
    ASSERT_TRUE(AnswerPuzzleBlox(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.g()->questionStatus()[1], Status::correctAnswer);
}

TEST(PuzzleBloxPlay, GridSidesAndScalesFollowTheDifficulty) {
    struct Case {
        MiniGameDifficulty d;
        int side;
        float scale;
    };
    // One fixture serves all three rounds, so the sides and scales must also change correctly from
    // one round to the next.
    BloxPlay play;
    for (const Case c : {Case{MiniGameDifficulty::Easy, 4, 1.3f}, Case{MiniGameDifficulty::Medium, 5, 1.1f},
                         Case{MiniGameDifficulty::Hard, 5, 1.1f}}) {
        play.RunPractice(c.d);
        ASSERT_TRUE(play.UntilQuestion(0, 40));
        EXPECT_EQ(play.g()->GridSize, c.side);
        EXPECT_EQ(play.g()->model.play.size(), c.side);
        EXPECT_FLOAT_EQ(play.g()->playGrid->localScale().x, c.scale);
        // A side of 4 needs 16 cell objects and a side of 5 needs 25; leftovers from the previous
        // round would raise the count.
        EXPECT_EQ(play.g()->playGrid->FindChild("cells")->childCount(), c.side * c.side);
        // The round has to end, with a moment to close down, before RunPractice starts the next
        // difficulty.
        play.g()->EndPlay();
        play.Seconds(0.2);
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the screens; files go to /tmp.
TEST(PuzzleBloxPlay, DISABLED_Screenshots) {
    std::string error;
    BloxPlay tutorial;
    tutorial.RunTutorial();
    ASSERT_TRUE(tutorial.UntilQuestionUncovered(0));
    ASSERT_TRUE(tutorial.Ready());
    // Lets the tutorial's opening movement settle before the picture is taken.
    tutorial.Seconds(1);
    EXPECT_TRUE(
        render::SaveScreenshot(tutorial.h.engine(), 750, 1334, "/tmp/puzzleblox_tutorial.png", error));
    BloxPlay hard(3);
    hard.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(hard.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(hard.Ready());
    EXPECT_TRUE(render::SaveScreenshot(hard.h.engine(), 750, 1334, "/tmp/puzzleblox_hard.png", error));
}

}  // namespace
