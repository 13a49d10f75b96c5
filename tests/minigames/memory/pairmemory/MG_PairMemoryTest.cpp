/*
 * Plays the two card games through the fixture and checks how taps and time turn into question
 * results. Each test builds a play, starts a tutorial or practice run, waits until the question
 * can be answered, taps cards and reads the status list. Cards are picked by their picture index,
 * so the tests do not depend on a particular shuffle except in the tutorial, whose layout is
 * fixed. Card collection settings are static and outlive a play, which is why shared state is
 * reset around the tests.
 */
#include <gtest/gtest.h>

#include "core/play/MG_card.h"
#include "minigames/kit/SharedState.h"
#include "minigames/memory/pairmemory/MG_PairMemory.h"
#include "minigames/memory/pairmemory/MG_pairFinder.h"
#include "tests/minigames/memory/pairmemory/PairMemorySolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

struct PairPlay : ::testing::Test {
    void SetUp() override { gamekit::ResetSharedState(); }
    void TearDown() override { gamekit::ResetSharedState(); }
};

// Skips empty references and returns null if all cards carry the same picture.
MG_card* OtherPicture(const std::vector<eng::Ref<MG_card>>& cards, const MG_card* than) {
    for (auto& c : cards)
        if (c && c->index() != than->index()) return c.get();
    return nullptr;
}

// Compares the card objects as well as the pictures, so a card is never its own twin.
MG_card* Twin(const std::vector<eng::Ref<MG_card>>& cards, const MG_card* of) {
    for (auto& c : cards)
        if (c && c.get() != of && c->index() == of->index()) return c.get();
    return nullptr;
}

TEST_F(PairPlay, PairMemoryPreviewTapOnlyEndsThePreviewAndLooksAtAMismatchIgnoreMoreTaps) {
    PlayFixture play("pairmemory", &BuildPairMemoryTemplate, MG_PairMemory{}.MG_basicConfig());
    play.RunTutorial();
    auto game = [&] { return play.game<MG_PairMemory>(); };
    ASSERT_TRUE(play.Until([&] { return game() && game()->waitingForStart; }, 20));
    // With the layout checked below, first is card 0, other becomes card 1 and third becomes card
    // 2, the twin of other.
    MG_card* first = game()->cards[0].get();
    // The tutorial layout: P0 P1 / P1 P2 / P2 P0.
    EXPECT_EQ(game()->cards[5]->index(), first->index());
    EXPECT_EQ(game()->cards[1]->index(), game()->cards[2]->index());
    ASSERT_TRUE(play.Tap(first));
    // The tap that ends the preview starts question 0. It must not count as the first card of a
    // pair as well.
    ASSERT_TRUE(play.UntilQuestion(0, 2));
    play.Seconds(0.5);
    EXPECT_TRUE(first->flipped());  // the preview tap did not turn it

    MG_card* other = OtherPicture(game()->cards, first);
    MG_card* third = Twin(game()->cards, other);
    ASSERT_TRUE(play.Tap(first));
    ASSERT_TRUE(play.Tap(first));  // the first card again
    // A second tap on the same card has an equal picture, so it must not be taken for a pair. The
    // card stays the one waiting for a partner.
    EXPECT_EQ(game()->prevCard.get(), first);
    ASSERT_TRUE(play.Tap(other));
    ASSERT_TRUE(play.Tap(third));  // during the look at the mismatch
    // Long enough for the look at the mismatch to end and the cards to turn back. flipped() is
    // true again for a card that is face down.
    play.Seconds(1.5);
    EXPECT_TRUE(first->flipped());
    EXPECT_TRUE(other->flipped());
    EXPECT_TRUE(third->flipped());
    // Six cards make three pairs, and none has been found by the taps so far.
    EXPECT_EQ(game()->remainingPairs, 3);
    ASSERT_TRUE(AnswerPairMemory(play, true));
    ASSERT_TRUE(play.UntilJudged(3));
    EXPECT_EQ(game()->questionStatus()[0], Status::correctAnswer);
}

TEST_F(PairPlay, PairMemoryAfterATimeOutTheLastPairDoesNotEndTheNextQuestion) {
    MiniGame record = MG_PairMemory{}.MG_basicConfig();
    record.timer = {-1, 3};
    PlayFixture play("pairmemory", &BuildPairMemoryTemplate, record);
    play.RunPractice(MiniGameDifficulty::Easy);
    auto game = [&] { return play.game<MG_PairMemory>(); };
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(play.UntilAnswersStop(5));
    // The result is not checked, because the solver returns false when no card is clickable.
    AnswerPairMemory(play, true);  // in the pause: nothing turns
    ASSERT_TRUE(play.UntilQuestion(1, 20));
    play.Seconds(0.5);
    // Still waiting half a second into question 1 shows that the late taps on question 0 did not
    // finish it.
    EXPECT_TRUE(game()->MG_waitForAnswer);
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(game()->questionStatus()[1], Status::current);
}

TEST_F(PairPlay, PairFinderOutcomes) {
    enum class Taps { WrongFirst, RightRight, RightWrong, None, OneRight };
    struct Case {
        const char* name;
        Taps taps;
        Status want;
    };
    const Case cases[] = {
        {"wrong first", Taps::WrongFirst, Status::wrongAnswer},
        {"right right", Taps::RightRight, Status::correctAnswer},
        {"right wrong", Taps::RightWrong, Status::wrongAnswer},
        {"untapped", Taps::None, Status::outOfTime},
        {"one right tap", Taps::OneRight, Status::outOfTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, while each case changes the static card settings
        // below, so the reset is repeated here.
        gamekit::ResetSharedState();
        MiniGame record = MG_pairFinder{}.MG_basicConfig();
        record.timer = {-1, 4};
        PlayFixture play("pairfinder", &BuildPairFinderTemplate, record);
        // Started after another card game: Alphabet, capitals only, its table shuffled.
        MG_card::SetCollection(MG_card::Collection::Numbers);
        MG_card::NextCollection(20, true);
        MG_card::upperCaseOnly = true;
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
        auto* game = play.game<MG_pairFinder>();
        play.Seconds(1);  // the cards have grown in
        const auto pair = game->PairCards();
        ASSERT_EQ(pair.size(), 2u);
        MG_card* wrong = OtherPicture(game->cards, pair[0]);
        // A wrong first tap must stand even when a right one follows, and one right tap is not yet
        // an answer. The right-wrong case begins with pair[1], so both cards of the pair get a
        // turn as the first tap.
        switch (c.taps) {
            case Taps::WrongFirst:
                play.Tap(wrong);
                play.Tap(pair[0]);
                break;
            case Taps::RightRight:
                play.Tap(pair[0]);
                play.Tap(pair[1]);
                break;
            case Taps::RightWrong:
                play.Tap(pair[1]);
                play.Tap(wrong);
                break;
            case Taps::None:
                break;
            case Taps::OneRight:
                play.Tap(pair[0]);
                break;
        }
        ASSERT_TRUE(play.UntilAnswersStop(6));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game->questionStatus()[0], c.want);
        // After a wrong answer or a time-out the pointer to the right answer must be showing. The
        // wait gives it time to appear.
        if (c.want != Status::correctAnswer) {
            play.Seconds(0.7);
            EXPECT_TRUE(play.gc->correctAnswerPointer->activeInHierarchy());
        }
    }
}

}  // namespace
