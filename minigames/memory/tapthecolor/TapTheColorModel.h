// The colours of a Tap The Color question and the placing of its dots: which palette colour each
// box and each dot takes, and what a tap on a box does.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

class TapTheColorModel {
  public:
    static constexpr std::string_view kKey = "tapthecolor";
    static constexpr int kTutorialBoxes = 2, kMaxBoxes = 12;
    static constexpr float kTopDx = 100, kDotStartX = 444, kGridOffX = 700;

    struct Counts {
        int colors = 1;  // distinct colours of a question
        int boxes = 1;   // boxes, and dots
    };
    // Colours into [1, palette size]; boxes into [1, 2 x colours] (and the screen's room).
    static Counts Clamp(int x, int z, int paletteSize, bool tutorial);

    // Palette index of entry n: colours question, question + 1, ... each twice; shuffled (on a
    // random float per entry) outside a tutorial.
    static std::vector<int> ColorIndices(int question, int colors, int paletteSize);
    static std::vector<int> Shuffled(std::vector<int> list, eng::Random& random);

    struct Question {
        std::vector<int> boxes;  // palette index of each box
        std::vector<int> dots;   // palette index of each dot, in placing order
    };
    static Question Make(int question, const Counts& counts, int paletteSize, bool tutorial,
                         eng::Random& random);

    // The placing of the dots, one tap on a box at a time.
    struct Placing {
        enum class Tap { Ignored, Placed, Wrong };
        explicit Placing(Question q);

        Question question;
        std::vector<bool> live;  // the box still takes a tap
        int totalCorrectColors = 0;
        int currentCellGoIndex = -1;

        Tap TapBox(int box);
        bool Done() const { return totalCorrectColors >= static_cast<int>(question.dots.size()); }
        // Judged when the question ends: the last dot went onto a box of its colour.
        bool Right() const;
        // The first live box, in box order and not `except`, with the next dot's colour; -1 for none.
        int NextCorrectBox(int except) const;
    };
};
