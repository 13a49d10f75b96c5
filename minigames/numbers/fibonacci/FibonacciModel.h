// Fibonacci without its widgets: the sum of the series' last two members as the question,
// four consecutive choices, the series written out, and whether a question adds a spiral
// element. The series moves on after every answer, right or wrong, but not after a time-out.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class FibonacciModel {
  public:
    static constexpr std::string_view kKey = "fibonacci";
    static constexpr std::string_view kTutorialText = "Fibonacci!";
    static constexpr std::string_view kSeriesTitle = "Fibonacci Series: ";
    static constexpr float kCorrectAnswerDelay = 0.1f;
    static constexpr float kButtonFadeSeconds = 0.5f;
    static constexpr int kAnswerCount = 4;
    // The 46th sum of the series no longer fits 32 bits.
    static constexpr int kMaxQuestions = 45;

    // MG_numberOfQuestions at most kMaxQuestions, with a log line.
    static int QuestionsFromCatalogue(int questions);

    struct Question {
        int previousNumber = 0, newNumber = 1;
        int sum = 1;
        std::array<int, kAnswerCount> answers{};
        std::string text;         // "{0} + {1} = ?"
        bool addsElement = true;  // a time-out's repeat shows the same spiral
        bool first = true;        // no spiral yet (a new play, or the series started over): drop old elements
        std::string elementText;  // the new element's label, newNumber and a line break
        float spiralScale = 0;    // l = previousNumber / newNumber for the nesting tween
    };

    struct Judgement {
        bool right = false;
        int greenButton = -1;   // the button showing the sum
        int redButton = -1;     // the tapped one, when it shows another number
        bool advanced = false;  // the series moved on (a button was tapped)
    };

    void StartRun();
    const Question& Prepare(eng::Random& random);
    const Question& question() const { return question_; }

    bool Tap(int button);
    void Close() { open_ = false; }
    bool IsOpen() const { return open_ && tapped_ < 0; }
    Judgement Judge();

    const std::string& SeriesText() const { return seriesText_; }
    int previousNumber() const { return previousNumber_; }
    int newNumber() const { return newNumber_; }

  private:
    Question question_;
    std::string seriesText_;
    int previousNumber_ = 0;
    int newNumber_ = 1;
    int tapped_ = -1;
    bool open_ = false;
    bool advancedSincePrepare_ = true;
    bool spiralExists_ = false;
    bool loggedRestart_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers
