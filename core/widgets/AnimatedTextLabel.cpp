#include "core/widgets/AnimatedTextLabel.h"

#include <chrono>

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
    std::string content = contentText ? *contentText : text();
    SetText("");
    if (content.empty()) return;
    StartRoutine(RevealRoutine(textFormat, std::move(content), duration, delay));
}

eng::Routine AnimatedTextLabel::RevealRoutine(std::string textFormat, std::string contentText, float duration,
                                              float delay) {
    if (delay > 0) co_await eng::wait::Seconds{delay};
    using namespace std::chrono;
    const auto endTime = engine().wallNow() + duration_cast<system_clock::duration>(duration * 1s);
    auto nextSound = engine().wallNow();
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
        SetText(Scramble(textFormat, engine()));
        co_await eng::wait::NextFrame{};
    }
}
