// Dot Memory without its widgets: the adaptive level and the grid it gives, which dots light up,
// and the taps that find them. One tap on a dot that never lit ends the question.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

class DotMemoryModel {
  public:
    static constexpr std::string_view kKey = "dotmemory";
    static constexpr float kCorrectAnswerDelay = 1, kWrongAnswerDelay = 2;
    static constexpr float kLayoutSeconds = 1, kLitSeconds = 1, kBeforeTimeSeconds = 0.2f;
    static constexpr float kColorSeconds = 0.2f, kFadeSeconds = 0.2f;
    static constexpr float kFadeDelayRight = 0.2f, kFadeDelayWrong = 1;

    struct Level {
        int cols, rows, lit;
        bool operator==(const Level&) const = default;
    };
    static Level LevelFor(int level);
    // A draw of a start dot in [0, total) per lit dot; each probes on (wrapping) to a dot not yet lit.
    static std::vector<int> Light(int total, int lit, const std::function<int(int total)>& draw);

    void StartRun(int difficulty);
    // The next question's grid and lit dots, from the level.
    void Prepare(eng::Random& random);

    enum class Tap { Ignored, Found, Completed, Wrong };
    // A tap on dot k while the question takes taps.
    Tap Press(int k);
    bool Right() const { return found_ >= level_.lit; }
    // Moves the level: up after a right answer, down (not below 0) otherwise.
    void Judge(bool right);

    int adaptiveDifficulty() const { return adaptive_; }
    const Level& level() const { return level_; }
    int total() const { return level_.cols * level_.rows; }
    bool Marked(int k) const { return k >= 0 && k < static_cast<int>(marked_.size()) && marked_[k]; }
    bool Found(int k) const { return k >= 0 && k < static_cast<int>(found_by_.size()) && found_by_[k]; }
    int found() const { return found_; }

  private:
    int adaptive_ = 0;
    Level level_{3, 3, 2};
    std::vector<bool> marked_, found_by_;
    int found_ = 0;
};
