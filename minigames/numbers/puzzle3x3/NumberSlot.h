// A place on the number board that holds at most one tile: a row slot or a selection slot.
// Its touch area (on its own object) decides whether it answers presses.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Events.h"

namespace Quorvel {

class NumberTile;

class NumberSlot : public eng::Component {
  public:
    // Its width sets the size of a tile that lands here.
    eng::Vec2 buttonSize{120, 120};
    int index = 0;
    // Shows that this is the next free row slot; optional.
    eng::Ref<eng::Object> marker;
    // Raised on every write of the occupant, also with none.
    ui::Signal<NumberTile*> OnOccupantChanged;

    NumberTile* occupant() const { return occupant_.get(); }
    void SetOccupant(NumberTile* tile);
    bool Occupied() const { return occupant() != nullptr; }

    bool touchEnabled() const;
    void SetTouchEnabled(bool on);

  private:
    eng::Ref<NumberTile> occupant_;
};

}  // namespace Quorvel
