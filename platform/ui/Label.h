// A text widget. Its text may carry colour codes (Text.h) unless it is literal, as player names
// must be. The colour of the widget multiplies the code colours. printedSize() is the measured
// size of the laid-out text from the real font metrics.
#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace ui {

class Label : public Widget {
  public:
    // Automatic: aligned by the pivot's x. Vertically the text block always follows the pivot.
    enum class Alignment { Automatic, Left, Center, Right };
    // Shrink: wrap at the width, then shrink the font until the text fits the height.
    // Clamp: wrap at the width, drop the lines that do not fit. ResizeFreely: no wrapping; the
    // widget takes the text's size. ResizeHeight: wrap at the width; the height follows the text.
    enum class Overflow { Shrink, Clamp, ResizeFreely, ResizeHeight };

    // A text piece placed in the widget's local units: left edge x and line top y (y up).
    struct PlacedRun {
        const TextRun* run;
        eng::Vec2 pos;
    };

    Label() : Widget(0) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    // Literal text shows every "[" as it is.
    bool literal() const { return literal_; }
    void SetLiteral(bool on);
    float spacingY() const { return spacingY_; }
    void SetSpacingY(float s);
    int maxLines() const { return maxLines_; }
    void SetMaxLines(int n);

    // The measured size of the text as laid out now (after wrapping and shrinking).
    eng::Vec2 printedSize() const { return layout().size; }
    // The font size used after shrinking.
    int finalFontSize() const { return layout().fontSize; }
    const TextLayout& layout() const;
    // The runs placed inside the widget rectangle, following alignment and pivot.
    std::vector<PlacedRun> PlacedRuns() const;
    eng::Vec2 nativeSize() const override;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void Awake() override;
    void SizeChanged() override { dirty_ = true; }

  private:
    void Invalidate();
    void Relayout() const;

    std::string text_;
    int fontSize_ = 30;
    Alignment alignment_ = Alignment::Automatic;
    Overflow overflow_ = Overflow::ResizeFreely;
    bool literal_ = false;
    float spacingY_ = 0;
    int maxLines_ = 0;
    mutable TextLayout layout_;
    mutable bool dirty_ = true;
    mutable eng::Vec2 laidOutFor_;
    mutable bool resizing_ = false;
};

}  // namespace ui
