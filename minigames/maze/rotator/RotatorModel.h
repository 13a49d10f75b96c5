// The patterns of Rotator and the draw of one question: a centre pattern in some quarter turn,
// the same pattern in another turn on answer tile 0, other patterns on the rest. Plain C++.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

class RotatorModel {
  public:
    static constexpr std::string_view kKey = "rotator";
    static constexpr std::string_view kTitle = "Rotator";
    static constexpr std::string_view kTutorialText = "Tap the tile identical\nto the center pattern!";
    static constexpr int kPatternCount = 14;

    using Cells = std::array<int, 9>;  // row-major, row 0 at the top
    struct PatternHelper {
        bool canReflect = false;
        Cells pattern{};
    };
    static const std::array<PatternHelper, kPatternCount>& Patterns();
    // The cells as seen after q counter-clockwise quarter turns.
    static Cells Turned(const Cells& cells, int q);

    // Answer tiles shown: [1, min(13, tiles in the template)], logged when moved.
    static int ClampAnswerCount(int y, int templateTiles);

    struct Tile {
        int patternIndex = 0;
        int turns = 0;
    };
    struct Question {
        int theme = 0;
        Tile centre;
        std::vector<Tile> answers;  // answers[0] is the right one
    };

    // The next question: a pattern other than the last one's (starting from 0, as a fresh
    // controller), the right tile turned differently from the centre, answerCount tiles.
    Question Next(int answerCount, int themes, eng::Random& random);
    int correctPatternIdx() const { return correctPatternIdx_; }

  private:
    int correctPatternIdx_ = 0;
};
