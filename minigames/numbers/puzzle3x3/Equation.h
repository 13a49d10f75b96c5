// One row of the number board: the operator it asks for and, once generated, the three
// numbers that solve it. Checks run in 64 bits so that large tile numbers cannot wrap into a
// false "right".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Quorvel {

struct Equation {
    enum class Operator : int32_t {
        Addition = 0,
        Subtraction = 1,
        Multiplication = 2,
        Division = 3,
        Any = 4,
    };

    static constexpr int NumberCount = 3;
    // Tile numbers stay below this so that a product of two of them fits 32 bits.
    static constexpr int32_t kMaxNumberRange = 46341;

    Operator op = Operator::Addition;
    Operator realOperator = Operator::Addition;
    bool equalSignFirst = false;
    int32_t n1 = 0;
    int32_t n2 = 0;
    int32_t n3 = 0;

    Equation() = default;
    explicit Equation(Operator op) : op(op) {}

    // Addition, Division, Multiplication, Subtraction.
    static const std::vector<Operator>& AllExplicitOperators();
    // One of the explicit operators, each with probability one quarter.
    static Operator RandomOperator(eng::Random& random);

    // Draws n1 from [min, max), n2 likewise (redrawn once from [2, max) when 0 or 1) and n3 as
    // their sum or product; stores them and the operator used. Gives [n1, n2, n3].
    std::vector<int32_t> GenerateNumbers(int32_t minNumberRange, int32_t maxNumberRange, eng::Random& random);

    // Whether the numbers placed in the row's slots, in slot order, solve the row under `op`.
    bool isCorrect(int32_t s1, int32_t s2, int32_t s3) const;

    // The first explicit operator the numbers satisfy (addition, multiplication, subtraction,
    // truncated division), or none.
    static std::optional<Operator> RealOperatorForNumbers(int32_t s1, int32_t s2, int32_t s3, bool equal1st);

    static std::string_view OperatorName(Operator op);
};

namespace EquationExtensions {
// "+", "-", "x", "/", "?"; "v" draws an explicit operator, "w" any of the five; else Addition.
Equation::Operator OperatorForChar(char signChar, eng::Random& random);
}  // namespace EquationExtensions

}  // namespace Quorvel
