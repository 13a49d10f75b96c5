#include "tests/minigames/numbers/puzzle3x3/Puzzle3x3Solver.h"

#include <vector>

#include "minigames/numbers/puzzle3x3/MG_puzzle3x3.h"
#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"

namespace contract {

using Quorvel::Equation;
using Quorvel::MG_puzzle3x3;
using Quorvel::QuorvelGridController;

bool AnswerPuzzle3x3(minigame_test::PlayFixture& play, bool right) {
    MG_puzzle3x3* game = play.game<MG_puzzle3x3>();
    if (!game || !right) return false;
    if (!play.Until([&] { return game->numberGrid && game->numberGrid->GridStarted(); }, 10)) return false;
    QuorvelGridController* board = game->numberGrid.get();
    // A row's numbers were made as n1 + n2 = n3 or n1 x n2 = n3, which a subtraction row takes as
    // n3, n1, n2 and a division row as n3, n2, n1.
    std::vector<int> order;
    const auto& rows = board->equations();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const int t = 3 * r;
        if (rows[r].op == Equation::Operator::Subtraction)
            order.insert(order.end(), {t + 2, t, t + 1});
        else if (rows[r].op == Equation::Operator::Division)
            order.insert(order.end(), {t + 2, t + 1, t});
        else
            order.insert(order.end(), {t, t + 1, t + 2});
    }
    for (int i : order) {
        if (i >= static_cast<int>(board->tiles.size())) return false;
        auto* tile = board->tiles[i].get();
        if (!tile || !tile->occupyingSlot() || !play.Tap(&tile->occupyingSlot()->object())) return false;
    }
    return true;
}

}  // namespace contract
