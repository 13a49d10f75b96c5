// The number display forms: an integer written as a word, a small sum, difference, product or
// quotient, a variable letter, a square or a power, so that it cannot be read at a glance.
// Forms that do not fit a number give the empty text; callers then try another code or show
// the plain number. Several forms draw from the random source, so two calls may differ.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Random.h"

namespace Quorvel {

class QuorvelMath {
  public:
    enum class DisplayMode : int32_t {
        Number = 0,
        Text = 1,
        Addition = 2,
        Subtraction = 3,
        Multiplication = 4,
        Division = 5,
        VariableA = 6,
        VariableB = 7,
        VariableC = 8,
        SquareNumber = 9,
        PowerNumber = 10,
        Dice = 11,
        Flower = 12,
        Clock = 13,
        Binary4 = 14,
        Binary8 = 15,
        Hexadecimal = 16,
    };

    // Localisation keys of the words for 0 to 10.
    static constexpr std::array<std::string_view, 11> NumberLocalizationKeys = {
        "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    // Superscript digits 0 to 5.
    static constexpr std::array<std::string_view, 6> PowerNumbers = {"⁰", "¹", "²", "³", "⁴", "⁵"};
    // The square form of each number 0 to 16: a root with "²" for perfect squares, else "√" and the square.
    static constexpr std::array<std::string_view, 17> SquareNumbers = {
        "√0", "1²",   "√4",   "√9",   "2²",   "√25",  "√36",  "√49", "√64",
        "3²", "√100", "√121", "√144", "√169", "√196", "√225", "4²"};

    // The form a one-character code names ("n", "t", "+", "-", "x", "/", "s", "p", "a", "b", "c");
    // case-sensitive, no value for any other character.
    static std::optional<DisplayMode> DisplayModeForChar(char code);

    // The number in the form of `code`; the empty text when the code names no form or the
    // form does not fit. `brackets` false drops one outer pair of brackets; `compact` drops
    // the spaces around the operator.
    static std::string ToComplicatedForm(int32_t number, char code, bool brackets, bool compact,
                                         eng::Random& random);
    static std::string ToComplicatedForm(int32_t number, DisplayMode mode, bool brackets, bool compact,
                                         eng::Random& random);

    // 0 to 10 as localised words, anything else in decimal.
    static std::string ToReadableString(int32_t number);
    // 0 to 16 from SquareNumbers, anything else in decimal.
    static std::string ToSquareNumbers(int32_t number);
    // A whole root with a superscript power when one exists and the draw allows, else "√" and the
    // square. Meant for 2 to 16.
    static std::string ToPowerString(int32_t number, eng::Random& random);

    // The lower bound is tested first, so min > max gives min.
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

    // The UI layer installs its localisation lookup here; until then a key shows as itself,
    // which is the English word.
    using Localizer = std::function<std::string(std::string_view key)>;
    static void SetLocalizer(Localizer localizer);
};

}  // namespace Quorvel
