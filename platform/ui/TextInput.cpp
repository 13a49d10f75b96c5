/*
 * Keeps one string and mirrors it into a label. Typed text, Backspace and calls from code all go
 * through SetValue, which filters, cuts, stores and announces the value. Show then writes the
 * value or the prompt to the label, and PlaceCaret moves the caret behind it. The focus itself is
 * held by the UI system, so focused() asks there.
 */
#include "platform/ui/TextInput.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Text.h"

namespace ui {

namespace {
// Drops control characters: typed text never carries line breaks or tabs into a value.
std::string Printable(std::string_view text) {
    std::string out;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative
    // and dropped.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    return out;
}
}  // namespace

// A copy holds only a path at first; the first call that finds the label keeps it in label_. The
// fallback search is not kept, so it runs again at each call.
Label* TextInput::label() const {
    if (!label_ && labelPath_)
        if (eng::Object* o = object().Find(*labelPath_)) label_ = o->GetComponent<Label>();
    if (Label* l = label_.get()) return l;
    return object().GetComponentInChildren<Label>(true);
}

void TextInput::SetLabel(Label* label) {
    label_ = label;
    labelPath_.reset();
    Show();
}

void TextInput::SetValue(std::string value) {
    value = Printable(value);
    if (limit_ > 0) value.resize(Utf8Prefix(value, static_cast<size_t>(limit_)));
    // An equal value still refreshes the label, but changed stays silent.
    if (value == value_) {
        Show();
        return;
    }
    value_ = std::move(value);
    Show();
    changed(value_);
}

void TextInput::SetPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    Show();
}

void TextInput::SetPromptColor(eng::Color color) {
    // Read only once: after the first call the label may wear the prompt colour, and a second read
    // would take that for the text colour.
    if (Label* l = label(); l && !textColor_) textColor_ = l->color();
    promptColor_ = color;
    Show();
}

void TextInput::SetCaret(Widget* caret) {
    caret_ = caret;
    PlaceCaret();
}

void TextInput::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    // Runs the current value through the new limit: 3 cuts "hello" to "hel" and runs changed.
    SetValue(value_);
}

void TextInput::Show() {
    Label* l = label();
    if (!l) return;
    l->SetLiteral(true);
    l->SetText(value_.empty() ? prompt_ : value_);
    if (promptColor_ && textColor_) l->SetColor(value_.empty() ? *promptColor_ : *textColor_);
    PlaceCaret();
}

void TextInput::PlaceCaret() {
    Widget* c = caret_.get();
    if (!c) return;
    const bool on = focused() && enabled();
    // Half a second shown, half hidden, from the focus on.
    c->object().SetActive(on && std::fmod(engine().timeD() - focusedAt_, 1.0) < 0.5);
    Label* l = label();
    if (!on || !l) return;
    const eng::Vec3 at = l->object().localPosition();
    const float width = value_.empty() ? 0 : l->printedSize().x;
    // The text's right edge from the label's pivot: at x 100, width 40 and pivot 0.5 it is 100 -
    // 20 + 40 = 120. The caret's own pivot and a gap of 2 are added below.
    const float end = value_.empty() ? at.x : at.x - width * l->pivot().x + width;
    const eng::Vec3 was = c->object().localPosition();
    c->object().SetLocalPosition({end + c->size().x * c->pivot().x + 2, at.y, was.z});
}

void TextInput::Update() {
    PlaceCaret();
}

bool TextInput::focused() const {
    const UI* u = UI::Find(engine());
    return u && u->focus() == this;
}

void TextInput::Focus() {
    if (!focused()) focusedAt_ = engine().timeD();
    ui().SetFocus(this);
    PlaceCaret();
}

void TextInput::Unfocus() {
    if (focused()) ui().SetFocus(nullptr);
    PlaceCaret();
}

void TextInput::Submit() {
    // The focus goes first, so a listener of submitted may focus an input again without losing it
    // here.
    Unfocus();
    submitted(value_);
}

void TextInput::Insert(std::string_view text) {
    const std::string add = Printable(text);
    if (add.empty()) return;
    std::string next = value_ + add;
    if (limit_ > 0 && Utf8Length(next) > static_cast<size_t>(limit_)) next.resize(Utf8Prefix(next, limit_));
    SetValue(std::move(next));
}

void TextInput::HandleKey(Key key) {
    switch (key) {
        case Key::Backspace: {
            const size_t n = Utf8Length(value_);
            // Counts code points, not bytes: "aé" has 3 bytes but 2 code points, so 1 byte stays.
            if (n > 0) SetValue(value_.substr(0, Utf8Prefix(value_, n - 1)));
            break;
        }
        case Key::Enter:
            Submit();
            break;
        case Key::Escape:
            Unfocus();
            break;
        default:
            break;
    }
}

void TextInput::OnDisable() {
    Unfocus();
}

eng::Component* TextInput::CloneOnto(eng::Object& target) const {
    auto* t = target.AddComponent<TextInput>();
    t->prompt_ = prompt_;
    t->limit_ = limit_;
    t->value_ = value_;
    t->promptColor_ = promptColor_;
    t->textColor_ = textColor_;
    if (Label* l = label_.get()) {
        // A label below this object is kept as a path, so the copy finds its own; one elsewhere is
        // shared.
        if (auto path = PathBelow(object(), l->object()))
            t->labelPath_ = path;
        else
            t->label_ = l;
    }
    t->SetEnabled(enabled());
    return t;
}

}  // namespace ui
