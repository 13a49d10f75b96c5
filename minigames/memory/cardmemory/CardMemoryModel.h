// The one-back rules shared by Card Memory and Memory: whether each item repeats the one before,
// with runs of equal answers capped, the redraw of a different item, and the choice of a written
// form for Memory's numbers. Answers are 1 (same) and 0 (different).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

class CardMemoryModel {
  public:
    static constexpr std::string_view kCardKey = "cardmemory";
    static constexpr std::string_view kNumberKey = "samesame";
    static constexpr float kCorrectAnswerDelay = 0.1f;
    static constexpr float kTutorialFirstPassSeconds = 4, kFirstPassSeconds = 2;
    static constexpr float kButtonFadeSeconds = 0.5f, kNumberFadeSeconds = 1;
    static constexpr int kFormAttempts = 10;
    static constexpr int kMaxRun = 3;

    void StartRun();
    // The answer of the next question: a coin in play, alternating from "same" in a tutorial; a
    // fifth equal answer in a row is flipped.
    int NextAnswer(bool tutorial, eng::Random& random);

    // An integer in [lo, hi) other than `previous`; needs hi - lo >= 2. Bounded: after many equal
    // draws the next value up (wrapping) is taken.
    static int DrawDifferent(int previous, int lo, int hi, eng::Random& random);

    // The text of `number` for question i: codes tried from (j + i) mod length, j = 0..9; a text
    // is taken when it is not empty and differs from `previousText`; else the plain digits.
    // Each attempt is reported to `log` as "Form for N, attempt #j => text".
    using FormFn = std::function<std::string(int number, char code)>;
    static std::string ChooseForm(int number, std::string_view codes, int i, const std::string& previousText,
                                  const FormFn& form, const std::function<void(const std::string&)>& log);

    int prevCorrectAnswer = 0;
    int correctAnswer = -2;
    int answerRepeat = 0;
};
