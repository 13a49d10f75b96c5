/*
 * Plays two timed reveals on the label of the same object, one with random digits and one that
 * grows the text. Both settle the final text, blank the label and start a routine that rewrites it
 * once a frame until the wall clock reaches the end time, then writes the final text whole. The
 * routines take their strings by value because they outlive the call that starts them.
 * VisibleLength and VisiblePrefix step through a text in the same way, so a count from one fits
 * the other.
 */
#include "core/widgets/AnimatedTextLabel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"

ui::Label* AnimatedTextLabel::textLBL() const {
    return object().GetComponent<ui::Label>();
}

std::string AnimatedTextLabel::text() const {
    auto* l = textLBL();
    return l ? l->text() : std::string();
}

void AnimatedTextLabel::SetText(std::string value) {
    if (auto* l = textLBL()) l->SetText(std::move(value));
}

std::string AnimatedTextLabel::Scramble(const std::string& textFormat, eng::Engine& engine) {
    std::string mask = textFormat;
    if (mask.empty()) return mask;
    auto digit = [&engine] { return static_cast<char>('0' + engine.random().Range(0, 10)); };
    // The first character is replaced whatever it is, and the search for "x" starts after it.
    // "x:xx.xxx" gets six digits, for example "4:07.315", and keeps its colon and point.
    mask[0] = digit();
    int replaced = 1;
    size_t from = 1;
    while (replaced < 20) {
        size_t x = mask.find('x', from);
        if (x == std::string::npos) break;
        mask[x] = digit();
        from = x + 1;
        ++replaced;
    }
    return mask;
}

void AnimatedTextLabel::TextRevealRandom(const std::string& textFormat,
                                         std::optional<std::string> contentText, float duration,
                                         float delay) {
    // The current text has to be read before the label is blanked, or there would be nothing to
    // reveal. An empty text leaves the label blank and starts no routine.
    std::string content = contentText ? *contentText : text();
    SetText("");
    if (content.empty()) return;
    StartRoutine(RevealRoutine(textFormat, std::move(content), duration, delay));
}

eng::Routine AnimatedTextLabel::RevealRoutine(std::string textFormat, std::string contentText, float duration,
                                              float delay) {
    if (delay > 0) co_await eng::wait::Seconds{delay};
    using namespace std::chrono;
    // The end time is taken after the delay, so waiting does not shorten the reveal.
    const auto endTime = engine().wallNow() + duration_cast<system_clock::duration>(duration * 1s);
    auto nextSound = engine().wallNow();
    for (;;) {
        const auto now = engine().wallNow();
        if (now >= endTime) {
            SetText(contentText);
            co_return;
        }
        // The first pass plays the sound at once, later ones at least 0.4 s apart; a 0.5 s reveal
        // has room for two.
        if (now >= nextSound) {
            Quorvel::Cloud::AudioUtilities::PlaySoundSafe(textingSound);
            nextSound = now + duration_cast<system_clock::duration>(0.4 * 1s);
        }
        SetText(Scramble(textFormat, engine()));
        co_await eng::wait::NextFrame{};
    }
}

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Bytes of the colour code at text[at], 0 when none starts there; "[[]" is a literal "[".
size_t CodeLength(std::string_view text, size_t at) {
    if (text[at] != '[') return 0;
    if (text.compare(at, 3, "[-]") == 0) return 3;
    // For six digits the closing bracket must be seven bytes after the opening one, so "[FF0000]"
    // is 8 bytes long; the eight-digit form is 10.
    for (size_t digits : {6u, 8u}) {
        if (at + digits + 1 >= text.size() || text[at + digits + 1] != ']') continue;
        bool hex = true;
        for (size_t k = 1; k <= digits; ++k) hex = hex && IsHex(text[at + k]);
        if (hex) return digits + 2;
    }
    return 0;
}

// Length of a UTF-8 character from its first byte. A stray continuation byte counts as 1, so the
// callers' loops still move forward.
size_t CodePointBytes(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string AnimatedTextLabel::VisiblePrefix(const std::string& text, size_t visible) {
    size_t at = 0, shown = 0;
    // The walk stops once enough characters are counted, so a code right after the last one is
    // left out: one visible character of "[FF0000]AB[-]" gives "[FF0000]A".
    while (at < text.size() && shown < visible) {
        if (size_t code = CodeLength(text, at)) {
            at += code;
            continue;
        }
        at += text.compare(at, 3, "[[]") == 0 ? 3 : CodePointBytes(static_cast<unsigned char>(text[at]));
        ++shown;
    }
    // A text that ends inside a multi-byte character can carry the position past its end.
    return text.substr(0, std::min(at, text.size()));
}

size_t AnimatedTextLabel::VisibleLength(const std::string& text) {
    size_t at = 0, shown = 0;
    while (at < text.size()) {
        if (size_t code = CodeLength(text, at)) {
            at += code;
            continue;
        }
        at += text.compare(at, 3, "[[]") == 0 ? 3 : CodePointBytes(static_cast<unsigned char>(text[at]));
        ++shown;
    }
    return shown;
}

void AnimatedTextLabel::TextRevealExpand(std::optional<std::string> contentText, float duration,
                                         float delay) {
    std::string content = contentText ? *contentText : text();
    SetText("");
    if (content.empty()) return;
    StartRoutine(ExpandRoutine(std::move(content), duration, delay));
}

eng::Routine AnimatedTextLabel::ExpandRoutine(std::string contentText, float duration, float delay) {
    if (delay > 0) co_await eng::wait::Seconds{delay};
    using namespace std::chrono;
    const auto start = engine().wallNow();
    const auto endTime = start + duration_cast<system_clock::duration>(duration * 1s);
    auto nextSound = start;
    const size_t length = VisibleLength(contentText);
    for (;;) {
        const auto now = engine().wallNow();
        if (now >= endTime) {
            SetText(contentText);
            co_return;
        }
        if (now >= nextSound) {
            Quorvel::Cloud::AudioUtilities::PlaySoundSafe(textingSound);
            nextSound = now + duration_cast<system_clock::duration>(0.4 * 1s);
        }
        // The end check above has already returned for a zero duration, so this never divides by
        // zero. The share stays below 1 and is rounded down: a quarter of the way through 10
        // characters shows 2. The whole text comes from the final write.
        const double part = std::chrono::duration<double>(now - start).count() / duration;
        SetText(
            VisiblePrefix(contentText, static_cast<size_t>(std::floor(part * static_cast<double>(length)))));
        co_await eng::wait::NextFrame{};
    }
}
