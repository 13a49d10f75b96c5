// Dispatching touches in a scene of 2,000 widgets: 1,000 tiles (a sprite with a touch area and
// a listener) in a scrolling grid, each with a label. Goal: one touch under 50 microseconds.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace {

struct Scene {
    // Stays ahead of ui and root, which are initialised from it in declaration order.
    eng::Engine engine;
    ui::UI& ui = ui::UI::Of(engine);
    ui::Root& root = ui::CreateRoot(engine);
    int clicks = 0;

    Scene() {
        eng::Object* view = engine.CreateObject("view", &root.object());
        auto* panel = view->AddComponent<ui::UIPanel>();
        panel->SetClipping(true);
        panel->SetClipRect({-375, -600, 750, 1200});
        view->AddComponent<ui::ScrollView>();
        eng::Object* gridObj = engine.CreateObject("grid", view);
        gridObj->SetLocalPosition({-330, 560, 0});
        // At 8 tiles a line these make 125 lines of 90 units, 11,250 in all, so most of the grid
        // lies outside the clip.
        for (int i = 0; i < 1000; ++i) {
            eng::Object* tile = engine.CreateObject("tile" + std::to_string(i), gridObj);
            auto* s = tile->AddComponent<ui::Sprite>();
            s->SetSpriteName("roundedRect");
            s->SetSize(80, 80);
            s->SetDepth(i % 3);
            tile->AddComponent<ui::TouchArea>();
            // The listener holds this Scene's address, so a Scene must not be copied or moved once
            // built.
            ui::Events::Of(*tile).click.Add([this](eng::Object*) { ++clicks; });
            auto* l = engine.CreateObject("label", tile)->AddComponent<ui::Label>();
            l->SetText(std::to_string(i));
            l->SetDepth(3);
        }
        auto* grid = gridObj->AddComponent<ui::Grid>();
        grid->cellWidth = 90;
        grid->cellHeight = 90;
        grid->maxPerLine = 8;
        // Comes after the tiles exist and the cell fields are set, because the layout works from
        // both.
        grid->Reposition();
    }
};

void BM_Tap(benchmark::State& state) {
    Scene s;
    const eng::Vec2 at{375 + 20, 667 - 100};
    for (auto _ : state) {
        // Down and up at one point make a tap; dispatching inside the loop keeps its handling
        // within the measured time.
        s.ui.TouchDown(at);
        s.ui.TouchUp(at);
        s.ui.DispatchNow();
    }
    // An inverted rate gives time per touch, not touches per second: 1,000 iterations in 0.04
    // seconds are 2,000 touches, or 20 microseconds each.
    state.counters["touches"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Without this check, taps that miss the tiles would pass as a fast result.
    if (s.clicks == 0) state.SkipWithError("no click reached a tile");
}
BENCHMARK(BM_Tap)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    Scene s;
    for (auto _ : state) benchmark::DoNotOptimize(s.ui.HitTest({395, 767}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_DragStep(benchmark::State& state) {
    Scene s;
    // The press and a first move of 33 units happen before timing, so the loop measures steps of a
    // drag already under way.
    s.ui.TouchDown({395, 567});
    s.ui.TouchMove({395, 600});
    s.ui.DispatchNow();
    float y = 600;
    for (auto _ : state) {
        // y climbs by 1 up to 901 and then drops back to 600, so one step in 302 is a long jump.
        y = y > 900 ? 600 : y + 1;
        s.ui.TouchMove({395, y});
        s.ui.DispatchNow();
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
    Scene s;
    // Kept outside the loop, so that the same list is passed to each collection.
    ui::DrawList list;
    for (auto _ : state) {
        ui::CollectDrawList(s.engine, list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
