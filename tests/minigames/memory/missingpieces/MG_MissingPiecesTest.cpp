/*
 * Plays the missing pieces game headless and checks the timing and taps around its two phases. A
 * question first shows tiles to memorise, which a tap on the advance area can cut short once they
 * have landed; then the choices come up and the game reports answering(). The tests therefore wait
 * for the question, then for answering(), before they tap a choice, and wait for the judging
 * before they read the status. Which tile is right or wrong is read from the game's model.
 */
#include <gtest/gtest.h>

#include <array>

#include "minigames/memory/missingpieces/MG_MissingPieces.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "tests/minigames/memory/missingpieces/MissingPiecesSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;

namespace {

struct MissingPlay : minigame_test::PlayFixture {
    explicit MissingPlay(uint64_t seed = 21)
        : PlayFixture("missingpieces", &BuildMissingPiecesTemplate, MG_MissingPieces{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_MissingPieces* mp() { return game<MG_MissingPieces>(); }
    bool UntilAnswering() {
        return Until([&] { return mp() && mp()->answering(); }, 10);
    }
    // Gives -1 when no choice is wrong; a tile number from the model otherwise, to be turned into
    // an object by TileObject().
    int WrongChoice() {
        for (int t : mp()->model().choices)
            if (!mp()->model().IsMissing(t)) return t;
        return -1;
    }
    bool HintShown() {
        eng::Object* hint = mp()->clickToAdvanceObj->FindChild("hintLBL");
        return hint && hint->activeSelf();
    }
};

TEST(MissingPiecesPlay, WithTwoMissingEitherWrongTapEndsTheQuestionWrongASecondLater) {
    MissingPlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    // Question 0: wrong at once. Question 1: right, then wrong.
    for (int qi = 0; qi < 2; ++qi) {
        ASSERT_TRUE(play.UntilQuestionUncovered(qi, 40));
        ASSERT_TRUE(play.UntilAnswering());
        auto* c = play.mp();
        // Two of the three choices are missing symbols, which leaves exactly one wrong tile to
        // tap.
        ASSERT_EQ(c->model().choices.size(), 3u);
        if (qi == 1) {
            ASSERT_TRUE(play.Tap(c->TileObject(c->model().correctAnswers[0])));
            EXPECT_TRUE(c->MG_answerOpen());
        }
        ASSERT_TRUE(play.Tap(c->TileObject(play.WrongChoice())));
        // A wrong tap closes the answer at once but leaves the question open for a second: it must
        // still be open after 0.8 s and be judged within the second that follows.
        EXPECT_FALSE(c->MG_answerOpen());
        play.Seconds(0.8);
        EXPECT_TRUE(c->MG_questionOpen()) << "judged before the second was over";
        ASSERT_TRUE(play.UntilJudged(1));
        EXPECT_EQ(c->questionStatus()[qi], Status::wrongAnswer);
    }
}

// World boxes as x0, y0, x1, y1.
std::array<float, 4> Box(const ui::Widget& w, eng::Vec2 size) {
    // Takes the position as the centre and extends half the scaled size to both sides: centre x
    // 100, width 150 and scale 1.2 give 10 to 190.
    const eng::Vec3 c = w.object().position();
    const eng::Vec3 s = w.object().lossyScale();
    return {c.x - size.x * s.x / 2, c.y - size.y * s.y / 2, c.x + size.x * s.x / 2, c.y + size.y * s.y / 2};
}
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST(MissingPiecesPlay, APickedChoiceGrowsWithoutCoveringTheChoicesLabel) {
    MissingPlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    ASSERT_TRUE(play.UntilAnswering());
    auto* c = play.mp();
    const int picked = c->model().correctAnswers[0];
    ASSERT_TRUE(play.Tap(c->TileObject(picked)));
    ui::Label* say = c->choicesLBL.get();
    ASSERT_TRUE(say && say->object().activeInHierarchy());
    // Measured once from the printed text, not the label's full widget size, and compared with the
    // tiles on 64 successive frames so that the peak of the growth is caught too.
    const auto text = Box(*say, say->printedSize());
    for (int step = 0; step < 64; ++step) {
        play.Step(1);
        for (int t : c->model().choices) {
            auto* tile = c->TileObject(t)->GetComponent<ui::Label>();
            // A hidden or fully transparent tile covers nothing a player could see.
            if (!tile->object().activeInHierarchy() || tile->alpha() <= 0) continue;
            ASSERT_FALSE(Overlap(Box(*tile, {tile->width(), tile->height()}), text))
                << "choice " << t << " covers the label " << step << " frames after the pick";
        }
    }
}

TEST(MissingPiecesPlay, TheAdvanceAreaWorksOnlyOnceTheTilesHaveLanded) {
    MissingPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    auto* c = play.mp();
    // The early tap can be tested only while the tiles are still moving; if they have landed by
    // now the case does not arise and the test is skipped.
    if (c->canClick()) GTEST_SKIP() << "tiles landed under the countdown";
    EXPECT_TRUE(play.HintShown());
    play.Tap(c->clickToAdvanceObj.get());
    EXPECT_TRUE(c->memorising());
    ASSERT_TRUE(play.Until([&] { return c->canClick(); }, 1));
    play.Tap(c->clickToAdvanceObj.get());
    EXPECT_FALSE(c->memorising());
    ASSERT_TRUE(play.UntilAnswering());
    ASSERT_TRUE(AnswerMissingPieces(play, true));
    ASSERT_TRUE(play.UntilJudged(2));
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
}

TEST(MissingPiecesPlay, TheHintShowsInTheFirstThreeEasyQuestionsAndTapsOnTheMemorisedTilesDoNothing) {
    MissingPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    for (int qi = 0; qi < 5; ++qi) {
        ASSERT_TRUE(play.UntilQuestion(qi, 40));
        auto* c = play.mp();
        EXPECT_EQ(play.HintShown(), qi < 3) << qi;
        ASSERT_TRUE(play.UntilAnswering());
        // The tiles that came back sit in their row but take no taps.
        for (int t : c->model().questionPieces) play.Tap(c->TileObject(t));
        EXPECT_TRUE(c->MG_answerOpen()) << qi;
        ASSERT_TRUE(AnswerMissingPieces(play, true));
        ASSERT_TRUE(play.UntilJudged(2));
        EXPECT_EQ(c->questionStatus()[qi], Status::correctAnswer);
    }
}

TEST(MissingPiecesPlay, ASecondRunListensOnceOnEveryTile) {
    MissingPlay play;
    for (int run = 0; run < 2; ++run) {
        play.RunPractice(MiniGameDifficulty::Medium);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        auto* c = play.mp();
        // A run that added its listeners again without regard to the first would leave two here on
        // the second pass, and one press would then count twice.
        EXPECT_EQ(ui::Events::Of(c->prototypePieceLBL->object()).press.size(), 1u);
        EXPECT_EQ(ui::Events::Of(*c->clickToAdvanceObj).press.size(), 1u);
        // The first run is ended and its controller switched off before the next one starts, with
        // half a second for things to settle.
        play.controller()->EndPlay();
        play.gc->current_MG_controller()->object().SetActive(false);
        play.Seconds(0.5);
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the screen.
TEST(MissingPiecesPlay, DISABLED_ScreenshotOfTheQuestionAndItsChoices) {
    std::string error;
    MissingPlay play(4);
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.Seconds(0.8);
    render::SaveScreenshot(play.h.engine(), 750, 1334, "missingpieces_memorise.png", error);
    ASSERT_TRUE(play.UntilAnswering());
    play.Seconds(0.6);
    render::SaveScreenshot(play.h.engine(), 750, 1334, "missingpieces_choices.png", error);
}

}  // namespace
