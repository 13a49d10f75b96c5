// Zozir Idi Dize without its widgets: the dot pattern of each question (block, repeated
// columns, circle or mirror), the four consecutive answers and the judging. The controller
// makes one dot per entry, reveals it after its drawn delay and colours the buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class CountDotsModel {
  public:
    static constexpr std::string_view kKey = "dotcount";
    static constexpr std::string_view kTutorialText = "How many dots?";
    static constexpr float kCorrectAnswerDelay = 0.1f;
    static constexpr int kAnswerCount = 4;
    static constexpr int kHintAxisCount = 5;
    static constexpr float kFadedAlpha = 0.1f;
    static constexpr float kRevealDuration = 0.25f;
    static constexpr float kRevealMaxDelay = 0.2f;
    static constexpr float kButtonFadeSeconds = 1.3f;
    static constexpr float kTappedLabelAlpha = 0.8f;
    // Draws that test the catalogue range, then draws that only avoid the previous count.
    static constexpr int kFittingTries = 100;

    enum class Layout { Block = 0, RepeatedColumns = 1, Circle = 2, Mirror = 3 };

    // What the run reads from the catalogue: MG_difficulty, MG_x, MG_y and MG_a.
    struct Settings {
        int difficulty = 0;
        int minCount = 1;
        int maxCount = 8;
        std::string extras;  // "+" allows extra dots, "-" faded dots
    };

    struct Dot {
        float x = 0, y = 0;
        float alpha = 1;        // kFadedAlpha for a faded dot, which does not count
        float revealDelay = 0;  // before it grows to scale 1 in kRevealDuration
    };

    struct Question {
        int index = 0;
        Layout layout = Layout::Block;
        int a = 0, b = 0, c = 0;  // groups, dots per group, extra (or, below 0, faded) dots
        int count = 0;            // a x b + c, the right answer
        std::vector<Dot> dots;    // in creation order
        std::array<bool, kHintAxisCount> hintAxes{};
        std::array<int, kAnswerCount> answers{};
        int correctButton = 0;
    };

    // Layout parameter: 3 x difficulty, at most 4.
    static int LayoutParameter(int difficulty);

    void StartRun(const Settings& settings);
    // prevNumber and newNumber carry over from run to run, as they do between questions.
    const Question& Prepare(int questionIndex, eng::Random& random);
    const Question& question() const { return question_; }

    // The first tap while the question is open stands; later ones are dropped (false).
    bool Tap(int button);
    // The question was judged or ran out of time: no tap counts any more.
    void Close() { open_ = false; }
    bool IsOpen() const { return open_ && tapped_ < 0; }

    int TappedButton() const { return tapped_; }
    bool IsCorrect() const;
    int PreviousCount() const { return prevNumber_; }

    // ShowColorHint's label text, empty when the hint shows nothing (no extras and a or b is 1).
    // Dots 0 to b - 1 turn red and the dots from a x b on green.
    std::string ColorHintText() const;

  private:
    struct Shape {
        int a = 0, b = 0, c = 0;
    };
    Shape DrawShape(Layout layout, int d, eng::Random& random) const;
    void PlaceDots(eng::Random& random);

    Settings settings_;
    Question question_;
    int newNumber_ = -999;
    int prevNumber_ = -999;
    int tapped_ = -1;
    bool open_ = false;
    bool loggedFallback_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
