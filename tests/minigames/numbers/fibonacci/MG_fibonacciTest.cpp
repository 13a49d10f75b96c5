/*
 * Plays the Fibonacci mini-game through the play fixture, with taps on its buttons and time
 * advanced by the harness. A test starts a tutorial, practice or hot-seat run, waits for a
 * question to be uncovered, answers it or lets it run out, and then reads the labels, question
 * statuses and spiral elements. The wait comes before each answer because taps count only while a
 * question is open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/fibonacci/MG_fibonacci.h"
#include "platform/ui/Label.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildFibonacciTemplate;
using Mindolo::MiniGamesCollection::Numbers::MG_fibonacci;
using Status = MiniGameController::QuestionStatus;

namespace {

// Registers the template under the key "fibonacci", with the game's own basic record unless a test
// passes a changed one. The fixed default seed keeps the choices the same from run to run.
struct FibonacciPlay : minigame_test::PlayFixture {
    explicit FibonacciPlay(MiniGame record = MG_fibonacci{}.MG_basicConfig(), uint64_t seed = 12345)
        : PlayFixture("fibonacci", &BuildFibonacciTemplate, std::move(record),
                      testing_support::HeadlessOptions{seed}) {}

    MG_fibonacci* fib() { return game<MG_fibonacci>(); }
    int Sum() { return fib()->model().question().sum; }
    // Searches the numbers held by the game, not the label texts; -1 means that no button has this
    // number.
    int ButtonShowing(int n) {
        for (int j = 0; j < MG_fibonacci::kAnswers; ++j)
            if (fib()->answers[j] == n) return j;
        return -1;
    }
    // Taps the button with the sum, or another one when wrong.
    void Answer(bool right) {
        // Needs the sum to be on a button, since the result of ButtonShowing is used as an index
        // without a check.
        const int rightButton = ButtonShowing(Sum());
        TapAt(fib()->answerButtons[right ? rightButton : (rightButton + 1) % 4]->object());
    }
    // Collects the live spiral elements depth first, so an element comes before those nested under
    // it. The walk starts at the template label's parent and goes through all its descendants.
    std::vector<eng::Object*> Elements() {
        std::vector<eng::Object*> out;
        // Held in a std::function captured by reference so that the lambda can call itself.
        std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
            for (auto& c : o->children()) {
                if (c->name() == "fibElement" && !c->destroyed()) out.push_back(c.get());
                walk(c.get());
            }
        };
        walk(fib()->fibTemplateLBL->object().parent());
        return out;
    }
};

TEST(FibonacciPlay, TutorialWalksTheSeriesAndCompletes) {
    FibonacciPlay play;
    play.RunTutorial();
    const char* questions[] = {"0 + 1 = ?", "1 + 1 = ?", "1 + 2 = ?", "2 + 3 = ?"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        EXPECT_EQ(play.fib()->questionLBL->text(), questions[i]);
        if (i == 0) {
            EXPECT_EQ(play.fib()->answers, (std::array<int, 4>{1, 2, 3, 4}));
        }
        EXPECT_NE(play.ButtonShowing(play.Sum()), -1);
        play.Answer(true);
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.fib()->questionStatus()[i], Status::correctAnswer);
        if (i == 2) {
            EXPECT_EQ(play.fib()->fibSeriesLBL->text(), "Fibonacci Series:   1  2  3");
        }
    }
    ASSERT_TRUE(play.UntilFiled());
    EXPECT_EQ(play.results, std::vector<ResultMode>{ResultMode::Tutorial});
    EXPECT_EQ(QuorvelPrefs::GetInt("MiniTutorialCompleted:fibonacci", 0), 1);
    EXPECT_GE(play.Played("bubble"), 4);
}

TEST(FibonacciPlay, AWrongAnswerMovesOnATimeOutAsksAgain) {
    FibonacciPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.Answer(false);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.fib()->questionStatus()[0], Status::wrongAnswer);
    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    EXPECT_EQ(play.fib()->questionLBL->text(), "1 + 1 = ?");

    play.h.Seconds(2.5);  // the nesting is over
    // Text and element count are taken before the time out, as the repeated question must leave
    // both unchanged.
    const std::string series = play.fib()->fibSeriesLBL->text();
    const size_t elements = play.Elements().size();
    // Together with the 2.5 seconds above, the question has been open for about 10.5 seconds,
    // which is past its time limit.
    play.h.Seconds(8);
    ASSERT_EQ(play.fib()->questionStatus()[1], Status::outOfTime);
    // The question index moves from 1 to 2 although the sum stays 1 + 1: a repeat uses up a
    // question of the run.
    ASSERT_TRUE(play.UntilQuestionUncovered(2));
    EXPECT_EQ(play.fib()->questionLBL->text(), "1 + 1 = ?");
    EXPECT_EQ(play.fib()->fibSeriesLBL->text(), series);
    EXPECT_EQ(play.Elements().size(), elements);
    EXPECT_NE(play.ButtonShowing(2), -1);
    // The total covers both the wrong answer to question 0 and the time out of question 1.
    EXPECT_EQ(play.fib()->totalPenaltySeconds, 16);
}

TEST(FibonacciPlay, ATimeOutOnTheFirstQuestionKeepsItsElement) {
    FibonacciPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.h.Seconds(8.2);
    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    EXPECT_EQ(play.fib()->questionLBL->text(), "0 + 1 = ?");
    // The repeat of 0 + 1 must reuse the element made for question 0, not add a second one.
    ASSERT_EQ(play.Elements().size(), 1u);
    // After this wait the element must be at full size and fully opaque, so the time out may not
    // leave its appearance half done.
    play.h.Seconds(1.2);
    EXPECT_FLOAT_EQ(play.Elements()[0]->localScale().x, 1);
    EXPECT_FLOAT_EQ(play.fib()->newFibElement->alpha(), 1);
}

// The layout of the spiral must not depend on how far its animation had got when an answer came.
// Two runs of six right answers, one immediate and one 2.5 seconds late, have to end in the same
// place, size and turn.
TEST(FibonacciPlay, FastAndSlowAnswersBuildTheSameSpiral) {
    // Plain copies of the values, because the fixture and its objects are gone when the lambda
    // returns.
    struct Shot {
        eng::Vec3 position, scale;
        float turn;
    };
    auto play = [](double answerAfter) {
        FibonacciPlay p;
        p.RunPractice(MiniGameDifficulty::Easy);
        for (int i = 0; i < 6; ++i) {
            // EXPECT is used because a fatal ASSERT can only stand in a function that returns
            // void.
            EXPECT_TRUE(p.UntilQuestionUncovered(i, 40));
            p.h.Seconds(answerAfter);
            p.Answer(true);
        }
        EXPECT_TRUE(p.UntilQuestionUncovered(6));
        p.h.Seconds(2.5);
        std::vector<Shot> shots;
        for (eng::Object* e : p.Elements()) shots.push_back({e->position(), e->lossyScale(), e->euler().z});
        return shots;
    };
    const std::vector<Shot> fast = play(0), slow = play(2.5);
    // Six answered questions and the open seventh have one element each.
    ASSERT_EQ(fast.size(), 7u);
    ASSERT_EQ(slow.size(), fast.size());
    for (size_t i = 0; i < fast.size(); ++i) {
        EXPECT_NEAR(fast[i].position.x, slow[i].position.x, 1e-4f) << i;
        EXPECT_NEAR(fast[i].position.y, slow[i].position.y, 1e-4f) << i;
        EXPECT_NEAR(fast[i].scale.x, slow[i].scale.x, 1e-4f) << i;
        EXPECT_NEAR(std::fmod(fast[i].turn - slow[i].turn + 720, 360), 0, 1e-3f) << i;
    }
}

TEST(FibonacciPlay, OnlyTheFirstTapOfAnOpenQuestionCounts) {
    FibonacciPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    const int right = play.ButtonShowing(play.Sum());
    // The wrong button goes first, so a second tap that still counted would turn the status into
    // correctAnswer.
    play.TapAt(play.fib()->answerButtons[(right + 1) % 4]->object());
    play.TapAt(play.fib()->answerButtons[right]->object());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.fib()->questionStatus()[0], Status::wrongAnswer);
    // In the pause after the answer no button takes the tap.
    play.TapAt(play.fib()->answerButtons[right]->object());
    EXPECT_EQ(play.fib()->userAnswerButtonIndex, (right + 1) % 4);
    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    // Opening the next question clears the stored tap back to -1.
    EXPECT_EQ(play.fib()->userAnswerButtonIndex, -1);
}

TEST(FibonacciPlay, HotSeatTurnReachesTheMatch) {
    FibonacciPlay play;
    play.RunTavolin(MiniGameDifficulty::Medium);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40)) << i;
        play.Answer(true);
    }
    ASSERT_TRUE(play.UntilFiled());
    ASSERT_EQ(play.turns.size(), 1u);
    // Ten right answers run 1, 2, 3, 5, 8, 13, 21, 34, 55, 89. The searched text has four
    // characters, so finding it at size minus 4 means that the label ends with 89.
    EXPECT_EQ(play.fib()->fibSeriesLBL->text().rfind("  89"), play.fib()->fibSeriesLBL->text().size() - 4);
}

TEST(FibonacciPlay, CatalogueQuestionsAreCappedAtTheLastSumThatFits) {
    MiniGame record = MG_fibonacci{}.MG_basicConfig();
    // Practice takes the second entry, 60, which is above the 45 questions whose sums fit in an
    // int.
    record.questions = {4, 60};
    FibonacciPlay play(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    EXPECT_EQ(play.fib()->MG_numberOfQuestions, 45);
    EXPECT_EQ(play.h.log().Count("fibonacci: catalogue questions 60"), 1);
}

}  // namespace
