/*
 * Plays the Rotator game headless and checks when its tiles swap, where they come to rest and what
 * is shown after an answer or a time-out. A test builds a play from a catalogue record, starts
 * practice or the tutorial and waits for the question to open before it looks at tiles or markers.
 * Answers go through AnswerRotator, which needs an open question.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/maze/rotator/MG_rotator.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/maze/rotator/RotatorSolver.h"
#include "tests/minigames/maze/support/Shot.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;

namespace {

struct RotatorPlay : minigame_test::PlayFixture {
    explicit RotatorPlay(MiniGame record, uint64_t seed = 9)
        : PlayFixture("rotator", &BuildRotatorTemplate, record, testing_support::HeadlessOptions{seed}) {}
    // The 60 s in the timer outlast the longest timing case, which looks at the swaps until 10 s
    // after the question opened.
    static MiniGame Record(int y, int z) {
        MiniGame record = MG_rotator{}.MG_basicConfig();
        record.y = {y};
        record.z = {z};
        record.timer = {-1, 60};
        return record;
    }
    MG_rotator* rot() { return game<MG_rotator>(); }
    // Every shown tile stands on its own place of the circle.
    void ExpectOnTheCircle() {
        const int n = rot()->answerCount();
        std::vector<bool> taken(n, false);
        for (int k = 0; k < n; ++k) {
            const eng::Vec3 at = rot()->answerTiles()[k].transform()->localPosition();
            int found = -1;
            for (int p = 0; p < n; ++p) {
                const eng::Vec3 place = MG_rotator::Place(p, n);
                if (std::abs(at.x - place.x) < 0.01f && std::abs(at.y - place.y) < 0.01f) found = p;
            }
            // This must stop the check at once, since found is used as an index below and would be
            // -1.
            ASSERT_GE(found, 0) << "tile " << k << " at " << at.x << ", " << at.y;
            EXPECT_FALSE(taken[found]);
            taken[found] = true;
        }
    }
};

TEST(RotatorPlay, SwapsFollowTheCatalogueTiming) {
    struct Case {
        int z;
        // Swaps begun at these times after the question opened (the opening took 0.5 s).
        std::vector<std::pair<double, int>> at;
    };
    // With z at -1 no swap comes. At 0 one begins every second from the start. At 3 the first
    // begins at about 3 s and the next ones 2 s apart, so 4.9 s still counts one swap and 5.1 s
    // counts two.
    const Case cases[] = {
        {-1, {{0.5, 0}, {5, 0}, {10, 0}}},
        {0, {{0.05, 1}, {1.1, 2}, {2.1, 3}}},
        {3, {{2.9, 0}, {3.1, 1}, {4.9, 1}, {5.1, 2}, {6.9, 2}, {7.1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        RotatorPlay play(RotatorPlay::Record(5, c.z));
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestion(0, 20));
        double now = 0;
        for (const auto& [t, swaps] : c.at) {
            // The times in the table count from the question's opening, so only the difference is
            // played: 2.9, then 0.2, then 1.8 s for the last case.
            play.Seconds(t - now);
            now = t;
            EXPECT_EQ(play.rot()->swapsStarted(), swaps) << "at " << t;
        }
    }
}

TEST(RotatorPlay, TilesEndEverySwapOnTheCircleWhateverTheFrameTimes) {
    RotatorPlay play(RotatorPlay::Record(5, 3), 4);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    // Uneven steps keep a swap's end from falling exactly on a frame, so a tile that overshoots or
    // stops short would show up.
    const double steps[] = {1.0 / 64, 1.0 / 23, 1.0 / 90, 1.0 / 31, 1.0 / 64, 0.07};
    // 30 swaps of 1 s with 1 s pauses between; look in each pause.
    for (int swap = 1; swap <= 30; ++swap) {
        int frame = 0;
        while (play.rot()->swapsStarted() < swap) play.h.engine().Step(steps[frame++ % 6]);
        const int started = play.rot()->swapsStarted();
        // About 1.3 s after a swap began, its 1 s of movement is over and the next swap is still
        // some 0.7 s away.
        for (double t = 0; t < 1.3; t += steps[frame % 6]) play.h.engine().Step(steps[frame++ % 6]);
        // An unchanged count proves that the look falls into the pause and not into the next swap.
        ASSERT_EQ(play.rot()->swapsStarted(), started);
        play.ExpectOnTheCircle();
        // The question must not time out under the swaps.
        play.controller()->MG_questionTimeLeft = 60;
    }
}

TEST(RotatorPlay, ATimeOutShowsNoMarkerAndStopsTheSwaps) {
    MiniGame record = RotatorPlay::Record(4, 0);
    // The 2 s limit runs out within the 5 s that the wait for the verdict allows.
    record.timer = {-1, 2};
    RotatorPlay play(record);
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    ASSERT_TRUE(play.UntilJudged(5));
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(play.rot()->clickedPatternIdx(), -1);
    EXPECT_FALSE(play.rot()->swapping());
    EXPECT_EQ(play.rot()->correctSPT->alpha(), 0);
    EXPECT_EQ(play.rot()->incorrectSPT->alpha(), 0);
    // With z at 0 swaps follow each other without a pause, so tiles still under way would have
    // moved after 0.8 s.
    std::vector<eng::Vec3> before;
    for (const auto& t : play.rot()->answerTiles()) before.push_back(t.transform()->localPosition());
    play.Seconds(0.8);
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(play.rot()->answerTiles()[k].transform()->localPosition().x, before[k].x);
}

TEST(RotatorPlay, MarkersShowTheRightTileAndTheWrongTap) {
    RotatorPlay play(RotatorPlay::Record(5, -1));
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestion(0, 20));
    ASSERT_TRUE(AnswerRotator(play, false));
    ASSERT_TRUE(play.UntilJudged(5));
    EXPECT_EQ(play.controller()->questionStatus()[0], Status::wrongAnswer);
    // After a wrong tap both markers are visible, one for the tapped tile and one for the right
    // tile; after a time-out both stay at 0.
    EXPECT_FLOAT_EQ(play.rot()->incorrectSPT->alpha(), 0.8f);
    EXPECT_FLOAT_EQ(play.rot()->correctSPT->alpha(), 0.8f);
    play.Seconds(0.6);
    maze_test::Shot(play, "rotator_wrong");
    ASSERT_TRUE(play.UntilQuestion(1, 10));
    ASSERT_TRUE(AnswerRotator(play, true));
    ASSERT_TRUE(play.UntilJudged(5));
    EXPECT_EQ(play.controller()->questionStatus()[1], Status::correctAnswer);
}

TEST(RotatorPlay, TheTutorialBoardShowsForTheEye) {
    // Uses the catalogue record unchanged and checks only that the question gets uncovered; the
    // board itself is judged from the picture.
    RotatorPlay play(MG_rotator{}.MG_basicConfig());
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 20));
    play.Seconds(1.5);
    maze_test::Shot(play, "rotator_tutorial");
}

}  // namespace
