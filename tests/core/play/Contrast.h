// Legibility of a drawn frame: every piece of text against what is drawn behind it (the frame drawn
// again with the texts left out), by the relative-luminance contrast ratio: 4.5 : 1, or 3 : 1 for
// text of 24 units and up. And every label whose text carries colour codes is drawn white, so
// that the codes show as written.
#pragma once

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "tests/core/play/DrawnText.h"

namespace contrast {

inline float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline float Luminance(eng::Color c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
inline float Ratio(eng::Color a, eng::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline std::string Hex(eng::Color c) {
    char s[8];
    std::snprintf(s, sizeof s, "%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    return s;
}

struct Finding {
    std::string text, path, ink, back;
    float ratio = 0, needed = 0;
    std::string Line() const {
        char r[32];
        std::snprintf(r, sizeof r, "%.2f < %.1f", ratio, needed);
        return "\"" + text + "\" (" + path + ") " + ink + " on " + back + ": " + r;
    }
};

// A pair kept because the game's rules name both colours: text ink and background, six hex digits.
struct KeptPair {
    const char* ink;
    const char* back;
};

// The most common colour of the box's pixels (quantised to 5 bits a channel).
inline eng::Color Behind(const render::Offscreen& shot, const eng::Rect& box) {
    std::map<int, std::pair<int, SDL_Color>> counts;
    const int x0 = std::max(0, int(box.x)), x1 = std::min(shot.width() - 1, int(box.x + box.width));
    const int y0 = std::max(0, int(box.y)), y1 = std::min(shot.height() - 1, int(box.y + box.height));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const SDL_Color c = shot.Pixel(x, y);
            auto& slot = counts[(c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)];
            if (slot.first++ == 0) slot.second = c;
        }
    std::pair<int, SDL_Color> best{0, {255, 255, 255, 255}};
    for (auto& [key, v] : counts)
        if (v.first > best.first) best = v;
    return {best.second.r / 255.0f, best.second.g / 255.0f, best.second.b / 255.0f, 1};
}

// Text faded below this alpha is on its way in or out, not resting; it is left out.
inline constexpr float kRestingAlpha = 0.6f;

inline std::vector<Finding> Check(eng::Engine& engine, render::Offscreen& shot,
                                  const std::vector<KeptPair>& kept = {}) {
    shot.Draw(engine);  // sets the UI's screen to the surface
    ui::DrawList list;
    ui::CollectDrawList(engine, list);
    const std::vector<drawn_text::Piece> pieces = drawn_text::Pieces(list, kRestingAlpha);
    std::vector<Finding> out;
    // Labels that carry colour codes are white.
    static const std::regex code(R"(\[[0-9a-fA-F]{6}\])");
    std::vector<std::pair<ui::Label*, std::string>> labels;
    for (const ui::DrawItem& item : list.items) {
        if (item.kind != ui::DrawItem::Kind::Label || !item.widget) continue;
        auto* label = const_cast<ui::Label*>(dynamic_cast<const ui::Label*>(item.widget));
        if (!label) continue;
        const eng::Color c = label->color();
        if (!label->literal() && std::regex_search(label->text(), code) &&
            (c.r < 0.99f || c.g < 0.99f || c.b < 0.99f))
            out.push_back({label->text(), drawn_text::PathOf(label->object()), Hex(c), "(its codes)", 0, 0});
        labels.emplace_back(label, label->text());
    }
    // What lies behind: the same frame without its texts.
    for (auto& [label, text] : labels) label->SetText("");
    shot.Draw(engine);
    for (auto& [label, text] : labels) label->SetText(text);
    for (const drawn_text::Piece& p : pieces) {
        const eng::Color back = Behind(shot, p.box);
        const float a = std::min(1.0f, p.color.a);
        const eng::Color ink{p.color.r * a + back.r * (1 - a), p.color.g * a + back.g * (1 - a),
                             p.color.b * a + back.b * (1 - a), 1};
        const float needed = p.fontSize >= 24 ? 3.0f : 4.5f;
        const float ratio = Ratio(ink, back);
        if (ratio >= needed) continue;
        bool isKept = false;
        for (const KeptPair& k : kept) isKept |= Hex(p.color) == k.ink && Hex(back) == k.back;
        if (!isKept) out.push_back({p.text, p.path, Hex(p.color), Hex(back), ratio, needed});
    }
    return out;
}

}  // namespace contrast
