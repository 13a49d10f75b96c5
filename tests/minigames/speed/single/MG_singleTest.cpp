/*
 * Plays the two card games built on SingleCardsGame, Single and Unique, and checks their deals,
 * judging effects, choice of card collection and full runs. Tests start a tutorial or practice
 * run, wait for an uncovered question, and answer through the solver, a tap or a direct call to
 * the press handler. Where sizes or places matter they also wait until the cards have grown. The
 * card collection and its shuffled table are static on MG_card, so they outlive a single play, and
 * the test fixture resets the shared state around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/play/MG_card.h"
#include "minigames/kit/SharedState.h"
#include "minigames/speed/single/MG_single.h"
#include "minigames/speed/single/MG_unique.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/speed/single/SingleSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// Resetting on both sides keeps a test from depending on the one before it, and keeps its own
// leftovers from tests of other card games in the same process.
struct SinglePlay : ::testing::Test {
    void SetUp() override { gamekit::ResetSharedState(); }
    void TearDown() override { gamekit::ResetSharedState(); }
};

// Writes a picture only when QUORVEL_SHOTS is set; a failed save does not fail the test.
void Shot(PlayFixture& play, const std::string& name) {
    if (const char* dir = std::getenv("QUORVEL_SHOTS")) {
        std::string error;
        render::SaveScreenshot(play.h.engine(), 750, 1334, std::string(dir) + "/" + name + ".png", error);
    }
}

// Finds the first card that does not show the single picture, which makes it one of a pair.
// Returns null when the single is the only card, as on a one-place table.
MG_card* PairCard(const SingleCardsGame& game) {
    for (auto& c : game.cards)
        if (c && c->index() != game.singleCardIndex) return c.get();
    return nullptr;
}

// Collects the cards with this picture in table order: one for the single value, two for a pair,
// none for a value that was not dealt.
std::vector<MG_card*> CardsShowing(const SingleCardsGame& game, int value) {
    std::vector<MG_card*> found;
    for (auto& c : game.cards)
        if (c && c->index() == value) found.push_back(c.get());
    return found;
}

// Steps the play until the cards reach 99% of kCardScale and tells whether that happened within
// the limit. An empty slot counts as not grown, so a half-built table keeps it waiting. Taps and
// position checks made before this could meet cards that are still small.
bool Grown(PlayFixture& play, const SingleCardsGame& game) {
    return play.Until(
        [&] {
            for (auto& c : game.cards)
                if (!c || c->object().localScale().x < SingleCards::kCardScale * 0.99f) return false;
            return true;
        },
        2);
}

TEST_F(SinglePlay, TheTutorialDealsAPairAndTheSingleInOneRowWithTheHandOnTheSingle) {
    PlayFixture play("single", &BuildSingleTemplate, MG_single{}.MG_basicConfig());
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    auto* game = play.game<MG_single>();
    ASSERT_TRUE(Grown(play, *game));
    ASSERT_EQ(game->cards.size(), 3u);
    // Three cards must split into one single and one pair, so both counts are checked.
    EXPECT_EQ(CardsShowing(*game, game->singleCardIndex).size(), 1u);
    EXPECT_EQ(CardsShowing(*game, PairCard(*game)->index()).size(), 2u);
    // Equal heights of 0 mean that the cards lie in one row.
    for (auto& c : game->cards) EXPECT_FLOAT_EQ(c->object().localPosition().y, 0);
    eng::Object* hand = play.gc->tutorialHand.get();
    ASSERT_TRUE(hand->activeSelf());
    const eng::Vec3 at = game->SingleCard()->object().position();
    EXPECT_NEAR(hand->position().x, at.x, 0.5f);
    EXPECT_NEAR(hand->position().y, at.y, 0.5f);
    Shot(play, "single_tutorial");
    // Question 0 is the one examined above and is still open, so the loop answers it first and
    // then the two after it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(play.UntilQuestion(i));
        ASSERT_TRUE(AnswerSingle(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game->questionStatus()[i], Status::correctAnswer);
    }
}

// What the judging shows: the right tap pulses the single card and lights it; a wrong tap shakes
// both cards of its pair and points at the single; a time-out (after a right answer, so an old
// answer could linger) only points.
TEST_F(SinglePlay, TheJudgingMarksTheSingleAndMovesOnlyTheTappedPicture) {
    enum class Answer { Right, Wrong, TimeOutAfterRight };
    struct Case {
        const char* name;
        Answer answer;
        Status want;
    };
    const Case cases[] = {
        {"right", Answer::Right, Status::correctAnswer},
        {"wrong", Answer::Wrong, Status::wrongAnswer},
        {"time-out after a right answer", Answer::TimeOutAfterRight, Status::outOfTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so the loop has to reset by
        // itself.
        gamekit::ResetSharedState();
        MiniGame record = MG_single{}.MG_basicConfig();
        // The timer is changed before the record is handed to the fixture, so that the play starts
        // with it.
        record.timer = {-1, 3};
        PlayFixture play("single", &BuildSingleTemplate, record);
        play.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        auto* game = play.game<MG_single>();
        int q = 0;
        // This case first answers question 0 right and then leaves question 1 alone. Here q
        // becomes 1, so the status check below reads the question that ran out.
        if (c.answer == Answer::TimeOutAfterRight) {
            ASSERT_TRUE(AnswerSingle(play, true));
            ASSERT_TRUE(play.UntilJudged());
            q = 1;
            ASSERT_TRUE(play.UntilQuestion(q, 10));
        }
        ASSERT_TRUE(Grown(play, *game));
        // Hard deals 17 cards: 8 pairs and the single.
        ASSERT_EQ(game->cards.size(), 17u);
        MG_card* single = game->SingleCard();
        // In the time-out case this holds a pair card that is never tapped; it just keeps the
        // lines below free of a null.
        MG_card* tapped = c.answer == Answer::Right ? single : PairCard(*game);
        // The picture is noted before the tap, so both cards of the pair can be looked up once the
        // judging is over.
        const int tappedValue = tapped->index();
        // Places are recorded after the cards have grown and before the tap, as the shake is
        // measured against them.
        std::map<MG_card*, eng::Vec3> rest;
        for (auto& card : game->cards) rest[card.get()] = card->object().localPosition();
        if (c.answer != Answer::TimeOutAfterRight) {
            ASSERT_TRUE(play.Tap(tapped));
        }
        ASSERT_TRUE(play.UntilJudged(10));
        EXPECT_EQ(game->questionStatus()[q], c.want);

        std::set<MG_card*> moved, grew;
        // The movement is brief and returns to rest, so 20 frames are looked at one by one and a
        // card is noted if it passes a threshold on any of them.
        for (int f = 0; f < 20; ++f) {
            play.Step(1);
            for (auto& card : game->cards) {
                if (card->object().localPosition().x < rest[card.get()].x - 0.5f) moved.insert(card.get());
                // Cards rest at kCardScale and not at 1, so a pulse is growth beyond that scale.
                if (card->object().localScale().x > SingleCards::kCardScale + 0.01f) grew.insert(card.get());
            }
        }
        // A wrong tap expects both cards of the tapped pair to move, a right one expects the
        // single to grow. After a time-out both sets stay empty, so an effect repeated from the
        // earlier right answer would fail.
        std::set<MG_card*> wantMoved, wantGrew;
        if (c.answer == Answer::Wrong)
            for (MG_card* card : CardsShowing(*game, tappedValue)) wantMoved.insert(card);
        if (c.answer == Answer::Right) wantGrew.insert(single);
        EXPECT_EQ(moved, wantMoved);
        EXPECT_EQ(grew, wantGrew);
        const bool right = c.answer == Answer::Right;
        eng::Object* mark =
            right ? play.gc->correctAnswerHighlight.get() : play.gc->correctAnswerPointer.get();
        // The mark that does not apply must be hidden. In the time-out case this catches a
        // highlight left over from question 0.
        eng::Object* other =
            right ? play.gc->correctAnswerPointer.get() : play.gc->correctAnswerHighlight.get();
        EXPECT_TRUE(mark->activeInHierarchy());
        EXPECT_FALSE(other->activeInHierarchy());
        EXPECT_NEAR(mark->position().x, single->object().position().x, 1);
        EXPECT_NEAR(mark->position().y, single->object().position().y, 1);
        if (c.answer == Answer::Wrong) Shot(play, "single_wrong");
    }
}

TEST_F(SinglePlay, TheFirstPressOfAFrameDecides) {
    PlayFixture play("single", &BuildSingleTemplate, MG_single{}.MG_basicConfig());
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    auto* game = play.game<MG_single>();
    MG_card* pair = PairCard(*game);
    // No step lies between the two presses, so they share a frame. The pair card comes first, and
    // both the status and userCardIndex must still tell of it after the second press.
    game->CardPressed(pair, true);
    game->CardPressed(game->SingleCard(), true);
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    EXPECT_EQ(game->userCardIndex, pair->index());
}

// Single moves the shared collection on every question; Unique only from medium, staying on a
// reshuffled Shapes below, whatever another card game left behind.
TEST_F(SinglePlay, WhichCollectionEachQuestionDealsFrom) {
    // The flag staysOnShapes selects between two checks: the same collection throughout, or a
    // different one from each question to the next.
    struct Case {
        const char* name;
        bool unique;
        MiniGameDifficulty d;
        bool staysOnShapes;
    };
    const Case cases[] = {
        {"single easy", false, MiniGameDifficulty::Easy, false},
        {"unique easy", true, MiniGameDifficulty::Easy, true},
        {"unique medium", true, MiniGameDifficulty::Medium, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::ResetSharedState();
        // The two games need different templates and configs, so the fixture is built on the heap
        // and goes away at the end of each case.
        std::unique_ptr<PlayFixture> play =
            c.unique
                ? std::make_unique<PlayFixture>("dontbelong", &BuildUniqueTemplate,
                                                MG_unique{}.MG_basicConfig())
                : std::make_unique<PlayFixture>("single", &BuildSingleTemplate, MG_single{}.MG_basicConfig());
        // Set after the fixture is built and before the run starts, so the first question meets a
        // collection other than Shapes.
        MG_card::SetCollection(MG_card::Collection::Puppies);
        play->RunPractice(c.d);
        std::vector<MG_card::Collection> seen;
        // Holds the distinct shuffled tables seen, which shows later whether the cards were
        // reshuffled between questions.
        std::set<std::vector<int>> tables;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(play->UntilQuestionUncovered(i, 40)) << i;
            // The cast goes to the shared base class, so the checks below serve both games.
            auto* game = dynamic_cast<SingleCardsGame*>(play->controller());
            seen.push_back(MG_card::collection());
            tables.insert(MG_card::shuffledIndex);
            // A deal of n cards needs n / 2 + 1 pictures: 7 cards are 3 pairs and a single, so 4.
            // A smaller collection could not fill the table.
            EXPECT_GE(MG_card::collectionSize(), game->setup().cards / 2 + 1);
            if (c.unique) {
                // Unique leaves gaps, and cards and gaps together must cover the grid, as with 7 +
                // 2 on 3 x 3. Single reports no gaps.
                EXPECT_EQ(static_cast<int>(game->cards.size() + game->emptyPlaces().size()),
                          game->setup().places());
            } else {
                EXPECT_TRUE(game->emptyPlaces().empty());
            }
            // The solver for the other game finds no matching controller and returns false without
            // a tap, so just the fitting one answers.
            ASSERT_TRUE(AnswerSingle(*play, true) || AnswerUnique(*play, true));
            ASSERT_TRUE(play->UntilJudged());
        }
        // The first question has no earlier one to differ from. Only neighbours are compared, so a
        // collection may come back later in the run.
        for (size_t i = 0; i < seen.size(); ++i) {
            if (c.staysOnShapes) {
                EXPECT_EQ(seen[i], MG_card::Collection::Shapes) << i;
            } else if (i > 0) {
                EXPECT_NE(seen[i], seen[i - 1]) << i;
            }
        }
        if (c.staysOnShapes) {
            // As many distinct tables as questions means that no shuffle was used twice.
            EXPECT_EQ(tables.size(), seen.size());
        }
    }
}

TEST_F(SinglePlay, UniquePlaysItsTutorialWithSevenShapesOnNinePlaces) {
    PlayFixture play("dontbelong", &BuildUniqueTemplate, MG_unique{}.MG_basicConfig());
    play.RunTutorial();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        auto* game = play.game<MG_unique>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->cards.size(), 7u);
        EXPECT_EQ(game->emptyPlaces().size(), 2u);
        EXPECT_EQ(MG_card::collection(), MG_card::Collection::Shapes);
        if (i == 0) {
            ASSERT_TRUE(Grown(play, *game));
            Shot(play, "unique_tutorial");
            // A wrong tap first: the question comes again and the hand shows on the single.
            ASSERT_TRUE(AnswerUnique(play, false));
            ASSERT_TRUE(play.UntilJudged());
            // After a wrong answer the tutorial stays at index 0, so the wait is for the same
            // question again.
            ASSERT_TRUE(play.UntilQuestion(0));
            play.Seconds(0.5);
            EXPECT_TRUE(play.gc->tutorialHand->activeSelf());
        }
        // For question 0 this is the second try, and its right answer must replace the wrong
        // status stored before.
        ASSERT_TRUE(AnswerUnique(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game->questionStatus()[i], Status::correctAnswer);
    }
    EXPECT_TRUE(play.UntilFiled());
}

// Runs all ten questions at the largest of Unique's grids: 4 x 4 places hold 4 pairs and a single,
// which leaves 7 of the 16 empty.
TEST_F(SinglePlay, UniqueAtHardPlaysThrough) {
    PlayFixture play("dontbelong", &BuildUniqueTemplate, MG_unique{}.MG_basicConfig());
    play.RunPractice(MiniGameDifficulty::Hard);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40)) << i;
        auto* game = play.game<MG_unique>();
        EXPECT_EQ(game->cards.size(), 9u);
        EXPECT_EQ(game->emptyPlaces().size(), 7u);
        if (i == 0) {
            ASSERT_TRUE(Grown(play, *game));
            Shot(play, "unique_hard");
        }
        ASSERT_TRUE(AnswerUnique(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
    EXPECT_TRUE(play.UntilFiled());
    // The statuses are read once the result is filed, so an entry that was overwritten late or
    // never set would show here.
    for (auto s : play.controller()->questionStatus()) EXPECT_EQ(s, Status::correctAnswer);
}

}  // namespace

namespace {

// Unique has no row in the contract table while Don't Belong holds its key: its own check that
// catalogue values it cannot use still give a tutorial question that takes a right answer.
TEST_F(SinglePlay, UniqueOutOfRangeCatalogueValuesStillPlay) {
    // The same value goes into x, y and z at once, so columns, rows and card number are out of
    // range together. Zero, a negative and both ends of int are tried.
    for (int value : {0, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        gamekit::ResetSharedState();
        MiniGame record = MG_unique{}.MG_basicConfig();
        record.x = record.y = record.z = {value};
        PlayFixture play("dontbelong", &BuildUniqueTemplate, record);
        play.RunTutorial();
        ASSERT_TRUE(play.UntilQuestionUncovered(0));
        auto* game = play.game<MG_unique>();
        // An odd number of cards is what leaves one without a partner. It holds even for a table
        // of one card, where a right answer is still possible.
        EXPECT_EQ(game->setup().cards % 2, 1);
        EXPECT_EQ(static_cast<int>(game->cards.size() + game->emptyPlaces().size()), game->setup().places());
        ASSERT_TRUE(AnswerUnique(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
    }
}

}  // namespace
