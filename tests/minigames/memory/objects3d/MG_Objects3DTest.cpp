/*
 * Plays the solids game headless: a net is shown, and the player picks the drawing of the solid it
 * folds into. The tests wait until a question is uncovered, compare the net and drawings with the
 * true answer held by the game, then answer through AnswerObjects3D and wait for the judging. They
 * cover the layout per difficulty, the place of the true drawing in the tutorial, and a second
 * tap.
 */
#include <gtest/gtest.h>

#include "minigames/memory/objects3d/MG_Objects3D.h"
#include "platform/ui/Grid.h"
#include "tests/minigames/memory/objects3d/Objects3DSolver.h"
#include "tests/minigames/memory/suitcase/ShotOnRequest.h"
#include "tests/minigames/support/PlayFixture.h"

using namespace Mindolo::MiniGamesCollection::Objects3D;
using Status = MiniGameController::QuestionStatus;

namespace {

struct Objects3DPlay : minigame_test::PlayFixture {
    explicit Objects3DPlay(uint64_t seed = 5)
        : PlayFixture("objects3d", &BuildObjects3DTemplate, MG_Objects3D{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}
    MG_Objects3D* game() { return PlayFixture::game<MG_Objects3D>(); }
};

TEST(Objects3DPlay, EachDifficultyShowsItsDrawingsUnderTheNetOfTheTrueSolid) {
    struct Case {
        MiniGameDifficulty d;
        size_t drawings;
        float gridY;
    };
    const Case cases[] = {{MiniGameDifficulty::Easy, 2, -238},
                          {MiniGameDifficulty::Medium, 3, -186},
                          {MiniGameDifficulty::Hard, 4, -186}};
    for (const auto& c : cases) {
        Objects3DPlay play(30 + static_cast<int>(c.d));
        play.RunPractice(c.d);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(play.UntilQuestionUncovered(i));
            MG_Objects3D* g = play.game();
            EXPECT_EQ(g->drawings().size(), c.drawings);
            EXPECT_EQ(g->Grid->object().localPosition().y, c.gridY);
            const SolidPtr truth = g->GetTrueAnswerUI()->Object3D;
            // There are two nets, so a solid that is not a cube is expected on the pyramid's.
            Object3DUI* net = truth->Type == Object3DType::CUBE ? g->Cube.get() : g->Pyramid.get();
            EXPECT_TRUE(net->object().activeSelf());
            // The net must hold the very solid of the true drawing, not merely one that looks the
            // same.
            EXPECT_EQ(net->Object3D, truth);
            // Wrong drawings are of the same type as the true one, so telling a cube from a
            // pyramid is not enough to answer.
            for (Object3DUI* d : g->drawings()) EXPECT_EQ(d->Object3D->Type, truth->Type);
            if (i < 2) {
                play.Seconds(0.4);
                ShotOnRequest(play.h.engine(),
                              "objects3d_" + std::to_string(static_cast<int>(c.d)) + "_" + std::to_string(i));
            }
            ASSERT_TRUE(AnswerObjects3D(play, true));
            ASSERT_TRUE(play.UntilJudged());
            EXPECT_EQ(play.controller()->questionStatus()[i], Status::correctAnswer);
        }
    }
}

TEST(Objects3DPlay, TheTutorialPutsTheTrueDrawingFirstOnEvenQuestionsAndSecondOnOddOnes) {
    Objects3DPlay play(6);
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i));
        const auto drawings = play.game()->drawings();
        ASSERT_EQ(drawings.size(), 2u);
        // i % 2 gives the expected place: questions 0 and 2 have the true drawing at index 0,
        // questions 1 and 3 at index 1.
        EXPECT_TRUE(drawings[i % 2]->Object3D->IsTrueAnswer) << i;
        ASSERT_TRUE(AnswerObjects3D(play, true));
        ASSERT_TRUE(play.UntilJudged());
    }
}

TEST(Objects3DPlay, ASecondTapAfterTheAnswerIsIgnored) {
    Objects3DPlay play(7);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    ASSERT_TRUE(AnswerObjects3D(play, false));
    // The right tap comes after the wrong one but before the judging, so a game that let it
    // replace the first answer would end with correctAnswer.
    ASSERT_TRUE(AnswerObjects3D(play, true));
    ASSERT_TRUE(play.UntilJudged());
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::wrongAnswer);
}

}  // namespace
