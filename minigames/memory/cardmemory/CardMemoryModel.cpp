/*
 * Decides the answer of each one-back question and picks items and texts to go with it. NextAnswer
 * keeps the last answer and a repeat counter between calls, so StartRun has to reset them for a
 * new run. DrawDifferent and ChooseForm keep no state and work from their arguments.
 */
#include "minigames/memory/cardmemory/CardMemoryModel.h"

void CardMemoryModel::StartRun() {
    prevCorrectAnswer = 0;
    correctAnswer = -2;
    answerRepeat = 0;
}

int CardMemoryModel::NextAnswer(bool tutorial, eng::Random& random) {
    correctAnswer = random.Value() <= 0.5f ? 1 : 0;
    if (tutorial) correctAnswer = 1 - prevCorrectAnswer;
    if (correctAnswer == prevCorrectAnswer) {
        // A change sets the counter to 0 and repeats take it to 3, so four equal answers pass and
        // the next is flipped. StartRun leaves prevCorrectAnswer at 0, so an opening 0 already
        // counts as a repeat.
        if (++answerRepeat > kMaxRun) {
            correctAnswer = 1 - correctAnswer;
            answerRepeat = 0;
        }
    } else {
        answerRepeat = 0;
    }
    prevCorrectAnswer = correctAnswer;
    return correctAnswer;
}

int CardMemoryModel::DrawDifferent(int previous, int lo, int hi, eng::Random& random) {
    if (hi - lo < 2) return lo;
    for (int tries = 0; tries < 64; ++tries) {
        const int v = random.Range(lo, hi);
        if (v != previous) return v;
    }
    // The wider type keeps previous + 1 from overflowing; with lo = 0 and hi = 10, previous 9
    // gives 10 and wraps to 0.
    const long long next = static_cast<long long>(previous) + 1;
    return next >= hi || next < lo ? lo : static_cast<int>(next);
}

std::string CardMemoryModel::ChooseForm(int number, std::string_view codes, int i,
                                        const std::string& previousText, const FormFn& form,
                                        const std::function<void(const std::string&)>& log) {
    if (!codes.empty() && form) {
        const long long len = static_cast<long long>(codes.size());
        for (int j = 0; j < kFormAttempts; ++j) {
            // The second modulo keeps the index from going negative: with three codes, i = -1
            // starts at 2.
            const long long at = ((static_cast<long long>(j) + i) % len + len) % len;
            std::string text = form(number, codes[static_cast<size_t>(at)]);
            if (log)
                log("Form for " + std::to_string(number) + ", attempt #" + std::to_string(j) + " => " + text);
            if (!text.empty() && text != previousText) return text;
        }
    }
    return std::to_string(number);
}
