// The pieces of text a frame draws, read off the toolkit's draw list: each run's ink box in window
// pixels and its colour, for tests of what a player can read (overlaps, contrast).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Widget.h"

namespace drawn_text {

struct Piece {
    std::string text;
    std::string path;  // of the label's object
    const ui::Widget* widget = nullptr;
    eng::Rect
        box;  // window pixels, upper left origin; the band from cap height to a little below the baseline
    eng::Color color;
    float fontSize = 0;  // UI units, after the label's own scale and its parents'
    size_t item = 0;     // index in the draw list
};

inline std::string PathOf(const eng::Object& o) {
    std::string path = o.name();
    for (const eng::Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

inline std::vector<Piece> Pieces(const ui::DrawList& list, float minAlpha = 0.05f) {
    std::vector<Piece> out;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const ui::DrawItem& item = list.items[i];
        if (item.kind != ui::DrawItem::Kind::Label) continue;
        for (size_t r = item.firstRun; r < item.firstRun + item.runCount && r < list.runs.size(); ++r) {
            const ui::DrawRun& run = list.runs[r];
            if (run.color.a < minAlpha) continue;
            std::string text(run.text);
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            const float f = float(item.fontSize);
            const float top = run.pos.y - (item.ascent - 0.72f * f),
                        bottom = run.pos.y - (item.ascent + 0.12f * f);
            const eng::Vec3 a = item.toWindow.MultiplyPoint({run.pos.x, top, 0});
            const eng::Vec3 b = item.toWindow.MultiplyPoint({run.pos.x + run.width, bottom, 0});
            const eng::Vec3 u0 = item.toRoot.MultiplyPoint({0, 0, 0}),
                            u1 = item.toRoot.MultiplyPoint({0, f, 0});
            Piece p;
            p.text = std::move(text);
            p.widget = item.widget;
            if (item.widget) p.path = PathOf(item.widget->object());
            p.box = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            if (item.clipped) {
                // Only the part inside the clip is drawn.
                const float x0 = std::max(p.box.x, item.clip.x), y0 = std::max(p.box.y, item.clip.y);
                const float x1 = std::min(p.box.x + p.box.width, item.clip.x + item.clip.width);
                const float y1 = std::min(p.box.y + p.box.height, item.clip.y + item.clip.height);
                if (x1 - x0 < 2 || y1 - y0 < 2) continue;
                p.box = {x0, y0, x1 - x0, y1 - y0};
            }
            p.color = run.color;
            p.fontSize = std::abs(u1.y - u0.y);
            p.item = i;
            out.push_back(std::move(p));
        }
    }
    return out;
}

inline bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Pairs of pieces of different labels whose ink boxes overlap, as readable lines.
inline std::vector<std::string> Overlaps(const std::vector<Piece>& pieces) {
    std::vector<std::string> out;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i].widget != pieces[j].widget && Overlap(pieces[i].box, pieces[j].box))
                out.push_back("\"" + pieces[i].text + "\" (" + pieces[i].path + ") and \"" + pieces[j].text +
                              "\" (" + pieces[j].path + ")");
    return out;
}

}  // namespace drawn_text

namespace drawn_text {

// The window box of a drawn item's rectangle.
inline eng::Rect BoxOf(const ui::DrawItem& item) {
    const float x0 = -item.pivot.x * item.size.x, y0 = -item.pivot.y * item.size.y;
    const eng::Vec3 a = item.toWindow.MultiplyPoint({x0, y0, 0});
    const eng::Vec3 b = item.toWindow.MultiplyPoint({x0 + item.size.x, y0 + item.size.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace drawn_text
