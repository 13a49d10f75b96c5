// Stacked Discs: a side view of a stack of coloured discs, each wider than the one above, and a
// few top views drawn as concentric circles; the right one has the stack's colours in order and
// circle sizes that follow the disc widths. The model draws the stack and the views.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

class StackedDiscsModel {
  public:
    static constexpr std::string_view kKey = "stacked_discs";
    static constexpr std::string_view kTitle = "Stacked Discs";
    static constexpr std::string_view kTutorialText = "Select the correct top view!";
    static constexpr float kFallSeconds = 0.3f, kFallHeight = 300, kDiscStep = 28;

    struct View {
        std::vector<int> colors;     // colour index of each drawn disc
        std::vector<int> diameters;  // circle diameter of each drawn disc
    };

    // y discs into [2, side discs - 1], z views into [2, 4] (one log line each).
    static void ClampCounts(int& y, int& z, int sideDiscs);
    static int Diameter(float sideWidth) { return static_cast<int>(((sideWidth - 100) / 120 + 1) * 40); }
    // A random order of 0 .. n - 1.
    static std::vector<int> Order(int n, eng::Random& random);

    // Question i: discs 0 .. n drawn (n = y - 1 for the first three, then y), z views.
    void Draw(int i, int y, int z, int sideDiscs, eng::Random& random);
    float StackHeight() const { return 110 + kDiscStep * static_cast<float>(n); }

    int n = 0;
    std::vector<int> order;       // the view at order position 0 is the right one
    std::vector<int> colorOrder;  // the stack's colours
    std::vector<float> widths;    // side-view widths of discs 0 .. n
    std::vector<View> views;      // by view index (not order position)
    int right() const { return order.empty() ? -1 : order[0]; }
};
