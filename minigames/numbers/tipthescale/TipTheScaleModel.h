// Zad uzo Redir without its widgets: the hidden weights of the answer symbols, the pattern
// rows that fill each balance scale, the drop order and places of the scales, and the rule
// that taps open only when a scale has tilted while the question waits for its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class TipTheScaleModel {
  public:
    static constexpr std::string_view kKey = "tipthescale";
    static constexpr std::string_view kTutorialText = "Find the heaviest object!";
    static constexpr float kCorrectAnswerDelay = 2;
    static constexpr float kWrongAnswerDelay = 2;
    static constexpr int kAnswerSymbols = 4;
    static constexpr float kDropDelayStep = 0.1f;

    enum class PatternType { REQUIRED = 0, VARIED = 1, FALSE = 2 };

    // [p0, p1, p2, p3]: p0 and p1 on the left pan, p3 and p2 on the right; -1 is empty.
    using Row = std::array<int, 4>;
    struct Tables {
        std::vector<Row> required22, required33, varied33, false33, required43, varied43, false43;
    };
    static Tables DefaultTables();

    // The catalogue as the run uses it: scale objects (MG_x) and symbols (MG_y), already in range.
    struct Settings {
        int scales = 3;
        int symbols = 3;
        int questionCount = 1;
        bool isTutorial = false;
    };
    // Brings MG_x and MG_y to values every question can be built from, one log line per change.
    static Settings FromCatalogue(int x, int y, int questionCount, bool isTutorial);

    struct Symbol {
        bool shown = false;
        int weight = -1;
        bool isHeaviest = false;
        int color = 0;  // index into the template's colours
        float x = 0;    // local x; y is 0
    };

    struct Scale {
        int object = 0;     // scale object; 0 is the prototype
        int listIndex = 0;  // j, which chose the pattern row and the mirroring
        PatternType type = PatternType::REQUIRED;
        std::array<int, 4> slotWeight{-1, -1, -1, -1};  // beam children 0, 1 (left), 2, 3 (right)
        std::array<int, 4> slotSymbol{-1, -1, -1, -1};  // the answer symbol each slot copies
        float dropDelay = 0;
        bool opensTaps = false;  // its tilt's end opens the taps
        bool RightPanHeavier() const;
    };

    struct Question {
        int scaleCount = 0;
        int symbolCount = 0;
        std::array<Symbol, kAnswerSymbols> symbols{};
        int heaviest = -1;
        std::vector<Scale> scales;  // in drop order; screen place k is the index
    };

    struct Placement {
        bool setsScale = false;
        float scale = 1;
        float x = 0, y = 0;
    };
    // SetPosition(k, n); the beam's rotation always goes back to 0.
    static Placement ScalePlacement(int k, int n);
    // Local y of the scale container: -73, 0, -18, -18 for Tutorial to Hard.
    static float ContainerY(int difficulty);

    // Each call returns the seed for one shuffle: the shared shuffle counter, advanced, times whole seconds.
    using ShuffleSeeds = std::function<int32_t()>;

    explicit TipTheScaleModel(int colorCount = kAnswerSymbols);

    void StartRun(const Settings& settings);
    const Question& Prepare(int questionIndex, eng::Random& random, const ShuffleSeeds& seeds);
    const Question& question() const { return question_; }

    // A scale with opensTaps finished its tilt.
    void OnTiltFinished();
    // Accepted once, when taps are open and the symbol is shown.
    bool Tap(int symbol);
    void Close();
    bool CanClick() const { return canClick_; }
    bool IsCorrect() const { return hasCorrectAnswer_; }
    const Tables& tables() const { return tables_; }

    // The array shuffle the game uses: reversed, then swapped from the back with a generator of `seed`.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& items, int32_t seed);

  private:
    std::vector<Row>* Table(int symbolCount, PatternType type);

    Settings settings_;
    Tables tables_;
    int colorCount_;
    std::vector<int> scaleList_;   // scale objects in list order
    std::vector<int> colorList_;   // colour indices
    std::vector<int> symbolList_;  // answer symbol objects
    Question question_;
    bool canClick_ = false;
    bool answered_ = false;
    bool open_ = false;
    bool hasCorrectAnswer_ = false;
};

template <class T>
std::vector<T> TipTheScaleModel::Shuffle(const std::vector<T>& items, int32_t seed) {
    std::vector<T> a(items.rbegin(), items.rend());
    eng::SeededGenerator generator(seed);
    for (int n = static_cast<int>(a.size()); n >= 2; --n) {
        const int j = generator.Next(n);
        std::swap(a[n - 1], a[j]);
    }
    return a;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers
