// The cost of drawing a busy screen offscreen with the software renderer: a grid of sliced
// cards with emoji faces, some mid-flip, icons, filled bars and coloured labels. Warm: the
// textures are cached, as from the second frame on. Cold: a fresh renderer rasterises all.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace {

// Builds the scene that the benchmarks here draw: a background, 24 cards, four bars and a title
// under one root. Each card brings a face, an icon and a label with it, which makes four items a
// card.
void BuildBusyScreen(eng::Engine& e) {
    ui::UI& ui = ui::UI::Of(e);
    ui::Root& root = ui::CreateRoot(e);
    const char* faces[] = {"\xF0\x9F\x90\xB6", "\xF0\x9F\x90\xB1", "\xF0\x9F\x8D\x95", "\xF0\x9F\x8D\xA9"};
    // The glyphs get the names face0 to face3, which the cards below pick by i % 4.
    for (int i = 0; i < 4; ++i) ui.atlases().common().AddGlyph("face" + std::to_string(i), faces[i]);
    const char* icons[] = {"star", "heart", "check", "cross", "gear", "trophy", "clock", "arrowLeft"};
    // The one name serves both as the object's name and as the sprite to show. The component is
    // returned so that the caller can still change its type or hang children on its object.
    auto sprite = [&](eng::Object* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                      eng::Color c) {
        eng::Object* o = e.CreateObject(name, parent);
        auto* s = o->AddComponent<ui::Sprite>();
        s->SetSpriteName(name);
        s->SetSize(size);
        s->SetColor(c);
        o->SetLocalPosition({at.x, at.y, 0});
        return s;
    };
    sprite(&root.object(), "white", {0, 0}, {750, 1334}, {0.95f, 0.95f, 0.97f, 1});
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col) {
            const int i = row * 4 + col;
            // Card centres start at (-270, 480) and step 180 across and 170 down, so the columns
            // end at 270 and the last row at 480 - 5 * 170 = -370. Cards of 160 by 150 thus leave
            // gaps of 20 both ways.
            const eng::Vec2 at{-270.0f + col * 180, 480.0f - row * 170};
            auto* card = sprite(&root.object(), "roundedRect", at, {160, 150}, {1, 1, 1, 1});
            card->SetType(ui::Sprite::Type::Sliced);
            // Cards 0, 5, 10, 15 and 20 are turned about the y axis, which gives the mid-flip
            // case.
            if (i % 5 == 0) card->object().SetLocalEuler({0, 50, 0});
            sprite(&card->object(), "face" + std::to_string(i % 4), {0, 10}, {90, 90}, {1, 1, 1, 1});
            sprite(&card->object(), icons[i % 8], {-55, -50}, {30, 30}, {0.25f, 0.36f, 0.74f, 1});
            eng::Object* l = e.CreateObject("label", &card->object());
            auto* label = l->AddComponent<ui::Label>();
            label->SetFontSize(22);
            label->SetText("[333333]No. [ff6d63]" + std::to_string(i + 1));
            l->SetLocalPosition({20, -50, 0});
        }
    for (int i = 0; i < 4; ++i) {
        auto* bar =
            sprite(&root.object(), "white", {0, -560.0f + i * 24}, {600, 16}, {0.32f, 0.7f, 0.55f, 1});
        bar->SetType(ui::Sprite::Type::Filled);
        // The bars are filled to 0.2, 0.4, 0.6 and 0.8, so each one is cut at a different width.
        bar->SetFillAmount(0.2f + 0.2f * i);
    }
    eng::Object* title = e.CreateObject("title", &root.object());
    auto* t = title->AddComponent<ui::Label>();
    t->SetFontSize(48);
    t->SetText("Best time [51b38c]12.345[-] s \xE2\x88\x9A 2\xC2\xB2 \xE2\x99\xA0\xE2\x99\xA5");
    title->SetLocalPosition({0, 620, 0});
}

void BM_DrawBusyScreenWarm(benchmark::State& state) {
    eng::Engine e;
    BuildBusyScreen(e);
    render::Offscreen off(750, 1334);
    // This untimed draw fills the texture cache; without it the first timed pass would include the
    // rasterising.
    off.Draw(e);
    for (auto _ : state) off.Draw(e);
    // 24 cards of four items, plus the background, four bars and the title, make 102. A count of 0
    // shows that the renderer was not ok. Change this sum along with the scene.
    state.counters["items"] = double(off.ok() ? 24 * 4 + 6 : 0);
}
BENCHMARK(BM_DrawBusyScreenWarm)->Unit(benchmark::kMillisecond);

void BM_DrawBusyScreenCold(benchmark::State& state) {
    eng::Engine e;
    BuildBusyScreen(e);
    for (auto _ : state) {
        // Made inside the loop so that no pass inherits textures; its setup and teardown are
        // therefore timed too, while the scene is built only once.
        render::Offscreen off(750, 1334);
        off.Draw(e);
    }
}
BENCHMARK(BM_DrawBusyScreenCold)->Unit(benchmark::kMillisecond);

void BM_ScreenshotToPng(benchmark::State& state) {
    eng::Engine e;
    BuildBusyScreen(e);
    render::Offscreen off(750, 1334);
    const std::string file = "/tmp/quorvel-bench-shot.png";
    std::string error;
    // Every pass writes to the same path, so a single removal after the loop is enough.
    for (auto _ : state) benchmark::DoNotOptimize(off.Save(e, file, error));
    std::remove(file.c_str());
}
BENCHMARK(BM_ScreenshotToPng)->Unit(benchmark::kMillisecond);

}  // namespace
