/*
 * Builds tween sequences on a headless engine, steps it frame by frame and checks which callbacks
 * ran, in what order and on which frame. Expected numbers rest on a step of 1/64 s, so 0.25 s is
 * 16 frames. The fixture's helpers make linear float tweens and callbacks that append a name and
 * frame number to one shared event list, which a test compares as a whole. Sequences are put
 * together before the first frame is stepped, because members are fixed after that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/Headless.h"
#include "platform/tween/Tweens.h"

namespace {

using testing_support::Headless;
using Events = std::vector<std::pair<std::string, uint64_t>>;

class SequenceTest : public ::testing::Test {
  protected:
    Headless h;
    // Bound to the engine inside h, so h must stay declared before it: members are initialised in
    // declaration order.
    eng::Engine& e = h.engine();
    Events events;

    // Holds v by reference in both lambdas, so the variable must outlive the tween. The linear
    // ease makes a value at a given frame a plain fraction of the way.
    tw::Tween F(float& v, float end, float duration) {
        return tw::To(
                   e, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(tw::Ease::Linear);
    }
    // The name is copied, but the frame number is read when the callback fires, so an event
    // records when it happened.
    std::function<void()> Log(std::string name) {
        return [this, name] { events.emplace_back(name, e.frameCount()); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunToTheFrame) {
    float a = 0, b = 0, c = 0, d = 0;
    tw::Sequence seq = tw::MakeSequence(e);
    // Placement in seconds: a fills 0 to 0.25, b 0.25 to 0.5, and c joins at b's start and ends at
    // 0.375. The interval runs to 0.75, where the callback sits. The inserts use absolute times
    // and leave the length alone: d runs from 0.5 to 0.5625, which is frame 36.
    seq.Append(F(a, 1, 0.25f).OnComplete(Log("a")))
        .Append(F(b, 1, 0.25f).OnComplete(Log("b")))
        .Join(F(c, 1, 0.125f).OnStart(Log("c start")).OnComplete(Log("c")))
        .AppendInterval(0.25f)
        .AppendCallback(Log("callback"))
        .Insert(0.5f, F(d, 1, 0.0625f).OnComplete(Log("d")))
        .InsertCallback(0.125f, Log("early"));
    seq.OnComplete(Log("sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    h.Frames(60);
    // Order inside one frame counts too: a completes before c starts on frame 16, and the last
    // callback comes before the sequence's own completion on frame 48.
    const Events expected{{"early", 8}, {"a", 16}, {"c start", 16},  {"c", 24},
                          {"b", 32},    {"d", 36}, {"callback", 48}, {"sequence", 48}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(a + b + c + d, 4.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, EachMemberHandsItsUnusedTimeToTheNext) {
    // 3/128 s is a frame and a half: a sequence that lost the rest of each frame would need
    // 16 frames for 8 of them instead of 12.
    float v = 0;
    std::vector<uint64_t> done;
    std::vector<float> startsFrom;
    tw::Sequence seq = tw::MakeSequence(e);
    // Members end at 1.5, 3, 4.5, 6, 7.5, 9, 10.5 and 12 frames. A completion fires on the first
    // whole frame at or past its end, which gives 2, 3, 5, 6 and so on.
    for (int k = 1; k <= 8; ++k)
        seq.Append(
            F(v, static_cast<float>(k), 3.0f / 128).OnStart([&] { startsFrom.push_back(v); }).OnComplete([&] {
                done.push_back(e.frameCount());
            }));
    uint64_t seqDone = 0;
    seq.OnComplete([&] { seqDone = e.frameCount(); });
    h.Frames(20);
    EXPECT_EQ(done, (std::vector<uint64_t>{2, 3, 5, 6, 8, 9, 11, 12}));
    EXPECT_EQ(seqDone, 12u);
    EXPECT_EQ(startsFrom, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7}))
        << "each starts on the last's exact end";
    EXPECT_EQ(v, 8.0f);
}

TEST_F(SequenceTest, AMemberDelayCountsInsideItsPlace) {
    float a = 0, b = 0;
    // The first member takes 0.5 s in total, half of it delay, so b runs from 0.5 to 0.75 s and
    // ends on frame 48. The start callback waits for the delay to pass.
    tw::MakeSequence(e)
        .Append(F(a, 1, 0.25f).SetDelay(0.25f).OnStart(Log("a start")))
        .Append(F(b, 1, 0.25f).OnComplete(Log("b")));
    h.Frames(50);
    EXPECT_EQ(events, (Events{{"a start", 16}, {"b", 48}}));
}

TEST_F(SequenceTest, RestartLoopsReplayMembersAndTheirCompletions) {
    // Two hops there and back, played twice; the last member's completion fires each pass.
    float robot = 10, cheese = 20;
    int lastDone = 0;
    tw::Sequence jump = tw::MakeSequence(e);
    jump.Append(F(robot, 10.07f, 0.25f).SetEase(tw::Ease::OutCubic).OnStart(Log("robot up start")))
        .Append(F(robot, 10, 0.25f).SetEase(tw::Ease::InCubic))
        .Append(F(cheese, 20.07f, 0.25f).SetEase(tw::Ease::OutCubic))
        .Append(F(cheese, 20, 0.25f).SetEase(tw::Ease::InCubic).OnComplete([&] {
            ++lastDone;
            events.emplace_back("last", e.frameCount());
        }))
        .SetLoops(2)
        .OnComplete(Log("jump"));
    // One pass is 64 frames, so frame 72 is 8 frames into the second, half of the first hop.
    // OutCubic at 0.5 is 1 - 0.5^3 = 0.875.
    h.Frames(72);
    EXPECT_FLOAT_EQ(robot, 10 + (10.07f - 10) * 0.875f) << "second pass, halfway up from the first start";
    h.Frames(100);
    // The start callback is logged once although its member plays twice, while the completion is
    // logged on both passes.
    EXPECT_EQ(events, (Events{{"robot up start", 1}, {"last", 64}, {"last", 128}, {"jump", 128}}));
    EXPECT_EQ(robot, 10.0f);
    EXPECT_EQ(cheese, 20.0f);
    EXPECT_EQ(lastDone, 2);
}

TEST_F(SequenceTest, YoyoSequencesPlayBackwardsAndEndOnTheStart) {
    float v = 0;
    int aDone = 0, bDone = 0;
    tw::Sequence seq = tw::MakeSequence(e);
    seq.Append(F(v, 1, 0.25f).OnComplete([&] { ++aDone; }))
        .Append(F(v, 3, 0.25f).OnComplete([&] { ++bDone; }))
        .SetLoops(2, tw::LoopType::Yoyo)
        .OnComplete(Log("sequence"));
    // Forward, v reaches 1 at frame 16 and 3 at frame 32. Backward, frame 40 is halfway from 3 to
    // 1, frame 56 halfway from 1 to 0, and frame 64 is the start again.
    h.Frames(32);
    EXPECT_EQ(v, 3.0f);
    h.Frames(8);
    EXPECT_FLOAT_EQ(v, 2.0f);
    h.Frames(16);
    EXPECT_FLOAT_EQ(v, 0.5f) << "the later member shows its start, the earlier one runs back";
    h.Frames(8);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(events, (Events{{"sequence", 64}}));
    // Member completions fire on the forward pass and stay quiet on the way back.
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(bDone, 1);
}

TEST_F(SequenceTest, KillingMembersLeavesTheSequenceRunning) {
    eng::Object* obj = e.CreateObject("obj");
    eng::Object* doomed = e.CreateObject("doomed");
    float a = 0, b = 0, c = 0, d = 0;
    tw::Sequence seq = tw::MakeSequence(e);
    tw::Tween ta = F(a, 1, 0.5f).SetId(5);
    // The first three members share the span from 0 to 0.5 s, and d follows until 0.75 s. Each of
    // the three is ended differently below: by id, by target with completion, and by destroying
    // its target.
    seq.Append(ta)
        .Join(tw::To(
                  e, *obj, [&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.5f)
                  .OnComplete(Log("b")))
        .Join(tw::To(
                  e, *doomed, [&] { return c; }, [&](float x) { c = x; }, 1.0f, 0.5f)
                  .OnComplete(Log("c")))
        .Append(F(d, 1, 0.25f).OnComplete(Log("d")))
        .OnComplete(Log("sequence"));
    h.Frames(8);
    EXPECT_TRUE(ta.IsActive());
    EXPECT_TRUE(tw::IsTweening(e, 5));
    EXPECT_EQ(tw::Kill(e, 5), 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(tw::Kill(e, *obj, true), 1);
    EXPECT_EQ(b, 1.0f);
    e.Destroy(doomed);
    const float aStopped = a, cStopped = c;
    h.Frames(60);
    EXPECT_EQ(a, aStopped);
    EXPECT_EQ(c, cStopped);
    EXPECT_EQ(d, 1.0f);
    // The ended members still hold their span: d finishes on frame 48 as planned instead of moving
    // forward.
    EXPECT_EQ(events, (Events{{"b", 8}, {"d", 48}, {"sequence", 48}})) << "a killed or dead member is silent";
}

TEST_F(SequenceTest, KillingOrCompletingTheWholeSequence) {
    float a = 0, b = 0;
    tw::Sequence seq = tw::MakeSequence(e);
    seq.Append(F(a, 1, 0.25f).OnComplete(Log("a")))
        .Append(F(b, 2, 0.25f).OnComplete(Log("b")))
        .AppendCallback(Log("callback"))
        .OnComplete(Log("sequence"));
    h.Frames(4);
    // Completing runs the remaining members and callbacks in order within the call. No frame
    // passes, so the events all carry frame 4.
    seq.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(events, (Events{{"a", 4}, {"b", 4}, {"callback", 4}, {"sequence", 4}}));

    events.clear();
    float c = 0;
    tw::Tween member = F(c, 1, 0.25f).OnComplete(Log("c"));
    tw::Sequence other = tw::MakeSequence(e);
    other.Append(member).OnComplete(Log("other"));
    h.Frames(4);
    // Killing the sequence takes its member along, and neither completion fires.
    other.Kill();
    EXPECT_FALSE(member.IsActive());
    h.Frames(30);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, CallbacksInsideASequenceMayKillOrCompleteIt) {
    float a = 0, b = 0, c = 0;
    tw::Sequence seq = tw::MakeSequence(e);
    // The lambda captures the handle itself by reference, so seq has to stay alive while frames
    // are stepped. Killing it as a ends must stop b from starting in that same step.
    seq.Append(F(a, 1, 0.25f).OnComplete([&] { seq.Kill(); }))
        .Append(F(b, 1, 0.25f).OnStart(Log("b start")))
        .OnComplete(Log("sequence"));
    tw::Sequence other = tw::MakeSequence(e);
    // The callback sits at time 0 and so runs on frame 1. Completing from inside it finishes the
    // half-second member at once, with c logged before the sequence that holds it.
    other.AppendCallback([&] { other.Complete(); })
        .Append(F(c, 1, 0.5f).OnComplete(Log("c")))
        .OnComplete(Log("other"));
    h.Frames(40);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(events, (Events{{"c", 1}, {"other", 1}}));
}

TEST_F(SequenceTest, NestedSequencesKeepTheirPlace) {
    float x = 0, y = 0, z = 0;
    tw::Sequence inner = tw::MakeSequence(e);
    inner.Append(F(x, 1, 0.25f)).Append(F(y, 1, 0.25f).OnComplete(Log("y")));
    // Appending moves inner's start from 0 to 0.25 s, so y ends at 0.75 s, frame 48, together with
    // the outer sequence.
    tw::MakeSequence(e).Append(F(z, 1, 0.25f)).Append(inner).OnComplete(Log("outer"));
    h.Frames(60);
    EXPECT_EQ(events, (Events{{"y", 48}, {"outer", 48}}));
}

TEST_F(SequenceTest, MembersAreFixedOnceTheSequenceRuns) {
    float a = 0, b = 0;
    tw::Tween started = F(a, 1, 1);
    tw::Sequence seq = tw::MakeSequence(e);
    tw::Tween member = F(b, 1, 0.25f);
    seq.Append(member);
    h.Frames(1);
    // One frame has passed, so the append is refused with a logged message and the tween goes on
    // independently.
    seq.Append(started);
    EXPECT_TRUE(h.log().Contains("already started"));
    tw::Sequence other = tw::MakeSequence(e);
    other.Append(member);
    EXPECT_TRUE(h.log().Contains("already belongs to a sequence"));
    other.Append(started);
    EXPECT_TRUE(started.IsActive()) << "left out, still running on its own";
    // With the frame above this makes 64, the full second that the tween left out of both
    // sequences needs.
    h.Frames(63);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);

    // An empty sequence, or one of callbacks at time 0, ends on the first frame.
    tw::MakeSequence(e).OnComplete(Log("empty"));
    tw::MakeSequence(e).AppendCallback(Log("at zero")).OnComplete(Log("zero"));
    h.Frames(1);
    EXPECT_EQ(events, (Events{{"empty", 65}, {"at zero", 65}, {"zero", 65}}));
}

}  // namespace
