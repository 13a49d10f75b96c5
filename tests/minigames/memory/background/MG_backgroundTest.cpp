/*
 * Plays Background headless through its two phases: the player first memorises the background,
 * then picks a circle. The tests check the grid for each difficulty, that circle taps wait for the
 * second phase, what a time-out leaves behind and the hint in the tutorial. They use the catalogue
 * record unchanged, so expected sizes and times follow from it.
 */
#include <gtest/gtest.h>

#include "minigames/memory/background/MG_background.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/memory/background/BackgroundSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Background::BuildBackgroundTemplate;
using Mindolo::MiniGamesCollection::Background::MG_background;
using Status = MiniGameController::QuestionStatus;

namespace {

struct BackgroundPlay : minigame_test::PlayFixture {
    explicit BackgroundPlay(uint64_t seed = 8)
        : PlayFixture("background", &BuildBackgroundTemplate, MG_background{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_background* bg() { return game<MG_background>(); }
    // An open question alone is not enough, because it is open while memorising as well; the wait
    // flag tells the phases apart. The game must exist already.
    bool Memorising() { return bg()->MG_questionOpen() && bg()->MG_waitForQuestion; }
    bool UntilMemorising(int qi) {
        // The game is tested for null first, since it may not exist yet when the wait begins.
        return Until([&] { return bg() && bg()->questionIndex() == qi && Memorising(); }, 40);
    }
};

TEST(BackgroundPlay, DifficultiesSetTheGridAndTheCircles) {
    struct Case {
        MiniGameDifficulty d;
        int side, circles;
    };
    for (const Case& c : {Case{MiniGameDifficulty::Easy, 5, 3}, Case{MiniGameDifficulty::Medium, 6, 4},
                          Case{MiniGameDifficulty::Hard, 7, 5}}) {
        // A new play per difficulty keeps the previous grid from affecting the next.
        BackgroundPlay play;
        play.RunPractice(c.d);
        ASSERT_TRUE(play.UntilMemorising(0));
        // The grid wraps after side items and holds side * side in total, so Easy has 5 per line
        // and 25 places.
        EXPECT_EQ(play.bg()->m_playGrid->maxPerLine, c.side);
        EXPECT_EQ(play.bg()->m_maxGridItems, c.side * c.side);
        EXPECT_EQ(play.bg()->model().used, c.circles);
    }
}

TEST(BackgroundPlay, ATapOnTheBackgroundEndsTheMemorisingAndCircleTapsWaitForIt) {
    BackgroundPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilMemorising(0));
    auto* c = play.bg();
    play.Seconds(0.6);
    // This is the right circle, yet it must be neither selected nor judged while memorising goes
    // on.
    play.Tap(c->Circle(0));
    EXPECT_EQ(c->model().selected, -1);
    EXPECT_TRUE(play.Memorising());
    play.Tap(&c->m_backgroundSprite->object());
    EXPECT_FALSE(play.Memorising());
    // The background keeps its question colour just after the tap; it is checked before the answer
    // because the verdict may change it.
    EXPECT_EQ(c->m_backgroundSprite->color(), c->m_colors[static_cast<size_t>(c->model().currentColor)]);
    // The same tap that was dropped before now counts.
    play.Tap(c->Circle(0));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(c->questionStatus()[0], Status::correctAnswer);
}

TEST(BackgroundPlay, ATimeOutRestoresTheBackgroundAndCarriesNoSelection) {
    BackgroundPlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestion(0, 40));
    auto* c = play.bg();
    // Waits one second longer than the question lasts, and nothing is tapped, so only the clock
    // can end it.
    ASSERT_TRUE(play.UntilJudged(c->MG_questionMaxDuration + 1));
    EXPECT_EQ(c->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(c->m_backgroundSprite->color(), c->m_defaultBackgroundColor);
    ASSERT_TRUE(play.UntilMemorising(1));
    // A selection left over from the first question would get the second one judged without a tap.
    EXPECT_EQ(c->model().selected, -1);
    ASSERT_TRUE(play.UntilQuestion(1, 5));
    ASSERT_TRUE(play.UntilJudged(c->MG_questionMaxDuration + 1));
    // A second time-out confirms that the empty selection lasts through the answering phase too.
    EXPECT_EQ(c->questionStatus()[1], Status::outOfTime);
}

TEST(BackgroundPlay, TheTutorialWaitsThreeSecondsAndPulsesTheRightCircle) {
    BackgroundPlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.UntilMemorising(0));
    auto* c = play.bg();
    // The three seconds are counted from the end of memorising, so it is ended here by hand.
    play.Tap(&c->m_backgroundSprite->object());
    play.Seconds(3.3);
    // The extra 0.3 s let the pulse get under way; a scale above 1.01 tells it from a circle at
    // rest.
    EXPECT_GT(c->Circle(0)->localScale().x, 1.01f);
    // Hand-run: look at the screen.
    if (const char* dir = std::getenv("QUORVEL_SHOTS")) {
        std::string error;
        render::SaveScreenshot(play.h.engine(), 750, 1334, std::string(dir) + "/background_answer.png",
                               error);
    }
}

}  // namespace
