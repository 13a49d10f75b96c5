/*
 * Plays the mini-game headless, from its template to the filed result. The fixture f starts a
 * tutorial, practice or hot-seat run and steps frames until a question opens; the tests then tap
 * answer labels and compare the screen with the model behind it. Values of a question are read
 * while it is current, because the next one replaces them in the same model.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/dotcount/MG_countDots.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildCountDotsTemplate;
using Mindolo::MiniGamesCollection::Numbers::CountDotsModel;
using Mindolo::MiniGamesCollection::Numbers::MG_countDots;

namespace {

class CountDotsPlay : public ::testing::Test {
  protected:
    // The catalogue record comes from a temporary controller, so the tests run on the game's own
    // default settings unless they replace the record.
    CountDotsPlay() : f("dotcount", &BuildCountDotsTemplate, MG_countDots().MG_basicConfig()) {}

    MG_countDots* game() { return f.game<MG_countDots>(); }
    ui::Label* button(int j) { return game()->answerButtons[j].get(); }
    // The background is found as the label's first child, so reordering the children in the
    // template breaks this helper.
    ui::Sprite* background(int j) { return button(j)->object().child(0)->GetComponent<ui::Sprite>(); }
    int RightButton() { return game()->model().question().correctButton; }
    int WrongButton() { return (RightButton() + 1) % CountDotsModel::kAnswerCount; }

    // Dots on screen that count: active and not faded.
    int CountedDots() {
        int n = 0;
        // Null and hidden entries are skipped, and the alpha limit of 0.5 separates faded dots
        // from those that count.
        for (auto& dot : game()->dots)
            if (dot && dot->activeInHierarchy() && dot->GetComponent<ui::Sprite>()->alpha() > 0.5f) ++n;
        return n;
    }

    // Answers every question of the play right by tapping its button.
    void PlayAllRight(int questions) {
        // A failed assert ends this helper but not the calling test, so callers go on to assert
        // that the play was filed.
        for (int i = 0; i < questions; ++i) {
            ASSERT_TRUE(f.UntilQuestion(i)) << "question " << i;
            f.Seconds(0.5);  // the countdown's cover fades out over the first question
            ASSERT_TRUE(f.Tap(button(RightButton())));
        }
    }

    minigame_test::PlayFixture f;
};

TEST_F(CountDotsPlay, TutorialPlayedByTapsRedoesAWrongAnswerWithTheSameLayout) {
    f.StartTutorial();
    ASSERT_TRUE(f.UntilQuestion(0, 2));
    EXPECT_EQ(game()->model().question().layout, CountDotsModel::Layout::Block);
    // Kept in a variable because the later checks need the button that was tapped, whatever
    // question the model holds by then.
    const int wrong = WrongButton();
    ASSERT_TRUE(f.Tap(button(wrong)));
    EXPECT_EQ(game()->userAnswerButtonIndex, wrong);
    ASSERT_TRUE(f.UntilAnswersStop(1));
    // The colours are read in the pause after the answer, while the model still holds the judged
    // question and RightButton() still names its button.
    EXPECT_EQ(background(wrong)->color(), QuorvelPrefs::colorRed());
    EXPECT_EQ(background(RightButton())->color(), QuorvelPrefs::colorGreen());

    // A wrong tutorial answer costs nothing and brings question 0 back.
    ASSERT_TRUE(f.UntilQuestion(0, 3));
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
    EXPECT_EQ(game()->model().question().layout, CountDotsModel::Layout::Block);
    // Question 0 is already open again, so the first wait is met at once; the loop then plays the
    // four layouts in order.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(f.UntilQuestion(i)) << i;
        EXPECT_EQ(static_cast<int>(game()->model().question().layout), i % 4);
        f.Seconds(0.5);  // every dot has grown in by now
        EXPECT_EQ(CountedDots(), game()->model().question().count);
        ASSERT_TRUE(f.Tap(button(RightButton())));
    }
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    // One entry means the tutorial was filed once, not once for each repeated question.
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], ResultMode::Tutorial);
    EXPECT_TRUE(MiniGames::IsTutorialComplete("dotcount"));
}

TEST_F(CountDotsPlay, PracticeShowsGrownDotsAndFourConsecutiveAnswersThatFadeIn) {
    f.StartPractice(MiniGameDifficulty::Medium);
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(f.UntilQuestion(i, 10)) << i;
        const auto& q = game()->model().question();
        EXPECT_GE(q.count, 8);
        EXPECT_LE(q.count, 30);
        // This has to come before any further waiting: just after opening, the labels have barely
        // begun to fade in.
        EXPECT_LT(button(0)->alpha(), 0.2f);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(button(j)->text(), std::to_string(q.answers[0] + j));
        EXPECT_EQ(q.answers[q.correctButton], q.count);
        // Long enough for the labels to reach full alpha and the dots full scale, which the next
        // checks need.
        f.Seconds(1.4);
        EXPECT_FLOAT_EQ(button(3)->alpha(), 1);
        EXPECT_EQ(CountedDots(), q.count);
        for (auto& dot : game()->dots) EXPECT_EQ(dot->localScale(), eng::Vec3::One());
        ASSERT_TRUE(f.Tap(button(RightButton())));
        // The tapped label takes its new alpha within the tap itself, so no extra frames are
        // stepped.
        EXPECT_FLOAT_EQ(button(RightButton())->alpha(), CountDotsModel::kTappedLabelAlpha);
    }
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
    const auto& sounds = f.h.audio().oneShots;
    // Eleven questions, eleven sounds: a missing or doubled one would show here.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bubble"), 11);
}

TEST_F(CountDotsPlay, NeighbouringDotsKeepAClearGapBetweenThem) {
    f.StartPractice(MiniGameDifficulty::Hard);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(f.UntilQuestion(i, 10)) << i;
        f.Seconds(1.4);
        // The distance starts far above any real one, so the first pair replaces it. With a single
        // visible dot it stays there and the gap check passes.
        float nearest = 1e9f, diameter = 0;
        const auto& dots = game()->dots;
        for (size_t a = 0; a < dots.size(); ++a) {
            if (!dots[a]->activeSelf()) continue;
            diameter = dots[a]->GetComponent<ui::Sprite>()->size().x;
            // Starting at a + 1 measures a pair once and never compares a dot with itself, which
            // would give a distance of 0.
            for (size_t b = a + 1; b < dots.size(); ++b) {
                if (!dots[b]->activeSelf()) continue;
                const eng::Vec3 d = dots[a]->localPosition() - dots[b]->localPosition();
                nearest = std::min(nearest, std::sqrt(d.x * d.x + d.y * d.y));
            }
        }
        // The distance runs from centre to centre, so taking off one diameter (two radii) leaves
        // the gap between the rims: 50 wide and 64 apart is a gap of 14. This relies on the dots
        // of a question being equally large.
        EXPECT_GE(nearest - diameter, 12)
            << "question " << i << ": dots " << diameter << " wide, " << nearest << " apart";
        ASSERT_TRUE(f.Tap(button(RightButton())));
    }
}

TEST_F(CountDotsPlay, TheFirstTapStandsAndTapsBetweenQuestionsAreDropped) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    f.Seconds(0.5);
    // Copied now, since the second tap is judged against this button.
    const int right = RightButton();
    ASSERT_TRUE(f.Tap(button(right)));
    // A second tap in the same frame window, and taps during the pause after the answer.
    ASSERT_TRUE(f.Tap(button(WrongButton())));
    EXPECT_EQ(game()->userAnswerButtonIndex, right);
    ASSERT_TRUE(f.UntilQuestion(1, 5));
    EXPECT_EQ(game()->questionStatus()[0], MiniGameController::QuestionStatus::correctAnswer);

    // Let question 1 run out (12 s at Easy), then tap during the wrong-answer pause.
    ASSERT_TRUE(f.UntilAnswersStop(13));
    EXPECT_EQ(game()->questionStatus()[1], MiniGameController::QuestionStatus::outOfTime);
    f.Step(8);
    EXPECT_EQ(game()->totalPenaltySeconds, 12);
    ASSERT_TRUE(f.Tap(button(0)));
    // -1 means that no button was chosen. The tap in the pause must not be recorded, nor reach
    // question 2 below.
    EXPECT_EQ(game()->userAnswerButtonIndex, -1);
    ASSERT_TRUE(f.UntilQuestion(2, 5));
    EXPECT_EQ(game()->userAnswerButtonIndex, -1);
    EXPECT_EQ(game()->MG_waitForAnswer, true);
    // The button is back in its neutral colour, so nothing of the judged question remains on it.
    EXPECT_EQ(background(0)->color(), game()->buttonColor);
}

TEST_F(CountDotsPlay, AnAnswerIsAClickNotAFingerDown) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestionUncovered(0, 10));
    f.Seconds(0.5);
    const int right = RightButton();
    struct Case {
        const char* what;
        eng::Vec2 releaseAt;
    };
    // The press point is the right button, so a game that reacted to the finger going down would
    // record an answer in both cases below.
    const eng::Vec2 on = f.WindowOf(button(right)->object());
    for (const Case& c : {Case{"slid off onto another button", f.WindowOf(button(WrongButton())->object())},
                          Case{"slid off onto the dots", f.WindowOf(game()->object())}}) {
        SCOPED_TRACE(c.what);
        f.Drag(on, {c.releaseAt});
        f.Step(2);
        EXPECT_EQ(game()->userAnswerButtonIndex, -1);
        // A slide that ends elsewhere leaves the question open, and the plain tap after the loop
        // can still answer it.
        EXPECT_TRUE(f.TakesAnswers());
    }
    ASSERT_TRUE(f.Tap(button(right)));
    EXPECT_EQ(game()->userAnswerButtonIndex, right);
}

TEST_F(CountDotsPlay, HotSeatTurnIsFiledWithItsTime) {
    f.StartTavolin(MiniGameDifficulty::Hard);
    PlayAllRight(12);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    // A hot-seat turn is filed through turns, with a time that must be above 0.
    ASSERT_EQ(f.turns.size(), 1u);
    EXPECT_GT(f.turns[0], 0);
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
}

TEST_F(CountDotsPlay, ABrokenCountRangeStillGivesPlayableQuestions) {
    MiniGame record = MG_countDots().MG_basicConfig();
    record.x = {5};
    record.y = {5};
    // The record is replaced before the run starts, so that the run is built from the range 5 to
    // 5.
    f.SetRecord(record);
    f.StartPractice(MiniGameDifficulty::Easy);
    PlayAllRight(10);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    // Logged once for the play, not once for each of its ten questions.
    EXPECT_EQ(f.h.log().Count("dotcount: catalogue x 5 and y 5"), 1);
}

TEST_F(CountDotsPlay, ColorHintColoursTheGroupsAndShowsTheSum) {
    f.StartPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    const auto& q = game()->model().question();
    game()->ShowColorHint();
    // The drawn numbers decide the branch: with no sum to show, the label must stay hidden and the
    // colour checks do not apply.
    if (q.c == 0 && (q.a == 1 || q.b == 1)) {
        EXPECT_FALSE(game()->hintLBL->object().activeSelf());
        return;
    }
    EXPECT_TRUE(game()->hintLBL->object().activeSelf());
    EXPECT_EQ(game()->hintLBL->text(), game()->model().ColorHintText());
    eng::Color first = game()->dots[0]->GetComponent<ui::Sprite>()->color();
    // Alpha is set to 1 so that the comparison is about the hue alone, however far the dot has
    // faded in.
    first.a = 1;
    EXPECT_EQ(first, QuorvelPrefs::colorRed());
}

}  // namespace
