// One tile of Mirror Pipes: a coloured background, up to four corner pipes shown by the bits of
// its state, a wrong-pair marker, and its place on the board. The template's tile carries one;
// a clone binds its sprites by name.
#pragma once

#include <array>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Sprite;
}

namespace Mindolo::MiniGamesCollection::Maze {

class PipeTileWG : public eng::Component {
  public:
    // Child names the template gives the tile's parts.
    static constexpr const char* kCornerNames[4] = {"corner0", "corner1", "corner2", "corner3"};
    static constexpr const char* kMarkerName = "wrongMarker";
    static constexpr const char* kSelectionName = "selection";

    eng::Ref<ui::Sprite> bgSPT, wrongMarkerSPT;
    std::array<eng::Ref<ui::Sprite>, 4> cornerSPT;
    // Shown while the tile is the first of a swap, with the looping turn.
    eng::Ref<ui::Sprite> selectionSPT;
    int row = 0, col = 0, index = 0;
    float scl = 1;
    // The running move to the tile's place; a new move replaces it.
    tw::Tween move;

    // Finds the parts among the children and spreads the background's colour over the pipes.
    void Bind();

    int state() const { return state_; }
    void SetState(int state);
    bool flipped() const { return flipped_; }
    void SetFlipped(bool flipped);
    bool selected() const { return selected_; }
    void SetSelected(bool selected);
    void SetBackground(eng::Color color);
    void ShowWrongMarker(bool on);

    eng::Component* CloneOnto(eng::Object& target) const override;

  private:
    int state_ = 0;
    bool flipped_ = false, selected_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Maze
