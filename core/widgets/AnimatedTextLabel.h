// A label with a slot-machine reveal: for a while the "x" places of a mask show random digits,
// with a ticking sound, and then the label shows its text. Also a typewriter reveal.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Object.h"

namespace ui {
class Label;
}

class AnimatedTextLabel : public eng::Component {
  public:
    std::string textingSound = "texting";

    // The label on this object.
    ui::Label* textLBL() const;
    std::string text() const;
    void SetText(std::string value);

    // No contentText: the label's current text. Duration and sound spacing follow the wall
    // clock; the delay is game time.
    void TextRevealRandom(const std::string& textFormat, std::optional<std::string> contentText,
                          float duration, float delay);

    // Typewriter: the text grows a character at a time, evenly over duration, with the ticking
    // sound, and ends as the whole text. No contentText: the label's current text. Duration and
    // sound spacing follow the wall clock; the delay is game time.
    void TextRevealExpand(std::optional<std::string> contentText, float duration, float delay);

    // The first `visible` characters a reader sees (code points; colour codes kept whole, never
    // counted), and how many such characters the text has.
    static std::string VisiblePrefix(const std::string& text, size_t visible);
    static size_t VisibleLength(const std::string& text);

    // The mask with its first character and then its "x" places replaced by digits, at most 20.
    static std::string Scramble(const std::string& textFormat, eng::Engine& engine);

  private:
    eng::Routine ExpandRoutine(std::string contentText, float duration, float delay);
    eng::Routine RevealRoutine(std::string textFormat, std::string contentText, float duration, float delay);
};
