/*
 * Checks single tweens on a headless engine: easing, delays, loops, ids, targets, overwriting,
 * value types, and ending by kill, completion or destruction. Tests make a tween from a getter, a
 * setter, an end value and a duration, step frames of 1/64 s, then compare the value and the
 * callback counts. A tween first advances on the frame after it was made, and reads its start
 * value when its delay is over. Handles stay usable after their tween or engine is gone, and calls
 * on them then do nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/testing/Headless.h"
#include "platform/tween/Tweens.h"

namespace {

using testing_support::Headless;

// A component that runs a hook from its per-frame step.
struct Hook : eng::Component {
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function throws, so a component without a hook has to be skipped.
        if (onUpdate) onUpdate();
    }
};

// Callback counts for one tween. The callbacks keep a reference to it, so a probe must live as
// long as its tween can still fire.
struct Probe {
    int starts = 0, updates = 0, completes = 0;
    uint64_t completeFrame = 0;
};

class TweenTest : public ::testing::Test {
  protected:
    Headless h;
    eng::Engine& e = h.engine();
    float value = 0;

    // Tweens made here share the fixture's one value, so two at a time write over each other. No
    // ease is set, which leaves the service default in force.
    tw::Tween Float(float end, float duration) {
        return tw::To(
            e, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Sets the start, update and completion callbacks and hands the tween back, so further
    // settings can be chained after it.
    tw::Tween Watched(tw::Tween t, Probe& p) {
        return t.OnStart([&p] { ++p.starts; }).OnUpdate([&p] { ++p.updates; }).OnComplete([&p, this] {
            ++p.completes;
            p.completeFrame = e.frameCount();
        });
    }
};

TEST_F(TweenTest, DefaultEaseIsQuadraticEaseOutAndTheEndIsExact) {
    value = 2;
    Probe p;
    Watched(Float(12, 1), p);
    for (int frame = 1; frame <= 64; ++frame) {
        h.Frames(1);
        const float t = frame / 64.0f;
        // The last frame is kept out of the tolerance check, because the end must match exactly.
        // Halfway, at frame 32, the formula gives 2 + 10 * 0.75 = 9.5.
        if (frame < 64) {
            EXPECT_NEAR(value, 2 + 10 * (1 - (1 - t) * (1 - t)), 1e-5f) << frame;
        }
    }
    EXPECT_EQ(value, 12.0f);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.completeFrame, 64u);
    EXPECT_EQ(p.starts, 1);
    // The finishing frame counts as an update too, so a one-second tween has 64 of them.
    EXPECT_EQ(p.updates, 64);
    h.Frames(5);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(tw::Tweens::Of(e).activeCount(), 0);
}

TEST_F(TweenTest, TimeCountsFromTheFrameAfterTheCall) {
    h.Frames(2);
    auto* hook = e.CreateObject("host")->AddComponent<Hook>();
    tw::Tween t;
    // The hook runs inside a frame, unlike the other tweens here that are made between frames. It
    // acts on frame 3 alone, so one tween is made.
    hook->onUpdate = [&] {
        if (e.frameCount() == 3) t = Float(64, 1).SetEase(tw::Ease::Linear);
    };
    h.Frames(1);
    EXPECT_EQ(value, 0.0f) << "made during frame 3, so frame 3 does not count";
    h.Frames(1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    h.Frames(63);
    EXPECT_EQ(value, 64.0f);
    EXPECT_FALSE(t.IsActive());

    // Zero duration: on the next frame, exactly the end.
    Probe p;
    // No time has to pass, yet the value is not set by this call: the end and the completion both
    // come with the next step.
    Watched(Float(-3, 0), p);
    h.Frames(1);
    EXPECT_EQ(value, -3.0f);
    EXPECT_EQ(p.completes, 1);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    Probe p;
    tw::Tween t = Watched(Float(10, 0.5f).SetEase(tw::Ease::Linear).SetDelay(0.25f), p);
    h.Frames(8);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsActive()) << "waiting for its delay counts as active";
    value = 4;  // changed during the delay: this is the start
    // The delay ends at frame 16, where the start of 4 is read. Half of the 0.5 s run later, at
    // frame 32, the value is 4 + 6 / 2 = 7, and frame 48 is the end.
    h.Frames(8);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(value, 4.0f);
    h.Frames(16);
    EXPECT_FLOAT_EQ(value, 7.0f);
    h.Frames(16);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(p.completeFrame, 48u);
}

TEST_F(TweenTest, RelativeTargetsAddToTheStartValue) {
    value = 3;
    // The change to 5 comes during the delay, so the end is 5 + 2 = 7 and not 3 + 2.
    tw::Tween t = Float(2, 0.25f).SetRelative().SetDelay(0.25f);
    h.Frames(4);
    value = 5;
    h.Seconds(0.5);
    EXPECT_EQ(value, 7.0f);
    // A relative turn of -360 from 90 passes through every angle.
    value = 90;
    Float(-360, 1).SetRelative().SetEase(tw::Ease::Linear);
    h.Frames(32);
    EXPECT_FLOAT_EQ(value, -90.0f);
    h.Frames(32);
    EXPECT_EQ(value, -270.0f);
}

TEST_F(TweenTest, YoyoLegsEndOnTheStartWhenEvenAndTheEndWhenOdd) {
    for (int legs : {1, 2, 3, 4, 5}) {
        // A new engine for each leg count starts the frame numbers afresh, so completion can be
        // expected at exactly 16 frames per leg.
        Headless fresh;
        float v = 0;
        Probe p;
        tw::To(
            fresh.engine(), [&] { return v; }, [&](float x) { v = x; }, 8.0f, 0.25f)
            .SetLoops(legs, tw::LoopType::Yoyo)
            .OnComplete([&] {
                ++p.completes;
                p.completeFrame = fresh.engine().frameCount();
            });
        // Steps four frames past the end, so that a second completion or a late write would show.
        for (int frame = 1; frame <= 16 * legs + 4; ++frame) {
            fresh.Frames(1);
            // Frame 20 is a quarter into the second leg, which mirrors three quarters of the
            // first: 1 - 0.25^2 = 0.9375, or 7.5 of 8.
            if (frame == 20 && legs >= 2) {
                EXPECT_FLOAT_EQ(v, 8 * (1 - 0.0625f)) << "the way back mirrors the ease";
            }
        }
        EXPECT_EQ(p.completes, 1) << legs;
        EXPECT_EQ(p.completeFrame, static_cast<uint64_t>(16 * legs)) << legs;
        EXPECT_EQ(v, legs % 2 == 0 ? 0.0f : 8.0f) << legs;
    }
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachLeg) {
    Probe p;
    Watched(Float(8, 0.25f).SetEase(tw::Ease::Linear).SetLoops(3), p);
    // Frame 20 is 4 frames into the second leg, a quarter of 8. Frame 47 is 15 frames into the
    // third, 15/16 of 8. Legs do not fire the start callback again, and the completion waits for
    // the last one.
    h.Frames(20);
    EXPECT_FLOAT_EQ(value, 2.0f);
    h.Frames(27);
    EXPECT_FLOAT_EQ(value, 7.5f);
    h.Frames(1);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(p.completeFrame, 48u);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.updates, 48);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Probe p;
    // A loop count of -1 repeats without end, so the completion cannot fire by itself.
    tw::Tween t = Watched(Float(1, 0.25f).SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Yoyo), p);
    h.Frames(1000);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(p.completes, 0);
    const float at = value;
    // A plain kill leaves the value where it stands and skips the completion.
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    h.Frames(10);
    EXPECT_EQ(value, at);
    EXPECT_EQ(p.completes, 0);

    // Completing an endless loop ends its current leg: frame 20 is on the way back.
    value = 0;
    Probe q;
    tw::Tween u = Watched(Float(1, 0.25f).SetLoops(-1, tw::LoopType::Yoyo), q);
    // Legs last 16 frames here, so the tween is in its second leg, which ends on the start value
    // 0.
    h.Frames(20);
    u.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(q.completes, 1);
}

TEST_F(TweenTest, KillByHandleWithAndWithoutCompletion) {
    float other = 0;
    Probe p, q;
    tw::Tween a = Watched(Float(10, 1), p);
    tw::Tween b = Watched(tw::To(
                              e, [&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f),
                          q);
    h.Frames(16);
    const float stopped = value;
    // The two ways to stop, side by side: the first freezes its value midway, the second jumps to
    // the end and fires its completion.
    a.Kill();
    b.Kill(true);
    EXPECT_EQ(other, 10.0f);
    EXPECT_EQ(q.completes, 1);
    h.Frames(16);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(p.completes, 0);
    EXPECT_EQ(q.completes, 1);
    b.Kill(true);
    EXPECT_EQ(q.completes, 1) << "a stale handle is a no-op";

    // Slots are reused; an old handle must not reach the new tween.
    Probe r;
    tw::Tween c = Watched(Float(5, 0.25f), r);
    // If one of these stale handles reached c, it would end at once or wait 3 s, and c would not
    // complete after 0.25 s. Setters on a stale handle must still return something that can be
    // chained.
    a.Kill(true);
    b.SetDelay(3).Kill();
    EXPECT_TRUE(c.IsActive());
    h.Seconds(0.25);
    EXPECT_EQ(r.completes, 1);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, CompletingATweenThatHasNotStartedRunsItsWholeLife) {
    value = 1;
    Probe p;
    tw::Tween t = Watched(Float(3, 1).SetRelative().SetDelay(2), p);
    // No frame has been stepped, so completing has to skip the delay, fire the start callback and
    // read the start value itself: 1 + 3 = 4.
    t.Complete();
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, IdsAreQueriedAndKilled) {
    float a = 0, b = 0, c = 0;
    Probe pa, pb, pc;
    auto make = [&](float& v, Probe& p) {
        return Watched(tw::To(
                           e, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f),
                       p);
    };
    make(a, pa).SetId(7);
    make(b, pb).SetId(7).SetDelay(0.5f);
    make(c, pc).SetId("cellObject3");
    EXPECT_TRUE(tw::IsTweening(e, 7));
    EXPECT_TRUE(tw::IsTweening(e, "cellObject3"));
    // Ids match as a whole: the beginning of a text id does not find the longer one.
    EXPECT_FALSE(tw::IsTweening(e, 8));
    EXPECT_FALSE(tw::IsTweening(e, "cellObject"));
    h.Frames(4);
    // The count includes the tween that is still waiting for its delay, whose start callback then
    // never fires.
    EXPECT_EQ(tw::Kill(e, 7), 2);
    EXPECT_FALSE(tw::IsTweening(e, 7));
    EXPECT_EQ(tw::Kill(e, 7), 0);
    EXPECT_EQ(tw::Kill(e, "cellObject3", true), 1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(pc.completes, 1);
    h.Frames(100);
    EXPECT_EQ(pa.completes + pb.completes, 0);
    EXPECT_EQ(pb.starts, 0);
    EXPECT_FALSE(tw::IsTweening(e, "cellObject3"));
}

TEST_F(TweenTest, KillByTargetCoversTheObjectAndItsComponents) {
    eng::Object* obj = e.CreateObject("obj");
    eng::Object* other = e.CreateObject("other");
    Hook* part = obj->AddComponent<Hook>();
    float v1 = 0, v2 = 0, v3 = 0;
    // Taking a tw::Target lets the same helper accept an object or a component.
    auto make = [&](tw::Target target, float& v) {
        return tw::To(
            e, target, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    };
    tw::Tween onObject = make(*obj, v1);
    tw::Tween onPart = make(*part, v2);
    tw::Tween onOther = make(*other, v3);
    EXPECT_TRUE(tw::IsTweening(e, *obj));
    EXPECT_TRUE(tw::IsTweening(e, *part));
    h.Frames(8);
    // Naming the component reaches its own tween and leaves the object's alone. The wider kill
    // below works from the object down and counts both.
    EXPECT_EQ(tw::Kill(e, *part, true), 1);
    EXPECT_EQ(v2, 1.0f);
    EXPECT_TRUE(onObject.IsActive());
    onPart = make(*part, v2);
    EXPECT_EQ(tw::Kill(e, *obj), 2);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_FALSE(onPart.IsActive());
    EXPECT_TRUE(onOther.IsActive());
    EXPECT_FALSE(tw::IsTweening(e, *obj));
    EXPECT_TRUE(tw::IsTweening(e, *other));
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenSilently) {
    eng::Object* obj = e.CreateObject("obj");
    int sets = 0, setsAtDestroy = 0;
    Probe p;
    // The lambdas hold a raw pointer to the object, so they must not be called once it is
    // destroyed. Counting the setter calls shows whether that happens.
    tw::Tween t = Watched(tw::To(
                              e, *obj, [obj] { return obj->localPosition().x; },
                              [obj, &sets](float x) {
                                  ++sets;
                                  obj->SetLocalPosition({x, 0, 0});
                              },
                              100.0f, 1.0f),
                          p);
    // Shares the probe's start count. Its delay would end at frame 32, after the object is gone,
    // so the count must stay at 1.
    tw::Tween delayed = tw::To(
                            e, *obj, [obj] { return obj->localScale(); },
                            [obj](eng::Vec3 s) { obj->SetLocalScale(s); }, eng::Vec3{2, 2, 2}, 1.0f)
                            .SetDelay(0.5f)
                            .OnStart([&] { ++p.starts; });
    h.Frames(10);
    e.Destroy(obj);
    setsAtDestroy = sets;
    EXPECT_FALSE(t.IsActive()) << "reads empty at once, like the object's handle";
    EXPECT_FALSE(delayed.IsActive());
    t.Complete();  // completing it now must not touch the dead object
    h.Frames(100);
    EXPECT_EQ(sets, setsAtDestroy);
    EXPECT_EQ(p.completes, 0);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.updates, 10);
}

TEST_F(TweenTest, ANewTweenDoesNotCancelOneOnTheSameValue) {
    Probe p, q;
    Watched(Float(10, 0.5f), p);
    h.Frames(8);
    // Made after frame 8, it ends on frame 24. The first runs to frame 32 and has the last word on
    // the shared value.
    Watched(Float(-10, 0.25f), q);
    h.Frames(24);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(q.completes, 1);
    EXPECT_EQ(value, 10.0f) << "the first ends last and sets its end";
}

TEST_F(TweenTest, OverwriteReplacesOlderTweensOfTheSamePropertyWhenItStarts) {
    eng::Object* obj = e.CreateObject("obj");
    eng::Object* other = e.CreateObject("other");
    float alpha = 0, colour = 0, otherAlpha = 0;
    // Overwriting looks at target and property name together, so the same name on another object
    // and another name on the same object both survive.
    auto make = [&](eng::Object* target, float& v, const char* property, float end) {
        return tw::To(
                   e, *target, [&v] { return v; }, [&v](float x) { v = x; }, end, 1.0f)
            .SetProperty(property);
    };
    Probe old, kept1, kept2;
    tw::Tween first = Watched(make(obj, alpha, "alpha", 1), old);
    Watched(make(obj, colour, "colour", 1), kept1);
    Watched(make(other, otherAlpha, "alpha", 1), kept2);
    // The delay puts the start on frame 16. Until then the two tweens coexist, hence the checks
    // after 15 frames and after one more.
    tw::Tween second = make(obj, alpha, "alpha", -1).SetOverwrite().SetDelay(0.25f);
    h.Frames(15);
    EXPECT_TRUE(first.IsActive()) << "replaced only once the new one starts";
    h.Frames(1);
    EXPECT_FALSE(first.IsActive());
    h.Seconds(2);
    EXPECT_EQ(old.completes, 0) << "a replaced tween ends silently";
    EXPECT_EQ(kept1.completes, 1);
    EXPECT_EQ(kept2.completes, 1);
    EXPECT_EQ(alpha, -1.0f);

    // Parts: one axis does not replace another.
    float x = 0, y = 0;
    // Both tweens use the same target and property name. The part is what tells them apart, so the
    // x tween's overwrite leaves y running.
    tw::Tween ty = tw::To(
                       e, *obj, [&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
                       .SetProperty("position", tw::kPartY);
    tw::To(
        e, *obj, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
        .SetProperty("position", tw::kPartX)
        .SetOverwrite();
    h.Frames(2);
    EXPECT_TRUE(ty.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileTheServiceSteps) {
    float a = 0, b = 0, c = 0, d = 0;
    auto make = [&](float& v, float duration) {
        return tw::To(
            e, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration);
    };
    // Handles are declared ahead of the callbacks that capture them by reference. The callbacks
    // run in later steps, when the handles have been assigned.
    tw::Tween tb;
    tw::Tween td;
    uint64_t dMadeIn = 0;
    // Made first and stepped first, so b is killed in frame 1 before its setter has run.
    make(a, 1).OnUpdate([&] { tb.Kill(); });
    tb = make(b, 1);
    make(c, 1.0f / 64).OnComplete([&] {
        dMadeIn = e.frameCount();
        td = make(d, 1.0f / 64).SetEase(tw::Ease::Linear);
    });
    int selfUpdates = 0;
    tw::Tween self;
    float s = 0;
    // Completing from within the update fires the update callback once more, nested. The kills
    // made there, and the second one here, find the tween already ending and do nothing, which
    // stops the recursion at two updates.
    self = make(s, 1).OnUpdate([&] {
        ++selfUpdates;
        self.Kill(true);  // complete itself from inside its own update
        self.Kill(true);
    });
    int selfCompletes = 0;
    self.OnComplete([&] { ++selfCompletes; });

    h.Frames(1);
    EXPECT_EQ(b, 0.0f) << "killed before its turn";
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(dMadeIn, 1u);
    EXPECT_EQ(d, 0.0f) << "made during the step: starts next frame";
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(selfCompletes, 1);
    EXPECT_EQ(selfUpdates, 2) << "its own update, then the update of completion";
    h.Frames(1);
    EXPECT_EQ(d, 1.0f);
    EXPECT_FALSE(td.IsActive());

    // A completion that completes everything, itself included, and starts more.
    float m = 0, n = 0, k = 0;
    int completions = 0;
    make(m, 1).OnComplete([&] { ++completions; });
    tw::Tween killer;
    // This completion counts 1, and completing the rest adds m and the older tween on k, which
    // makes 3. The killer is not completed again. The tween with id 99 is made after the sweep, so
    // it survives.
    killer = make(n, 1.0f / 64).OnComplete([&] {
        ++completions;
        tw::Tweens::Of(e).KillAll(true);
        killer.Kill(true);
        make(k, 1).SetId(99);
    });
    make(k, 1).OnComplete([&] { ++completions; });
    h.Frames(1);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(m, 1.0f);
    EXPECT_TRUE(tw::IsTweening(e, 99));
}

TEST_F(TweenTest, TheServiceDefaultEaseAppliesToNewTweens) {
    tw::Tweens::Of(e).SetDefaultEase(tw::Ease::Linear);
    Float(10, 1);
    // A quarter of the way linearly is 2.5. The quadratic default would have given 10 * (1 -
    // 0.75^2) = 4.375.
    h.Frames(16);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

// Kills its object's tweens as it goes, the way screens clean up.
struct Cleaner : eng::Component {
    // Points to a handle owned by the test, which must outlive this component. Null means there is
    // none to end.
    tw::Tween* kept = nullptr;
    // Runs during engine teardown as well, so the kill calls reach the tween service while objects
    // are being destroyed.
    void OnDestroy() override {
        tw::Kill(engine(), object());
        if (kept) kept->Kill(true);
    }
};

TEST(TweenTeardownTest, TearingTheEngineDownWithTweensRunningIsSafe) {
    // Declared outside the block, so the handle is still there after the engine has been destroyed
    // at the closing brace.
    tw::Tween kept;
    {
        Headless h;
        eng::Object* o = h.engine().CreateObject("screen");
        auto* cleaner = o->AddComponent<Cleaner>();
        cleaner->kept = &kept;
        kept = tw::To(
            h.engine(), *o, [o] { return o->localScale(); }, [o](eng::Vec3 s) { o->SetLocalScale(s); },
            eng::Vec3{2, 2, 2}, 1.0f);
        // Loops without end and has no object of its own, so it is still running when the engine
        // goes down.
        tw::MakeSequence(h.engine()).Append(tw::DelayedCall(h.engine(), 0.5f, [] {})).SetLoops(-1);
        h.Frames(3);
    }
    EXPECT_FALSE(kept.IsActive()) << "a handle outlives its engine as a no-op";
    kept.Kill(true);
    kept.SetEase(tw::Ease::Linear);
}

// Needs no behaviour of its own: it is there to start routines on.
struct Waiter : eng::Component {};

// The handle is passed by value, so the coroutine keeps its own copy across the wait. The two
// pointers must stay valid until it resumes.
eng::Routine WaitForTween(tw::Tween t, eng::Engine* e, uint64_t* resumed) {
    co_await tw::WaitFor(t);
    *resumed = e->frameCount();
}

TEST_F(TweenTest, RoutinesWaitForATween) {
    auto* w = e.CreateObject("w")->AddComponent<Waiter>();
    uint64_t resumed = 0, completed = 0;
    tw::Tween t = Float(1, 0.5f).OnComplete([&] { completed = e.frameCount(); });
    w->StartRoutine(WaitForTween(t, &e, &resumed));
    h.Frames(40);
    EXPECT_EQ(completed, 32u);
    EXPECT_EQ(resumed, 32u) << "tweens step before routines resume";
    uint64_t resumedOnKill = 0;
    tw::Tween u = Float(1, 5);
    w->StartRoutine(WaitForTween(u, &e, &resumedOnKill));
    // 43 frames have passed when the tween is killed between steps, so the routine resumes on
    // frame 44. A wait ends on a kill as well as on a completion.
    h.Frames(3);
    u.Kill();
    h.Frames(1);
    EXPECT_EQ(resumedOnKill, 44u);
    EXPECT_TRUE(tw::IsActive(t) == false);
}

TEST_F(TweenTest, IntegerColourAndVectorValues) {
    int size = 1;
    std::vector<int> seen;
    // No ease is set, so the default quadratic ease-out applies. The integers the setter receives
    // are recorded to check rounding and direction.
    tw::To(
        e, [&] { return size; },
        [&](int v) {
            size = v;
            seen.push_back(v);
        },
        20, 0.5f);
    eng::Color colour = eng::Color::White();
    tw::To(
        e, [&] { return colour; }, [&](eng::Color c) { colour = c; }, eng::Color{1, 0, 0, 0.5f}, 0.5f)
        .SetEase(tw::Ease::Linear);
    eng::Vec2 offset{0, 0.5f};
    // OutElastic swings past its end on the way, so the exact zero checked at the end shows that
    // the last frame sets the target itself.
    tw::To(
        e, [&] { return offset; }, [&](eng::Vec2 v) { offset = v; }, {0, 0}, 0.5f)
        .SetEase(tw::Ease::OutElastic);
    eng::Rect uv{0, 0.5f, 1, 1};
    tw::To(
        e, [&] { return uv; }, [&](eng::Rect r) { uv = r; }, {0, 0, 1, 1}, 0.5f)
        .SetEase(tw::Ease::Linear);
    // Half of the 0.5 s run: the linear colour and rectangle stand midway, such as alpha between 1
    // and 0.5 at 0.75.
    h.Frames(16);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    h.Frames(16);
    EXPECT_EQ(size, 20);
    EXPECT_EQ(colour, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(offset, (eng::Vec2{0, 0}));
    EXPECT_EQ(uv, (eng::Rect{0, 0, 1, 1}));
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // Index 15 is frame 16, where the ease has covered 0.75 of the way: 1 + 19 * 0.75 = 15.25,
    // rounded to 15.
    EXPECT_EQ(seen[15], static_cast<int>(std::lround(1 + 19 * 0.75f)));
}

TEST_F(TweenTest, SnappingRoundsWhileRunning) {
    value = 0.25f;
    std::vector<float> seen;
    tw::To(
        e, [&] { return value; },
        [&](float v) {
            value = v;
            seen.push_back(v);
        },
        9.5f, 0.5f)
        .SetSnapping();
    h.Frames(32);
    ASSERT_EQ(seen.size(), 32u);
    // Stops before the last entry, because the final value 9.5 is not a whole number.
    for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], std::round(seen[i]));
    EXPECT_EQ(value, 9.5f) << "the end is set as given";
}

TEST_F(TweenTest, DelayedCallsAndTheirTargets) {
    eng::Object* obj = e.CreateObject("obj");
    int calls = 0, silent = 0;
    uint64_t at = 0;
    tw::DelayedCall(e, 0.5f, [&] {
        ++calls;
        at = e.frameCount();
    });
    // Has the same delay as the call above but is tied to an object destroyed at frame 10, well
    // before frame 32, so it must not fire.
    tw::DelayedCall(e, 0.5f, [&] { ++silent; }).SetTarget(*obj);
    h.Frames(10);
    e.Destroy(obj);
    h.Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, 32u);
    EXPECT_EQ(silent, 0);
}

}  // namespace
