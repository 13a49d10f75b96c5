/*
 * Plays the game in which a set of cards grows and the newest card is the one to tap. The tests
 * follow the set through its opening, wrong and right answers, the end of the play and a time-out,
 * reading it from SetCards and the expected answer from m_activeImageItem. The set carries over
 * from question to question, so each check depends on how the question before it ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/play/MG_card.h"
#include "minigames/kit/SharedState.h"
#include "minigames/memory/imagevortex/MG_whatsNew.h"
#include "minigames/memory/pairmemory/MG_pairFinder.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/memory/imagevortex/WhatsNewSolver.h"
#include "tests/minigames/memory/pairmemory/PairMemorySolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::MG_Template::MG_whatsNew;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// Clears the shared state before and after each test, so that a test which needs leftovers from
// another card game has to create them itself.
struct WhatsNewPlay : ::testing::Test {
    void SetUp() override { gamekit::ResetSharedState(); }
    void TearDown() override { gamekit::ResetSharedState(); }
};

// Builds a text key from what the face shows, so two cards with different tags but the same look
// count as one picture. Red and green values are added only for coloured faces.
std::string Picture(const MG_card& card) {
    const MG_card::Face& f = card.face();
    return f.atlas + "/" + f.name + "/" +
           (f.colored ? std::to_string(f.color.r) + std::to_string(f.color.g) : "");
}

// Leaves out cards that are in the set but not active in the scene, such as one prepared for a
// later question. The order of SetCards is kept.
std::vector<MG_card*> Shown(const MG_whatsNew& game) {
    std::vector<MG_card*> shown;
    for (MG_card* c : game.SetCards())
        if (c->object().activeInHierarchy()) shown.push_back(c);
    return shown;
}

PlayFixture WhatsNew(MiniGame record = MG_whatsNew{}.MG_basicConfig(), uint64_t seed = 7) {
    return PlayFixture(std::string(WhatsNewModel::kKey), &BuildWhatsNewTemplate, record,
                       testing_support::HeadlessOptions{seed});
}

TEST_F(WhatsNewPlay, TheOpeningShowsOneCardThatTakesNoTapAndQuestionZeroAsksForTheOther) {
    PlayFixture play = WhatsNew();
    play.RunPractice(MiniGameDifficulty::Easy);
    auto game = [&] { return play.game<MG_whatsNew>(); };
    // Catches the opening, when the first card is out but question 0 has not begun.
    ASSERT_TRUE(play.Until([&] { return game() && !Shown(*game()).empty(); }, 10));
    MG_card* first = Shown(*game()).front();
    ASSERT_EQ(game()->SetCards().size(), 1u);
    play.Seconds(0.5);
    // The tap itself goes through, yet it must not select the card, because no question is open.
    ASSERT_TRUE(play.Tap(first));
    EXPECT_EQ(game()->m_selectedImageItem.get(), nullptr);

    ASSERT_TRUE(play.UntilQuestionUncovered(0, 10));
    EXPECT_EQ(game()->questionStatus()[0], Status::current);
    ASSERT_EQ(Shown(*game()).size(), 2u);
    EXPECT_NE(game()->m_activeImageItem.get(), first);
    // The newest card is the last of the set, and that is the one the question asks for.
    EXPECT_EQ(game()->m_activeImageItem.get(), game()->SetCards().back());
}

TEST_F(WhatsNewPlay, AWrongAnswerKeepsTheSetAndARightOneAddsACardEvenAfterTheLastQuestion) {
    MiniGame record = MG_whatsNew{}.MG_basicConfig();
    // With three questions the set goes from two cards to two after the wrong answer, then to
    // three and finally to four after the right ones.
    record.questions = {3};
    PlayFixture play = WhatsNew(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    auto game = [&] { return play.game<MG_whatsNew>(); };
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 10));
    MG_card* answer = game()->m_activeImageItem.get();
    ASSERT_TRUE(AnswerWhatsNew(play, false));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game()->questionStatus()[0], Status::wrongAnswer);

    ASSERT_TRUE(play.UntilQuestion(1, 5));
    EXPECT_EQ(Shown(*game()).size(), 2u);
    // A wrong answer adds no card, so the same card is still the right one.
    EXPECT_EQ(game()->m_activeImageItem.get(), answer);
    ASSERT_TRUE(AnswerWhatsNew(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game()->questionStatus()[1], Status::correctAnswer);

    ASSERT_TRUE(play.UntilQuestion(2, 5));
    EXPECT_EQ(Shown(*game()).size(), 3u);
    EXPECT_NE(game()->m_activeImageItem.get(), answer);
    ASSERT_TRUE(AnswerWhatsNew(play, true));
    // Waits for the play to be filed, since the fourth card is only added after the last answer.
    ASSERT_TRUE(play.UntilFiled(10));
    // The card for a question that never comes waits, hidden, under the grid.
    ASSERT_EQ(game()->SetCards().size(), 4u);
    MG_card* unseen = game()->SetCards().back();
    EXPECT_FALSE(unseen->object().activeSelf());
    // The hidden card already has the grid as its parent, so it belongs to the set although Shown
    // would skip it.
    EXPECT_EQ(unseen->object().parent(), game()->m_playGrid.get());
}

TEST_F(WhatsNewPlay, AfterAnotherCardGameNoTwoCardsOfAPlayShowOnePicture) {
    {
        // A card game before leaves a shuffled table of another collection behind.
        PlayFixture before("pairfinder", &BuildPairFinderTemplate, MG_pairFinder{}.MG_basicConfig());
        before.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(before.UntilQuestionUncovered(0, 10));
        ASSERT_TRUE(AnswerPairFinder(before, true));
        ASSERT_TRUE(before.UntilJudged());
        // Confirms that the earlier game really left shuffling on; otherwise the loop below would
        // not test that situation.
        ASSERT_TRUE(MG_card::shuffleOn());
    }
    // Each seed gives another sequence of draws, and each plays a full set of fifteen questions.
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MiniGame record = MG_whatsNew{}.MG_basicConfig();
        record.questions = {15};
        PlayFixture play = WhatsNew(record, seed);
        play.RunPractice(MiniGameDifficulty::Hard);
        auto game = [&] { return play.game<MG_whatsNew>(); };
        for (int q = 0; q < 15; ++q) {
            ASSERT_TRUE(play.UntilQuestionUncovered(q, 10)) << "question " << q;
            std::set<std::string> pictures;
            std::set<int> tags;
            for (MG_card* c : Shown(*game())) {
                // insert reports false for a key that is already there, so the message names the
                // repeated picture.
                EXPECT_TRUE(pictures.insert(Picture(*c)).second) << "question " << q << ": " << Picture(*c);
                EXPECT_TRUE(tags.insert(c->tag1).second);
            }
            // Question 0 shows two cards and each right answer adds one, so question 14 shows
            // sixteen.
            ASSERT_EQ(pictures.size(), static_cast<size_t>(q + 2));
            ASSERT_TRUE(AnswerWhatsNew(play, true));
            ASSERT_TRUE(play.UntilJudged());
        }
    }
}

TEST_F(WhatsNewPlay, ATapAfterATimeOutDoesNotAnswerTheNextQuestion) {
    MiniGame record = MG_whatsNew{}.MG_basicConfig();
    // A short timer lets question 0 end without an answer.
    record.timer = {-1, 2};
    PlayFixture play = WhatsNew(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    auto game = [&] { return play.game<MG_whatsNew>(); };
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 10));
    MG_card* answer = game()->m_activeImageItem.get();
    ASSERT_TRUE(play.UntilAnswersStop(5));
    // Places the tap in the gap after the answers stop and before question 1 opens.
    play.Seconds(0.05);
    play.Tap(answer);
    ASSERT_TRUE(play.UntilQuestion(1, 5));
    // Gives a tap that was carried over time to take effect before the status is read.
    play.Seconds(0.3);
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(game()->questionStatus()[1], Status::current);
    EXPECT_TRUE(game()->MG_answerOpen());
    // A time-out, like a wrong answer, leaves the set and its right card as they were.
    EXPECT_EQ(game()->m_activeImageItem.get(), answer);
}

// Skipped by GoogleTest unless disabled tests are asked for. It answers the first two questions
// and leaves the third open, so the saved picture shows a set that has grown.
TEST_F(WhatsNewPlay, DISABLED_Screenshot) {
    const char* dir = std::getenv("QUORVEL_SHOTS");
    PlayFixture play = WhatsNew();
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    for (int q = 0; q < 3; ++q) {
        ASSERT_TRUE(play.UntilQuestion(q, 5));
        play.Seconds(0.6);
        if (q < 2) {
            ASSERT_TRUE(AnswerWhatsNew(play, true));
            ASSERT_TRUE(play.UntilJudged());
        }
    }
    std::string error;
    EXPECT_TRUE(render::SaveScreenshot(play.h.engine(), 750, 1334,
                                       std::string(dir ? dir : "/tmp") + "/imagevortex.png", error))
        << error;
}

}  // namespace
