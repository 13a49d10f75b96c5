/*
 * Checks the boards handed to the game: the fixed tutorial board, random practice boards, and the
 * correction of catalogue values that are out of range. A setup is a list of rows that carry only
 * their operator plus one flat list of numbers, three per row. The largest test plays each
 * practice board to its end on a NumberBoardModel, so generator and board rules are checked
 * together. Another replays the random draws from a copy of the generator, which pins their order
 * and number.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "minigames/numbers/puzzle3x3/NumberBoardGenerator.h"
#include "minigames/numbers/puzzle3x3/NumberBoardModel.h"
#include "platform/engine/Log.h"

namespace {

using Quorvel::Equation;
using Quorvel::NumberBoardModel;
using Quorvel::NumberBoardSetup;
using Op = Equation::Operator;

// Gives kNone once the tile has left the selection row for a row slot.
int SelectionSlotOf(const NumberBoardModel& board, int tile) {
    for (int s = 0; s < board.numberCount(); ++s)
        if (board.TileInSelectionSlot(s) == tile) return s;
    return NumberBoardModel::kNone;
}

// The tiles of row r in an order that solves it: sums and products as generated; a difference
// as n3 - n1 = n2 and a quotient as n3 / n2 = n1. An open row takes any of them, so generation order.
std::vector<int> SolvingTiles(Op op, int row) {
    // Tile numbers follow the flat number list, so row r owns tiles 3r to 3r + 2; row 1 of a
    // division board gives 5, 4, 3.
    const int t = 3 * row;
    switch (op) {
        case Op::Subtraction:
            return {t + 2, t, t + 1};
        case Op::Division:
            return {t + 2, t + 1, t};
        default:
            return {t, t + 1, t + 2};
    }
}

TEST(NumberBoardGeneratorTest, TutorialBoardIsFixed) {
    const NumberBoardSetup setup = Quorvel::TutorialBoard();
    ASSERT_EQ(setup.equations.size(), 2u);
    for (const Equation& e : setup.equations) {
        EXPECT_EQ(e.op, Op::Multiplication);
        EXPECT_EQ(e.n1 | e.n2 | e.n3, 0);
    }
    EXPECT_EQ(setup.numbers, (std::vector<int>{4, 6, 24, 3, 5, 15}));
}

// Every practice board, for every seed, solves by tapping its rows in their solving orders,
// and no row is ever refused on the way.
TEST(NumberBoardGeneratorTest, EveryPracticeBoardIsSolvableOverSeeds) {
    std::set<Op> opsSeen;
    // 3 and 46341 are the ends of the accepted range, so no value here is corrected first.
    for (int z : {3, 8, 10, 15, 20, 46341}) {
        for (uint64_t seed = 1; seed <= 3000; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " z " << z);
            eng::Random random(seed);
            const NumberBoardSetup setup = Quorvel::PracticeBoard(z, random);
            ASSERT_EQ(setup.equations.size(), 3u);
            ASSERT_EQ(setup.numbers.size(), 9u);
            const Op op = setup.equations[0].op;
            opsSeen.insert(op);
            for (const Equation& e : setup.equations) {
                ASSERT_EQ(e.op, op);
                ASSERT_EQ(e.realOperator, Op::Addition);  // handed over with only its operator
                ASSERT_EQ(e.n1 | e.n2 | e.n3, 0);
            }
            for (int r = 0; r < 3; ++r) {
                // Both operands stay below z, and n2 starts at 2, so a quotient row never divides
                // by zero.
                const int n1 = setup.numbers[3 * r], n2 = setup.numbers[3 * r + 1],
                          n3 = setup.numbers[3 * r + 2];
                ASSERT_GE(n1, 0);
                ASSERT_LT(n1, z);
                ASSERT_GE(n2, 2);
                ASSERT_LT(n2, z);
                // An open row may hold a sum or a product, so either is accepted here; a fixed
                // operator is held to its own form below.
                ASSERT_TRUE(n3 == n1 + n2 || int64_t{n3} == int64_t{n1} * n2);
                if (op == Op::Addition || op == Op::Subtraction) {
                    ASSERT_EQ(n3, n1 + n2);
                }
                if (op == Op::Multiplication || op == Op::Division) {
                    // Plain int is enough: the largest product, 46340 x 46340 = 2147395600, still
                    // fits.
                    ASSERT_EQ(n3, n1 * n2);
                }
            }

            NumberBoardModel board;
            board.Build(setup.equations, setup.numbers, random);
            // Without this the board would not handle any selection press. The presses come at
            // 2.0, after the opening time.
            board.OpenInput(1.5);
            int completedRows = 0;
            bool completed = false;
            for (int r = 0; r < 3; ++r) {
                for (int tile : SolvingTiles(op, r)) {
                    // Checked before every tap, so the board may report completion on the ninth
                    // tap and no sooner.
                    ASSERT_FALSE(completed);
                    NumberBoardModel::Outcome out =
                        board.PressSelectionSlot(SelectionSlotOf(board, tile), 2.0);
                    ASSERT_TRUE(out.handled);
                    ASSERT_FALSE(out.equationFailed);
                    // The flag adds 0 or 1; a row reported twice would push the total above three.
                    completedRows += out.equationCompleted;
                    completed = out.gridCompleted;
                }
            }
            ASSERT_TRUE(completed);
            ASSERT_EQ(completedRows, 3);
            ASSERT_EQ(board.GridNumbers().size(), 9u);
        }
    }
    // Any is one of the five draws, so open boards are covered by the sweep too.
    EXPECT_EQ(opsSeen.size(), 5u);
}

TEST(NumberBoardGeneratorTest, DrawOrderIsOperatorThenRows) {
    eng::Random random(77);
    // Copied before the board is made, so both generators start from the same state.
    eng::Random replay = random;
    const NumberBoardSetup setup = Quorvel::PracticeBoard(10, random);
    const auto op = static_cast<Op>(replay.Range(0, 5));
    EXPECT_EQ(setup.equations[0].op, op);
    std::vector<int> numbers;
    // For an open board GenerateNumbers draws each row's real operator itself, so the replay has
    // to go through it row by row.
    for (int r = 0; r < 3; ++r) {
        Equation e(op);
        for (int n : e.GenerateNumbers(0, 10, replay)) numbers.push_back(n);
    }
    EXPECT_EQ(setup.numbers, numbers);
    // Equal next values show that the board used up exactly the replayed draws, which matters to
    // whatever draws next, such as the deal.
    EXPECT_EQ(random.NextU32(), replay.NextU32());
}

TEST(NumberBoardGeneratorTest, CatalogueValuesOutOfRangeAreBroughtInWithALogLine) {
    struct Case {
        int given;
        int used;
        bool logged;
    };
    for (const Case& c : std::vector<Case>{{1, 3, true},
                                           {-5, 3, true},
                                           {100000, 46341, true},
                                           {3, 3, false},
                                           {10, 10, false},
                                           {46341, 46341, false}}) {
        // A new capture for each case, so the line count belongs to that value alone.
        eng::LogCapture log;
        EXPECT_EQ(Quorvel::RangeOfNumbersFromCatalogue(c.given), c.used) << c.given;
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << c.given;
        if (c.logged) {
            EXPECT_TRUE(log.Contains("\"puzzle3x3\": z " + std::to_string(c.given)));
            EXPECT_TRUE(log.Contains("using " + std::to_string(c.used)));
        }
    }
    // A practice game has one question, so 0 is raised to 1 and 3 is lowered to 1.
    for (const Case& c : std::vector<Case>{{3, 1, true}, {0, 1, true}, {1, 1, false}}) {
        eng::LogCapture log;
        EXPECT_EQ(Quorvel::QuestionCountFromCatalogue(c.given), c.used);
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << c.given;
        if (c.logged) {
            EXPECT_TRUE(log.Contains("\"puzzle3x3\": questions " + std::to_string(c.given)));
        }
    }
}

TEST(NumberBoardGeneratorTest, TinyRangeStillGivesAPlayableBoard) {
    eng::LogCapture log;
    eng::Random random(5);
    const NumberBoardSetup setup = Quorvel::PracticeBoard(1, random);
    // The range is corrected once for the whole board, not once per row. From 1 it becomes 3,
    // which leaves 0 to 2 for the first number and only 2 for the second.
    EXPECT_EQ(log.lines().size(), 1u);
    for (int r = 0; r < 3; ++r) {
        EXPECT_LT(setup.numbers[3 * r], 3);
        EXPECT_EQ(setup.numbers[3 * r + 1], 2);
    }
}

}  // namespace
