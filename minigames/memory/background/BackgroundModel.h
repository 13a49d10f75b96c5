// Background: a few coloured circles sit on random slots of a square grid; then they turn into
// outlines and the background takes one circle's colour, and the player taps that circle's
// outline. The model draws the slots and colours and judges the tap.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Background {

class BackgroundModel {
  public:
    static constexpr std::string_view kKey = "background";
    static constexpr std::string_view kTitle = "Background";
    static constexpr std::string_view kTutorialText = "Indicate which circle\nmatches the background color";
    static constexpr int kCircles = 8;
    static constexpr float kDisplaySeconds = 2, kGrowSeconds = 0.5f, kHintEvery = 3, kTutorialWait = 3;
    // The largest grid side: smaller cells stop reading as circles.
    static constexpr int kMaxSide = 10;

    // x circles into [1, 8], z slots a side into [3, 10] (one log line each).
    static void ClampCounts(int& x, int& z);
    // Cell size and circle size for a panel of this width and z slots a side.
    static int CellSize(float panelWidth, int z);
    static int ItemWidth(float panelWidth, int z);

    // A question: every one of the 8 circles on its own slot of z x z, x of them shown; circle 0
    // has the background colour, the others other colours, all distinct among `colorCount`.
    void Draw(int x, int z, int colorCount, eng::Random& random);
    // A tap on circle k; false when it is ignored (already chosen, not shown).
    bool Select(int k);
    bool Right() const { return selected >= 0 && colors[static_cast<size_t>(selected)] == currentColor; }
    bool Shown(int k) const { return k >= 0 && k < used; }

    int used = 0, currentColor = 0, selected = -1;
    std::vector<int> slots;   // slot of each circle
    std::vector<int> colors;  // colour index of each shown circle
};

}  // namespace Mindolo::MiniGamesCollection::Background
