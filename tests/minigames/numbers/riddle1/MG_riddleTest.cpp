/*
 * Plays the riddle game by tapping its answer buttons and checks the judging, colours, penalties
 * and filed outcomes. Each test starts a run, waits until a question is uncovered, taps an answer
 * and then waits for the verdict or for the next question. The correct button is read from the
 * game's model for the current question, so it has to be looked up again for each one. Finished
 * runs are read from results, and hot seat turns from turns.
 */
#include <gtest/gtest.h>

#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/riddle1/MG_riddle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildRiddleTemplate;
using Mindolo::MiniGamesCollection::Numbers::MG_riddle;
using Status = MiniGameController::QuestionStatus;

namespace {

// Defaults to the game's own template and basic configuration; a test can pass another build
// function to alter the template before the run starts.
struct RiddlePlay : minigame_test::PlayFixture {
    explicit RiddlePlay(BuildTemplate build = &BuildRiddleTemplate,
                        MiniGame record = MG_riddle{}.MG_basicConfig())
        : PlayFixture("riddle1", build, std::move(record)) {}

    MG_riddle* riddle() { return game<MG_riddle>(); }
    int RightButton() { return riddle()->model().CorrectButton(); }
    // The colour sits on the first child of the button's object, so this depends on the order of
    // children in the template.
    eng::Color Background(int j) {
        return riddle()->answerButtons[j]->object().child(0)->GetComponent<ui::Widget>()->color();
    }
    // A wrong answer is the button after the right one, wrapping round: if button 3 is right,
    // button 0 is tapped.
    void Answer(bool right) {
        const int r = RightButton();
        TapAt(riddle()->answerButtons[right ? r : (r + 1) % 4]->object());
    }
};

TEST(RiddlePlay, TutorialPlayedByTapsCompletes) {
    RiddlePlay play;
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        const auto& q = play.riddle()->model().question();
        EXPECT_EQ(q.values.size(), 1u);
        EXPECT_EQ(play.riddle()->questionLBL->text(), q.text);
        // Tutorial questions have a single unknown with a value of at most 8, while the Hard
        // question in the next test has two.
        for (int v : q.values) EXPECT_LE(v, 8);
        play.Answer(true);
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.riddle()->questionStatus()[i], Status::correctAnswer);
    }
    ASSERT_TRUE(play.UntilFiled());
    EXPECT_EQ(play.results, std::vector<ResultMode>{ResultMode::Tutorial});
    EXPECT_EQ(QuorvelPrefs::GetInt("MiniTutorialCompleted:riddle1", 0), 1);
    EXPECT_EQ(play.gc->tutorialText, "[333333]Solve for [ff0000]?");
}

TEST(RiddlePlay, ButtonsFadeInTakeOneTapAndShowTheAnswer) {
    RiddlePlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    EXPECT_EQ(play.riddle()->model().question().values.size(), 2u);
    // Lets the fade-in finish; sampled sooner, the buttons could still be partly transparent.
    play.h.Seconds(0.6);
    for (auto& b : play.riddle()->answerButtons) EXPECT_FLOAT_EQ(b->alpha(), 1);

    const int right = play.RightButton(), wrong = (right + 1) % 4;
    // The wrong button goes first on purpose: if the second tap counted, the question would end up
    // judged correct.
    play.TapAt(play.riddle()->answerButtons[wrong]->object());
    play.TapAt(play.riddle()->answerButtons[right]->object());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.riddle()->userAnswerButtonIndex, wrong);
    EXPECT_FLOAT_EQ(play.riddle()->answerButtons[wrong]->alpha(), 0.8f);
    // The right button turns green even though it was not the one counted, so the player sees the
    // answer after a mistake.
    EXPECT_EQ(play.Background(right), QuorvelPrefs::colorGreen());
    EXPECT_EQ(play.Background(wrong), QuorvelPrefs::colorRed());
    EXPECT_EQ(play.riddle()->questionStatus()[0], Status::wrongAnswer);

    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    EXPECT_EQ(play.riddle()->totalPenaltySeconds, 20);
    // The verdict colours must be gone by the next question, or they would point to the previous
    // answer.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(play.Background(j), play.riddle()->buttonColor);
}

TEST(RiddlePlay, ATimeOutIsWrongAndLaterTapsAreDropped) {
    RiddlePlay play;
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    // Outlasts the answer time at this difficulty; the check that the question has closed guards
    // that assumption.
    play.h.Seconds(6.2);
    ASSERT_FALSE(play.riddle()->MG_questionOpen());
    EXPECT_EQ(play.riddle()->questionStatus()[0], Status::outOfTime);
    play.Answer(true);
    // The index stays at -1, its value when no button has been taken, so the late tap was dropped
    // and not merely judged wrong.
    EXPECT_EQ(play.riddle()->userAnswerButtonIndex, -1);
    EXPECT_EQ(play.Played("bubble"), 0);
    // A time-out does not end the run: the next question must open and accept an answer as usual.
    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    play.Answer(true);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.riddle()->questionStatus()[1], Status::correctAnswer);
}

TEST(RiddlePlay, SymbolsAreSuitsOrLettersByTheFontTest) {
    {
        // The inner block destroys this fixture before the second one is built, so the two runs
        // never exist together.
        RiddlePlay play;
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        EXPECT_TRUE(play.riddle()->showsSuits());
        EXPECT_NE(play.riddle()->questionLBL->text().find("♠"), std::string::npos);
    }
    // A font test that measures narrow, as a font without the suits does.
    RiddlePlay play([](eng::Object* parent) {
        eng::Object* root = BuildRiddleTemplate(parent);
        // Shortening the test label to one suit makes it measure narrow whatever font is in use,
        // which forces the change to letters.
        root->GetComponent<MG_riddle>()->fontTestLBL->SetText("♠");
        return root;
    });
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    EXPECT_FALSE(play.riddle()->showsSuits());
    const std::string text = play.riddle()->questionLBL->text();
    EXPECT_EQ(text.find("♠"), std::string::npos);
    // Looks for the letter A between the end of one colour tag and the tag that returns to black,
    // so the check does not depend on the symbol's own colour.
    EXPECT_NE(text.find("]A[000000]"), std::string::npos);
}

TEST(RiddlePlay, HotSeatTurnReachesTheMatch) {
    RiddlePlay play;
    play.RunTavolin(MiniGameDifficulty::Hard);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40)) << i;
        // There is no wait for the verdict here, because the next pass waits for the following
        // question and UntilFiled covers the last one.
        play.Answer(true);
    }
    ASSERT_TRUE(play.UntilFiled());
    ASSERT_EQ(play.turns.size(), 1u);
    EXPECT_EQ(play.riddle()->totalPenaltySeconds, 0);
}

}  // namespace
