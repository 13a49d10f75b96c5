// Reflex and Reflex 2 without their widgets: the number of a question, the top expression, and
// either a bottom expression that equals the top or not (Reflex) or four consecutive numbers of
// which one equals the top (Reflex 2). The display forms come in as a function, so tests can
// give their own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Random.h"

// The text of a number in the form of a code letter; empty when the form does not fit.
using ReflexForm = std::function<std::string(int number, char code)>;

// The catalogue values both games read, brought into range where a play starts.
struct ReflexSettings {
    static constexpr int kMaxRange = 1000000;
    int maxNumberRange = 2;
    std::string topCodes = "n", bottomCodes = "n";

    // Empty code sets become "n" (Reflex keeps an empty bottom set: it shows plain numbers), and
    // the range lies in [2, kMaxRange]; each change is logged once.
    static ReflexSettings FromCatalogue(std::string_view key, int z, const std::string& a,
                                        const std::string& b, bool bottomRequired);
};

// Shared by both games.
namespace reflex {
inline constexpr int kNumberDraws = 20, kTopTries = 20;
// A number in [1, maxRange), drawn again while it repeats prev (kNumberDraws draws at most); prev
// becomes the number.
int DrawNumber(eng::Random& random, int maxRange, int& prev);
// The first non-empty form of n among kTopTries draws from codes; empty when none fits.
std::string TopText(int n, const std::string& codes, eng::Random& random, const ReflexForm& form);
}  // namespace reflex

class ReflexModel {
  public:
    static constexpr std::string_view kKey = "reflex";
    static constexpr int kBottomTries = 20, kMaxRepeats = 3;
    static constexpr float kCorrectAnswerDelay = 0.1f;

    struct Question {
        int n = 0, m = 0;
        bool equal = false;
        std::string top, bottom;
    };

    // A play starts: the repeat memory restarts (the previous number does not).
    void StartRun();
    const Question& Prepare(int qi, const ReflexSettings& s, eng::Random& random, const ReflexForm& form);
    const Question& question() const { return q_; }

    int prevNumber = 0;
    int prevCorrectAnswer = -3, correctAnswer = -2, answerRepeat = 0;

  private:
    Question q_;
};

class Reflex2Model {
  public:
    static constexpr std::string_view kKey = "reflex2";
    static constexpr int kTiles = 4, kTileTries = 10;
    static constexpr float kCorrectAnswerDelay = 0.1f;

    struct Question {
        int n = 0;
        std::array<int, kTiles> answers{0, 1, 2, 3};
        std::array<std::string, kTiles> texts;
        std::string top;
        // The tile that holds n.
        int rightTile = 0;
    };

    const Question& Prepare(int qi, const ReflexSettings& s, eng::Random& random, const ReflexForm& form);
    const Question& question() const { return q_; }

    int prevNumber = -999;

  private:
    Question q_;
};
