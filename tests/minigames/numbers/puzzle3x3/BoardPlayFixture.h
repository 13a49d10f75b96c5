// The equation board in the shared play fixture, its template taken from the mini-game registry,
// with the board's own waits and taps.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/Registry.h"
#include "minigames/numbers/puzzle3x3/MG_puzzle3x3.h"
#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"
#include "tests/minigames/support/PlayFixture.h"

namespace puzzle3x3_test {

using Quorvel::Equation;
using Quorvel::MG_puzzle3x3;
using Quorvel::NumberSlot;
using Quorvel::NumberTile;
using Quorvel::QuorvelGridController;

inline MiniGame Puzzle3x3Record() {
    MG_puzzle3x3 prototype;
    MiniGame record = prototype.MG_basicConfig();
    record.key = MG_puzzle3x3::kKey;
    record.category = "numbers";
    record.pickOrder = 1;
    return record;
}

class BoardPlayFixture : public minigame_test::PlayFixture {
  public:
    explicit BoardPlayFixture(uint64_t seed = 12345)
        : PlayFixture(Puzzle3x3Record(), &Quorvel::RegisterMiniGameTemplates,
                      testing_support::HeadlessOptions{seed}) {}

    MG_puzzle3x3* game() const { return PlayFixture::game<MG_puzzle3x3>(); }
    QuorvelGridController* board() const { return game() ? game()->numberGrid.get() : nullptr; }

    // Steps until the board has opened its input and the question takes answers.
    bool UntilBoardOpen(double maxSeconds = 30) {
        return Until(
            [&] {
                return game() && game()->MG_questionOpen() && game()->MG_waitForAnswer && board() &&
                       board()->GridStarted();
            },
            maxSeconds);
    }

    // Taps the slot the tile sits in.
    bool TapTile(int tileIndex) {
        NumberTile* tile = Tile(tileIndex);
        return tile && tile->occupyingSlot() && Tap(&tile->occupyingSlot()->object());
    }
    NumberTile* Tile(int i) const {
        QuorvelGridController* b = board();
        return b && i >= 0 && i < static_cast<int>(b->tiles.size()) ? b->tiles[i].get() : nullptr;
    }

    // Tile indices in an order that solves every row: a row's numbers were made as
    // n1 + n2 = n3 or n1 x n2 = n3, which a subtraction row takes as n3, n1, n2 and a division
    // row as n3, n2, n1.
    std::vector<int> SolvingOrder() const {
        std::vector<int> order;
        QuorvelGridController* b = board();
        if (!b) return order;
        const auto& rows = b->equations();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const int t = 3 * r;
            switch (rows[r].op) {
                case Equation::Operator::Subtraction:
                    order.insert(order.end(), {t + 2, t, t + 1});
                    break;
                case Equation::Operator::Division:
                    order.insert(order.end(), {t + 2, t + 1, t});
                    break;
                default:
                    order.insert(order.end(), {t, t + 1, t + 2});
            }
        }
        return order;
    }
    bool SolveByTaps() {
        for (int t : SolvingOrder())
            if (!TapTile(t)) return false;
        return true;
    }
};

}  // namespace puzzle3x3_test
