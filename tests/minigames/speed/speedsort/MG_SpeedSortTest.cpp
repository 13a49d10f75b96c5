/*
 * Plays the card-sorting game in a headless engine and checks card positions, judging and stack
 * size limits. The tests start a practice run, wait until the first question is uncovered, then
 * sort cards through clickHandler or the solver. Time moves just when the fixture steps frames, so
 * positions are read after an explicit wait for the movement to end.
 */
#include <gtest/gtest.h>

#include <climits>

#include "minigames/speed/speedsort/MG_SpeedSort.h"
#include "tests/minigames/speed/speedsort/SpeedSortSolver.h"

using Mindolo::MiniGamesCollection::SpeedSort::BuildSpeedSortTemplate;
using Mindolo::MiniGamesCollection::SpeedSort::MG_SpeedSort;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// The fixed seed makes the dealt stacks repeatable. A caller can pass a changed record to play
// with other settings.
std::unique_ptr<PlayFixture> Play(MiniGame record = MG_SpeedSort{}.MG_basicConfig(), uint64_t seed = 8) {
    return std::make_unique<PlayFixture>("speedsort", &BuildSpeedSortTemplate, record,
                                         testing_support::HeadlessOptions{seed});
}

TEST(SpeedSortPlay, QuickTapsLeaveEveryStackCardAtItsRestPlace) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    auto* game = play->game<MG_SpeedSort>();
    ASSERT_EQ(game->numCards, 12);
    for (int n = 0; n < 3; ++n) {
        // The list value at the current index is also the number of the button that sorts that
        // card, so this is a right tap.
        game->clickHandler(game->stack().list()[game->currentIndex()]);
        play->Seconds(0.05);
    }
    // The taps came 0.05 seconds apart; this longer wait lets the remaining cards settle before
    // they are measured.
    play->Seconds(0.5);
    EXPECT_EQ(game->currentIndex(), 3);
    // With three cards gone, card 3 is the new bottom at height 0, card 4 lies one offset_y above
    // it and card 11 eight.
    for (int i = 3; i < 12; ++i)
        EXPECT_NEAR(game->cards[i]->localPosition().y, (i - 3) * game->offset_y, 0.01f) << i;
}

TEST(SpeedSortPlay, AWrongTapScattersWhatIsLeftAndASortedStackIsRight) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
    auto* game = play->game<MG_SpeedSort>();
    // All but the last card sorted, then a wrong tap: only the last one falls.
    for (int n = 0; n + 1 < game->numCards; ++n)
        game->clickHandler(game->stack().list()[game->currentIndex()]);
    ASSERT_TRUE(AnswerSpeedSort(*play, false));
    ASSERT_TRUE(play->UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    // Gives the last card time to reach the crash position. Card 0 was sorted before the wrong
    // tap, so it must not be at that height.
    play->Seconds(0.6);
    EXPECT_NEAR(game->cards[game->numCards - 1]->localPosition().y, game->crashPositionTF->localPosition().y,
                0.01f);
    EXPECT_NE(game->cards[0]->localPosition().y, game->crashPositionTF->localPosition().y);

    ASSERT_TRUE(play->UntilQuestion(1));
    ASSERT_TRUE(AnswerSpeedSort(*play, true));
    // Checked before any further wait: the tap that empties the stack must itself end the
    // answering, ahead of the judgement.
    EXPECT_TRUE(game->completedStack);
    EXPECT_FALSE(game->MG_waitForAnswer);
    ASSERT_TRUE(play->UntilJudged());
    EXPECT_EQ(game->questionStatus()[1], Status::correctAnswer);
}

TEST(SpeedSortPlay, AStackSizeBeyondTheCardsIsClamped) {
    // Sizes above the 12 cards come down to 12, and zero or negative ones go up to 1, so there is
    // at least one card to tap.
    for (auto [given, used] : {std::pair{INT_MAX, 12}, std::pair{0, 1}, std::pair{-4, 1}}) {
        MiniGame record = MG_SpeedSort{}.MG_basicConfig();
        record.x = {given};
        auto play = Play(record);
        play->RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play->UntilQuestionUncovered(0, 20));
        auto* game = play->game<MG_SpeedSort>();
        EXPECT_EQ(game->numCards, used);
        // Sorting the whole stack shows that the clamped size is playable and can be completed,
        // not just stored.
        ASSERT_TRUE(AnswerSpeedSort(*play, true));
        ASSERT_TRUE(play->UntilJudged());
        EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
    }
}

}  // namespace
