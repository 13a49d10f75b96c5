// Brain Shift without its widgets: a digit-and-letter pair shown in the number panel (is the
// digit even?) or in the letter panel (is the letter a vowel?), the hints' fading and the
// question time by difficulty.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::BrainShift {

inline constexpr std::string_view kKey = "brainshift";
inline constexpr std::string_view kTitle = "Brain Shift";
inline constexpr std::string_view kTutorialText = "Answer correct on \ncurrent expressions";
inline constexpr std::string_view kDigits = "123456789", kEvenDigits = "2468";
inline constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", kVowels = "AEIOUY";

enum Panel { numberPanel = 0, letterPanel = 1 };
enum class ButtonState { Yes = 0, No = 1 };

struct Pair {
    int panel = numberPanel;
    char digit = '1', letter = 'A';
    bool digitFirst = false;

    std::string Text() const;
    ButtonState Answer() const;
};

ButtonState RightAnswer(int panel, char digit, char letter);
Pair Generate(eng::Random& random);
// The hints' alpha for a question built while `counter` questions have been judged.
float HintAlpha(int counter, int difficulty);
// Seconds per question; the catalogue's timer does not count.
float QuestionTime(int difficulty);

}  // namespace Mindolo::MiniGamesCollection::BrainShift
