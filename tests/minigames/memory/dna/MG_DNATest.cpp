/*
 * Runs the two strand games in a headless engine and checks what a player would meet: questions,
 * docking, lock-outs and the tutorial hand. Two fixtures start a game from its template and add
 * waits for the moment when input counts. Tests start a run, wait for readiness, act by tap or
 * drag, and then read the controller, the widgets and the count of mistake sounds. The solvers
 * finish a question once the special part of a test is done. Reading too early would catch widgets
 * that are still moving or input that is still locked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "minigames/memory/dna/MG_DNApolymerase.h"
#include "minigames/memory/dna/MG_DNAprimase.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/minigames/memory/dna/DnaSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::MG_DNA;
using Status = MiniGameController::QuestionStatus;

namespace {

void Shot(minigame_test::PlayFixture& play, const std::string& name) {
    // Pictures are taken only when the environment variable names a folder. The error text is
    // dropped, so a failed save never fails a test.
    if (const char* dir = std::getenv("QUORVEL_SHOTS")) {
        std::string error;
        render::SaveScreenshot(play.h.engine(), 750, 1334, std::string(dir) + "/" + name, error);
    }
}

struct PrimasePlay : minigame_test::PlayFixture {
    // The default seed is fixed, which makes each run draw the same questions. The configuration
    // comes from a temporary controller that is built only to be asked for it.
    explicit PrimasePlay(uint64_t seed = 5)
        : PlayFixture("dna1", &BuildDNAprimaseTemplate, MG_DNAprimase{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_DNAprimase* g() { return game<MG_DNAprimase>(); }
    // Question i open, its strand and primase in place.
    bool Ready(int i) {
        return UntilQuestionUncovered(i, 40) &&
               Until(
                   [&] {
                       auto* a = g()->scrollAreaWG.get();
                       return a && std::fabs(a->object().localPosition().y) < 0.01f;
                   },
                   3);
    }
};

struct PolymerasePlay : minigame_test::PlayFixture {
    explicit PolymerasePlay(uint64_t seed = 5)
        : PlayFixture("dna2", &BuildDNApolymeraseTemplate, MG_DNApolymerase{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_DNApolymerase* g() { return game<MG_DNApolymerase>(); }
    ui::Label* Button(int k) { return g()->answerButtons[static_cast<size_t>(k)].get(); }
    int RightButton() {
        // The first letter of the current pair is at twice its index, and ButtonFor turns it into
        // the button of its partner.
        return polymerase::ButtonFor(g()->entireDNApairs()[static_cast<size_t>(2 * g()->currentPairI())]);
    }
    bool UntilPairShows() {
        // A tap counts only when the current pair has a row on show and no lock-out is running, so
        // both are awaited.
        return Until([&] { return g()->currentPoolPair() != nullptr && !g()->lockedOut(); }, 3);
    }
};

TEST(DnaPrimasePlay, TheEasiestStrandHasItsSegmentInTheSecondHalfAndATallEnoughPrimase) {
    PrimasePlay play;
    // The record is narrowed to a single primer length and strand length and set before the run
    // starts, so the checks below have fixed numbers to rely on.
    MiniGame record = MG_DNAprimase{}.MG_basicConfig();
    record.x = {2};
    record.z = {20};
    play.SetRecord(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.Ready(0));
    auto* c = play.g();
    EXPECT_EQ(c->primerLength(), 2);
    EXPECT_EQ(static_cast<int>(c->DNAacids().size()), 20);
    // The bounds follow from the sizes: 20 / 2 = 10 and 20 - 2 - 1 = 17.
    EXPECT_GE(c->segmentStart(), 10);
    EXPECT_LE(c->segmentStart(), 17);
    EXPECT_FLOAT_EQ(c->primaseSPT->height(), 240);
    EXPECT_EQ(c->primaseGrid->Items().size(), 2u);
    EXPECT_EQ(static_cast<int>(c->poolPairs().size()), c->pairPoolSize());
    Shot(play, "dna1_question.png");
    ASSERT_TRUE(AnswerDNAprimase(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
    // The next question has its own primer tiles and the same pool.
    ASSERT_TRUE(play.Ready(1));
    // If the first question's tiles were kept when the second adds its own, there would be 4 items
    // here.
    EXPECT_EQ(c->primaseGrid->Items().size(), 2u);
    EXPECT_EQ(static_cast<int>(c->poolPairs().size()), c->pairPoolSize());
}

TEST(DnaPrimasePlay, AWrongDockLocksInputForASecondAndTheQuestionGoesOn) {
    enum class Dock { tap, swipe };
    // Each way of docking gets a new game, so no lock-out or offset carries over.
    for (Dock how : {Dock::tap, Dock::swipe}) {
        SCOPED_TRACE(how == Dock::tap ? "tap" : "swipe");
        PrimasePlay play;
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.Ready(0));
        auto* c = play.g();
        // The drawn strand may happen to start with a matching segment level, and a dock would
        // then be right. Moving it on ensures the wrong dock this test needs.
        if (c->currentAcid1()) DragStrand(play, kBaseHeight);
        ASSERT_EQ(c->currentAcid1(), nullptr);
        eng::Object* area = &c->scrollAreaWG->object();
        // Sounds are compared with the count before the dock, so earlier ones do not matter.
        const int buzzes = play.Played("mistake");
        if (how == Dock::tap) {
            play.Tap(area);
        } else {
            const eng::Vec2 at = play.WindowOf(*area);
            // The swipe goes 30 units to the left and then another 30. It has no vertical part,
            // which sets it apart from a drag of the strand.
            const eng::Vec2 d = play.WindowDelta({-30, 0});
            play.Drag(at, {{at.x + d.x, at.y + d.y}, {at.x + 2 * d.x, at.y + 2 * d.y}});
        }
        EXPECT_EQ(play.Played("mistake"), buzzes + 1);
        ASSERT_TRUE(c->lockedOut());
        // Neither a drag nor another dock counts during the lock-out.
        const float y = c->dnaY();
        // These inputs follow the dock directly, without a wait, so they fall inside the lock-out
        // second.
        DragStrand(play, 200);
        play.Tap(area);
        EXPECT_FLOAT_EQ(c->dnaY(), y);
        EXPECT_EQ(play.Played("mistake"), buzzes + 1);
        EXPECT_TRUE(c->MG_answerOpen());
        play.Seconds(1);
        EXPECT_FALSE(c->lockedOut());
        ASSERT_TRUE(AnswerDNAprimase(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
    }
}

TEST(DnaPrimasePlay, InTheTutorialALevelSegmentOnlySnapsExactlyLevel) {
    PrimasePlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.Ready(0));
    auto* c = play.g();
    const int h = c->AreaHeight();
    // Bring the planted segment within a few units of level.
    const float need = primase::LevelOffset(c->segmentStart(), h) + 20 - c->dnaY();
    for (int k = 0; k < 20 && !c->currentAcid1(); ++k) DragStrand(play, std::clamp(need, -500.0f, 500.0f));
    ASSERT_NE(c->currentAcid1(), nullptr);
    EXPECT_TRUE(play.gc->tutorialHand->activeSelf());
    BasePairWG* level = c->currentAcid1();
    // On a free strand 150 one way and 60 back would leave it 90 units on, beyond the 40 within
    // which a row is level. The same row must still be level afterwards, so the strand has to be
    // held.
    DragStrand(play, 150);
    DragStrand(play, -60);
    ASSERT_EQ(c->currentAcid1(), level);
    EXPECT_NEAR(level->object().localPosition().y, 0, 0.01f);
    // The row's own position and the strand offset are checked separately, since a row moved alone
    // would leave dnaY behind.
    EXPECT_NEAR(c->dnaY(), primase::LevelOffset(level->dnaIndex, h), 0.01f);
    Shot(play, "dna1_tutorial.png");
    ASSERT_TRUE(AnswerDNAprimase(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
}

TEST(DnaPolymerasePlay, TheTutorialCyclesTheLettersAndTheHandPointsAtEachRightButton) {
    PolymerasePlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    auto* c = play.g();
    const int z = c->dnaLength();
    ASSERT_EQ(c->entireDNApairs().substr(0, 12), "ATTACGGCATT_");
    // Pairs 0 to 4 are already whole, so answering starts at index 5.
    EXPECT_EQ(c->currentPairI(), 5);
    for (int i = 5; i < z; ++i) {
        ASSERT_TRUE(play.UntilPairShows()) << i;
        // The pause gives the hand time to arrive before its position is compared with the
        // button's.
        play.Seconds(1.2);
        const int b = play.RightButton();
        // For i = 5 the letter is T (5 % 4 = 1), and its partner A is on button 0.
        ASSERT_EQ(b, polymerase::ButtonFor("ATCG"[i % 4])) << i;
        ASSERT_TRUE(play.gc->tutorialHand->activeSelf()) << i;
        EXPECT_NEAR(play.gc->tutorialHand->position().x, play.Button(b)->object().position().x, 0.01f) << i;
        if (i == 7) Shot(play, "dna2_tutorial.png");
        play.Tap(play.Button(b));
        // The tap must write the letter into the strand itself: for i = 5 that is character 11,
        // which held the gap sign.
        EXPECT_EQ(c->entireDNApairs()[static_cast<size_t>(2 * i + 1)], "ATCG"[b]) << i;
    }
    EXPECT_TRUE(play.UntilJudged());
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
    EXPECT_FALSE(play.gc->tutorialHand->activeSelf());
}

TEST(DnaPolymerasePlay, AWrongLetterStopsStrandAndInputForASecondThenSlidesOut) {
    PolymerasePlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    auto* c = play.g();
    ASSERT_TRUE(play.UntilPairShows());
    BasePairWG* row = c->currentPoolPair();
    // Both buttons are worked out before the tap. The remainder keeps the wrong one within 0 to 3.
    const int right = play.RightButton(), wrong = (right + 1) % 4;
    const int buzzes = play.Played("mistake");
    play.Tap(play.Button(wrong));
    EXPECT_EQ(play.Played("mistake"), buzzes + 1);
    ASSERT_TRUE(c->lockedOut());
    // The wrong letter shows beside its pair while the strand stands still and taps do nothing.
    EXPECT_EQ(row->acid2Name(), std::string(1, "ATCG"[wrong]));
    EXPECT_TRUE(row->acid2SPT->object().activeSelf());
    const float y = c->dnaY();
    play.Tap(play.Button(right));
    // The right letter would complete pair 5 and move on to 6, so an unchanged index shows that
    // the tap was ignored.
    EXPECT_EQ(c->currentPairI(), 5);
    EXPECT_EQ(play.Played("mistake"), buzzes + 1);
    EXPECT_FLOAT_EQ(c->dnaY(), y);
    Shot(play, "dna2_wrong.png");
    // This wait also covers the end of the lock-out, after which the steps let the row settle
    // before it is read.
    ASSERT_TRUE(play.UntilPairShows());
    play.Step(2);
    // It slid out and the row's partner is back at rest, hidden until a letter completes it.
    EXPECT_EQ(c->entireDNApairs()[11], kMissing);
    EXPECT_FALSE(row->acid2SPT->object().activeSelf());
    EXPECT_FLOAT_EQ(row->acid2SPT->object().localPosition().x, 0);
    play.Tap(play.Button(right));
    EXPECT_EQ(c->currentPairI(), 6);
    // The solver carries on from the current pair, here 6, so the pairs done by hand are not
    // repeated.
    ASSERT_TRUE(AnswerDNApolymerase(play, true));
    ASSERT_TRUE(play.UntilJudged());
    // A wrong letter costs time but not the question, which still ends as correct once the strand
    // is complete.
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
    EXPECT_EQ(c->MG_numberOfQuestions, 1);
}

}  // namespace
