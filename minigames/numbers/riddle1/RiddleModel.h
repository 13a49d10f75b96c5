// Riddle without its widgets: hidden values for one to three symbols, weighted sums of them
// line by line with their totals, a last line that asks for a total, and four consecutive
// choices. The question text carries the symbols' colours as inline colour codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class RiddleModel {
  public:
    static constexpr std::string_view kKey = "riddle1";
    static constexpr std::string_view kTutorialText = "Solve for [ff0000]?";
    static constexpr float kCorrectAnswerDelay = 0.1f;
    static constexpr float kButtonFadeSeconds = 0.5f;
    static constexpr float kTappedLabelAlpha = 0.8f;
    static constexpr int kAnswerCount = 4;
    // 3 z (z + 1), the largest total, stays within 32 bits.
    static constexpr int kMaxNumberRange = 26000;
    // Below this width the font test label shows no suits.
    static constexpr float kSuitFontWidth = 100;
    static constexpr std::array<std::string_view, 4> kSuits = {"♠", "♣", "♥", "♦"};
    static constexpr std::array<std::string_view, 4> kLetters = {"A", "B", "C", "D"};

    struct Rgb {
        float r = 0, g = 0, b = 0;
    };

    struct Settings {
        int unknowns = 1;        // n, QuorvelMath.Clamp(MG_x, 1, 3)
        int maxNumberRange = 8;  // z
    };
    // MG_z at most kMaxNumberRange, with a log line.
    static Settings FromCatalogue(int x, int z);

    struct Question {
        std::vector<int> values;                     // v[k]
        std::vector<std::vector<int>> coefficients;  // c[j][k], rows 0 to n
        std::vector<std::vector<int>> columns;       // the symbols each row uses
        std::vector<int> rowTotals;                  // the last one is the answer
        std::vector<int> symbolColor;                // index into the template's colours, per symbol
        std::vector<std::string> symbolShape;
        int answer = 0;
        std::array<int, kAnswerCount> answers{};
        std::string text;
    };

    // Six upper-case hex digits; each channel clamped to [0, 1] and truncated to a byte.
    static std::string ColorToRGBHex(Rgb c);
    static uint8_t ToByte(float f);
    static bool FontShowsSuits(float measuredWidth) { return measuredWidth >= kSuitFontWidth; }

    // The template's colours (at least one is kept) and whether the suits can be shown.
    void SetLook(std::vector<Rgb> dotColors, bool suits);
    void StartRun(const Settings& settings) { settings_ = settings; }
    const Question& Prepare(int questionIndex, eng::Random& random);
    const Question& question() const { return question_; }

    bool Tap(int button);
    void Close() { open_ = false; }
    bool IsOpen() const { return open_ && tapped_ < 0; }
    int TappedButton() const { return tapped_; }
    bool IsCorrect() const { return tapped_ >= 0 && question_.answers[tapped_] == question_.answer; }
    int CorrectButton() const;

  private:
    Settings settings_;
    std::vector<Rgb> dotColors_{Rgb{}};
    bool suits_ = true;
    Question question_;
    int tapped_ = -1;
    bool open_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
