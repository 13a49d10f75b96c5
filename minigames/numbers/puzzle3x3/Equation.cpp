/*
 * Generates the number triples of a row and judges triples placed in one. Generation builds a sum
 * or a product, whatever the operator, while both checks first bring the slots into a, b, c order
 * through Arrange. isCorrect judges against the row's own `op`; the static RealOperatorForNumbers
 * tries the four operators without a row.
 */
#include "minigames/numbers/puzzle3x3/Equation.h"

#include <string>

#include "platform/engine/Log.h"

namespace Quorvel {

namespace {

using Op = Equation::Operator;

// The row's a, b and c: with the equal sign first, the first slot holds the result.
struct Terms {
    int64_t a, b, c;
};

Terms Arrange(int32_t s1, int32_t s2, int32_t s3, bool equalSignFirst) {
    if (equalSignFirst) return {s2, s3, s1};
    return {s1, s2, s3};
}

// The upper bound is exclusive when numbers are drawn, so no factor is larger than 46340 in size:
// 46340 squared is 2147395600, which fits int32_t, and 46341 squared does not.
int32_t ClampRangeBound(int32_t value) {
    if (value > Equation::kMaxNumberRange) return Equation::kMaxNumberRange;
    if (value < -Equation::kMaxNumberRange + 1) return -Equation::kMaxNumberRange + 1;
    return value;
}

}  // namespace

const std::vector<Equation::Operator>& Equation::AllExplicitOperators() {
    // The order differs from the enum's, so an index into this list is not an Operator value: 1 is
    // Division here and Subtraction there.
    static const std::vector<Operator> operators = {Op::Addition, Op::Division, Op::Multiplication,
                                                    Op::Subtraction};
    return operators;
}

Equation::Operator Equation::RandomOperator(eng::Random& random) {
    return AllExplicitOperators()[random.Range(0, 4)];
}

std::vector<int32_t> Equation::GenerateNumbers(int32_t minNumberRange, int32_t maxNumberRange,
                                               eng::Random& random) {
    const int32_t min = ClampRangeBound(minNumberRange);
    const int32_t max = ClampRangeBound(maxNumberRange);
    if (min != minNumberRange || max != maxNumberRange) {
        eng::Log::Warning("[VESK] Equation.GenerateNumbers: range " + std::to_string(minNumberRange) +
                          " to " + std::to_string(maxNumberRange) + " brought to " + std::to_string(min) +
                          " to " + std::to_string(max) + " so that products fit 32 bits");
    }

    // With Any, the drawn operator goes to realOperator and `op` stays Any, so isCorrect still
    // accepts a solution by any of the four.
    realOperator = op == Op::Any ? RandomOperator(random) : op;
    n1 = random.Range(min, max);
    n2 = random.Range(min, max);
    // Redrawing from 2 upwards rules out 0 and 1 in one pass, but needs a max of at least 3 to
    // have a value to draw.
    if (n2 == 0 || n2 == 1) n2 = random.Range(2, max);
    // Division and subtraction are built backwards: 4 and 6 give 24, solved as 24 / 6 = 4, so the
    // returned order is not their slot order.
    if (realOperator == Op::Multiplication || realOperator == Op::Division)
        n3 = n1 * n2;
    else
        n3 = n1 + n2;
    return {n1, n2, n3};
}

bool Equation::isCorrect(int32_t s1, int32_t s2, int32_t s3) const {
    const auto [a, b, c] = Arrange(s1, s2, s3, equalSignFirst);
    const bool any = op == Op::Any;
    if (a + b == c && (op == Op::Addition || any)) return true;
    if (a - b == c && (op == Op::Subtraction || any)) return true;
    // Multiplying back accepts exact quotients only: 7, 2, 3 fails because 2 x 3 is 6. Without the
    // zero test 0, 0, 5 would pass.
    if (b != 0 && b * c == a && (op == Op::Division || any)) return true;
    if (a * b == c && (op == Op::Multiplication || any)) return true;
    return false;
}

std::optional<Equation::Operator> Equation::RealOperatorForNumbers(int32_t s1, int32_t s2, int32_t s3,
                                                                   bool equal1st) {
    const auto [a, b, c] = Arrange(s1, s2, s3, equal1st);
    if (a + b == c) return Op::Addition;
    if (a * b == c) return Op::Multiplication;
    if (a - b == c) return Op::Subtraction;
    // The remainder is dropped, so 7, 2, 3 counts as Division here although isCorrect rejects it.
    if (b != 0 && a / b == c) return Op::Division;
    return std::nullopt;
}

std::string_view Equation::OperatorName(Operator op) {
    switch (op) {
        case Op::Addition:
            return "Addition";
        case Op::Subtraction:
            return "Subtraction";
        case Op::Multiplication:
            return "Multiplication";
        case Op::Division:
            return "Division";
        case Op::Any:
            return "Any";
    }
    return "Unknown";
}

Equation::Operator EquationExtensions::OperatorForChar(char signChar, eng::Random& random) {
    switch (signChar) {
        case '+':
            return Op::Addition;
        case '-':
            return Op::Subtraction;
        case 'x':
            return Op::Multiplication;
        case '/':
            return Op::Division;
        case '?':
            return Op::Any;
        case 'v':
            // The draw is cast straight to the enum: bound 4 leaves Any out, bound 5 below lets it
            // in.
            return static_cast<Op>(random.Range(0, 4));
        case 'w':
            return static_cast<Op>(random.Range(0, 5));
        default:
            return Op::Addition;
    }
}

}  // namespace Quorvel
