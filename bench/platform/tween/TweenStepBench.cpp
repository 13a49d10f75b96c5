// Stepping 2,000 concurrent tweens for one frame: moves, scales, rotations, generic floats and
// looping sequences on 2,000 objects. Goal: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

// Builds groups of 100: an index divisible by 100 makes a parentless object and the 99 after it
// become its children, so 2,000 objects give 20 roots with 99 children each.
std::vector<eng::Object*> MakeObjects(eng::Engine& engine, int count) {
    std::vector<eng::Object*> objects;
    eng::Object* root = nullptr;
    for (int i = 0; i < count; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        eng::Object* o = engine.CreateObject(std::move(name), i % 100 == 0 ? nullptr : root);
        if (i % 100 == 0) root = o;
        objects.push_back(o);
    }
    return objects;
}

// Endless tweens, so that every frame steps the same 2,000.
void BM_StepSteady(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    std::vector<eng::Object*> objects = MakeObjects(engine, count);
    // Sized in full before the tweens start, because their getters and setters hold this vector by
    // reference and index into it.
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i) {
        eng::Object& o = *objects[i];
        // Durations run from 0.3 to 0.79 seconds, so loops end in different frames instead of all
        // at once; i = 57 gives 0.37.
        const float d = 0.3f + 0.01f * static_cast<float>(i % 50);
        switch (i % 5) {
            case 0:
                tw::LocalMove(o, {100, 50, 0}, d).SetLoops(-1, tw::LoopType::Yoyo);
                break;
            case 1:
                tw::Scale(o, 1.5f, d).SetEase(tw::Ease::OutElastic).SetLoops(-1, tw::LoopType::Yoyo);
                break;
            case 2:
                // A relative full turn ends where it began, so a plain restart shows no jump.
                tw::Rotate(o, {0, 0, 360}, d).SetRelative().SetEase(tw::Ease::Linear).SetLoops(-1);
                break;
            case 3:
                tw::To(
                    engine, o, [&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; },
                    1.0f, d)
                    .SetEase(tw::Ease::InOutSine)
                    .SetLoops(-1, tw::LoopType::Yoyo)
                    .OnUpdate([] {});
                break;
            case 4:
                // The two moves go to 20 and back to 0, so a new loop starts from the height where
                // the last one ended.
                tw::MakeSequence(engine)
                    .Append(tw::LocalMoveY(o, 20, d).SetEase(tw::Ease::OutBounce))
                    .Append(tw::LocalMoveY(o, 0, d))
                    .SetLoops(-1);
                break;
        }
    }
    for (auto _ : state) engine.Step(1.0 / 64);
    // Read after the loop, to show that the endless tweens are still there.
    state.counters["tweens"] = tw::Tweens::Of(engine).activeCount();
}

// Short tweens that each start a new one when they end: creation, completion and compaction.
void BM_StepChurn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    std::vector<eng::Object*> objects = MakeObjects(engine, count);
    // The completion handler holds this function by reference but o and n by value, since the
    // parameters are gone when it runs. For n = 13 the object moves to x = 6 in 0.08 seconds. At
    // 1/64 second a step, such tweens last about 4 to 9 steps.
    std::function<void(eng::Object*, int)> again = [&](eng::Object* o, int n) {
        tw::LocalMoveX(*o, static_cast<float>(n % 7), 0.05f + 0.01f * static_cast<float>(n % 10))
            .OnComplete([&again, o, n] { again(o, n + 1); });
    };
    for (int i = 0; i < count; ++i) again(objects[i], i);
    for (auto _ : state) engine.Step(1.0 / 64);
    state.counters["tweens"] = tw::Tweens::Of(engine).activeCount();
}

BENCHMARK(BM_StepSteady)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepChurn)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
