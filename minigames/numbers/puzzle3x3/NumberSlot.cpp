/*
 * Stores which tile sits in a slot and raises the signal after the write, so a handler that asks
 * occupant() already sees the new tile.
 */
#include "minigames/numbers/puzzle3x3/NumberSlot.h"

#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "platform/ui/Widget.h"

namespace Quorvel {

void NumberSlot::SetOccupant(NumberTile* tile) {
    occupant_ = tile;
    OnOccupantChanged(tile);
}

bool NumberSlot::touchEnabled() const {
    auto* area = object().GetComponent<ui::TouchArea>();
    return area && area->enabled();
}

void NumberSlot::SetTouchEnabled(bool on) {
    if (auto* area = object().GetComponent<ui::TouchArea>()) area->SetEnabled(on);
}

}  // namespace Quorvel
