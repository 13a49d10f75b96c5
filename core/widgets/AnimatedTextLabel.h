// A label with a slot-machine reveal: for a while the "x" places of a mask show random digits,
// with a ticking sound, and then the label shows its text.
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

    // The mask with its first character and then its "x" places replaced by digits, at most 20.
    static std::string Scramble(const std::string& textFormat, eng::Engine& engine);

  private:
    eng::Routine RevealRoutine(std::string textFormat, std::string contentText, float duration, float delay);
};
