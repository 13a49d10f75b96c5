/*
 * Turns catalogue values into the equations and numbers of one run, laid out so that row r owns
 * numbers 3r to 3r + 2.
 */
#include "minigames/numbers/puzzle3x3/NumberBoardGenerator.h"

#include <string>

#include "platform/engine/Log.h"

namespace Quorvel {

namespace {

void LogCatalogueFix(const char* field, int32_t given, int32_t used) {
    eng::Log::Warning("[VESK] Catalogue \"puzzle3x3\": " + std::string(field) + " " + std::to_string(given) +
                      " is out of range, using " + std::to_string(used));
}

}  // namespace

int32_t RangeOfNumbersFromCatalogue(int32_t z) {
    int32_t used = z;
    // 3 is the smallest bound that works: GenerateNumbers redraws n2 from [2, max), which then
    // holds just the 2.
    if (used < kMinRangeOfNumbers) used = kMinRangeOfNumbers;
    if (used > Equation::kMaxNumberRange) used = Equation::kMaxNumberRange;
    if (used != z) LogCatalogueFix("z", z, used);
    return used;
}

int32_t QuestionCountFromCatalogue(int32_t questions) {
    if (questions != 1) LogCatalogueFix("questions", questions, 1);
    return 1;
}

NumberBoardSetup TutorialBoard() {
    NumberBoardSetup setup;
    setup.equations.assign(2, Equation(Equation::Operator::Multiplication));
    setup.numbers = {4, 6, 24, 3, 5, 15};
    return setup;
}

NumberBoardSetup PracticeBoard(int32_t rangeOfNumbers, eng::Random& random) {
    const int32_t range = RangeOfNumbersFromCatalogue(rangeOfNumbers);
    // Bound 5 includes Any; the rows then share Any, while each row's numbers come from an
    // operator drawn for that row.
    const auto op = static_cast<Equation::Operator>(random.Range(0, 5));
    NumberBoardSetup setup;
    setup.equations.assign(kPracticeRowCount, Equation(op));
    setup.numbers.reserve(kPracticeRowCount * Equation::NumberCount);
    for (const Equation& row : setup.equations) {
        // Generating on a copy keeps the solution out of the rows given to the board.
        Equation copy = row;
        for (int32_t n : copy.GenerateNumbers(0, range, random)) setup.numbers.push_back(n);
    }
    return setup;
}

}  // namespace Quorvel
