/*
 * Keeps a text layout in step with the label's text, style and size, and places its runs in the
 * widget's rectangle. Setters call Invalidate, which lays out at once in the modes where text
 * decides the widget's size; in the others the work waits until layout() finds the result stale.
 * Relayout fits the text by overflow mode, and PlacedRuns turns the result into local positions.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UI.h"

namespace ui {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Label::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Label::SetOverflow(Overflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    Invalidate();
}

void Label::SetLiteral(bool on) {
    if (on == literal_) return;
    literal_ = on;
    Invalidate();
}

void Label::SetSpacingY(float s) {
    spacingY_ = s;
    Invalidate();
}

void Label::SetMaxLines(int n) {
    maxLines_ = std::max(0, n);
    Invalidate();
}

void Label::Awake() {
    Invalidate();
}

void Label::Invalidate() {
    dirty_ = true;
    // Sizes that follow the text must be right as soon as the text is set.
    if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) Relayout();
}

const TextLayout& Label::layout() const {
    // A changed size makes the layout stale in the modes that fit text to the widget. ResizeFreely
    // does not read the size, so it is exempt.
    const bool sizeMatters = overflow_ != Overflow::ResizeFreely;
    if (dirty_ || (sizeMatters && !(laidOutFor_ == size()))) Relayout();
    return layout_;
}

void Label::Relayout() const {
    // Setting the size below may lead back here, and this flag stops a second layout from starting
    // inside the first.
    if (resizing_) return;
    Fonts& fonts = const_cast<Label*>(this)->ui().fonts();
    TextStyle st{fontSize_, 0, spacingY_, maxLines_, literal_};
    auto* self = const_cast<Label*>(this);
    switch (overflow_) {
        case Overflow::ResizeFreely:
            layout_ = LayoutText(fonts, text_, st);
            resizing_ = true;
            self->SetSize(layout_.size);
            resizing_ = false;
            break;
        case Overflow::ResizeHeight:
            st.maxWidth = std::max(1.0f, width());
            layout_ = LayoutText(fonts, text_, st);
            resizing_ = true;
            self->SetHeight(layout_.size.y);
            resizing_ = false;
            break;
        case Overflow::Clamp: {
            st.maxWidth = std::max(1.0f, width());
            const float line = fonts.LineHeight(fontSize_) + spacingY_;
            // Spacing falls between lines, one fewer than the lines themselves, so it is added to
            // the height before dividing. Height 100, line height 30 and spacing 5 give 105 / 35 =
            // 3 lines. The small term absorbs rounding error, and at least one line is kept.
            const int fit = std::max(
                1, static_cast<int>(std::floor((height() + spacingY_) / std::max(1.0f, line) + 1e-3f)));
            st.maxLines = maxLines_ > 0 ? std::min(maxLines_, fit) : fit;
            layout_ = LayoutText(fonts, text_, st);
            break;
        }
        case Overflow::Shrink:
            st.maxWidth = std::max(1.0f, width());
            // Tries sizes downward one by one, with a full layout each time, and keeps the first
            // that fits within half a unit. If none fits, the layout at size 1 stays.
            for (int s = fontSize_; s >= 1; --s) {
                st.fontSize = s;
                layout_ = LayoutText(fonts, text_, st);
                if (layout_.size.y <= height() + 0.5f && layout_.size.x <= width() + 0.5f) break;
            }
            break;
    }
    // Recorded after any resizing above, so the label's own change of size does not make the
    // layout look stale.
    laidOutFor_ = size();
    dirty_ = false;
}

// The results point into layout_, so they are good only until the next layout.
std::vector<Label::PlacedRun> Label::PlacedRuns() const {
    const TextLayout& l = layout();
    std::vector<PlacedRun> out;
    const eng::Rect r = localRect();
    const eng::Vec2 pv = pivot();
    // Without an explicit left, centre or right alignment, lines follow the horizontal pivot.
    float hx = pv.x;
    if (alignment_ == Alignment::Left) hx = 0;
    if (alignment_ == Alignment::Center) hx = 0.5f;
    if (alignment_ == Alignment::Right) hx = 1;
    // The pivot shares out the spare height. Text 40 high in a box of 100 with pivot 0.5 starts 30
    // below the top edge.
    const float top = r.y + r.height - (r.height - l.size.y) * (1 - pv.y);
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const TextLine& line = l.lines[i];
        const float x = r.x + (r.width - line.width) * hx;
        const float y = top - static_cast<float>(i) * l.lineHeight;
        for (size_t k = 0; k < line.runCount; ++k) {
            const TextRun& run = l.runs[line.firstRun + k];
            out.push_back({&run, {x + run.x, y}});
        }
    }
    return out;
}

eng::Vec2 Label::nativeSize() const {
    TextStyle st{fontSize_, 0, spacingY_, maxLines_, literal_};
    return LayoutText(const_cast<Label*>(this)->ui().fonts(), text_, st).size;
}

eng::Component* Label::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<Label>();
    c->CopyWidget(*this);
    c->fontSize_ = fontSize_;
    c->alignment_ = alignment_;
    c->overflow_ = overflow_;
    c->literal_ = literal_;
    c->spacingY_ = spacingY_;
    c->maxLines_ = maxLines_;
    c->text_ = text_;
    // The fields are copied directly, without the setters and their layouts, so the copy must be
    // marked stale here.
    c->dirty_ = true;
    return c;
}

}  // namespace ui
