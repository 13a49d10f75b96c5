/*
 * Draws a digit-and-letter pair with its panel, works out the answer from the panel's rule, and
 * gives the hint strength and time limit for a difficulty.
 */
#include "minigames/speed/brainshift/BrainShiftModel.h"

#include <algorithm>

namespace Mindolo::MiniGamesCollection::BrainShift {

std::string Pair::Text() const {
    return digitFirst ? std::string{digit, letter} : std::string{letter, digit};
}

ButtonState Pair::Answer() const {
    return RightAnswer(panel, digit, letter);
}

ButtonState RightAnswer(int panel, char digit, char letter) {
    // Only the panel's own character counts: "A4" is Yes in either panel, "B4" only in the number
    // panel. Y is a vowel here.
    const bool yes = panel == numberPanel ? kEvenDigits.find(digit) != std::string_view::npos
                                          : kVowels.find(letter) != std::string_view::npos;
    return yes ? ButtonState::Yes : ButtonState::No;
}

Pair Generate(eng::Random& random) {
    Pair p;
    p.panel = random.Range(0, 2);
    p.digit = kDigits[random.Range(0, static_cast<int>(kDigits.size()))];
    p.letter = kLetters[random.Range(0, static_cast<int>(kLetters.size()))];
    p.digitFirst = random.Range(0, 2) == 1;
    return p;
}

float HintAlpha(int counter, int difficulty) {
    if (difficulty == 0) return 1;
    // Full up to counter 1, then a quarter less per question: 0.5 at 3 and 0 from 5 on.
    return std::clamp((5.0f - static_cast<float>(counter)) * 0.25f, 0.0f, 1.0f);
}

float QuestionTime(int difficulty) {
    return difficulty == 2 ? 6.0f : difficulty == 3 ? 4.0f : 8.0f;
}

}  // namespace Mindolo::MiniGamesCollection::BrainShift
