// A text input: a value shown by its label (literally, so typed "[" stays text), a prompt shown
// while the value is empty, a character limit (code points; 0 is none), and focus. A press on
// it takes the focus and a press elsewhere drops it; typed text and keys reach the focused input.
// Enter submits (and drops the focus), Escape drops the focus, Backspace deletes the last character.
// The prompt may take its own colour, and a caret widget shows where typing goes while focused.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Events.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace ui {

class Label;

class TextInput : public Element {
  public:
    TextInput() : Element(kTextInput) {}

    const std::string& value() const { return value_; }
    // Cut to the character limit; runs changed when the value differs.
    void SetValue(std::string value);
    const std::string& prompt() const { return prompt_; }
    void SetPrompt(std::string prompt);
    // The label shows the prompt in this colour, and the value in the label's colour at this call.
    void SetPromptColor(eng::Color color);
    // A widget beside the label, shown blinking at the end of the value while focused.
    void SetCaret(Widget* caret);
    Widget* caret() const { return caret_.get(); }
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    // The label that shows the value (default: the first label on this object or below it).
    Label* label() const;
    void SetLabel(Label* label);

    bool focused() const;
    void Focus();
    void Unfocus();
    void Submit();

    // From the dispatcher (or a test): typed text, and a key.
    void Insert(std::string_view text);
    void HandleKey(Key key);

    Signal<const std::string&> submitted;
    Signal<const std::string&> changed;

    eng::Component* CloneOnto(eng::Object& target) const override;

  protected:
    void Awake() override { Show(); }
    void OnDisable() override;
    void Update() override;

  private:
    void Show();
    void PlaceCaret();

    std::string value_, prompt_;
    int limit_ = 0;
    std::optional<eng::Color> promptColor_, textColor_;
    eng::Ref<Widget> caret_;
    double focusedAt_ = 0;
    mutable eng::Ref<Label> label_;
    std::optional<std::string> labelPath_;  // a copy's label, below its object
};

}  // namespace ui
