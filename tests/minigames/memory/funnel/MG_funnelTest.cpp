/*
 * Plays the funnel game from start to judgement and checks the tutorial's fixed questions, the
 * change from memorising to answering, the pictures on the candidates and the effect of a short
 * timer. A question here has two phases: the row is shown while waitForTimeoutOrClick is set, then
 * the advance button or a time-out ends that and the candidates appear. Tests that look at
 * candidates therefore wait for the memorising, tap the button and let the animation run before
 * they read anything.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "core/play/MG_card.h"
#include "minigames/kit/SharedState.h"
#include "minigames/memory/funnel/MG_funnel.h"
#include "minigames/memory/imagevortex/MG_whatsNew.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/memory/funnel/FunnelSolver.h"
#include "tests/minigames/memory/imagevortex/WhatsNewSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::MG_funnel::MG_funnel;
using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// Resets the shared state on both sides of a test, so that neither an earlier test nor the next
// one is affected by what a play leaves behind.
struct FunnelPlay : ::testing::Test {
    void SetUp() override { gamekit::ResetSharedState(); }
    void TearDown() override { gamekit::ResetSharedState(); }
};

// Takes the record by value, so a test can change its questions, card count or timer first. The
// fixed seed makes a run repeatable.
PlayFixture Funnel(MiniGame record = MG_funnel{}.MG_basicConfig(), uint64_t seed = 7) {
    return PlayFixture(std::string(FunnelModel::kKey), &BuildFunnelTemplate, record,
                       testing_support::HeadlessOptions{seed});
}

// Turns a face into a text key, so two cards are compared by what they show and not by their
// index. The red and blue values join the key only for coloured faces.
std::string Picture(const MG_card& card) {
    const MG_card::Face& f = card.face();
    return f.atlas + "/" + f.name + "/" +
           (f.colored ? std::to_string(f.color.r) + std::to_string(f.color.b) : "");
}

// The game is looked up anew at every check and may still be null, so the flag is read only once a
// game exists.
bool Memorising(PlayFixture& play) {
    return play.Until([&] { return play.game<MG_funnel>() && play.game<MG_funnel>()->waitForTimeoutOrClick; },
                      5);
}

TEST_F(FunnelPlay, TheTutorialsQuestionsAreFixedAndARedoKeepsThem) {
    PlayFixture play = Funnel();
    play.RunTutorial();
    auto game = [&] { return play.game<MG_funnel>(); };
    // Missing card and right candidate for questions 0, 1 and 2, the same pairs that
    // FunnelModel::TutorialPositions gives for three cards.
    const std::pair<int, int> want[] = {{0, 1}, {1, 0}, {2, 2}};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        ASSERT_TRUE(play.UntilQuestionUncovered(q, 20));
        EXPECT_EQ(game()->_missingCardIndex, want[q].first);
        EXPECT_EQ(game()->_correctButtonPos, want[q].second);
        // Question 1 is answered wrongly first. The tutorial then asks the same index again, and
        // the redo must keep both positions before it is answered right.
        if (q == 1) {
            ASSERT_TRUE(AnswerFunnel(play, false));
            ASSERT_TRUE(play.UntilJudged());
            ASSERT_TRUE(play.UntilQuestion(q, 5));  // the redo
            EXPECT_EQ(game()->_missingCardIndex, want[q].first);
            EXPECT_EQ(game()->_correctButtonPos, want[q].second);
        }
        ASSERT_TRUE(AnswerFunnel(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game()->questionStatus()[q], Status::correctAnswer);
    }
}

TEST_F(FunnelPlay, TheAdvanceButtonEndsTheMemorisingAndTheRowClosesRanksWithoutTheMissingCard) {
    PlayFixture play = Funnel();
    play.RunPractice(MiniGameDifficulty::Medium);
    auto game = [&] { return play.game<MG_funnel>(); };
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(Memorising(play));
    ASSERT_TRUE(play.Tap(game()->clickToAdvanceBT.get()));
    // One frame is enough for the tap to end the memorising and hide the button.
    play.Step(1);
    EXPECT_FALSE(game()->waitForTimeoutOrClick);
    EXPECT_FALSE(game()->clickToAdvanceBT->activeSelf());
    // The cards have to reach the lower row before their positions are compared.
    play.Seconds(1.2);
    const int z = game()->numberOfCards;
    ASSERT_EQ(z, 5);
    ASSERT_EQ(static_cast<int>(game()->buttons.size()), z);
    // Counts only the cards that stay. If card 2 of five is missing, cards 0, 1, 3 and 4 take the
    // lower places 0, 1, 2 and 3.
    int lower = 0;
    for (int j = 0; j < z; ++j) {
        eng::Object& o = game()->cards[static_cast<size_t>(j)]->object();
        if (j == game()->_missingCardIndex) {
            EXPECT_FALSE(o.activeSelf()) << j;
            continue;
        }
        EXPECT_NEAR(o.localPosition().x, FunnelModel::LowerRowX(lower++, z), 0.01f) << j;
        EXPECT_NEAR(o.localPosition().y, FunnelModel::kLowerRowY, 0.01f) << j;
    }
    EXPECT_TRUE(game()->MG_answerOpen());
}

TEST_F(FunnelPlay, AfterAnotherCardGameOnlyTheRightCandidateShowsTheMissingPicture) {
    {
        // The inner scope ends this play before the funnel play is built, so only state kept
        // outside the game can carry over.
        PlayFixture before(std::string(WhatsNewModel::kKey), &BuildWhatsNewTemplate,
                           Mindolo::MiniGamesCollection::MG_Template::MG_whatsNew{}.MG_basicConfig());
        before.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(before.UntilQuestionUncovered(0, 20));
        ASSERT_TRUE(AnswerWhatsNew(before, true));
        ASSERT_TRUE(before.UntilJudged());
    }
    MiniGame record = MG_funnel{}.MG_basicConfig();
    // Twelve questions in one play let the check meet more than one draw of pictures; the trace
    // names the collection in use when one fails.
    record.questions = {12};
    PlayFixture play = Funnel(record, 3);
    play.RunPractice(MiniGameDifficulty::Hard);
    auto game = [&] { return play.game<MG_funnel>(); };
    for (int q = 0; q < 12; ++q) {
        SCOPED_TRACE("question " + std::to_string(q) + " in " +
                     MG_card::CollectionName(MG_card::collection()));
        ASSERT_TRUE(play.UntilQuestionUncovered(q, 20));
        ASSERT_TRUE(Memorising(play));
        // The row is recorded while it is still shown whole, before the tap takes the missing card
        // away.
        std::vector<std::string> row;
        for (auto& c : game()->cards) row.push_back(Picture(*c));
        ASSERT_TRUE(play.Tap(game()->clickToAdvanceBT.get()));
        play.Seconds(1.2);
        const std::string missing = row[static_cast<size_t>(game()->_missingCardIndex)];
        // Exactly one candidate may show the missing picture, and none may show a picture of a
        // card that stayed in the row.
        int showingMissing = 0;
        for (auto& b : game()->buttons) {
            const std::string p = Picture(*b);
            if (p == missing) ++showingMissing;
            for (size_t j = 0; j < row.size(); ++j)
                if (static_cast<int>(j) != game()->_missingCardIndex) {
                    EXPECT_NE(p, row[j]);
                }
        }
        EXPECT_EQ(showingMissing, 1);
        // The count alone would not tell which candidate matched, so the one at the right position
        // is checked too.
        EXPECT_EQ(Picture(*game()->CorrectButton()), missing);
        ASSERT_TRUE(AnswerFunnel(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
}

TEST_F(FunnelPlay, AlphabetQuestionsShowCapitalsOnlyAtTheLargestRow) {
    MG_card::SetCollection(MG_card::Collection::Numbers);  // the next collection is Alphabet
    MiniGame record = MG_funnel{}.MG_basicConfig();
    // Thirteen cards and thirteen candidates make 26 faces, but the right candidate repeats one of
    // the row, so 25 different letters are enough.
    record.z = {13};
    PlayFixture play = Funnel(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    auto game = [&] { return play.game<MG_funnel>(); };
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    // Guards the premise: in another collection the letter checks below would mean nothing.
    ASSERT_EQ(MG_card::collection(), MG_card::Collection::Alphabet);
    ASSERT_TRUE(Memorising(play));
    ASSERT_TRUE(play.Tap(game()->clickToAdvanceBT.get()));
    play.Seconds(1.2);
    ASSERT_EQ(game()->buttons.size(), 13u);
    std::vector<MG_card*> all;
    for (auto& c : game()->cards) all.push_back(c.get());
    for (auto& b : game()->buttons) all.push_back(b.get());
    for (MG_card* c : all) {
        const std::string& letter = c->face().name;
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter[0]))) << letter;
    }
    for (auto& b : game()->buttons)
        if (b->tag1 != game()->_correctButtonPos) {
            // A wrong candidate takes the picture 13 places after its own tag, such as picture 17
            // for tag 4, which lies beyond the row's 0 to 12.
            EXPECT_EQ(b->index(), 13 + b->tag1);
        }
}

TEST_F(FunnelPlay, AShortTimerDoesNotCutTheNextQuestionsMemorising) {
    MiniGame record = MG_funnel{}.MG_basicConfig();
    // Keeps the time so short that question 0 runs out without an answer.
    record.timer = {-1, 1};
    PlayFixture play = Funnel(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    auto game = [&] { return play.game<MG_funnel>(); };
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    ASSERT_TRUE(play.UntilAnswersStop(3));
    play.Tap(game()->clickToAdvanceBT.get());  // after the time-out: ignored
    ASSERT_TRUE(play.UntilQuestion(1, 5));
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    // Stays inside the memorising of question 1. A wait or a tap left over from question 0 would
    // by now have cleared the flag or brought out the candidates.
    play.Seconds(0.9);
    EXPECT_TRUE(game()->waitForTimeoutOrClick);
    EXPECT_EQ(static_cast<int>(game()->cards.size()), game()->numberOfCards);
    EXPECT_TRUE(game()->buttons.empty());
}

// The DISABLED_ prefix makes GoogleTest skip this unless disabled tests are asked for. It saves
// one picture of the memorising and one of the candidates, under QUORVEL_SHOTS or else /tmp.
TEST_F(FunnelPlay, DISABLED_Screenshot) {
    const std::string dir = std::getenv("QUORVEL_SHOTS") ? std::getenv("QUORVEL_SHOTS") : "/tmp";
    PlayFixture play = Funnel();
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    play.Seconds(1);
    std::string error;
    EXPECT_TRUE(render::SaveScreenshot(play.h.engine(), 750, 1334, dir + "/funnel_memorise.png", error));
    ASSERT_TRUE(play.Tap(play.game<MG_funnel>()->clickToAdvanceBT.get()));
    play.Seconds(1.5);
    EXPECT_TRUE(render::SaveScreenshot(play.h.engine(), 750, 1334, dir + "/funnel_question.png", error));
}

}  // namespace
