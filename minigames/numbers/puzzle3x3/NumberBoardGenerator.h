// The rows and numbers of one run of the equation board: the fixed tutorial board, or three
// rows sharing one drawn operator with numbers from 0 to the catalogue's range. Catalogue
// values that would break a run are brought into range here, with a log line.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/numbers/puzzle3x3/Equation.h"
#include "platform/engine/Random.h"

namespace Quorvel {

struct NumberBoardSetup {
    // The rows as the board gets them: only `op` is set.
    std::vector<Equation> equations;
    // Three per row, row by row, in generation order.
    std::vector<int32_t> numbers;
};

inline constexpr int kPracticeRowCount = 3;
inline constexpr int32_t kMinRangeOfNumbers = 3;

// The catalogue's `z` for "puzzle3x3", brought into 3 to 46341.
int32_t RangeOfNumbersFromCatalogue(int32_t z);
// The catalogue's `questions` for "puzzle3x3": always 1, since a run builds one board.
int32_t QuestionCountFromCatalogue(int32_t questions);

// Two Multiplication rows: 4 x 6 = 24 and 3 x 5 = 15.
NumberBoardSetup TutorialBoard();
// Draws one operator index from [0, 5) for all three rows, then each row's numbers on a copy
// of the row. `rangeOfNumbers` is the catalogue's `z`.
NumberBoardSetup PracticeBoard(int32_t rangeOfNumbers, eng::Random& random);

}  // namespace Quorvel
