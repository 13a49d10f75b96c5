/*
 * Turns a number into a text that takes a moment to work out, such as a sum, a product, a root or
 * a row of squares. The character version of ToComplicatedForm looks up the mode and calls the
 * mode version, which checks the range of each form and leaves the text empty where the form does
 * not fit. Operator forms are built with brackets by Pair, and the brackets are removed at the end
 * if unwanted. The only state is the installed localizer, which affects the number words.
 */
#include "minigames/numbers/math/QuorvelMath.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Quorvel {

namespace {

// A static inside a function is constructed on first use, so a localizer can be installed even
// during start-up of other static objects.
QuorvelMath::Localizer& LocalizerSlot() {
    static QuorvelMath::Localizer localizer;
    return localizer;
}

// Inclusive on both ends, as the forms are written.
int Draw(eng::Random& random, int from, int to) {
    // Range leaves out its upper end, hence the + 1: Draw(1, 9) can return 9.
    return random.Range(from, to + 1);
}

std::string Pair(int64_t left, std::string_view sign, int64_t right, bool compact) {
    const std::string_view s = compact ? "" : " ";
    std::string text = "(";
    text += std::to_string(left);
    text += s;
    text += sign;
    text += s;
    text += std::to_string(right);
    text += ")";
    return text;
}

// Largest whole r with r * r <= n, for n >= 0; avoids a float root of large or negative values.
int64_t IntegerSqrt(int64_t n) {
    // The floating-point root may be off by rounding, so the loops step it down or up until r * r
    // <= n < (r + 1) * (r + 1). For 24 the result is 4.
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (r > 0 && r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

std::string BinarySquares(int32_t number, int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) {
        // Digits come out lowest first and are put in front, so the highest ends up on the left: 5
        // with four digits gives □■□■. The squares take several bytes each, so they are inserted
        // as strings, not as single chars.
        text.insert(0, number % 2 == 1 ? "■" : "□");
        number /= 2;
    }
    return text;
}

std::string Hexadecimal(int32_t number) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Unsigned, so the shift brings in zeros and the loop ends for negative numbers too: -1 gives
    // FFFFFFFF. The do-while makes 0 come out as "0", not as an empty text.
    uint32_t value = static_cast<uint32_t>(number);
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// The whole k-th root of n when there is one.
std::optional<int64_t> WholeRoot(int64_t n, int k) {
    if (n < 1) return std::nullopt;
    // pow can land slightly beside the true root, so the neighbours of the guess are tried with
    // exact whole-number powers. For n = 64 and k = 3 the guess is 4; 3 gives 27 and fails, 4
    // gives 64 and is returned. The inner loop stops once p exceeds n, which keeps the product
    // small.
    const int64_t guess = std::llround(std::pow(static_cast<double>(n), 1.0 / k));
    for (int64_t r = guess > 1 ? guess - 1 : 1; r <= guess + 1; ++r) {
        int64_t p = 1;
        for (int i = 0; i < k && p <= n; ++i) p *= r;
        if (p == n) return r;
    }
    return std::nullopt;
}

}  // namespace

void QuorvelMath::SetLocalizer(Localizer localizer) {
    // Installing an empty Localizer brings the plain keys back.
    LocalizerSlot() = std::move(localizer);
}

std::optional<QuorvelMath::DisplayMode> QuorvelMath::DisplayModeForChar(char code) {
    switch (code) {
        case 'n':
            return DisplayMode::Number;
        case 't':
            return DisplayMode::Text;
        case '+':
            return DisplayMode::Addition;
        case '-':
            return DisplayMode::Subtraction;
        case 'x':
            return DisplayMode::Multiplication;
        case '/':
            return DisplayMode::Division;
        case 's':
            return DisplayMode::SquareNumber;
        case 'p':
            return DisplayMode::PowerNumber;
        case 'a':
            return DisplayMode::VariableA;
        case 'b':
            return DisplayMode::VariableB;
        case 'c':
            return DisplayMode::VariableC;
        default:
            return std::nullopt;
    }
}

std::string QuorvelMath::ToComplicatedForm(int32_t number, char code, bool brackets, bool compact,
                                           eng::Random& random) {
    const std::optional<DisplayMode> mode = DisplayModeForChar(code);
    if (!mode) return {};
    return ToComplicatedForm(number, *mode, brackets, compact, random);
}

std::string QuorvelMath::ToComplicatedForm(int32_t number, DisplayMode mode, bool brackets, bool compact,
                                           eng::Random& random) {
    std::string text;
    switch (mode) {
        case DisplayMode::Number:
            text = std::to_string(number);
            break;
        case DisplayMode::Text:
            // The range is checked here because ToReadableString would answer other numbers in
            // decimal, while this form must stay empty for them.
            if (number >= 0 && number <= 10) text = ToReadableString(number);
            break;
        case DisplayMode::Addition:
            if (number >= 3 && number <= 20) {
                // The upper limit number - 2 keeps the second term at 2 or more: 3 can only become
                // (1 + 2), and 7 with p = 3 becomes (3 + 4).
                const int p = Draw(random, 1, number - 2);
                text = Pair(p, "+", number - p, compact);
            }
            break;
        case DisplayMode::Subtraction:
            if (number <= 10) {
                // There is no lower limit, so negatives work as well: -3 with p = 5 gives (2 - 5).
                const int p = Draw(random, 1, 9);
                text = Pair(static_cast<int64_t>(number) + p, "-", p, compact);
            }
            break;
        case DisplayMode::Multiplication:
            // Below 4 there is no divisor from 2 up to the root; this also keeps negatives from the root.
            if (number >= 4) {
                // Searching down from the root finds the most even split first: 24 starts at 4 and
                // gives (6 x 4), not (12 x 2). A prime such as 7 finds no divisor and leaves the
                // text empty.
                for (int64_t d = IntegerSqrt(number); d >= 2; --d) {
                    if (number % d == 0) {
                        text = Pair(number / d, "x", d, compact);
                        break;
                    }
                }
            }
            break;
        case DisplayMode::Division:
            if (number >= 2 && number <= 10) {
                // The dividend is built from the result, so the division comes out even: 6 with p
                // = 4 gives (24 / 4).
                const int p = Draw(random, 2, 8);
                text = Pair(static_cast<int64_t>(number) * p, "/", p, compact);
            }
            break;
        case DisplayMode::VariableA:
            text = "A";
            break;
        case DisplayMode::VariableB:
            text = "B";
            break;
        case DisplayMode::VariableC:
            text = "C";
            break;
        case DisplayMode::SquareNumber:
            // Narrower than the table: 0 and 1 stay empty here, although ToSquareNumbers has
            // entries for them.
            if (number >= 2 && number <= 16) text = SquareNumbers[number];
            break;
        case DisplayMode::PowerNumber:
            if (number >= 2 && number <= 16) text = ToPowerString(number, random);
            break;
        // These modes have no text form, so the caller gets the empty text.
        case DisplayMode::Dice:
        case DisplayMode::Flower:
        case DisplayMode::Clock:
            break;
        case DisplayMode::Binary4:
            // Four digits reach 15; from 16 on the row widens to eight, so 16 shows as □□□■□□□□.
            text = BinarySquares(number, number >= 16 ? 8 : 4);
            break;
        case DisplayMode::Binary8:
            text = BinarySquares(number, 8);
            break;
        case DisplayMode::Hexadecimal:
            text = Hexadecimal(number);
            break;
    }
    // Pair closes the bracket it opens, so cutting the first and last character is enough: (3 + 4)
    // becomes 3 + 4.
    if (!brackets && !text.empty() && text.front() == '(') text = text.substr(1, text.size() - 2);
    return text;
}

std::string QuorvelMath::ToReadableString(int32_t number) {
    if (number < 0 || number > 10) return std::to_string(number);
    const std::string_view key = NumberLocalizationKeys[number];
    const Localizer& localize = LocalizerSlot();
    // The test is needed because calling an empty std::function throws.
    return localize ? localize(key) : std::string(key);
}

std::string QuorvelMath::ToSquareNumbers(int32_t number) {
    if (number < 0 || number > 16) return std::to_string(number);
    return std::string(SquareNumbers[number]);
}

std::string QuorvelMath::ToPowerString(int32_t number, eng::Random& random) {
    // High powers are tried first, and each whole root must also win a draw, so one number can
    // show in several ways. For 16, k = 4 finds root 2 and gives 2⁴ in 5 of 8 draws; otherwise k =
    // 2 finds 4 and gives 4² in 3 of 6; otherwise the result is √256. No draw is made for a k
    // without a whole root.
    for (int k = 5; k >= 2; --k) {
        const std::optional<int64_t> root = WholeRoot(number, k);
        if (root && Draw(random, 1, k + 4) >= 4) return std::to_string(*root) + std::string(PowerNumbers[k]);
    }
    // Widened before multiplying, since the square of a 32-bit number can need 64 bits.
    return "√" + std::to_string(static_cast<int64_t>(number) * number);
}

int32_t QuorvelMath::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace Quorvel
