/*
 * Plays the safe game through the fixture with simulated touches and checks wheels, padlock, code
 * label, sounds and results. SafePlay holds the moves: Circle turns a wanted angle into a finger
 * path around the wheels, and Solve reads the model's angles and codes and chains up to three such
 * drags to open the lock. Tests wait until a question is uncovered and then a further 0.3 s before
 * dragging, because the padlock is still scaling in. The model's angles are the reference, and the
 * sprites are compared with them once their turn has had time to finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/QuorvelPrefs.h"
#include "minigames/numbers/safe/MG_safe.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildSafeTemplate;
using Mindolo::MiniGamesCollection::Numbers::MG_safe;
using Status = MiniGameController::QuestionStatus;

namespace {

// The first multiple of 36 at or below (down) or at or above `from` whose tenths t satisfy
// (sum + t) % 10 == 0.
float Notch(float from, int sum, bool down) {
    // Rounding may land on the wrong side of the start, so the loop tests the side as well as the
    // tenths. With codes 1, 2, 3 and a start of 0, the search down for sum 6 ends at t = -6, which
    // is -216.
    int t = static_cast<int>(std::lround(from / 36));
    // Ten neighbouring tenths contain one match, so 20 tries are enough even if the rounded start
    // lies on the wrong side. Adding 10 before the second modulo keeps negative sums in 0 to 9.
    for (int i = 0; i < 20; ++i, t += down ? -1 : 1)
        if (((sum + t) % 10 + 10) % 10 == 0 && (down ? 36.0f * t <= from : 36.0f * t >= from))
            return 36.0f * t;
    return from;
}

// The fixture is built with the game's own template and basic configuration; the seed fixes the
// random codes, so a run can be repeated.
struct SafePlay : minigame_test::PlayFixture {
    explicit SafePlay(uint64_t seed = 12345)
        : PlayFixture("safe", &BuildSafeTemplate, MG_safe{}.MG_basicConfig(),
                      testing_support::HeadlessOptions{seed}) {}

    MG_safe* safe() { return game<MG_safe>(); }
    ui::Camera& cam() { return *ui().camera(); }

    // One finger circling the wheels' centre by `degrees` (counter-clockwise positive), starting
    // at the rim point on the right, in steps of at most 20 degrees, one frame each.
    void Circle(float degrees) {
        // Centre and rim are taken in screen space, where the circle is computed; the points are
        // converted to window coordinates just before they are sent as touches.
        const eng::Vec3 c = cam().WorldToScreen(safe()->wheel1SPT->object().position());
        const eng::Vec3 s = cam().WorldToScreen(safe()->gestureCollider->FindChild("rimRight")->position());
        const float r = std::hypot(s.x - c.x, s.y - c.y), a0 = std::atan2(s.y - c.y, s.x - c.x);
        // Small steps keep the direction clear when the finger's angle jumps between 180 and -180.
        // A turn of 468 degrees becomes 24 steps of 19.5; the minimum of 1 avoids dividing by zero
        // for a turn of 0.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 20)));
        std::vector<eng::Vec2> path;
        for (int i = 1; i <= steps; ++i) {
            const float a =
                a0 + degrees * 3.14159265f / 180 * static_cast<float>(i) / static_cast<float>(steps);
            path.push_back(cam().ScreenToWindow({c.x + r * std::cos(a), c.y + r * std::sin(a)}));
        }
        Drag(cam().ScreenToWindow({s.x, s.y}), path);
    }

    // Opens the lock as a player would: push all wheels to set the third, pull the second
    // round, then turn the first onto its notch.
    void Solve() {
        // Both are copied before the first drag, and the plan rests on them alone. The third wheel
        // is set first, because a later wheel can be moved only through the ones before it.
        const auto a = safe()->model().angles();
        const auto c = safe()->model().codes();
        // Searching down from the third wheel, the lowest of the three, makes the backward turn
        // push all wheels to x. With codes 1, 2, 3 and all wheels at 0, x is -216.
        const float x = Notch(a[2], c[0] + c[1] + c[2], true);
        if (x != a[0]) Circle(x - a[0]);
        const float second = Notch(x, c[0] + c[1], false);
        float first = x;
        if (second != x) {
            // The second wheel follows forward once the first is a full turn ahead, so the first
            // goes to second + 360. In the example second is -108, the first turns by 468 to 252,
            // and the third stays at -216.
            Circle(second + 360 - x);
            first = second + 360;
        }
        // The target is less than a full turn above the second wheel, so turning back from second
        // + 360 stops before it would push the second. The example goes from 252 to -36.
        const float target = Notch(second, c[0], false);
        if (target != first) Circle(target - first);
    }

    // The first fmod keeps the sign of its input, so a turn is added before the second: -144
    // becomes 216.
    float Mod360(float v) { return std::fmod(std::fmod(v, 360.0f) + 360.0f, 360.0f); }
};

TEST(SafePlay, TutorialLocksOpenByDragsAroundTheWheels) {
    SafePlay play;
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        play.h.Seconds(0.3);  // the padlock has scaled in
        // The lock starts with no digit revealed.
        EXPECT_EQ(play.safe()->codeLBL->text(), "Code: ");
        play.Solve();
        ASSERT_TRUE(play.UntilJudged()) << "codes " << play.safe()->model().codes()[0]
                                        << play.safe()->model().codes()[1] << play.safe()->model().codes()[2];
        EXPECT_EQ(play.safe()->questionStatus()[i], Status::correctAnswer);
        const auto d = play.safe()->model().Misalignment();
        EXPECT_EQ(d, (std::array<int, 3>{0, 0, 0}));
        const auto c = play.safe()->model().codes();
        // Digits run from the third wheel to the first. Codes sum to at most 27, so starting from
        // 40 keeps the modulo positive: codes 1, 2, 3 show 4-7-9.
        const std::string code = "Code: " + std::to_string((40 - c[0] - c[1] - c[2]) % 10) + "-" +
                                 std::to_string((40 - c[0] - c[1]) % 10) + "-" +
                                 std::to_string((40 - c[0]) % 10);
        EXPECT_EQ(play.safe()->codeLBL->text(), code);
    }
    ASSERT_TRUE(play.UntilFiled());
    EXPECT_EQ(play.results, std::vector<ResultMode>{ResultMode::Tutorial});
    EXPECT_EQ(QuorvelPrefs::GetInt("MiniTutorialCompleted:safe", 0), 1);
    // One chime for each of the four locks.
    EXPECT_EQ(play.Played("chime"), 4);
    EXPECT_GE(play.Played("beepHigh"), 4);
}

TEST(SafePlay, TheTutorialHandShowsTheSwipeAfterASecond) {
    SafePlay play;
    play.RunTutorial();
    ASSERT_TRUE(play.UntilQuestionUncovered(0));
    // The hand is still hidden when the question appears and comes up with both swipe arrows after
    // a second of waiting.
    EXPECT_FALSE(play.gc->tutorialHand->activeSelf());
    play.h.Seconds(1.1);
    EXPECT_TRUE(play.gc->tutorialHand->activeSelf());
    EXPECT_TRUE(play.gc->tutorialSwipeL->activeSelf());
    EXPECT_TRUE(play.gc->tutorialSwipeR->activeSelf());
}

TEST(SafePlay, WheelsSnapTheShortWayAndShowTheDotsAsTheModelCountsThem) {
    SafePlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.h.Seconds(0.3);
    eng::Object& wheel1 = play.safe()->wheel1SPT->object();
    play.Circle(50);
    // The model snaps as soon as the finger lifts, 50 to the nearest tenth at 36, while the sprite
    // gets a quarter second to turn there.
    EXPECT_FLOAT_EQ(play.safe()->model().angles()[0], 36);
    play.h.Seconds(0.25);
    EXPECT_NEAR(wheel1.localEuler().z, 36, 1e-3f);
    // Across the +-180 line the wheel turns on without a jump.
    play.Circle(-190);
    // 36 - 190 = -154, which snaps to -144.
    EXPECT_FLOAT_EQ(play.safe()->model().angles()[0], -144);
    play.h.Seconds(0.25);
    EXPECT_NEAR(play.Mod360(wheel1.localEuler().z), 216, 1e-3f);

    play.Solve();
    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    const auto shown = play.safe()->model().WheelRotations();
    // Rotations are compared within one turn, since sprite and model may differ by whole turns and
    // still look the same.
    EXPECT_NEAR(play.Mod360(play.safe()->wheel2SPT->object().localEuler().z), play.Mod360(shown[1]), 1e-3f);
    EXPECT_NEAR(play.Mod360(play.safe()->wheel3SPT->object().localEuler().z), play.Mod360(shown[2]), 1e-3f);
}

TEST(SafePlay, DragsBetweenQuestionsTurnNothingAndUnlockOnce) {
    SafePlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.h.Seconds(0.3);
    play.Solve();
    ASSERT_FALSE(play.safe()->MG_questionOpen());
    // The right-answer pause: the wheels stay, no second unlock.
    const auto solved = play.safe()->model().angles();
    // Two full notches: if the drag were accepted, snapping could not hide it.
    play.Circle(72);
    EXPECT_EQ(play.safe()->model().angles(), solved);
    ASSERT_TRUE(play.UntilQuestionUncovered(1));
    EXPECT_EQ(play.Played("chime"), 1);
    EXPECT_EQ(play.safe()->questionStatus()[0], Status::correctAnswer);

    // Stops just short of the ten-second limit, so that UntilJudged catches the moment of the
    // time-out and the padlock's drop can be timed from there.
    play.h.Seconds(9.9);
    ASSERT_TRUE(play.UntilJudged());
    ASSERT_EQ(play.safe()->questionStatus()[1], Status::outOfTime);
    play.h.Seconds(0.62);
    EXPECT_NEAR(play.safe()->lockpadTF->localPosition().y, MG_safe::kDropY, 1e-3f);
    const auto late = play.safe()->model().angles();
    play.Circle(-108);
    EXPECT_EQ(play.safe()->model().angles(), late);
    ASSERT_TRUE(play.UntilQuestionUncovered(2));
    // The next lock must start at the origin again after the drop, and the time-out adds the full
    // ten seconds as penalty.
    EXPECT_EQ(play.safe()->lockpadTF->localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(play.safe()->totalPenaltySeconds, 10);
}

TEST(SafePlay, HorizontalSwipeTurnsTheFirstWheelWhileTheQuestionIsOpen) {
    SafePlay play;
    play.RunPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.h.Seconds(0.3);
    const auto before = play.safe()->model().angles();
    // The horizontal part turns the wheel one degree per unit and the 10 upwards has no effect. No
    // drag end follows, so nothing snaps and the sprite must show the angle at once.
    play.safe()->swipe_Horizontal(nullptr, {72, 10});
    const auto after = play.safe()->model().angles();
    EXPECT_FLOAT_EQ(after[0], before[0] + 72);
    EXPECT_FLOAT_EQ(play.safe()->wheel1SPT->object().localEuler().z, after[0]);
    EXPECT_GE(play.Played("tick"), 1);

    // Out of time: the swipe turns nothing.
    play.h.Seconds(10);
    ASSERT_TRUE(play.UntilJudged());
    ASSERT_EQ(play.safe()->questionStatus()[0], Status::outOfTime);
    play.safe()->swipe_Horizontal(nullptr, {-90, 0});
    EXPECT_EQ(play.safe()->model().angles(), after);
}

TEST(SafePlay, ASecondPlayTurnsTheWheelsAsTheFirstDid) {
    SafePlay play;
    play.RunTutorial();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i)) << i;
        play.h.Seconds(0.3);
        play.Solve();
    }
    ASSERT_TRUE(play.UntilFiled());
    // The last unlock slid the padlock away; the next play brings it back with its first lock.
    EXPECT_FLOAT_EQ(play.safe()->lockpadTF->localPosition().x, MG_safe::kSlideX);
    // Runs on the same fixture, so anything left over from the first play, such as doubled input
    // handling, would make the 72-degree drag turn the wheel by another amount.
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.h.Seconds(0.3);
    const float before = play.safe()->model().angles()[0];
    play.Circle(72);
    EXPECT_FLOAT_EQ(play.safe()->model().angles()[0], before + 72);
}

TEST(SafePlay, TheCoverFlickersWhileTurningAndRestsAtOne) {
    SafePlay play;
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    play.h.Seconds(0.3);
    ui::Sprite& cover = *play.safe()->wheelCoverSPT;
    EXPECT_FLOAT_EQ(cover.alpha(), 1);
    const eng::Vec2 from = play.WindowOf(*play.safe()->gestureCollider->FindChild("rimRight"));
    play.ui().TouchDown(from);
    // A frame between touch and move lets the drag start before it turns; the finger then stays
    // down, so the cover is still dimmed 30 frames later.
    play.h.Frames(1);
    play.ui().TouchMove(from + play.WindowDelta({0, 60}));
    play.h.Frames(30);
    EXPECT_LT(cover.alpha(), 0.5f);
    play.ui().TouchUp(from + play.WindowDelta({0, 60}));
    play.h.Seconds(1.1);
    EXPECT_FLOAT_EQ(cover.alpha(), 1);
}

TEST(SafePlay, HotSeatTurnReachesTheMatch) {
    SafePlay play;
    play.RunTavolin(MiniGameDifficulty::Medium);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(play.UntilQuestionUncovered(i, 40)) << i;
        play.h.Seconds(0.3);
        play.Solve();
    }
    ASSERT_TRUE(play.UntilFiled());
    // Twelve solved locks hand the match one turn, not one per question.
    ASSERT_EQ(play.turns.size(), 1u);
    for (auto s : play.safe()->questionStatus()) EXPECT_EQ(s, Status::correctAnswer);
}

}  // namespace
