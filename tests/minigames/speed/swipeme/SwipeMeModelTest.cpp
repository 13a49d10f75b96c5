/*
 * Checks the arrow and swipe rules as plain calculations. PointsTo works out where a turned
 * picture points, so angles are tested by what the player would see as well as by number. The
 * reading table then covers steps on both sides of the length and axis limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/speed/swipeme/SwipeMeModel.h"

namespace {

// Where the left-pointing picture points on screen once turned by eulerZ (counter-clockwise).
int PointsTo(const SwipeMe::Arrow& a) {
    // Turning the left vector (-1, 0) by r gives (-cos r, -sin r). An eulerZ of -90 gives (0, 1),
    // which is up.
    const float r = a.eulerZ() * 3.14159265f / 180;
    const float x = -std::cos(r), y = -std::sin(r);
    // Comparing the axes instead of testing for zero absorbs the float error of the approximate
    // pi.
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? SwipeMe::right : SwipeMe::left;
    return y > 0 ? SwipeMe::up : SwipeMe::down;
}

TEST(SwipeMeModel, APlainArrowPointsTheWayToSwipeAndARedOneTheOtherWay) {
    struct Case {
        int dir;
        bool reversed;
        int angle;
        int points;
    };
    // A reversed arrow is turned 180 degrees further, and the sum is not wrapped: left goes from
    // 360 to 540. Code that normalised angle() would fail here although the picture looked the
    // same.
    const Case cases[] = {
        {SwipeMe::up, false, 90, SwipeMe::up},      {SwipeMe::right, false, 180, SwipeMe::right},
        {SwipeMe::down, false, 270, SwipeMe::down}, {SwipeMe::left, false, 360, SwipeMe::left},
        {SwipeMe::up, true, 270, SwipeMe::down},    {SwipeMe::right, true, 360, SwipeMe::left},
        {SwipeMe::down, true, 450, SwipeMe::up},    {SwipeMe::left, true, 540, SwipeMe::right},
    };
    for (const Case& c : cases) {
        const SwipeMe::Arrow a{c.dir, c.reversed};
        EXPECT_EQ(a.angle(), c.angle) << c.dir << " " << c.reversed;
        EXPECT_EQ(PointsTo(a), c.points) << c.dir << " " << c.reversed;
    }
}

TEST(SwipeMeModel, TutorialAsksUpBlueRightRedDownBlueLeftRed) {
    eng::Random random(3);
    for (int i = 0; i < 8; ++i) {
        const auto a = SwipeMe::Make(random, i, true);
        EXPECT_EQ(a.dir, i % 4);
        EXPECT_EQ(a.reversed, i % 2 == 1);
    }
}

TEST(SwipeMeModel, ReadingStepsAtTheThresholdAndTheAxisBoundary) {
    struct Case {
        float dx, dy;
        bool audible;
        int swipe;  // kNone: no swipe
    };
    // Length 5 is the first audible one, so (-3, -4) is heard. A swipe also needs one axis to be
    // more than twice the other: (10, 5) is exactly twice and gives none, while (10.1, 5) is a
    // swipe to the right.
    const Case cases[] = {
        {4.9f, 0, false, SwipeMe::kNone}, {5, 0, true, SwipeMe::right},  {0, 5, true, SwipeMe::up},
        {-3, -4, true, SwipeMe::kNone},   {10, 5, true, SwipeMe::kNone}, {10.1f, 5, true, SwipeMe::right},
        {-5, 10.1f, true, SwipeMe::up},   {0, -30, true, SwipeMe::down}, {-30, 1, true, SwipeMe::left},
    };
    for (const Case& c : cases) {
        // A new reader per row keeps a swipe made in one case from affecting the next.
        gamekit::SwipeReader reader(SwipeMe::kSwipeThreshold);
        const auto s = reader.Step(c.dx, c.dy);
        EXPECT_EQ(SwipeMe::Audible(c.dx, c.dy), c.audible) << c.dx << ", " << c.dy;
        EXPECT_EQ(s ? SwipeMe::DirectionOf(*s) : SwipeMe::kNone, c.swipe) << c.dx << ", " << c.dy;
    }
}

}  // namespace
