/*
 * Plays the silverwares game through PlayFixture and checks the tutorial, the judging effects and
 * which tap counts. A test builds a fixture from the game's template and basic config, starts a
 * tutorial or practice run, and waits until the question is uncovered before it reads the game's
 * pictures. Answers go in through a tap or a direct call to the click handler, and the status is
 * read after the play reports it as judged. Helpers pick a wrong picture and save optional
 * screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "minigames/speed/silverwares/MG_silverwares.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/speed/silverwares/SilverwaresSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// Does nothing unless QUORVEL_SHOTS holds a directory. The error text is not looked at, so a
// failed save leaves the test result as it is.
void Shot(PlayFixture& play, const std::string& name) {
    if (const char* dir = std::getenv("QUORVEL_SHOTS")) {
        std::string error;
        render::SaveScreenshot(play.h.engine(), 750, 1334, std::string(dir) + "/" + name + ".png", error);
    }
}

// Returns the first picture in list order that differs from the imposter, skipping empty entries.
// The result is null when there is none, so callers that use it directly rely on at least two
// pictures being on the table.
ui::Sprite* NotTheImposter(const MG_silverwares& game) {
    for (auto& p : game.pictures())
        if (p && p.get() != game.imposterLBL.get()) return p.get();
    return nullptr;
}

TEST(SilverwaresPlay, TheTutorialHidesOneKnifeAmongSevenSpoonsAndPointsAtItAfterTwoSeconds) {
    PlayFixture play("silverwares", &BuildSilverwaresTemplate, MG_silverwares{}.MG_basicConfig());
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    auto* game = play.game<MG_silverwares>();
    ASSERT_EQ(game->pictures().size(), 8u);
    int spoons = 0, knives = 0;
    for (auto& p : game->pictures()) {
        spoons += p->spriteName() == "spoon" ? 1 : 0;
        knives += p->spriteName() == "knife" ? 1 : 0;
    }
    EXPECT_EQ(spoons, 7);
    EXPECT_EQ(knives, 1);
    EXPECT_EQ(game->imposterLBL->spriteName(), "knife");
    eng::Object* hand = play.gc->tutorialHand.get();
    // The two waits bracket the two-second mark: the hand must still be hidden after 1.8 s and be
    // shown by 2.2 s.
    play.Seconds(1.8);
    EXPECT_FALSE(hand->activeSelf());
    play.Seconds(0.4);
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_NEAR(hand->position().x, game->imposterLBL->object().position().x, 0.5f);
    EXPECT_NEAR(hand->position().y, game->imposterLBL->object().position().y, 0.5f);
    Shot(play, "silverwares_tutorial");
    ASSERT_TRUE(AnswerSilverwares(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
    EXPECT_TRUE(play.UntilFiled());
}

// The odd piece is always marked; only a tapped picture moves: a right one pulses, a wrong one
// shakes, and a time-out moves nothing.
TEST(SilverwaresPlay, TheJudgingMarksTheOddPieceAndMovesOnlyATappedPicture) {
    enum class Answer { Right, Wrong, TimeOut };
    struct Case {
        const char* name;
        Answer answer;
        Status want;
    };
    const Case cases[] = {
        {"right", Answer::Right, Status::correctAnswer},
        {"wrong", Answer::Wrong, Status::wrongAnswer},
        {"time-out", Answer::TimeOut, Status::outOfTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps the status, marks and animations of one answer out
        // of the next.
        PlayFixture play("silverwares", &BuildSilverwaresTemplate, MG_silverwares{}.MG_basicConfig());
        play.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        auto* game = play.game<MG_silverwares>();
        // Pictures grow in, so they get time to settle before their places are recorded.
        play.Seconds(0.5);
        ASSERT_EQ(game->pictures().size(), 40u);
        if (c.answer == Answer::Wrong) Shot(play, "silverwares_hard");
        ui::Sprite* imposter = game->imposterLBL.get();
        ui::Sprite* tapped = c.answer == Answer::Right ? imposter : NotTheImposter(*game);
        // Resting places are taken before the tap, because a shake is measured as distance from
        // here. The sprite pointers are the keys, so the pictures must live until the sampling
        // below ends.
        std::map<ui::Sprite*, eng::Vec3> rest;
        for (auto& p : game->pictures()) rest[p.get()] = p->object().localPosition();
        if (c.answer != Answer::TimeOut) {
            ASSERT_TRUE(play.Tap(&tapped->object()));
        }
        // The limit has to cover the time-out case, where no tap comes and the question's clock
        // must run out.
        ASSERT_TRUE(play.UntilJudged(12));
        EXPECT_EQ(game->questionStatus()[0], c.want);

        std::set<ui::Sprite*> moved, grew;
        // A shake swings back and a pulse shrinks again, so one look at the end could miss both.
        // Sampling frame by frame collects a picture as soon as it passes a threshold on any of
        // the 16 frames.
        for (int f = 0; f < 16; ++f) {
            play.Step(1);
            for (auto& p : game->pictures()) {
                // Half a unit to the left counts as a shake, and a scale above 1.01 as a pulse,
                // which leaves small rounding at rest uncounted.
                if (p->object().localPosition().x < rest[p.get()].x - 0.5f) moved.insert(p.get());
                if (p->object().localScale().x > 1.01f) grew.insert(p.get());
            }
        }
        // Comparing whole sets catches a missing shake as well as a second picture that moves
        // along.
        EXPECT_EQ(moved, c.answer == Answer::Wrong ? std::set<ui::Sprite*>{tapped} : std::set<ui::Sprite*>{});
        EXPECT_EQ(grew,
                  c.answer == Answer::Right ? std::set<ui::Sprite*>{imposter} : std::set<ui::Sprite*>{});
        const bool right = c.answer == Answer::Right;
        // A right answer is marked by the highlight, a wrong one or a time-out by the pointer.
        // Either must sit on the odd piece, not on the tapped one.
        eng::Object* mark =
            right ? play.gc->correctAnswerHighlight.get() : play.gc->correctAnswerPointer.get();
        EXPECT_TRUE(mark->activeInHierarchy());
        EXPECT_NEAR(mark->position().x, imposter->object().position().x, 1);
        EXPECT_NEAR(mark->position().y, imposter->object().position().y, 1);
    }
}

TEST(SilverwaresPlay, TheFirstTapOfAFrameDecides) {
    PlayFixture play("silverwares", &BuildSilverwaresTemplate, MG_silverwares{}.MG_basicConfig());
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    auto* game = play.game<MG_silverwares>();
    ui::Sprite* wrong = NotTheImposter(*game);
    // Both calls come without a step between them, so they fall in the same frame. The wrong
    // picture goes first: if the later tap won, the status would be correctAnswer.
    game->PictureClicked(wrong);
    game->PictureClicked(game->imposterLBL.get());
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
    EXPECT_EQ(game->clickedLBL.get(), wrong);
}

}  // namespace

namespace {

// Hand-run with QUORVEL_SHOTS set: a few questions, to look at every piece.
TEST(SilverwaresPlay, DISABLED_ShotsOfSeveralQuestions) {
    // The DISABLED_ prefix makes GoogleTest skip this unless disabled tests are asked for. Each
    // question must be answered and judged before the loop can wait for the next index.
    PlayFixture play("silverwares", &BuildSilverwaresTemplate, MG_silverwares{}.MG_basicConfig());
    play.RunPractice(MiniGameDifficulty::Medium);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40));
        play.Seconds(0.5);
        Shot(play, "silverwares_medium" + std::to_string(i));
        ASSERT_TRUE(AnswerSilverwares(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
}

}  // namespace
