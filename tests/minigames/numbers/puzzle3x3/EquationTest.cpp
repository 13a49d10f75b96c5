/*
 * Checks the arithmetic of a single row: judging three placed numbers, naming the operator they
 * satisfy, generating numbers for an operator and reading an operator from a character. Judging is
 * strict and uses the row's operator, while naming is looser and accepts a truncated quotient.
 * Generated numbers come as n1, n2, n3 with n3 the sum or product, so SolvingOrder rearranges them
 * before isCorrect sees them. Many cases sit at the edge of 32-bit integers, where a wrapped
 * result could look right.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "minigames/numbers/puzzle3x3/Equation.h"
#include "platform/engine/Log.h"

namespace {

using Quorvel::Equation;
using Op = Equation::Operator;

TEST(EquationTest, IsCorrectTable) {
    struct Case {
        Op op;
        bool equalSignFirst;
        int s1, s2, s3;
        bool right;
    };
    // With the equal sign first the result leads: 8, 3, 5 reads 8 = 3 + 5. Division must be exact,
    // so 7, 2, 3 fails, and a zero divisor is simply wrong. The wrapping cases are picked to match
    // if computed in 32 bits: 65536 x 65536 is 2^32, which wraps to 0. 46340 x 46340 = 2147395600
    // still fits and must pass.
    const std::vector<Case> cases = {
        {Op::Addition, false, 3, 5, 8, true},
        {Op::Addition, false, 5, 3, 8, true},
        {Op::Addition, false, 8, 3, 5, false},
        {Op::Subtraction, false, 8, 3, 5, true},
        {Op::Subtraction, false, 3, 5, 8, false},
        {Op::Division, false, 6, 2, 3, true},
        {Op::Division, false, 7, 2, 3, false},
        {Op::Division, false, 6, 0, 0, false},
        {Op::Multiplication, false, 0, 7, 0, true},
        {Op::Multiplication, false, 3, 5, 8, false},
        {Op::Any, false, 6, 2, 3, true},
        {Op::Any, false, 2, 2, 4, true},
        {Op::Any, false, 7, 2, 4, false},
        {Op::Addition, true, 8, 3, 5, true},
        {Op::Addition, true, 3, 5, 8, false},
        {Op::Division, true, 3, 6, 2, true},
        // Products and sums that wrap in 32 bits are not right.
        {Op::Multiplication, false, 65536, 65536, 0, false},
        {Op::Division, false, 0, 65536, 65536, false},
        {Op::Addition, false, INT_MAX, 1, INT_MIN, false},
        {Op::Subtraction, false, INT_MIN, 1, INT_MAX, false},
        {Op::Any, false, 65536, 131072, 0, false},
        {Op::Multiplication, false, 46340, 46340, 2147395600, true},
    };
    for (const Case& c : cases) {
        Equation e(c.op);
        e.equalSignFirst = c.equalSignFirst;
        EXPECT_EQ(e.isCorrect(c.s1, c.s2, c.s3), c.right)
            << Equation::OperatorName(c.op) << (c.equalSignFirst ? " =first " : " ") << c.s1 << ", " << c.s2
            << ", " << c.s3;
    }
}

// The stored numbers satisfy 2 x 3 = 6, but the row asks for addition, so 2, 3, 6 is refused while
// the unrelated 1 + 1 = 2 is accepted.
TEST(EquationTest, IsCorrectIgnoresTheGeneratedNumbers) {
    Equation e(Op::Addition);
    e.realOperator = Op::Multiplication;
    e.n1 = 2;
    e.n2 = 3;
    e.n3 = 6;
    EXPECT_FALSE(e.isCorrect(2, 3, 6));
    EXPECT_TRUE(e.isCorrect(1, 1, 2));
}

TEST(EquationTest, RealOperatorForNumbersTable) {
    struct Case {
        int s1, s2, s3;
        bool equal1st;
        std::optional<Op> op;
    };
    // Where several operators fit, addition wins: 2, 2, 4 is also a product and 6, 0, 6 also a
    // difference. Division compares the truncated quotient, so 7, 2, 3 counts here although
    // isCorrect refuses it. A zero divisor gives no operator, and neither does INT_MIN / -1, whose
    // quotient does not fit in 32 bits.
    const std::vector<Case> cases = {
        {2, 2, 4, false, Op::Addition},
        {7, 2, 3, false, Op::Division},
        {0, 0, 0, false, Op::Addition},
        {1, 2, 5, false, std::nullopt},
        {3, 4, 12, false, Op::Multiplication},
        {8, 3, 5, false, Op::Subtraction},
        {6, 0, 6, false, Op::Addition},
        {6, 0, 5, false, std::nullopt},
        {4, 2, 2, true, Op::Addition},
        {2, 6, 3, true, Op::Division},
        {-7, 2, -3, false, Op::Division},  // truncated toward zero
        {INT_MIN, -1, INT_MIN, false, std::nullopt},
        {131072, 65536, 0, false, std::nullopt},  // the product wraps to 0 in 32 bits,
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Equation::RealOperatorForNumbers(c.s1, c.s2, c.s3, c.equal1st), c.op)
            << c.s1 << ", " << c.s2 << ", " << c.s3 << (c.equal1st ? " =first" : "");
    }
}

TEST(EquationTest, RecordsStartWithOnlyTheirOperator) {
    Equation e(Op::Division);
    EXPECT_EQ(e.op, Op::Division);
    EXPECT_EQ(e.realOperator, Op::Addition);
    EXPECT_FALSE(e.equalSignFirst);
    // The bitwise or is zero only if all three numbers are zero.
    EXPECT_EQ(e.n1 | e.n2 | e.n3, 0);
    EXPECT_EQ(Equation::NumberCount, 3);
    EXPECT_EQ(Equation::AllExplicitOperators(),
              (std::vector<Op>{Op::Addition, Op::Division, Op::Multiplication, Op::Subtraction}));
}

// Four hundred draws from a fixed seed are enough to meet all four operators, and the run repeats
// exactly.
TEST(EquationTest, RandomOperatorIsAlwaysExplicit) {
    eng::Random random(3);
    std::set<Op> seen;
    for (int i = 0; i < 400; ++i) {
        Op op = Equation::RandomOperator(random);
        ASSERT_NE(op, Op::Any);
        seen.insert(op);
    }
    EXPECT_EQ(seen.size(), 4u);
}

// The numbers solve the row in these slot orders: n1 + n2 = n3, n3 - n1 = n2, n1 x n2 = n3, n3 / n2 = n1.
std::vector<int> SolvingOrder(Op realOperator, const std::vector<int>& n) {
    // Callers pass the operator that was really used, never Any, so the default stands for sums
    // and products. For division, 2, 3, 6 becomes 6, 3, 2, read as 6 / 3 = 2.
    switch (realOperator) {
        case Op::Subtraction:
            return {n[2], n[0], n[1]};
        case Op::Division:
            return {n[2], n[1], n[0]};
        default:
            return {n[0], n[1], n[2]};
    }
}

TEST(EquationTest, GeneratedNumbersSolveTheirRowOverSeeds) {
    for (Op op : {Op::Addition, Op::Subtraction, Op::Multiplication, Op::Division, Op::Any}) {
        // The upper bound is exclusive. With 3 the second number can only be 2; with 46341 the
        // largest factor is 46340, whose square still fits in 32 bits.
        for (int max : {3, 8, 10, 46341}) {
            std::set<Op> realSeen;
            for (uint64_t seed = 1; seed <= 500; ++seed) {
                eng::Random random(seed);
                Equation e(op);
                const std::vector<int> n = e.GenerateNumbers(0, max, random);
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " op " << Equation::OperatorName(op) << " max " << max);
                ASSERT_EQ(n, (std::vector<int>{e.n1, e.n2, e.n3}));
                // An open row stays open after generating; realOperator alone tells which operator
                // its numbers were made with.
                ASSERT_EQ(e.op, op);
                ASSERT_NE(e.realOperator, Op::Any);
                if (op != Op::Any) {
                    ASSERT_EQ(e.realOperator, op);
                }
                realSeen.insert(e.realOperator);
                ASSERT_GE(n[0], 0);
                ASSERT_LT(n[0], max);
                // Starting at 2 also keeps the divisor of a division row, n3 / n2, away from zero.
                ASSERT_GE(n[1], 2);
                ASSERT_LT(n[1], max);
                const bool product = e.realOperator == Op::Multiplication || e.realOperator == Op::Division;
                // The expected value is worked out in 64 bits, so a product that had wrapped would
                // not match.
                ASSERT_EQ(int64_t{n[2]}, product ? int64_t{n[0]} * n[1] : int64_t{n[0]} + n[1]);
                const std::vector<int> order = SolvingOrder(e.realOperator, n);
                ASSERT_TRUE(e.isCorrect(order[0], order[1], order[2]));
            }
            if (op == Op::Any) {
                EXPECT_EQ(realSeen.size(), 4u) << "max " << max;
            }
        }
    }
}

// A range of 100000 would allow products far beyond 32 bits. The generator lowers the range to its
// limit and logs that, and both factors must stay below it.
TEST(EquationTest, GenerateNumbersKeepsProductsInside32Bits) {
    eng::LogCapture log;
    eng::Random random(11);
    Equation e(Op::Multiplication);
    for (int i = 0; i < 200; ++i) {
        e.GenerateNumbers(0, 100000, random);
        ASSERT_LT(e.n1, Equation::kMaxNumberRange);
        ASSERT_LT(e.n2, Equation::kMaxNumberRange);
        ASSERT_EQ(int64_t{e.n3}, int64_t{e.n1} * e.n2);
    }
    EXPECT_TRUE(log.Contains("46341"));
}

// Matching is case-sensitive: 'x' multiplies, while 'X' falls back to addition like an unknown
// letter. 'v' draws one of the four explicit operators and 'w' may also draw Any, hence the set
// sizes 4 and 5.
TEST(EquationTest, OperatorForChar) {
    eng::Random random(8);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('+', random), Op::Addition);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('-', random), Op::Subtraction);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('x', random), Op::Multiplication);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('X', random), Op::Addition);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('/', random), Op::Division);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('?', random), Op::Any);
    EXPECT_EQ(Quorvel::EquationExtensions::OperatorForChar('q', random), Op::Addition);
    std::set<Op> v, w;
    for (int i = 0; i < 400; ++i) {
        v.insert(Quorvel::EquationExtensions::OperatorForChar('v', random));
        w.insert(Quorvel::EquationExtensions::OperatorForChar('w', random));
    }
    EXPECT_EQ(v.size(), 4u);
    EXPECT_FALSE(v.count(Op::Any));
    EXPECT_EQ(w.size(), 5u);
}

}  // namespace
