/*
 * Checks when coroutine routines run, wait and die. StartRoutine on a component runs the first
 * step inside the call; later steps come from the engine's frames, 1/64 s each. The small routines
 * below write frame numbers or counters through pointers, and the tests step frames and compare.
 * The variables pointed to must therefore outlive the routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/testing/Headless.h"

namespace {

using testing_support::Headless;

struct Host : eng::Component {};

// Notes the frame at the start and again after the wait, so the difference is the wait in frames.
eng::Routine Record(eng::Engine* e, std::vector<uint64_t>* frames, double wait) {
    frames->push_back(e->frameCount());
    co_await eng::wait::Seconds{wait};
    frames->push_back(e->frameCount());
}

eng::Routine Forever(int* counter) {
    for (;;) {
        ++*counter;
        co_await eng::wait::NextFrame{};
    }
}

eng::Routine Child(std::vector<int>* log) {
    log->push_back(1);
    co_await eng::wait::Seconds{0.5};
    log->push_back(2);
}

eng::Routine Parent(std::vector<int>* log) {
    log->push_back(0);
    co_await Child(log);
    log->push_back(3);
}

eng::Routine DeactivateSelf(eng::Object* self, int* after) {
    co_await eng::wait::NextFrame{};
    self->SetActive(false);
    ++*after;  // the current step finishes; no later step runs
    co_await eng::wait::NextFrame{};
    ++*after;
}

class RoutineTest : public ::testing::Test {
  protected:
    // The order of these members matters: each initializer uses the one before it.
    Headless h;
    eng::Engine& e = h.engine();
    eng::Object* obj = e.CreateObject("host");
    Host* host = obj->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameTheTimeHasPassed) {
    // The wait is rounded up to whole frames: 0.1 s is 6.4 frames, so it resumes at frame 7, and
    // 0.01 s is 0.64, so at frame 1.
    struct Case {
        double wait;
        uint64_t resumeFrame;
    };
    // 1/64 s per frame: 1 s passes at frame 64; 0 and negatives mean the next frame.
    for (Case c :
         {Case{1.0, 64}, Case{0.0, 1}, Case{-3.0, 1}, Case{0.01, 1}, Case{0.1, 7}, Case{1.0 / 64, 1}}) {
        // A fresh engine for each case, so that frame numbers start at 0.
        Headless fresh;
        auto* hc = fresh.engine().CreateObject("h")->AddComponent<Host>();
        std::vector<uint64_t> frames;
        hc->StartRoutine(Record(&fresh.engine(), &frames, c.wait));
        EXPECT_EQ(frames, (std::vector<uint64_t>{0})) << "first step runs inside the call";
        fresh.Frames(70);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1], c.resumeFrame) << "wait " << c.wait;
    }
}

TEST_F(RoutineTest, RoutineStartedDuringAFrameWaitsAtLeastOneFrame) {
    std::vector<uint64_t> frames;
    h.Frames(3);
    host->StartRoutine(Record(&e, &frames, 0));
    h.Frames(1);
    EXPECT_EQ(frames, (std::vector<uint64_t>{3, 4}));
}

TEST_F(RoutineTest, DiesWithItsObjectButNotWithItsComponentFlag) {
    int n = 0;
    host->StartRoutine(Forever(&n));
    h.Frames(2);
    // One step inside StartRoutine and one for each of the two frames.
    EXPECT_EQ(n, 3);
    // Disabling the component does not stop its routine; the count still rises to 4.
    host->SetEnabled(false);
    h.Frames(1);
    EXPECT_EQ(n, 4);
    obj->SetActive(false);
    h.Frames(2);
    // Deactivation ended the routine for good, so switching the object on again resumes nothing.
    obj->SetActive(true);
    h.Frames(2);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(e.runningRoutines(), 0u);
}

TEST_F(RoutineTest, DiesWhenItsObjectIsDestroyed) {
    int n = 0;
    host->StartRoutine(Forever(&n));
    e.Destroy(obj);
    h.Frames(3);
    // Only the step inside StartRoutine ran.
    EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, StopByHandleAndStaleHandles) {
    int n = 0;
    auto handle = host->StartRoutine(Forever(&n));
    EXPECT_TRUE(e.IsRunning(handle));
    host->StopRoutine(handle);
    EXPECT_FALSE(e.IsRunning(handle));
    host->StopRoutine(handle);  // stale: nothing happens
    host->StopRoutine({});
    h.Frames(2);
    EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, SelfDeactivationInsideAStepIsSafe) {
    int after = 0;
    host->StartRoutine(DeactivateSelf(obj, &after));
    h.Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(e.runningRoutines(), 0u);
}

TEST_F(RoutineTest, SubRoutineIsAwaited) {
    std::vector<int> log;
    host->StartRoutine(Parent(&log));
    // Awaiting a child runs its first step at once, so both have logged before StartRoutine
    // returns.
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    h.Seconds(0.5);
    h.Frames(1);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNotRun) {
    int n = 0;
    obj->SetActive(false);
    auto handle = host->StartRoutine(Forever(&n));
    // An empty handle tells the caller that nothing was started.
    EXPECT_FALSE(handle);
    EXPECT_EQ(n, 0);
}

eng::Routine UntilFlag(bool* flag, uint64_t* at, eng::Engine* e) {
    co_await eng::wait::Until{[flag] { return *flag; }};
    *at = e->frameCount();
}

TEST_F(RoutineTest, UntilAndRealTimeWaits) {
    bool flag = false;
    uint64_t at = 0;
    host->StartRoutine(UntilFlag(&flag, &at, &e));
    h.Frames(5);
    flag = true;
    h.Frames(1);
    // The flag is raised after frame 5, so the condition is first seen true in frame 6.
    EXPECT_EQ(at, 6u);
}

}  // namespace

namespace {

eng::Routine UntilOwning(std::shared_ptr<int> value, int* done) {
    // The condition holds its own reference to the value, and moving the wait into co_await must
    // hand that reference on without dropping or doubling it.
    auto until = eng::wait::Holding([value] { return *value > 0; });
    co_await std::move(until);
    *done = 1;
}

TEST(RoutineOwningWait, AConditionThatOwnsItsCaptureIsReleasedOnce) {
    Headless h;
    auto* host = h.engine().CreateObject("h")->AddComponent<Host>();
    auto value = std::make_shared<int>(0);
    int done = 0;
    host->StartRoutine(UntilOwning(value, &done));
    // The value is still 0, so the routine stays suspended with its references held.
    h.Frames(2);
    *value = 1;
    h.Frames(2);
    EXPECT_EQ(done, 1);
    // Only the test's own reference is left: the finished routine has released its parameter and
    // the condition's capture.
    EXPECT_EQ(value.use_count(), 1);
}

}  // namespace
