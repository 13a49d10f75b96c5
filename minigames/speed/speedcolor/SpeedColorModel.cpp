/*
 * Makes the questions of both games from random draws, without touching widgets. In each namespace
 * Make picks the numbers and Deal turns them into a complete question, so Deal with fixed
 * arguments gives the same question again.
 */
#include "minigames/speed/speedcolor/SpeedColorModel.h"

namespace SpeedColor {

std::string Question::Prompt() const {
    return std::string(asksText() ? "Text\n" : "Color\n") + std::string(kColorNames[task % 4]);
}

// Words and colours are the same cycle shifted by r and a, so each occurs once and exactly one
// tile fits the task. Task 6 with a = 1 and r = 3 gives colours 1, 2, 3, 0 and words 3, 0, 1, 2;
// colour 6 - 4 = 2 lies on tile 1.
Question Deal(int task, int a, int r) {
    Question q;
    q.task = task;
    q.a = a;
    q.r = r;
    for (int k = 0; k < kTiles; ++k) {
        q.word[k] = (k + r) % 4;
        q.colour[k] = (k + a) % 4;
        if (q.asksText() ? q.word[k] == task : q.colour[k] == task - 4) q.correct = k;
    }
    return q;
}

Question Make(eng::Random& random, int i, bool tutorial, int prev) {
    int task = 0;
    if (tutorial) {
        // Questions 0 to 3 get tasks 0, 5, 2 and 7.
        task = i % 4 + 4 * (i % 2);
    } else {
        for (int d = 0; d < kTaskDraws; ++d) {
            task = random.Range(0, 8);
            if (task != prev) break;
        }
    }
    const int a = random.Range(0, 3);
    // An offset 1 to 3 past a keeps a word off its own colour; r may reach 5, which Deal wraps.
    const int r = a + random.Range(1, 4);
    return Deal(task, a, r);
}

}  // namespace SpeedColor

namespace SpeedSign {

std::string Question::Equation() const {
    return std::to_string(numbers[0]) + " ? " + std::to_string(numbers[1]) + " = " +
           std::to_string(numbers[2]);
}

bool Holds(long long a, int sign, long long b, long long c) {
    switch (sign) {
        case plus:
            return a + b == c;
        case minus:
            return a - b == c;
        case times:
            return a * b == c;
        case divide:
            return b != 0 && a == b * c;
        default:
            return false;
    }
}

// Minus and divide are built backwards from the result t, so differences are never negative and
// divisions leave no remainder: t = 6, u = 3 reads 18 ? 3 = 6 for divide.
Question Deal(int t, int u, int sign) {
    Question q;
    q.t = t;
    q.u = u;
    q.sign = sign;
    const long long lt = t, lu = u;
    switch (sign) {
        case plus:
            q.numbers = {lt, lu, lt + lu};
            break;
        case minus:
            q.numbers = {lt + lu, lu, lt};
            break;
        case times:
            q.numbers = {lt, lu, lt * lu};
            break;
        default:
            q.numbers = {lt * lu, lu, lt};
            break;
    }
    return q;
}

Question Make(eng::Random& random, int i, bool tutorial, int maxRange) {
    // A tutorial fixes the sign by question number, times and divide included, so t must not be 0
    // there.
    const int t = random.Range(tutorial ? 1 : 0, maxRange);
    // From 3 up, u rules out equations with two answers, such as 2 ? 2 = 4, which both plus and
    // times would solve.
    const int u = random.Range(3, maxRange);
    // 0 x u and 0 / u would both read 0: a zero left operand only takes plus or minus.
    int sign = random.Range(0, t != 0 ? 4 : 2);
    if (tutorial) sign = (i + 2) % 4;
    return Deal(t, u, sign);
}

}  // namespace SpeedSign
