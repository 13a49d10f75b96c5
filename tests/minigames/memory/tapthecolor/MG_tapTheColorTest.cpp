/*
 * Plays the colour-box game through its real template and simulated taps, then compares what the
 * screen shows with the state of the placing model. A question runs in a fixed order: it is
 * uncovered, the memorise button appears, pressing it shuts the boxes, and the dots are then
 * placed one by one until the question is judged. The tests press at awkward moments in that
 * order, such as twice on the button or just before time runs out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "minigames/kit/SharedState.h"
#include "minigames/memory/tapthecolor/MG_tapTheColor.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/memory/tapthecolor/TapTheColorSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::TapTheColor::MG_tapTheColor;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

PlayFixture TapTheColor(MiniGame record = MG_tapTheColor{}.MG_basicConfig()) {
    return PlayFixture(std::string(TapTheColorModel::kKey), &BuildTapTheColorTemplate, record);
}

// The button shows some time after the question does, so a test has to wait for it before it can
// press; false means no game or no button within 3 seconds.
bool UntilMemoriseButton(PlayFixture& play) {
    auto* game = play.game<MG_tapTheColor>();
    return game && play.Until([&] { return game->memorizeItBtn->activeSelf(); }, 3);
}

TEST(TapTheColorPlay, TheTutorialAsksForBoxOneThenBoxZeroAndTheButtonWorksOnce) {
    PlayFixture play = TapTheColor();
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    auto* game = play.game<MG_tapTheColor>();
    ASSERT_TRUE(UntilMemoriseButton(play));
    EXPECT_TRUE(game->BoxOpen(0));
    EXPECT_TRUE(game->BoxOpen(1));
    EXPECT_EQ(game->placing()->question.boxes, (std::vector<int>{0, 1}));
    // Kept because the button is pressed again by position once it has done its work.
    eng::Object* button = game->memorizeItBtn.get();
    ASSERT_TRUE(play.Tap(button));
    play.Seconds(0.3);
    // Dots may be placed only from here on; while memorising this flag is false.
    EXPECT_TRUE(game->canClickAnswer);
    EXPECT_FALSE(game->BoxOpen(0));
    play.TapAt(*button);  // a second press where the button was
    play.Seconds(0.3);
    EXPECT_FALSE(game->BoxOpen(0));
    EXPECT_FALSE(game->BoxOpen(1));

    // In the tutorial's first question the dots are {1, 0} and the boxes {0, 1}, so box 1 has to
    // come first.
    ASSERT_TRUE(play.Tap(game->bottomPallete[1].get()));
    EXPECT_EQ(game->placing()->totalCorrectColors, 1);
    ASSERT_TRUE(play.Tap(game->bottomPallete[0].get()));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);

    ASSERT_TRUE(play.UntilQuestion(1, 5));
    EXPECT_EQ(game->placing()->question.boxes, (std::vector<int>{1, 2}));
    // The boxes hold colours {1, 2}, so the dot of colour 1 belongs in box 0 and the dot of colour
    // 2 in box 1, the reverse of the first question.
    EXPECT_EQ(game->placing()->question.dots, (std::vector<int>{1, 2}));  // box 0 first, then box 1
}

TEST(TapTheColorPlay, AWrongBoxBeforeTheLastDotEndsTheQuestionAndShakesTheGrid) {
    PlayFixture play = TapTheColor();
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    auto* game = play.game<MG_tapTheColor>();
    ASSERT_TRUE(AnswerTapTheColor(play, false));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    // Three frames in, the punch is still under way; a longer wait would let the grid swing back
    // and hide it.
    play.Step(3);
    EXPECT_LT(game->bottomGrid->localPosition().x, -1.0f);  // punched to the left
    EXPECT_FALSE(game->memorizeItBtn->activeSelf());
}

// The last dot is put on its right box with under 0.1 s left. The model is then done, but the
// clock runs out while the dot is still moving, and the clock wins.
TEST(TapTheColorPlay, ATimeOutBeforeTheLastDotsMoveEndsIsOutOfTime) {
    PlayFixture play = TapTheColor();
    play.RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    auto* game = play.game<MG_tapTheColor>();
    ASSERT_TRUE(UntilMemoriseButton(play));
    ASSERT_TRUE(play.Tap(game->memorizeItBtn.get()));
    // Passing -1 excludes no box, so this gives any open box that fits the next dot.
    auto next = [&] { return game->placing()->NextCorrectBox(-1); };
    const int dots = static_cast<int>(game->placing()->question.dots.size());
    // Stops one dot short: with three dots, d takes 0 and 1, and the third is held back for the
    // last moment.
    for (int d = 0; d + 1 < dots; ++d)
        ASSERT_TRUE(play.Tap(game->bottomPallete[static_cast<size_t>(next())].get()));
    ASSERT_TRUE(play.Until([&] { return game->MG_questionTimeLeft < 0.1f; }, 15));
    ASSERT_TRUE(play.Tap(game->bottomPallete[static_cast<size_t>(next())].get()));
    EXPECT_TRUE(game->placing()->Done());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
}

TEST(TapTheColorPlay, AfterATimeOutWhileMemorisingTheButtonCannotOpenTheNextQuestion) {
    MiniGame record = MG_tapTheColor{}.MG_basicConfig();
    // Lets the question run out within the 3 seconds waited for below, with the memorise button
    // still unpressed.
    record.timer = {-1, 2};
    PlayFixture play = TapTheColor(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    auto* game = play.game<MG_tapTheColor>();
    ASSERT_TRUE(UntilMemoriseButton(play));
    // The same object serves both questions, so this pointer can press where the button stands
    // before the second question shows it again.
    eng::Object* button = game->memorizeItBtn.get();
    ASSERT_TRUE(play.UntilAnswersStop(3));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
    EXPECT_FALSE(button->activeSelf());
    ASSERT_TRUE(play.UntilQuestion(1, 5));
    play.Seconds(0.2);
    play.TapAt(*button);
    play.Seconds(0.5);
    // Had the early press counted, the answers would be open and the boxes shut by now.
    EXPECT_FALSE(game->canClickAnswer);
    EXPECT_TRUE(game->BoxOpen(0));
    EXPECT_TRUE(button->activeSelf());  // shown again once the boxes are back, for this question
}

// GoogleTest skips names that start with DISABLED_ unless told to run them too, so the pictures
// are written only on demand.
TEST(TapTheColorPlay, DISABLED_Screenshot) {
    // The null test has to come first, as a std::string must not be built from a null pointer.
    const std::string dir = std::getenv("QUORVEL_SHOTS") ? std::getenv("QUORVEL_SHOTS") : "/tmp";
    PlayFixture play = TapTheColor();
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    auto* game = play.game<MG_tapTheColor>();
    ASSERT_TRUE(UntilMemoriseButton(play));
    std::string error;
    EXPECT_TRUE(render::SaveScreenshot(play.h.engine(), 750, 1334, dir + "/tapthecolor_memorise.png", error));
    ASSERT_TRUE(play.Tap(game->memorizeItBtn.get()));
    play.Seconds(0.3);
    ASSERT_TRUE(
        play.Tap(game->bottomPallete[static_cast<size_t>(game->placing()->NextCorrectBox(-1))].get()));
    play.Seconds(0.3);
    EXPECT_TRUE(render::SaveScreenshot(play.h.engine(), 750, 1334, dir + "/tapthecolor_placing.png", error));
}

}  // namespace
